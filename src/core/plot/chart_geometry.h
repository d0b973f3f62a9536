#pragma once
// The chart's layout in chart units, apart from any painting: the visible area,
// the plot area, the grid, the legend and where each point of a series goes.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>

namespace velorim {

// The visible area: 10000 x 6000 units from (-500, -5500); y grows downwards.
inline constexpr double kChartLeft = -500;
inline constexpr double kChartTop = -5500;
inline constexpr double kChartWidth = 10000;
inline constexpr double kChartHeight = 6000;
// The plot area: x from 0 to 8500, y from 0 (bottom line) to -5000 (top line).
inline constexpr double kPlotWidth = 8500;
inline constexpr double kPlotHeight = 5000;

inline constexpr double kMarkerRadius = 60;     // a point of a series with differing values
inline constexpr double kFlatMarkerRadius = 70; // an all-equal series, and the legend
inline constexpr double kValueTextDx = 50;      // a value text's top-left from its point
inline constexpr double kValueTextDy = -200;
inline constexpr double kClubLabelDx = -250; // a club label's top-left from its grid line
inline constexpr double kClubLabelY = 100;
inline constexpr double kLegendMarkerY = -5300;
inline constexpr double kLegendTextY = -5390;

// x of the vertical grid line of each row; empty for one row or none, where only
// the two axes are drawn.
QList<double> gridLineXs(int rowCount);

// y of the horizontal grid lines: 0, -1000, ..., -5000.
std::array<double, 6> gridLineYs();

struct LegendEntry {
    double markerX;
    double textX;
};
std::array<LegendEntry, 4> legendLayout(const std::array<QString, 4>& labels);

// Where a series goes: one point per row. `flat` when all values are equal (or
// there is one row): the points lie on the bottom line and the values are always
// written, never joined. A single row sits at the left end of the plot area.
struct SeriesLayout {
    QList<QPointF> points;
    bool flat = false;
};
SeriesLayout seriesLayout(const QList<float>& values);

// Where a value text goes so that it overlaps none written before: its own place
// (`wanted`) when that is free; otherwise the nearest free place straight above or
// below it, one text height at a time, first above, that lies inside `area`. When
// no place is free, its own place.
QPointF valueTextPlace(const QRectF& wanted, const QList<QRectF>& taken, const QRectF& area);

// The text written beside a point: a blank before a value that is not negative,
// then the value in single precision (exponent form for very large or small ones).
QString chartValueText(float value);

} // namespace velorim
