// velorim-cli calculate SHEET [--optimize] [--format json|csv|text]: the sheet after
// its Calculate (or Optimize) button, with the messages the run showed.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_report.h"

#include "core/calc/component_matching.h"
#include "core/calc/length_matching.h"
#include "core/calc/weight_matching.h"
#include "core/ui/recording_prompter.h"

namespace velorim::cli {

namespace {

const char* const kOptimizeLengthOnly = "--optimize works on MoiMatchingByLength sheets only";

} // namespace

bool runCalculation(Worksheet& sheet, Prompter& prompter, bool optimize, QString* problem) {
    if (optimize && sheet.kind() != SheetKind::MoiMatchingByLength) {
        *problem = QString::fromLatin1(kOptimizeLengthOnly);
        return false;
    }
    switch (sheet.kind()) {
    case SheetKind::AssembledClubMoi:
        GetWeightAdjustment(sheet, prompter);
        break;
    case SheetKind::MoiMatchingByLength:
        if (optimize)
            LengthAdjust(sheet, prompter);
        else
            DoCalculations(sheet, prompter);
        break;
    case SheetKind::ComponentMoiMatching:
        CalculateBPM(sheet, prompter);
        break;
    }
    return true;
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
    if (QString problem; !runCalculation(*sheet, prompter, optimize, &problem)) {
        err << "velorim-cli: " << problem << "\n";
        return InputError;
    }
    printReport(*sheet, prompter.messages, format, out);
    return Ok;
}

} // namespace velorim::cli
