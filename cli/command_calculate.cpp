// velorim-cli calculate SHEET [--optimize] [--format json|csv|text]: the sheet after
// its Calculate (or Optimize) button, with the messages the run showed and the line
// that says what it did.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_report.h"

#include "core/calc/sheet_calculation.h"
#include "core/ui/recording_prompter.h"

namespace velorim::cli {

namespace {

const char* const kOptimizeLengthOnly = "--optimize works on MoiMatchingByLength sheets only";

} // namespace

bool calculateSheet(Worksheet& sheet, RecordingPrompter& prompter, bool optimize, QString* problem,
                    QString* summary) {
    const CalcCommand command = optimize ? CalcCommand::Optimize : CalcCommand::Calculate;
    if (!commandApplies(sheet.kind(), command)) {
        *problem = QString::fromLatin1(kOptimizeLengthOnly);
        return false;
    }
    const CalcOutcome outcome = velorim::runCalculation(sheet, command, prompter);
    if (!outcome.refusal) {
        if (summary)
            *summary = outcome.summary;
        return true;
    }
    // The refusal is the one message; it is the reason, not part of the output.
    prompter.messages.removeLast();
    *problem = outcome.refusal->message;
    if (outcome.refusal->place == CalcRefusal::Place::Cell)
        *problem += QStringLiteral(" (row %1, %2)")
                        .arg(outcome.refusal->row)
                        .arg(QString::fromLatin1(sheet.column(outcome.refusal->col).header).simplified());
    return false;
}

int calculateCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    OptionReader reader{{"format", "json, csv or text"}, {"optimize"}};
    ReportFormat format = ReportFormat::Text;
    int code = Ok;
    const std::unique_ptr<Worksheet> sheet = readReportSheet(reader, arguments, &format, err, &code);
    if (!sheet)
        return code;
    const bool optimize = reader.isSet("optimize");
    // Optimize is a button of the length sheet alone: asking it of another is a usage error.
    if (optimize && sheet->kind() != SheetKind::MoiMatchingByLength)
        return usageError(QString::fromLatin1(kOptimizeLengthOnly), err);
    RecordingPrompter prompter;
    QString summary;
    if (QString problem; !calculateSheet(*sheet, prompter, optimize, &problem, &summary)) {
        err << "velorim-cli: " << problem << "\n";
        return InputError;
    }
    printReport(*sheet, prompter.messages, format, out, summary);
    return Ok;
}

} // namespace velorim::cli
