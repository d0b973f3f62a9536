#pragma once
// What show and calculate print: the sheet, and the messages its run showed and
// the line that says what the run did, as an aligned table, as CSV (the sheet
// alone) or as JSON.

#include "core/model/worksheet.h"

#include <QStringList>
#include <QTextStream>

#include <memory>

namespace velorim::cli {

enum class ReportFormat { Text, Json, Csv };

// "json", "csv" or "text"; false for any other name.
bool reportFormatFromName(const QString& name, ReportFormat* format);

class OptionReader;

// Reads the command line of show or calculate (`reader` takes --format) and their one
// sheet: the sheet, or nothing once the reason is on `err`, with the exit code in `code`.
std::unique_ptr<Worksheet> readReportSheet(OptionReader& reader, const QStringList& arguments,
                                           ReportFormat* format, QTextStream& err, int* code);

// `summary` is empty for a sheet that was not calculated.
void printReport(const Worksheet& sheet, const QStringList& messages, ReportFormat format, QTextStream& out,
                 const QString& summary = {});

} // namespace velorim::cli
