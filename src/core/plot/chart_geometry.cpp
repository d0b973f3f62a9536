#include "core/plot/chart_geometry.h"

#include "core/model/number_text.h"

#include <algorithm>
#include <cmath>

namespace velorim {

QList<double> gridLineXs(int rowCount) {
    QList<double> xs;
    if (rowCount <= 1)
        return xs;
    const float dx = static_cast<float>(kPlotWidth) / static_cast<float>(rowCount - 1);
    for (int i = 1; i <= rowCount; ++i)
        xs.append(static_cast<double>(static_cast<float>(i - 1) * dx));
    return xs;
}

std::array<double, 6> gridLineYs() {
    return {0, -1000, -2000, -3000, -4000, -5000};
}

namespace {

constexpr double kChartRight = kChartLeft + kChartWidth;
constexpr double kLegendMarkerDy = kLegendMarkerY - kLegendTextY; // from a row's text top

// The usual places of the markers: 100 units a character, two more an entry.
std::array<double, 4> usualMarkerXs(const std::array<QString, 4>& labels) {
    std::array<double, 4> w{};
    for (std::size_t k = 0; k < labels.size(); ++k)
        w[k] = 100.0 * static_cast<double>(labels[k].size() + 2);
    return {0, w[0], w[0] + w[1] + 120, w[0] + w[1] + w[2] + 120};
}

LegendEntry legendEntry(double markerX, double textTop) {
    return {{markerX, textTop + kLegendMarkerDy}, {markerX + kLegendTextDx, textTop}};
}

// One row at the usual height, each marker at its usual place or just clear of
// the label before it. False when the row runs past the chart's right edge.
bool oneRowLegend(const std::array<QString, 4>& labels, const std::array<double, 4>& widths,
                  double lineHeight, LegendLayout& layout) {
    const std::array<double, 4> usual = usualMarkerXs(labels);
    double labelEnd = 0;
    for (std::size_t k = 0; k < usual.size(); ++k) {
        double markerX = usual[k];
        if (k > 0 && markerX - kFlatMarkerRadius - labelEnd < kTextGap)
            markerX = labelEnd + kLegendSpacing + kFlatMarkerRadius;
        layout.entries[k] = legendEntry(markerX, kLegendTextY);
        labelEnd = markerX + kLegendTextDx + widths[k];
    }
    layout.bottom = kLegendTextY + std::max(lineHeight, 2 * kFlatMarkerRadius);
    return labelEnd <= kChartRight;
}

} // namespace

LegendLayout legendLayout(const std::array<QString, 4>& labels, const std::array<double, 4>& widths,
                          double lineHeight) {
    LegendLayout layout;
    if (oneRowLegend(labels, widths, lineHeight, layout))
        return layout;
    // Rows from the left edge of the plot area, each entry where the one before
    // ends, a new row where it would run off the chart.
    const double rowHeight = std::max(lineHeight, 2 * kFlatMarkerRadius);
    std::array<int, 4> rowOf{};
    std::array<double, 4> markerXs{};
    int row = 0;
    double labelEnd = 0;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        double markerX = k == 0 ? 0 : labelEnd + kLegendSpacing + kFlatMarkerRadius;
        if (k > 0 && markerX + kLegendTextDx + widths[k] > kChartRight) {
            ++row;
            markerX = 0;
        }
        rowOf[k] = row;
        markerXs[k] = markerX;
        labelEnd = markerX + kLegendTextDx + widths[k];
    }
    // The rows end where the usual row ends, as far as the chart's top edge allows.
    const int rows = row + 1;
    const double top = std::max(kChartTop, kLegendTextY + rowHeight - rows * rowHeight);
    for (std::size_t k = 0; k < widths.size(); ++k)
        layout.entries[k] = legendEntry(markerXs[k], top + rowOf[k] * rowHeight);
    layout.bottom = top + rows * rowHeight;
    return layout;
}

namespace {

// True when each label ends kTextGap or more before the next begins.
bool standClear(const QList<ClubLabelPlace>& places, const QList<double>& widths) {
    for (qsizetype i = 1; i < places.size(); ++i) {
        const ClubLabelPlace& before = places[i - 1];
        if (places[i].x - (before.x + widths[before.index]) < kTextGap)
            return false;
    }
    return true;
}

// Inside the chart: a label that would run off an edge ends at it instead.
double insideChart(double x, double width) {
    return std::max(kChartLeft, std::min(x, kChartRight - width));
}

} // namespace

ClubLabelLayout clubLabelLayout(const QList<double>& lineXs, const QList<double>& fullWidths,
                                const QList<double>& numberWidths) {
    ClubLabelLayout layout;
    const qsizetype n = lineXs.size();
    for (qsizetype i = 0; i < n; ++i)
        layout.places.append({i, insideChart(lineXs[i] + kClubLabelDx, fullWidths[i])});
    if (standClear(layout.places, fullWidths))
        return layout;

    layout.numbersOnly = true;
    auto centred = [&](qsizetype i) {
        return ClubLabelPlace{i, insideChart(lineXs[i] - numberWidths[i] / 2, numberWidths[i])};
    };
    for (qsizetype step = 1; step < n; ++step) {
        layout.places.clear();
        for (qsizetype i = 0; i < n - 1; i += step) {
            // The last club is always labelled: the one before it gives way when closer than a step.
            if (i > 0 && n - 1 - i < step)
                break;
            layout.places.append(centred(i));
        }
        layout.places.append(centred(n - 1));
        if (standClear(layout.places, numberWidths))
            return layout;
    }
    // Not even the first and the last club fit side by side: the first alone.
    layout.places = {centred(0)};
    return layout;
}

SeriesLayout seriesLayout(const QList<float>& values) {
    SeriesLayout layout;
    const qsizetype n = values.size();
    if (n == 0)
        return layout;
    float min = values.first();
    float max = values.first();
    for (float v : values) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    const float dx = n > 1 ? static_cast<float>(kPlotWidth) / static_cast<float>(n - 1) : 0.0f;
    layout.flat = !(max > min);
    // Single precision as the chart has always used, unless the range itself
    // overflows it; then double keeps every point finite.
    const float rangeF = max - min;
    const bool wide = !std::isfinite(rangeF);
    const float sy = layout.flat || wide ? 0.0f : static_cast<float>(kPlotHeight) / rangeF;
    const double syWide = wide ? kPlotHeight / (static_cast<double>(max) - static_cast<double>(min)) : 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const double x = static_cast<double>(static_cast<float>(i) * dx);
        double y = 0;
        if (!layout.flat) {
            y = wide ? -(static_cast<double>(values[i]) - static_cast<double>(min)) * syWide
                     : static_cast<double>(-(values[i] - min) * sy);
        }
        layout.points.append(QPointF(x, y));
    }
    return layout;
}

QString chartValueText(float value) {
    const QString text = float32GeneralText(value);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QPointF valueTextPlace(const QRectF& wanted, const QList<QRectF>& taken, const QRectF& area) {
    auto free = [&](const QRectF& place) {
        return std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(place); });
    };
    if (free(wanted) || !(wanted.height() > 0))
        return wanted.topLeft();
    // Far enough to pass every text written before.
    const int steps = static_cast<int>(std::ceil(area.height() / wanted.height()));
    for (int k = 1; k <= steps; ++k) {
        for (double direction : {-1.0, 1.0}) {
            const QRectF place = wanted.translated(0, direction * k * wanted.height());
            if (place.top() >= area.top() && place.bottom() <= area.bottom() && free(place))
                return place.topLeft();
        }
    }
    return wanted.topLeft();
}

} // namespace velorim
