// velorim-cli print SHEET OUT.pdf: the sheet's printed pages as a PDF file, laid out
// as the print preview shows them, under the page setup given by the options.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_files.h"

#include "core/model/twips.h"
#include "core/printing/print_header.h"
#include "core/ui/recording_prompter.h"
#include "render/page_size.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace velorim::cli {

namespace {

// "0.5,0.5,1,1": four margins in inches, each from 0 to 9.99 as the page setup takes them.
bool readMargins(const QString& text, std::array<int, 4>* margins) {
    // Exactly four comma-separated parts, in the order left, right, top, bottom; "0.5,0.5,1" is
    // refused.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        double inches = 0;
        // readOptionNumber already refuses NaN and infinity, so only the range is checked here.
        // Each value is stored as twips, the unit of the print settings.
        if (!readOptionNumber(parts[static_cast<qsizetype>(i)], &inches) || inches < 0 || inches > 9.99)
            return false;
        (*margins)[i] = inchesToTwips(inches);
    }
    return true;
}

// Reads "FROM-TO" with blanks allowed around the numbers and the dash. Each number has at most
// five digits, so toInt cannot overflow.
bool readPageSpan(const QString& text, int* from, int* to) {
    static const QRegularExpression span(QStringLiteral("^\\s*(\\d{1,5})\\s*-\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = span.match(text);
    if (!match.hasMatch())
        return false;
    *from = match.captured(1).toInt();
    *to = match.captured(2).toInt();
    // "0-3" is refused. A reversed span such as "5-2" still passes here and is left to
    // pagesToPrint.
    return *from >= 1 && *to >= 1;
}

} // namespace

int printCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    OptionReader reader{{"calculate"},
                        {"landscape"},
                        {"portrait"},
                        {"margins", "four inches from 0 to 9.99, as L,R,T,B"},
                        {"pages", "FROM-TO, two page numbers from 1"},
                        kPaperOption};
    QString problem;
    if (!reader.read(arguments, &problem))
        return usageError(problem, err);
    // Used for any margin when --margins is absent.
    std::array<int, 4> margins{kDefaultMarginTwips, kDefaultMarginTwips, kDefaultMarginTwips,
                               kDefaultMarginTwips}; // left, right, top, bottom
    if (reader.isSet("margins") && !readMargins(reader.value("margins"), &margins))
        return usageError(reader.needsText("margins"), err);
    // These values only matter when --pages was given, because rangeKind is set only then.
    int firstPage = 1;
    int lastPage = 1;
    if (reader.isSet("pages") && !readPageSpan(reader.value("pages"), &firstPage, &lastPage))
        return usageError(reader.needsText("pages"), err);
    const std::optional<PaperAndFiles> given =
        readPaperAndFiles(reader, QStringLiteral("print takes a sheet and an output PDF file"), &problem);
    if (!given)
        return usageError(problem, err);
    const auto& [paper, sheetPath, outputPath] = *given;

    const std::unique_ptr<Worksheet> sheet = loadSheetOrSay(sheetPath, err);
    if (!sheet)
        return InputError;
    if (reader.isSet("calculate")) {
        RecordingPrompter prompter;
        // Never optimizes. A refused sheet stops here, with its reason on stderr, before any file
        // is written.
        if (!calculateSheet(*sheet, prompter, false, &problem)) {
            err << "velorim-cli: " << problem << "\n";
            return InputError;
        }
        // The run's messages go to stderr, so stdout keeps only the closing pages line.
        sayMessages(prompter.messages, err);
    }

    const QString face = render::defaultUiFont().family();
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, *sheet, QFileInfo(sheetPath).fileName(), face);
    settings.paper = paper;
    // The later of the two switches wins: "--landscape --portrait" prints portrait. With neither,
    // lastOf returns null, qstrcmp does not report equal, and portrait applies.
    settings.orientation = qstrcmp(reader.lastOf({"landscape", "portrait"}), "landscape") == 0
                               ? PageOrientation::Landscape
                               : PageOrientation::Portrait;
    settings.marginLeft = margins[0];
    settings.marginRight = margins[1];
    settings.marginTop = margins[2];
    settings.marginBottom = margins[3];
    if (reader.isSet("pages")) {
        settings.rangeKind = PrintRangeKind::Pages;
        // Clamped to the largest std::int16_t, the type of these fields: "1-99999" becomes pages 1
        // to 32767.
        settings.firstPage = static_cast<std::int16_t>(std::min(firstPage, 32767));
        settings.lastPage = static_cast<std::int16_t>(std::min(lastPage, 32767));
    }
    const render::SheetPrintLayout layout(*sheet, settings, render::pageSizeOf(paper), face);
    // A non-empty roomProblem stops the run before any page is chosen or written.
    if (!layout.roomProblem().isEmpty()) {
        err << "velorim-cli: " << layout.roomProblem() << "\n";
        return InputError;
    }
    QString error;
    const QList<int> pages = render::pagesToPrint(layout, settings, &error);
    // An empty list means nothing can be printed, and `error` holds the reason.
    if (pages.isEmpty()) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    if (!render::writeSheetPdf(layout, pages, outputPath, &error)) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    // Reports the first and last pages written and the total in the layout, for example "out.pdf:
    // pages 2 to 3 of 5".
    out << QStringLiteral("%1: pages %2 to %3 of %4\n")
               .arg(outputPath)
               .arg(pages.first())
               .arg(pages.last())
               .arg(layout.pageCount());
    return Ok;
}

} // namespace velorim::cli
