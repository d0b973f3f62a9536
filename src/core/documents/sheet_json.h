#pragma once
// Worksheets exchanged as JSON by the command-line tool:
// {"kind", "header": {...}, "headless": {...}, "rows": [[cell text, ...], ...]}.

#include "core/model/worksheet.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>

namespace velorim {

// Builds the sheet a JSON text describes. On failure returns null and says why
// in one line.
std::unique_ptr<Worksheet> sheetFromJson(const QByteArray& json, QString* error);

// The sheet as the same JSON object (header, headless block on the length
// sheet, and every row with all its cells).
QJsonObject sheetToJson(const Worksheet& sheet);

} // namespace velorim
