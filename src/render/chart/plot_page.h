#pragma once
// The chart's printed page: a one-line title over the chart on one landscape
// page, painted the same way on a preview, a printer and a PDF file. And the
// files the chart is saved as: that page, or the picture as on screen.

#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QIODevice;
class QPainter;

namespace velorim::render {

class ChartSurface;

// Where the title and the chart go, in inches from the printable area's top-left
// corner. The chart is 11 x 7.4 inches at (0.3, 0.6) where that fits the printable
// area; on smaller paper it shrinks, keeping its proportions, until it fits.
struct PlotPageGeometry {
    QPointF titleTopLeft;
    QRectF chart;
};
PlotPageGeometry plotPageGeometry(const QSizeF& printableInches);

// "Courier New", bold, or the closest fixed-pitch font installed, `pixels` high.
QFont plotTitleFont(double pixels);

// Paints the page on a painter whose origin is the printable area's top-left
// corner, at `unitsPerInch` painter units to the inch of paper. The title is
// 16 points of paper; the chart replays the surface's drawing at the painter's
// resolution, so it is as sharp as the target allows.
void DrawPlotPage(QPainter& painter, double unitsPerInch, const QString& title, const ChartSurface& chart,
                  const QSizeF& printableInches);

// A landscape page of the given paper with margins a printer would leave.
QPageLayout plotPdfPageLayout(const QPageSize& paper);

// Writes the page as a one-page PDF into `device`. False, with the reason in
// `error`, when the page could not be painted.
bool writePlotPdf(QIODevice* device, const QPageLayout& layout, const QString& title,
                  const ChartSurface& chart, QString* error);

// The page as a one-page PDF file at `path`, or the surface's picture as a PNG
// file. The file changes only once all of it is drawn and written. False, with
// why in `why` (for a file that could not be written, as the end of a sentence:
// "the disk is full"), when nothing was written.
bool writePlotPdfFile(const QString& path, const QPageLayout& layout, const QString& title,
                      const ChartSurface& chart, QString* why);
bool writeChartPng(const QString& path, const ChartSurface& chart, QString* why);

} // namespace velorim::render
