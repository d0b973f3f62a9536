/*
 * Prints three sample sheets to PDF and plots one chart twice, as a PNG picture and as a printed
 * PDF page, all on Letter paper. drawHelpPictures makes the output folder and calls printSample
 * and plotSample in a fixed order. Each of those loads its sheet afresh through loadSample, stops
 * at the first failing step, and reports the outcome on stderr through say. Every result is
 * combined after its call, so one failed drawing does not stop the others, and the overall result
 * is false if any drawing fails.
 */
#include "help_pictures.h"

#include "core/calc/sheet_calculation.h"
#include "core/documents/sheet_json.h"
#include "core/model/twips.h"
#include "core/model/worksheet.h"
#include "core/printing/print_header.h"
#include "core/ui/recording_prompter.h"
#include "render/chart/chart_painter.h"
#include "render/chart/chart_surface.h"
#include "render/chart/plot_page.h"
#include "render/page_size.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace velorim::screenshots {

namespace {

// One line on stderr per message; qPrintable converts the text to the local 8-bit encoding for
// fprintf.
void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

std::unique_ptr<Worksheet> loadSample(const QString& path) {
    QString error;
    // When no sheet comes back, whatever reason was left in error is printed here, and each caller
    // then stops on the null pointer.
    std::unique_ptr<Worksheet> sheet = loadWorksheetOrJson(path, &error);
    if (!sheet)
        say(error);
    return sheet;
}

// The sheet calculated and printed on Letter paper, as `velorim-cli print --calculate`
// prints it; `margins` in inches, left, right, top and bottom.
bool printSample(const QString& sample, const QString& out, const double (&margins)[4]) {
    const std::unique_ptr<Worksheet> sheet = loadSample(sample);
    if (!sheet)
        return false;
    RecordingPrompter prompter;
    // The calculation runs before the layout so that the printed cells come from a calculated
    // sheet; a refusal ends this drawing with its message.
    if (const CalcOutcome outcome = runCalculation(*sheet, CalcCommand::Calculate, prompter);
        outcome.refusal) {
        say(QStringLiteral("%1: %2").arg(sample, outcome.refusal->message));
        return false;
    }
    // The same face goes to the header and to the layout, so the header is set in the font the
    // page is laid out with.
    const QString face = render::defaultUiFont().family();
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, *sheet, QFileInfo(sample).fileName(), face);
    settings.paper = PaperSize::Letter;
    settings.orientation = PageOrientation::Portrait;
    // With the narrow margins, 1.5 inches left and right leave 8.5 − 3 = 5.5 inches of Letter
    // width, against 7.5 inches with the standard half-inch margins.
    settings.marginLeft = inchesToTwips(margins[0]);
    settings.marginRight = inchesToTwips(margins[1]);
    settings.marginTop = inchesToTwips(margins[2]);
    settings.marginBottom = inchesToTwips(margins[3]);
    const render::SheetPrintLayout layout(*sheet, settings, render::pageSizeOf(PaperSize::Letter), face);
    // A non-empty room problem means the layout does not fit the page; pages then stays empty, and
    // that message is the one reported below.
    QString error = layout.roomProblem();
    QList<int> pages;
    if (error.isEmpty())
        pages = render::pagesToPrint(layout, settings, &error);
    // An empty page list counts as a failure, and the short-circuit then keeps writeSheetPdf from
    // running; error holds whichever step's reason was set.
    if (pages.isEmpty() || !render::writeSheetPdf(layout, pages, out, &error)) {
        say(QStringLiteral("could not write %1: %2").arg(out, error));
        return false;
    }
    say(QStringLiteral("wrote %1").arg(out));
    return true;
}

// The sheet's chart with its four series, joined and with their values, as
// `velorim-cli plot --lines --values` draws it: a picture as on screen, or its
// printed page on Letter paper.
bool plotSample(const QString& sample, const QString& out, bool page) {
    const std::unique_ptr<Worksheet> sheet = loadSample(sample);
    if (!sheet)
        return false;
    // The page variant draws with the print buffer's colours, and the PNG with the colours of the
    // chart on screen.
    render::ChartSurface chart(render::chartPixelSize(),
                               page ? render::printBufferColors() : render::screenChartColors());
    if (const render::SheetChartResult drawn =
            render::DrawSheetChart(chart, *sheet, {1, 2, 3, 4}, true, true);
        !drawn.ok()) {
        say(QStringLiteral("%1: %2").arg(sample, drawn.failedSeries.message));
        return false;
    }
    QString error;
    // The PDF page takes a title built from the sheet's kind and the sample's file name; the PNG
    // needs none.
    const bool ok = page ? render::writePlotPdfFile(
                               out, render::plotPdfPageLayout(render::pageSizeOf(PaperSize::Letter)),
                               sheetPrintTitle(sheet->kind(), QFileInfo(sample).fileName()), chart, &error)
                         : render::writeChartPng(out, chart, &error);
    say(ok ? QStringLiteral("wrote %1").arg(out) : QStringLiteral("could not write %1 %2").arg(out, error));
    return ok;
}

} // namespace

bool drawHelpPictures(const QString& samples, const QString& folder) {
    // The result of mkpath is not checked; a folder that cannot be made shows up later as failed
    // writes.
    QDir().mkpath(folder);
    const QDir in(samples);
    const QDir to(folder);
    // Margin order is left, right, top, bottom, as printSample reads them.
    const double standard[4] = {0.5, 0.5, 0.5, 0.5};
    const double narrow[4] = {1.5, 1.5, 0.5, 0.5};
    // Each later call is written before "&& ok", so it still runs after an earlier failure; "ok &&
    // call" would skip it.
    bool ok = printSample(in.filePath(QStringLiteral("length_example.json")),
                          to.filePath(QStringLiteral("irons.pdf")), standard);
    ok = printSample(in.filePath(QStringLiteral("printed_set.json")), to.filePath(QStringLiteral("set.pdf")),
                     standard) &&
         ok;
    // The same sheet as set.pdf, differing only in its wider side margins.
    ok = printSample(in.filePath(QStringLiteral("printed_set.json")),
                     to.filePath(QStringLiteral("split.pdf")), narrow) &&
         ok;
    const QString chart = in.filePath(QStringLiteral("plot_set.json"));
    ok = plotSample(chart, to.filePath(QStringLiteral("chart.png")), false) && ok;
    ok = plotSample(chart, to.filePath(QStringLiteral("chart.pdf")), true) && ok;
    return ok;
}

} // namespace velorim::screenshots
