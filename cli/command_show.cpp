// velorim-cli show SHEET... [--format json|csv|text]: the sheets as they are.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_report.h"

namespace velorim::cli {

int showCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    OptionReader reader{{"format", "json, csv or text"}};
    ReportFormat format = ReportFormat::Text;
    QStringList files;
    if (int code = Ok; !readReportCommandLine(reader, arguments, &format, &files, err, &code))
        return code;
    return reportSheets(
        files, format, [](Worksheet&) { return SheetOutcome{}; }, out, err);
}

} // namespace velorim::cli
