// velorim-cli show SHEET [--format json|csv|text]: the sheet as it is.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_report.h"

namespace velorim::cli {

int showCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    OptionReader reader{{"format", "json, csv or text"}};
    ReportFormat format = ReportFormat::Text;
    int code = Ok;
    const std::unique_ptr<Worksheet> sheet = readReportSheet(reader, arguments, &format, err, &code);
    if (sheet)
        printReport(*sheet, {}, format, out);
    return code;
}

} // namespace velorim::cli
