// velorim-cli show SHEET [--format json|csv|text]: the sheet as it is.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_files.h"
#include "sheet_report.h"

namespace velorim::cli {

int showCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    OptionReader reader{{"format", "json, csv or text"}};
    QString path;
    ReportFormat format = ReportFormat::Text;
    if (QString problem; !readSheetAndFormat(reader, arguments, &path, &format, &problem))
        return usageError(problem, err);
    const std::unique_ptr<Worksheet> sheet = loadSheetOrSay(path, err);
    if (!sheet)
        return InputError;
    printReport(*sheet, {}, format, out);
    return Ok;
}

} // namespace velorim::cli
