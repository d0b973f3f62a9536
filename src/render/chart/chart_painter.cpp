#include "render/chart/chart_painter.h"

#include "core/model/twips.h"
#include "core/model/worksheet.h"
#include "core/plot/chart_geometry.h"

#include <QCoreApplication>

#include <algorithm>

namespace velorim::render {

QSize chartPixelSize() {
    return {twipsToPixels(kChartWidth, kChartDpi), twipsToPixels(kChartHeight, kChartDpi)};
}

QColor seriesColor(int button) {
    const SeriesRgb& rgb =
        kSeriesColors.at(static_cast<std::size_t>(std::clamp(button, 1, kSeriesCount) - 1));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void DrawChartFrame(ChartSurface& surface, const Worksheet& sheet) {
    surface.clear();
    const ChartColors& colors = surface.colors();
    surface.setPenColor(colors.grid);
    surface.setScale(kChartLeft, kChartTop, kChartWidth, kChartHeight);

    const int rows = sheet.rowCount();
    const QList<double> xs = gridLineXs(rows);
    if (!xs.isEmpty()) {
        for (qsizetype i = 0; i < xs.size(); ++i) {
            surface.line({xs[i], 0}, {xs[i], -kPlotHeight});
            surface.setPenColor(colors.clubLabel);
            surface.text({xs[i] + kClubLabelDx, kClubLabelY},
                         //: The label under a club's line on the chart; %1 is the club's number as typed.
                         QCoreApplication::translate("ChartPainter", "Club %1")
                             .arg(sheet.cellText(1, static_cast<int>(i) + 1)));
            surface.setPenColor(colors.grid);
        }
        for (double y : gridLineYs())
            surface.line({0, y}, {kPlotWidth, y});
    } else {
        surface.line({0, 0}, {0, -kPlotHeight});
        surface.line({0, 0}, {kPlotWidth, 0});
    }

    const PlotLabels labels = plotLabels(sheet.kind());
    const auto legend = legendLayout(labels.legendLabels);
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const QColor color = seriesColor(static_cast<int>(k) + 1);
        surface.setPenColor(color);
        surface.setFillColor(color);
        surface.filledCircle({legend[k].markerX, kLegendMarkerY}, kFlatMarkerRadius);
        surface.text({legend[k].textX, kLegendTextY}, labels.legendLabels[k]);
    }
}

namespace {

// A value text starts just right of its point, unless that would run it off the
// chart's right edge; then it ends at the edge. Where it would cover a value written
// before (series meeting at a point), it moves up or down until it is clear, between
// the legend and the club labels.
void writeValue(ChartSurface& surface, QPointF point, float value) {
    const QString text = chartValueText(value);
    const double rightEdge = kChartLeft + kChartWidth;
    const double x = std::min(point.x() + kValueTextDx, rightEdge - surface.textWidth(text));
    const QRectF wanted(QPointF(x, point.y() + kValueTextDy),
                        QSizeF(surface.textWidth(text), surface.textHeight()));
    const double belowLegend = kLegendTextY + surface.textHeight();
    const QRectF room(kChartLeft, belowLegend, kChartWidth, kClubLabelY - belowLegend);
    surface.valueText(valueTextPlace(wanted, surface.valueTextRects(), room), text);
}

} // namespace

void PlotSeries(ChartSurface& surface, const QList<float>& values, const QColor& color, bool drawLine,
                bool printValue) {
    surface.setPenColor(color);
    surface.setFillColor(color);
    const SeriesLayout layout = seriesLayout(values);
    for (qsizetype i = 0; i < layout.points.size(); ++i) {
        const QPointF point = layout.points[i];
        if (layout.flat) {
            surface.filledCircle(point, kFlatMarkerRadius);
            writeValue(surface, point, values[i]);
            continue;
        }
        if (drawLine && i > 0)
            surface.line(layout.points[i - 1], point);
        surface.filledCircle(point, kMarkerRadius);
        if (printValue)
            writeValue(surface, point, values[i]);
    }
}

} // namespace velorim::render
