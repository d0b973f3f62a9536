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
inline constexpr double kLegendTextDx = 120; // a legend label's start from its marker's centre
// The least room left between two texts side by side, and between a legend label
// and the next marker: as much as between a marker and its own label, about a
// blank of the chart's font.
inline constexpr double kTextGap = kLegendTextDx - kFlatMarkerRadius;
// The room before a legend entry that had to move away from its usual place.
inline constexpr double kLegendSpacing = 150;

// x of the vertical grid line of each row; empty for one row or none, where only
// the two axes are drawn.
QList<double> gridLineXs(int rowCount);

// y of the horizontal grid lines: 0, -1000, ..., -5000.
std::array<double, 6> gridLineYs();

// The legend: the four entries, each a marker with its label to the right, and
// how far down the legend reaches (where the values' room begins).
struct LegendEntry {
    QPointF marker; // the marker's centre
    QPointF text;   // the label's top-left corner
};
struct LegendLayout {
    std::array<LegendEntry, 4> entries;
    double bottom = 0;
};
// `widths` are the labels' widths and `lineHeight` the height of a line of text,
// as the surface measures them, in chart units. Each entry keeps its usual place
// (100 units a character of the labels before it) where its label fits there; a
// marker that would touch the label before it moves right, kLegendSpacing past that
// label. When the row then runs past the chart's right edge, the legend is laid out
// in rows from the left instead, as many as the labels need, and moves up into the
// room above the usual row.
LegendLayout legendLayout(const std::array<QString, 4>& labels, const std::array<double, 4>& widths,
                          double lineHeight);

// The club labels under the grid lines, written by one rule on screen and paper:
// every club as "Club 7" when those labels stand clear of each other; otherwise
// every club as its number alone, centred under its line; and when even the
// numbers would touch, only every second club's (then every third, ...), always
// with the first and the last. No label runs into another or off the chart.
struct ClubLabelPlace {
    qsizetype index; // the grid line's, from 0
    double x;        // the label's left edge
};
struct ClubLabelLayout {
    bool numbersOnly = false;
    QList<ClubLabelPlace> places;
};
// `lineXs` from gridLineXs; the widths of each club's full label and of its
// number alone, in chart units.
ClubLabelLayout clubLabelLayout(const QList<double>& lineXs, const QList<double>& fullWidths,
                                const QList<double>& numberWidths);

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
