/*
 * Checks how a sheet column becomes a chart: the labels and columns each sheet kind uses, reading
 * a column's rows as single-precision numbers, and the chart geometry in chart units. Rows spread
 * over x from 0 to 8500, and values over y from 0 for the smallest to −5000 for the largest. The
 * layout functions take text widths already measured, so the tests pass widths directly.
 * Placements are checked against the chart box, x from −500 to 9500 and y from −5500 to 500, and
 * for overlaps.
 */
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "core/plot/chart_geometry.h"
#include "core/plot/plot_series.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace velorim;

namespace {

// Selects one row per cell and writes the cells in order to one column, starting at row 1.
std::unique_ptr<Worksheet> sheetWithColumn(SheetKind kind, int column, const QStringList& cells) {
    auto sheet = std::make_unique<Worksheet>(kind);
    sheet->selectSetRows(static_cast<int>(cells.size()));
    for (int row = 1; row <= cells.size(); ++row)
        sheet->setCellText(column, row, cells[row - 1]);
    return sheet;
}

} // namespace

// Each kind plots four columns of its own; component MOI matching finds club MOI in column 5, the
// other two kinds in column 2.
TEST(PlotLabels, EachKindHasItsTitleCaptionsLegendAndColumns) {
    struct Case {
        SheetKind kind;
        const char* title;
        std::array<const char*, 4> captions;
        std::array<int, 4> columns;
    };
    const Case cases[] = {
        {SheetKind::AssembledClubMoi,
         "Plot For Assembled Clubs",
         {"Club MOI", "Club Length", "Weight Point", "Gram +/-"},
         {2, 3, 4, 5}},
        {SheetKind::MoiMatchingByLength,
         "Plot For MOI Matching By Length",
         {"Club MOI", "Weight", "Length +/-", "Club Length"},
         {2, 6, 9, 11}},
        {SheetKind::ComponentMoiMatching,
         "Plot For Component MOI Matching",
         {"Club MOI", "Weight", "Gram +/-", "Club Length"},
         {5, 4, 7, 2}},
    };
    for (const Case& c : cases) {
        const PlotLabels labels = plotLabels(c.kind);
        EXPECT_EQ(labels.windowTitle, QString::fromLatin1(c.title));
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(labels.buttonCaptions[k], QString::fromLatin1(c.captions[k]));
            // The legend names what the button plots, with the same words.
            EXPECT_EQ(labels.legendLabels[k], QString::fromLatin1(c.captions[k]));
            EXPECT_EQ(labels.columns[k], c.columns[k]);
        }
    }
}

// Apart from surrounding blanks, the whole text must be one number, so '1 000', '12abc' and '1,5'
// are refused.
TEST(PlotSeries, ANumberIsASignedDecimalWithOptionalExponent) {
    const struct {
        const char* text;
        bool number;
    } cases[] = {{"12", true},     {" -3.5 ", true}, {"+.5", true},    {"1e3", true},
                 {"2.5E-2", true}, {"", false},      {"   ", false},   {"abc", false},
                 {"1.2.3", false}, {"1,5", false},   {"1 000", false}, {"$5", false},
                 {"12abc", false}, {".", false},     {"-", false},     {"1e", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isPlotNumber(QString::fromLatin1(c.text)), c.number) << c.text;
}

// Values are kept as floats, so 2850.1 is compared with 2850.1f.
TEST(PlotSeries, ReadsEveryRowInSinglePrecision) {
    const auto sheet =
        sheetWithColumn(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi,
                        {QStringLiteral("2850.1"), QStringLiteral(" 2851 "), QStringLiteral("-0.3")});
    const SeriesReading reading = readSeries(*sheet, AssembledCol::ClubMoi);
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.values, (QList<float>{2850.1f, 2851.0f, -0.3f}));
}

// Empty, non-numeric and out-of-float-range cells are all bad; the message names the first bad row
// (row 1 when rows 1 and 3 are bad), and no values are kept.
TEST(PlotSeries, TheFirstBadRowIsReportedAndNothingIsRead) {
    const struct {
        QStringList cells;
        int badRow;
    } cases[] = {
        {{QStringLiteral("1"), QStringLiteral("2"), QString()}, 3},
        {{QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("y")}, 1},
        {{QStringLiteral("1"), QStringLiteral("1,5"), QString()}, 2},
        // Beyond single precision: the point would have no place on the chart.
        {{QStringLiteral("1"), QStringLiteral("1e40")}, 2},
    };
    for (const auto& c : cases) {
        const auto sheet =
            sheetWithColumn(SheetKind::ComponentMoiMatching, ComponentCol::GramChange, c.cells);
        const SeriesReading reading = readSeries(*sheet, ComponentCol::GramChange);
        EXPECT_FALSE(reading.ok);
        EXPECT_EQ(reading.badRow, c.badRow);
        EXPECT_EQ(reading.message, QStringLiteral("Row(%1) Invalid data input!").arg(c.badRow));
        EXPECT_TRUE(reading.values.isEmpty());
    }
}

