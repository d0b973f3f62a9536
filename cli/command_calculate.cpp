// velorim-cli calculate SHEET... [--optimize] [--format json|csv|text]: each sheet after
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
    QStringList files;
    if (int code = Ok; !readReportCommandLine(reader, arguments, &format, &files, err, &code))
        return code;
    const bool optimize = reader.isSet("optimize");
    auto calculate = [optimize](Worksheet& sheet) {
        SheetOutcome outcome;
        // Optimize is a button of the length sheet alone: asking it of another is a
        // usage error, or of one sheet among several, that sheet's failure.
        if (optimize && sheet.kind() != SheetKind::MoiMatchingByLength) {
            outcome.code = UsageError;
            outcome.problem = QString::fromLatin1(kOptimizeLengthOnly);
            return outcome;
        }
        RecordingPrompter prompter;
        if (!calculateSheet(sheet, prompter, optimize, &outcome.problem, &outcome.summary))
            outcome.code = InputError;
        outcome.messages = prompter.messages;
        return outcome;
    };
    return reportSheets(files, format, calculate, out, err);
}

} // namespace velorim::cli
