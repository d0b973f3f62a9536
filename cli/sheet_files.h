#pragma once
// The sheets the commands read and write: worksheet files (told apart by the last
// three characters of the name, as the program tells them) and JSON sheets.

#include "core/model/worksheet.h"

#include <QString>
#include <QTextStream>

#include <memory>

namespace velorim::cli {

// The sheet at `path`, or nothing once the reason is on `err`.
std::unique_ptr<Worksheet> loadSheetOrSay(const QString& path, QTextStream& err);

// Writes the sheet as `path`'s name asks: a worksheet file of the sheet's own kind,
// or a JSON sheet. A text a worksheet file would give back changed is refused
// unless `lossyText` lets "?" stand for what the file cannot keep. False, with the
// reason in `error`, when nothing was written.
bool writeSheet(const Worksheet& sheet, const QString& path, bool lossyText, QString* error);

// The title a printout of the sheet read from `path` carries, on the page and in the
// PDF file: the tab caption, " - " and the file's name.
QString printoutTitle(SheetKind kind, const QString& path);

// A message the program would show, on one line of `err`.
void sayMessages(const QStringList& messages, QTextStream& err);

} // namespace velorim::cli