// Lines are 8500 / (n − 1) apart, so twelve rows give about 772.73 and two rows give just the
// ends; a single row gives no line.
TEST(ChartGeometry, TwelveRowsPutAGridLineEvery8500Over11) {
    const QList<double> xs = gridLineXs(12);
    ASSERT_EQ(xs.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(xs[i], i * 8500.0 / 11.0, 0.01);
    EXPECT_DOUBLE_EQ(xs.last(), 8500.0);
    EXPECT_EQ(gridLineXs(2), (QList<double>{0.0, 8500.0}));
    EXPECT_TRUE(gridLineXs(1).isEmpty());
}

TEST(ChartGeometry, TheLegendKeepsItsUsualPlacesWhereItsLabelsFitAndMakesRoomWhereNot) {
    const std::array<QString, 4> english = plotLabels(SheetKind::AssembledClubMoi).legendLabels;
    const std::array<QString, 4> japanese = {QStringLiteral("クラブMOI"), QStringLiteral("クラブ長さ"),
                                             QStringLiteral("ウェイト位置"), QStringLiteral("グラム +/-")};
    constexpr double line = 192; // a line of 8.25-point text, in chart units
    struct Case {
        const char* what;
        std::array<QString, 4> labels;
        std::array<double, 4> widths;
        std::array<QPointF, 4> markers;
        double bottom;
    };
    const Case cases[] = {
        // 100 units a character: markers at 0, 1000, 2420 and 3820, texts 120 to their right.
        {"English",
         english,
         {742, 990, 1035, 762},
         {{{0, -5300}, {1000, -5300}, {2420, -5300}, {3820, -5300}}},
         -5390 + line},
        // Wider letters than the count allows for: each marker after the first moves
        // right of the label before it, 150 units clear.
        {"Japanese",
         japanese,
         {815, 823, 988, 739},
         {{{0, -5300}, {1155, -5300}, {2318, -5300}, {3646, -5300}}},
         -5390 + line},
        // Too wide for one row: two rows from the left, up to the chart's top edge.
        {"two rows",
         english,
         {3000, 3000, 3000, 3000},
         {{{0, -5410}, {3340, -5410}, {0, -5218}, {3340, -5218}}},
         -5500 + 2 * line},
    };
    for (const Case& c : cases) {
        // Japanese: the first label ends at 0 + 120 + 815 = 935, and 150 clear plus the marker's
        // 70 half-width puts the next marker at 1155; two rows place the second column the same
        // way, 0 + 120 + 3000 + 150 + 70 = 3340, one 192 line apart.
        const LegendLayout legend = legendLayout(c.labels, c.widths, line);
        QList<QRectF> boxes; // every marker and label
        for (std::size_t k = 0; k < 4; ++k) {
            const LegendEntry& entry = legend.entries[k];
            EXPECT_EQ(entry.marker, c.markers[k]) << c.what << " " << k;
            EXPECT_EQ(entry.text, c.markers[k] + QPointF(120, -90)) << c.what << " " << k;
            boxes.append(QRectF(entry.marker - QPointF(70, 70), QSizeF(140, 140)));
            boxes.append(QRectF(entry.text, QSizeF(c.widths[k], line)));
        }
        // For one row bottom is the text's lower edge, −5300 − 90 + 192.
        EXPECT_DOUBLE_EQ(legend.bottom, c.bottom) << c.what;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(QRectF(-500, -5500, 10000, 6000).contains(boxes[i])) << c.what << " " << i;
            EXPECT_LE(boxes[i].bottom(), legend.bottom) << c.what << " " << i;
            for (qsizetype j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << c.what << " " << i << " and " << j;
        }
    }
}

// In these cases full labels are used when they stand 50 apart, else numbers; if numbers crowd,
// labels are thinned. At 772.73 spacing, 631-wide labels leave 141.73 and fit, 981-wide ones
// overlap, and 760-wide numbers leave 12.73, so every other one shows.
TEST(ChartGeometry, ClubLabelsAreWrittenInFullOrAsNumbersOrThinnedToStandClear) {
    const QList<double> twelve = gridLineXs(12);
    const QList<double> two = gridLineXs(2);
    auto same = [](qsizetype n, double width) { return QList<double>(n, width); };
    struct Case {
        const char* what;
        QList<double> lines;
        QList<double> full;
        QList<double> numbers;
        bool numbersOnly;
        QList<qsizetype> shown;
    };
    const Case cases[] = {
        {"Club 12 fits", twelve, same(12, 631), same(12, 209), false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"Schläger 12 does not",
         twelve,
         same(12, 981),
         same(12, 209),
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"numbers a slot wide", twelve, same(12, 1200), same(12, 760), true, {0, 2, 4, 6, 8, 11}},
        {"numbers two slots wide", twelve, same(12, 2000), same(12, 1600), true, {0, 3, 6, 11}},
        {"two long labels", two, same(2, 3000), same(2, 500), false, {0, 1}},
        {"not even two fit", two, same(2, 9000), same(2, 9000), true, {0}},
    };
    for (const Case& c : cases) {
        // In both thinned cases the last line's label, 11, is shown, breaking the even step.
        const ClubLabelLayout layout = clubLabelLayout(c.lines, c.full, c.numbers);
        EXPECT_EQ(layout.numbersOnly, c.numbersOnly) << c.what;
        const QList<double>& widths = layout.numbersOnly ? c.numbers : c.full;
        QList<qsizetype> shown;
        double lastEnd = -1e9;
        for (const ClubLabelPlace& place : layout.places) {
            shown.append(place.index);
            const double line = c.lines[place.index];
            const double width = widths[place.index];
            // In full 250 left of its line, a number centred under it; inside the chart.
            const double usual = layout.numbersOnly ? line - width / 2 : line - 250;
            EXPECT_DOUBLE_EQ(place.x, std::clamp(usual, -500.0, 9500.0 - width))
                << c.what << " " << place.index;
            if (width < 10000) {
                EXPECT_GE(place.x, -500) << c.what;
                EXPECT_LE(place.x + width, 9500 + 1e-9) << c.what;
            }
            // lastEnd starts far left, so only later labels are held to the 50-unit gap.
            EXPECT_GE(place.x - lastEnd, 50) << c.what << " " << place.index;
            lastEnd = place.x + width;
        }
        EXPECT_EQ(shown, c.shown) << c.what;
    }
    EXPECT_TRUE(clubLabelLayout({}, {}, {}).places.isEmpty());
}

// 15 lies halfway between 10 and 20, so it lands at −2500; equal values count as flat and all sit
// at y 0.
TEST(ChartGeometry, ASeriesIsStretchedBetweenItsSmallestAndLargestValue) {
    const SeriesLayout layout = seriesLayout({10, 20, 15});
    EXPECT_FALSE(layout.flat);
    EXPECT_EQ(layout.points, (QList<QPointF>{{0, 0}, {4250, -5000}, {8500, -2500}}));

    const SeriesLayout flat = seriesLayout({250, 250, 250});
    EXPECT_TRUE(flat.flat);
    EXPECT_EQ(flat.points, (QList<QPointF>{{0, 0}, {4250, 0}, {8500, 0}}));
}

// A single row has no spacing to spread over, so it is flat at x 0.
TEST(ChartGeometry, OneRowSitsAtTheLeftEndOfTheBottomLine) {
    const SeriesLayout layout = seriesLayout({42});
    EXPECT_TRUE(layout.flat);
    EXPECT_EQ(layout.points, (QList<QPointF>{{0, 0}}));
    EXPECT_TRUE(seriesLayout({}).points.isEmpty());
}

// The range 6e38 overflows a float, yet the points land at 0, −2500 and −5000 within a unit.
TEST(ChartGeometry, ARangeBeyondSinglePrecisionStillGivesFinitePoints) {
    const SeriesLayout layout = seriesLayout({-3e38f, 0, 3e38f});
    ASSERT_EQ(layout.points.size(), 3);
    EXPECT_DOUBLE_EQ(layout.points[0].y(), 0);
    EXPECT_NEAR(layout.points[1].y(), -2500, 1);
    EXPECT_NEAR(layout.points[2].y(), -5000, 1);
}

// Non-negative values get a blank where a minus would stand; 1234567 and 0.00001 stay plain, while
// 12345678 and −2.5e-6 switch to E notation with a signed two-digit exponent.
TEST(ChartGeometry, ValueTexts) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {250, " 250"},
        {-3.5f, "-3.5"},
        {0, " 0"},
        {2850.1f, " 2850.1"},
        {0.25f, " 0.25"},
        {1234567, " 1234567"},
        {12345678, " 1.234568E+07"},
        {-2.5e-6f, "-2.5E-06"},
        {1e-5f, " 0.00001"},
        {3e38f, " 3E+38"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chartValueText(c.value), QString::fromLatin1(c.text)) << c.text;
}
