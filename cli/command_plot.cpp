// velorim-cli plot SHEET OUT: the sheet's chart as the plot window draws it after
// the series buttons of --series were pressed in order; a picture as on screen, or
// the printed page as a PDF file.
#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_files.h"

#include "core/plot/plot_series.h"
#include "render/chart/chart_painter.h"
#include "render/chart/chart_surface.h"
#include "render/chart/plot_page.h"
#include "render/page_size.h"

#include <QFileInfo>

namespace velorim::cli {

namespace {

// "1,4": series buttons 1 to 4, in the order they are pressed.
bool readButtons(const QString& text, QList<int>* buttons, QString* problem) {
    // Cleared so that the default 1,2,3,4 is replaced by exactly the listed buttons. Repeats are
    // kept in order: "2,2" presses button 2 twice.
    buttons->clear();
    for (const QString& item : text.split(u',')) {
        bool ok = false;
        // Blanks around each number are allowed. An empty item, as in "1,,2", fails toInt and is
        // refused along with out-of-range numbers.
        const int button = item.trimmed().toInt(&ok);
        if (!ok || button < 1 || button > kSeriesCount) {
            *problem = QStringLiteral("--series takes button numbers 1 to 4, not '%1'").arg(item);
            return false;
        }
        buttons->append(button);
    }
    return true;
}

} // namespace

int plotCommand(const QStringList& arguments, QTextStream&, QTextStream& err) {
    OptionReader reader{{"series", "a value"}, {"lines"}, {"values"}, {"title", "a value"}, kPaperOption};
    QString problem;
    if (!reader.read(arguments, &problem))
        return usageError(problem, err);
    // Used when --series is not given: all four buttons, pressed in order.
    QList<int> buttons{1, 2, 3, 4};
    if (reader.isSet("series") && !readButtons(reader.value("series"), &buttons, &problem))
        return usageError(problem, err);
    const std::optional<PaperAndFiles> given =
        readPaperAndFiles(reader, QStringLiteral("plot takes a sheet and an output file"), &problem);
    if (!given)
        return usageError(problem, err);
    const auto& [paper, sheetPath, outputPath] = *given;
    // Lower-cased, so "Chart.PNG" counts as png. The type is checked before the sheet is read, so
    // a wrong extension fails without touching the input.
    const QString type = QFileInfo(outputPath).suffix().toLower();
    if (type != u"png" && type != u"pdf")
        return usageError(QStringLiteral("the chart is written as .png or .pdf, not '%1'").arg(outputPath),
                          err);
    const bool pdf = type == u"pdf";

    const std::unique_ptr<Worksheet> sheet = loadSheetOrSay(sheetPath, err);
    if (!sheet)
        return InputError;
    render::ChartSurface chart(render::chartPixelSize(),
                               pdf ? render::printBufferColors() : render::screenChartColors());
    if (const render::SheetChartResult drawn =
            render::DrawSheetChart(chart, *sheet, buttons, reader.isSet("lines"), reader.isSet("values"));
        !drawn.ok()) {
        // failedButton counts from 1, while buttonCaptions is indexed from 0: a failure on button
        // 3 reads caption 2.
        const auto index = static_cast<std::size_t>(drawn.failedButton - 1);
        err << "velorim-cli: " << sheetPath << ": " << plotLabels(sheet->kind()).buttonCaptions[index] << ": "
            << drawn.failedSeries.message << "\n";
        return InputError;
    }

    QString error;
    bool written = false;
    if (pdf) {
        const QString title =
            reader.isSet("title") ? reader.value("title") : printoutTitle(sheet->kind(), sheetPath);
        written = render::writePlotPdfFile(outputPath, render::plotPdfPageLayout(render::pageSizeOf(paper)),
                                           title, chart, &error);
    } else {
        // Only one of the two writers runs. Each sets `error` on failure, and that text is
        // reported below.
        written = render::writeChartPng(outputPath, chart, &error);
    }
    if (!written) {
        err << "velorim-cli: cannot write " << outputPath << ": " << error << "\n";
        return InputError;
    }
    return Ok;
}

} // namespace velorim::cli
