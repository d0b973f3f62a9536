#include "render/chart/chart_painter.h"

#include "core/model/twips.h"
#include "core/model/worksheet.h"
#include "core/plot/chart_geometry.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace velorim::render {

QSize chartPixelSize() {
    return {twipsToPixels(kChartWidth, kChartDpi), twipsToPixels(kChartHeight, kChartDpi)};
}

QColor seriesColor(int button) {
    const SeriesRgb& rgb =
        kSeriesColors.at(static_cast<std::size_t>(std::clamp(button, 1, kSeriesCount) - 1));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

namespace {

// The club labels under the grid lines at `xs`: "Club 7", or the club's number
// alone where those would run into each other (see clubLabelLayout).
void writeClubLabels(ChartSurface& surface, const Worksheet& sheet, const QList<double>& xs) {
    QStringList full;
    QStringList numbers;
    QList<double> fullWidths;
    QList<double> numberWidths;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        numbers.append(sheet.cellText(1, static_cast<int>(i) + 1));
        //: The label under a club's line on the chart; %1 is the club's number as typed.
        full.append(QCoreApplication::translate("ChartPainter", "Club %1").arg(numbers.last()));
        fullWidths.append(surface.textWidth(full.last()));
        numberWidths.append(surface.textWidth(numbers.last()));
    }
    const ClubLabelLayout layout = clubLabelLayout(xs, fullWidths, numberWidths);
    surface.setPenColor(surface.colors().clubLabel);
    for (const ClubLabelPlace& place : layout.places)
        surface.text({place.x, kClubLabelY}, layout.numbersOnly ? numbers[place.index] : full[place.index]);
    surface.setPenColor(surface.colors().grid);
}

// The legend, placed by the labels' widths on this surface; returns how far down
// it reaches.
double writeLegend(ChartSurface& surface, const std::array<QString, kSeriesCount>& labels) {
    std::array<double, kSeriesCount> widths{};
    for (std::size_t k = 0; k < labels.size(); ++k)
        widths[k] = surface.textWidth(labels[k]);
    const LegendLayout legend = legendLayout(labels, widths, surface.textHeight());
    for (std::size_t k = 0; k < legend.entries.size(); ++k) {
        const QColor color = seriesColor(static_cast<int>(k) + 1);
        surface.setPenColor(color);
        surface.setFillColor(color);
        surface.filledCircle(legend.entries[k].marker, kFlatMarkerRadius);
        surface.text(legend.entries[k].text, labels[k]);
    }
    return legend.bottom;
}

} // namespace

void DrawChartFrame(ChartSurface& surface, const Worksheet& sheet) {
    surface.clear();
    surface.setPenColor(surface.colors().grid);
    surface.setScale(kChartLeft, kChartTop, kChartWidth, kChartHeight);

    const QList<double> xs = gridLineXs(sheet.rowCount());
    if (!xs.isEmpty()) {
        for (double x : xs)
            surface.line({x, 0}, {x, -kPlotHeight});
        writeClubLabels(surface, sheet, xs);
        for (double y : gridLineYs())
            surface.line({0, y}, {kPlotWidth, y});
    } else {
        surface.line({0, 0}, {0, -kPlotHeight});
        surface.line({0, 0}, {kPlotWidth, 0});
    }

    const double legendBottom = writeLegend(surface, plotLabels(sheet.kind()).legendLabels);
    // Values go between the legend and the club labels.
    surface.setValueRoom(QRectF(kChartLeft, legendBottom, kChartWidth, kClubLabelY - legendBottom));
}

namespace {

// A value text starts just right of its point and a little above, unless that would
// run it off the chart's right edge or up into the legend; then it ends at the edge,
// or starts under the legend. Where it would cover a value written before (series
// meeting at a point), it moves up or down until it is clear, within the room the
// frame left for values.
void writeValue(ChartSurface& surface, QPointF point, float value) {
    const QString text = chartValueText(value);
    const double rightEdge = kChartLeft + kChartWidth;
    const QRectF& room = surface.valueRoom();
    const double x = std::min(point.x() + kValueTextDx, rightEdge - surface.textWidth(text));
    const double y = std::max(point.y() + kValueTextDy, room.top());
    const QRectF wanted(QPointF(x, y), QSizeF(surface.textWidth(text), surface.textHeight()));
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

SheetChartResult DrawSheetChart(ChartSurface& surface, const Worksheet& sheet, const QList<int>& buttons,
                                bool drawLine, bool printValue) {
    DrawChartFrame(surface, sheet);
    const PlotLabels labels = plotLabels(sheet.kind());
    for (const int button : buttons) {
        SeriesReading series = readSeries(sheet, labels.columns.at(static_cast<std::size_t>(button - 1)));
        if (!series.ok)
            return {button, std::move(series)};
        PlotSeries(surface, series.values, seriesColor(button), drawLine, printValue);
    }
    return {};
}

} // namespace velorim::render
