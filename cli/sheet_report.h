#pragma once
// What show and calculate print: each sheet, and the messages its run showed and
// the line that says what the run did, as an aligned table, as CSV (the sheet
// alone) or as JSON.

#include "cli.h"
#include "core/model/worksheet.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace velorim::cli {

enum class ReportFormat { Text, Json, Csv };

// "json", "csv" or "text"; false for any other name.
bool reportFormatFromName(const QString& name, ReportFormat* format);

class OptionReader;

// Reads the command line of show or calculate (`reader` takes --format): true with
// the sheets' files in `files`; false once the usage error is on `err`, with the exit
// code in `code`.
bool readReportCommandLine(OptionReader& reader, const QStringList& arguments, ReportFormat* format,
                           QStringList* files, QTextStream& err, int* code);

// What show or calculate made of one sheet.
struct SheetOutcome {
    // Ok, or why the sheet is not printed: InputError, or UsageError where the
    // command line does not fit the sheet.
    int code = Ok;
    QString problem;      // what went wrong, when code is not Ok
    QStringList messages; // the messages the run showed
    QString summary;      // empty for a sheet that was not calculated
};

// Reads each file, lets `step` work on its sheet and prints the reports. One sheet
// prints as printReport prints it, a failure as the reason and its exit code. Of
// several, text prints a "File:" line before each sheet, JSON one array of the sheets
// with their "file", CSV one table whose first column "File" names the file; a sheet
// that fails is named on `err`, the others still print, and the exit code is
// InputError.
int reportSheets(const QStringList& files, ReportFormat format,
                 const std::function<SheetOutcome(Worksheet&)>& step, QTextStream& out, QTextStream& err);

// `summary` is empty for a sheet that was not calculated.
void printReport(const Worksheet& sheet, const QStringList& messages, ReportFormat format, QTextStream& out,
                 const QString& summary = {});

} // namespace velorim::cli
