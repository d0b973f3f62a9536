#pragma once
// What show and calculate print: the sheet, and the messages its run showed, as an
// aligned table, as CSV or as JSON.

#include "core/model/worksheet.h"

#include <QStringList>
#include <QTextStream>

namespace velorim::cli {

enum class ReportFormat { Text, Json, Csv };

// "json", "csv" or "text"; false for any other name.
bool reportFormatFromName(const QString& name, ReportFormat* format);

class OptionReader;

// The one sheet and the --format of show and calculate, read by `reader` (which
// takes --format). False, with `problem` set, when they are not right.
bool readSheetAndFormat(OptionReader& reader, const QStringList& arguments, QString* sheetPath,
                        ReportFormat* format, QString* problem);

void printReport(const Worksheet& sheet, const QStringList& messages, ReportFormat format, QTextStream& out);

} // namespace velorim::cli
