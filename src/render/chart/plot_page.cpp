/*
 * Lays out and paints the chart's printed page and saves the chart as a PDF or PNG file.
 * plotPageGeometry fixes where the title and the chart go, in inches. DrawPlotPage multiplies
 * those places by the target's units per inch, prints the title, and has the ChartSurface replay
 * its recorded steps into the chart rectangle. writePlotPdf drives DrawPlotPage on a QPdfWriter
 * over any writable device. The file writers first draw into an in-memory QBuffer and only then
 * hand its bytes to writeWholeFile, so the file on disk is touched only after the drawing has
 * succeeded.
 */
#include "render/chart/plot_page.h"

#include "core/io/file_io.h"
#include "render/chart/chart_surface.h"
#include "render/weighted_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIODevice>
#include <QImageWriter>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace velorim::render {

namespace {

// Positions and sizes in inches from the printable area's top-left corner; 11 x 7.4 is the chart's
// full size before plotPageGeometry shrinks it.
constexpr double kTitleLeft = 1.0;
constexpr double kTitleTop = 0.3;
constexpr double kChartLeft = 0.3;
constexpr double kChartTop = 0.6;
constexpr double kChartWidth = 11.0;
constexpr double kChartHeight = 7.4;
constexpr double kTitlePoints = 16.0;
constexpr double kPdfMargin = 0.25; // inches, as most printers leave

// Writes the finished in-memory drawing to `path` in one call; on failure the file layer's reason
// goes into `why` and false is returned.
bool writeDrawing(const QString& path, const QBuffer& drawn, QString* why) {
    const FileWriteResult written = writeWholeFile(path, drawn.data());
    if (!written.ok)
        *why = written.reason;
    return written.ok;
}

} // namespace

PlotPageGeometry plotPageGeometry(const QSizeF& printableInches) {
    // The scale is the smaller of the room across and the room down, each divided by the full
    // chart size. For example, a printable 10 x 7.5 in gives min((10-0.3)/11, (7.5-0.6)/7.4) =
    // min(0.882, 0.932) = 0.882, so the chart becomes 9.70 x 6.53 in.
    const double room = std::min((printableInches.width() - kChartLeft) / kChartWidth,
                                 (printableInches.height() - kChartTop) / kChartHeight);
    // The chart is never enlarged past full size, and a printable area smaller than the chart's
    // offset gives a zero-size chart rather than a flipped one.
    const double scale = std::clamp(room, 0.0, 1.0);
    return {QPointF(kTitleLeft, kTitleTop),
            QRectF(kChartLeft, kChartTop, kChartWidth * scale, kChartHeight * scale)};
}

QFont plotTitleFont(double pixels) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(true);
    // Rounded to whole pixels and kept at 1 or more, so a tiny resolution still gives a usable
    // font size.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

void DrawPlotPage(QPainter& painter, double unitsPerInch, const QString& title, const ChartSurface& chart,
                  const QSizeF& printableInches) {
    // A zero, negative, NaN or infinite scale leaves the page unpainted; the negated comparison
    // also rejects NaN.
    if (!(unitsPerInch > 0) || !std::isfinite(unitsPerInch))
        return;
    const PlotPageGeometry geometry = plotPageGeometry(printableInches);
    // save and restore give the caller back its own font and pen for whatever it paints next.
    painter.save();
    if (!title.isEmpty()) {
        // Points to painter units: at 600 units per inch, 16 / 72 * 600 = 133.3, which rounds to
        // 133 pixels.
        const QFont font = plotTitleFont(kTitlePoints / 72.0 * unitsPerInch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Metrics are taken for the painter's device, so the ascent matches the resolution it
        // draws at; adding the ascent moves the baseline down so that titleTopLeft is the top of
        // the text.
        const QFontMetricsF metrics(font, painter.device());
        // Bold in Japanese and Korean too, on paper as on screen.
        drawWeightedText(painter, geometry.titleTopLeft * unitsPerInch + QPointF(0, metrics.ascent()), title,
                         font);
    }
    // Inches to painter units; replay fits the whole surface, background included, into this
    // rectangle.
    const QRectF chartRect(geometry.chart.topLeft() * unitsPerInch, geometry.chart.size() * unitsPerInch);
    chart.replay(painter, chartRect);
    painter.restore();
}

QPageLayout plotPdfPageLayout(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Landscape,
                       QMarginsF(kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin), QPageLayout::Inch);
}

bool writePlotPdf(QIODevice* device, const QPageLayout& layout, const QString& title,
                  const ChartSurface& chart, QString* error) {
    // An already open device must be writable; a closed one is opened write-only here.
    if (device->isOpen() ? !device->isWritable() : !device->open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("PlotPage", "The file is not open for writing.");
        return false;
    }
    QPdfWriter writer(device);
    writer.setCreator(QStringLiteral("Velorim System"));
    writer.setTitle(title);
    // The 600 dots per inch also become the unitsPerInch that DrawPlotPage receives below, through
    // writer.resolution().
    writer.setResolution(600);
    if (!writer.setPageLayout(layout)) {
        *error = QCoreApplication::translate("PlotPage", "The page layout could not be set.");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QCoreApplication::translate("PlotPage", "The PDF page could not be started.");
        return false;
    }
    // The printable size handed over is the layout's paint rectangle in inches, that is, the page
    // less its margins.
    DrawPlotPage(painter, writer.resolution(), title, chart, layout.paintRect(QPageLayout::Inch).size());
    if (!painter.end()) {
        *error = QCoreApplication::translate("PlotPage", "The PDF page could not be finished.");
        return false;
    }
    return true;
}

// Both are drawn in memory first, so that a drawing that fails leaves the file as it was.
bool writePlotPdfFile(const QString& path, const QPageLayout& layout, const QString& title,
                      const ChartSurface& chart, QString* why) {
    // The whole PDF collects in this buffer; when painting fails, && stops before writeDrawing, so
    // the file is not touched.
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    return writePlotPdf(&drawn, layout, title, chart, why) && writeDrawing(path, drawn, why);
}

// The PNG is the surface's pixel image as shown on screen, not a replay; it is encoded into memory
// first, like the PDF.
bool writeChartPng(const QString& path, const ChartSurface& chart, QString* why) {
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    QImageWriter writer(&drawn, "png");
    if (!writer.write(chart.image())) {
        *why = writer.errorString();
        return false;
    }
    return writeDrawing(path, drawn, why);
}

} // namespace velorim::render
