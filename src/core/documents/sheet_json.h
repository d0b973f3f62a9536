#pragma once
// Worksheets exchanged as JSON by the command-line tool:
// {"kind", "header": {...}, "headless": {...}, "rows": [[cell text, ...], ...]},
// and the reader of a sheet in either kind of file, as the tool takes them.

#include "core/model/worksheet.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>

namespace velorim {

// Builds the sheet a JSON text describes. On failure returns null and says why
// in one line.
std::unique_ptr<Worksheet> sheetFromJson(const QByteArray& json, QString* error);

// The sheet in the file at `path`: a worksheet file of the kind its name says
// (told apart by the last three characters, as the program tells them), else a
// JSON sheet. On failure returns null and says why in one line that names the file.
std::unique_ptr<Worksheet> loadWorksheetOrJson(const QString& path, QString* error);

// The sheet as the same JSON object (header, headless block on the length
// sheet, and every row with all its cells).
QJsonObject sheetToJson(const Worksheet& sheet);

} // namespace velorim
