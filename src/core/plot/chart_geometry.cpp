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

std::array<LegendEntry, 4> legendLayout(const std::array<QString, 4>& labels) {
    std::array<double, 4> w{};
    for (std::size_t k = 0; k < labels.size(); ++k)
        w[k] = 100.0 * static_cast<double>(labels[k].size() + 2);
    return {{{0, 120},
             {w[0], w[0] + 120},
             {w[0] + w[1] + 120, w[0] + w[1] + 240},
             {w[0] + w[1] + w[2] + 120, w[0] + w[1] + w[2] + 240}}};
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
