#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "core/plot/chart_geometry.h"
#include "core/plot/plot_series.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace velorim;

namespace {

std::unique_ptr<Worksheet> sheetWithColumn(SheetKind kind, int column, const QStringList& cells) {
    auto sheet = std::make_unique<Worksheet>(kind);
    sheet->selectSetRows(static_cast<int>(cells.size()));
    for (int row = 1; row <= cells.size(); ++row)
        sheet->setCellText(column, row, cells[row - 1]);
    return sheet;
}

} // namespace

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

TEST(PlotSeries, ReadsEveryRowInSinglePrecision) {
    const auto sheet =
        sheetWithColumn(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi,
                        {QStringLiteral("2850.1"), QStringLiteral(" 2851 "), QStringLiteral("-0.3")});
    const SeriesReading reading = readSeries(*sheet, AssembledCol::ClubMoi);
    ASSERT_TRUE(reading.ok);
    EXPECT_EQ(reading.values, (QList<float>{2850.1f, 2851.0f, -0.3f}));
}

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

TEST(ChartGeometry, TwelveRowsPutAGridLineEvery8500Over11) {
    const QList<double> xs = gridLineXs(12);
    ASSERT_EQ(xs.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(xs[i], i * 8500.0 / 11.0, 0.01);
    EXPECT_DOUBLE_EQ(xs.last(), 8500.0);
    EXPECT_EQ(gridLineXs(2), (QList<double>{0.0, 8500.0}));
    EXPECT_TRUE(gridLineXs(1).isEmpty());
}

TEST(ChartGeometry, LegendOfTheAssembledClubsSheet) {
    const auto legend = legendLayout(plotLabels(SheetKind::AssembledClubMoi).legendLabels);
    const double markers[] = {0, 1000, 2420, 3820};
    const double texts[] = {120, 1120, 2540, 3940};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(legend[k].markerX, markers[k]);
        EXPECT_DOUBLE_EQ(legend[k].textX, texts[k]);
    }
}

TEST(ChartGeometry, ASeriesIsStretchedBetweenItsSmallestAndLargestValue) {
    const SeriesLayout layout = seriesLayout({10, 20, 15});
    EXPECT_FALSE(layout.flat);
    EXPECT_EQ(layout.points, (QList<QPointF>{{0, 0}, {4250, -5000}, {8500, -2500}}));

    const SeriesLayout flat = seriesLayout({250, 250, 250});
    EXPECT_TRUE(flat.flat);
    EXPECT_EQ(flat.points, (QList<QPointF>{{0, 0}, {4250, 0}, {8500, 0}}));
}

TEST(ChartGeometry, OneRowSitsAtTheLeftEndOfTheBottomLine) {
    const SeriesLayout layout = seriesLayout({42});
    EXPECT_TRUE(layout.flat);
    EXPECT_EQ(layout.points, (QList<QPointF>{{0, 0}}));
    EXPECT_TRUE(seriesLayout({}).points.isEmpty());
}

TEST(ChartGeometry, ARangeBeyondSinglePrecisionStillGivesFinitePoints) {
    const SeriesLayout layout = seriesLayout({-3e38f, 0, 3e38f});
    ASSERT_EQ(layout.points.size(), 3);
    EXPECT_DOUBLE_EQ(layout.points[0].y(), 0);
    EXPECT_NEAR(layout.points[1].y(), -2500, 1);
    EXPECT_NEAR(layout.points[2].y(), -5000, 1);
}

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
