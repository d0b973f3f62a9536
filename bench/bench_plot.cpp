// The chart's drawing: a frame and four twelve-club series on the screen chart
// and on the print buffer, and the whole printed page written as PDF.
#include "core/model/worksheet.h"
#include "core/plot/plot_series.h"
#include "render/chart/chart_painter.h"
#include "render/chart/chart_surface.h"
#include "render/chart/plot_page.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace velorim;

namespace {

// Twelve clubs with all four series of the assembled sheet filled in.
std::unique_ptr<Worksheet> twelveClubs() {
    // The values vary with the row; row 4, for example, gives club 5, 2790 + 28 % 23 = 2795,
    // 37.75, 1.3 and -0.7.
    auto sheet = std::make_unique<Worksheet>(SheetKind::AssembledClubMoi);
    sheet->selectSetRows(12);
    for (int row = 1; row <= 12; ++row) {
        sheet->setCellText(1, row, QString::number(row + 1));
        sheet->setCellText(2, row, QString::number(2790 + (row * 7) % 23));
        sheet->setCellText(3, row, QString::number(39.75 - 0.5 * row));
        sheet->setCellText(4, row, QString::number(1.5 - 0.05 * row));
        sheet->setCellText(5, row, QString::number(-3.1 + 0.6 * row));
    }
    return sheet;
}

// What the plot window does after a press of each series button with both options on.
void drawChart(render::ChartSurface& surface, const Worksheet& sheet) {
    // The frame is drawn first, then each series on top of it, with its own colour.
    render::DrawChartFrame(surface, sheet);
    const PlotLabels labels = plotLabels(sheet.kind());
    for (int button = 1; button <= kSeriesCount; ++button) {
        // Buttons run from 1 while the label columns are indexed from 0, hence button - 1.
        const SeriesReading series = readSeries(sheet, labels.columns[static_cast<std::size_t>(button - 1)]);
        render::PlotSeries(surface, series.values, render::seriesColor(button), true, true);
    }
}

void BM_ChartOnScreenSurface(benchmark::State& state) {
    const auto sheet = twelveClubs();
    render::ChartSurface surface(render::chartPixelSize(), render::screenChartColors());
    for (auto _ : state) {
        drawChart(surface, *sheet);
        // Keeps the drawn image observable, so the drawing cannot be optimised away.
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_ChartOnScreenSurface)->Unit(benchmark::kMillisecond);

void BM_ChartOnBothSurfaces(benchmark::State& state) {
    const auto sheet = twelveClubs();
    render::ChartSurface screen(render::chartPixelSize(), render::screenChartColors());
    // The same chart drawn twice per iteration, once in the screen's colours and once in the print
    // buffer's.
    render::ChartSurface buffer(render::chartPixelSize(), render::printBufferColors());
    for (auto _ : state) {
        drawChart(screen, *sheet);
        drawChart(buffer, *sheet);
        benchmark::DoNotOptimize(buffer.image().constBits());
    }
}
BENCHMARK(BM_ChartOnBothSurfaces)->Unit(benchmark::kMillisecond);

void BM_PlotPagePdf(benchmark::State& state) {
    const auto sheet = twelveClubs();
    render::ChartSurface buffer(render::chartPixelSize(), render::printBufferColors());
    // The chart is drawn once, outside the loop, so only the PDF writing is timed.
    drawChart(buffer, *sheet);
    const QPageLayout layout = render::plotPdfPageLayout(QPageSize(QPageSize::Letter));
    for (auto _ : state) {
        // A fresh in-memory buffer on each pass, so no disk time is measured.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QString error;
        render::writePlotPdf(&pdf, layout, QStringLiteral("Assembled Club MOI - set.cm1"), buffer, &error);
        benchmark::DoNotOptimize(pdf.data().size());
    }
}
BENCHMARK(BM_PlotPagePdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before QGuiApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need one
    benchmark::Initialize(&argc, argv);
    // An unknown argument ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
