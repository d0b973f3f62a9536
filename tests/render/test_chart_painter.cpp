// The chart's frame and series on the screen chart and the print buffer, checked
// in the pixels painted and in the steps each surface keeps for printing.
#include "core/model/worksheet.h"
#include "core/plot/chart_geometry.h"
#include "core/plot/plot_series.h"
#include "render/chart/chart_painter.h"
#include "render/chart/chart_surface.h"
#include "support/qt_printers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace velorim;
using namespace velorim::render;

namespace {

using Kind = ChartStep::Kind;

// A sheet of `rows` clubs numbered 1, 2, ...
std::unique_ptr<Worksheet> numberedClubs(int rows) {
    // The row count is set first, and then column 1 of each row gets its number.
    auto sheet = std::make_unique<Worksheet>(SheetKind::AssembledClubMoi);
    sheet->selectSetRows(rows);
    for (int row = 1; row <= rows; ++row)
        sheet->setCellText(1, row, QString::number(row));
    return sheet;
}

const Worksheet& clubs(int rows) {
    // Each row count's sheet is built once and kept for the whole run. Tests that only read a
    // sheet share it, and tests that change cells build their own with numberedClubs.
    static std::map<int, std::unique_ptr<Worksheet>> sheets;
    auto& sheet = sheets[rows];
    if (!sheet)
        sheet = numberedClubs(rows);
    return *sheet;
}

// The pixel of a chart point, worked out from the chart's own numbers: 10000 x
// 6000 units from (-500, -5500) over the surface's pixels.
QPoint pixelOf(const ChartSurface& surface, double x, double y) {
    // On the 667 x 400 surface, x = 8500 lands at floor(9000 * 667 / 10000) = 600, and y = -5000
    // at floor(500 * 400 / 6000) = 33.
    return {static_cast<int>(std::floor((x + 500) * surface.pixelSize().width() / 10000.0)),
            static_cast<int>(std::floor((y + 5500) * surface.pixelSize().height() / 6000.0))};
}

// True when the colour is painted within one pixel of the place.
bool paintedNear(const ChartSurface& surface, QPoint at, const QColor& color) {
    // The 3 x 3 neighbourhood absorbs the rounding between chart units and pixels.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (surface.image().pixelColor(at + QPoint(dx, dy)).rgb() == color.rgb())
                return true;
    return false;
}

// True when text in the colour is painted somewhere in the box of pixels from
// `at`; text is smoothed, so a pixel near the colour counts.
bool paintedIn(const ChartSurface& surface, QPoint at, QSize box, const QColor& color) {
    // The box is scanned only to the right of and below `at`. A summed channel distance under 150
    // lets the smoothed edges of glyphs match.
    for (int dx = 0; dx < box.width(); ++dx) {
        for (int dy = 0; dy < box.height(); ++dy) {
            const QColor pixel = surface.image().pixelColor(at + QPoint(dx, dy));
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                150)
                return true;
        }
    }
    return false;
}

// The surface's recorded order is kept, which later tests rely on when they index the result.
QList<ChartStep> stepsOf(const ChartSurface& surface, Kind kind) {
    QList<ChartStep> found;
    for (const ChartStep& step : surface.steps())
        if (step.kind == kind)
            found.append(step);
    return found;
}

// Pens must match exactly, so a colour that the print buffer darkens is found only under its
// darkened value.
QList<ChartStep> stepsIn(const ChartSurface& surface, const QColor& color, Kind kind) {
    QList<ChartStep> found;
    for (const ChartStep& step : stepsOf(surface, kind))
        if (step.pen == color)
            found.append(step);
    return found;
}

const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// Each test gets fresh surfaces of the same size, one in the screen colours and one in the
// print-buffer colours.
class ChartPainter : public ::testing::Test {
protected:
    ChartSurface screen{chartPixelSize(), screenChartColors()};
    ChartSurface buffer{chartPixelSize(), printBufferColors()};
};

} // namespace

TEST_F(ChartPainter, SurfacesAre10000By6000TwipsAt96Dpi) {
    // 10000 twips at 1440 per inch and 96 dpi is 666.67 pixels, rounded to 667, and 6000 twips is
    // exactly 400. The print background follows the application palette's Base colour.
    EXPECT_EQ(chartPixelSize(), QSize(667, 400));
    EXPECT_EQ(screenChartColors().background, QColor(0, 0, 64));
    EXPECT_EQ(screenChartColors().grid, QColor(119, 119, 119));
    EXPECT_EQ(printBufferColors().grid, QColor(0, 0, 0));
    EXPECT_EQ(printBufferColors().background, QGuiApplication::palette().color(QPalette::Base));
}

TEST_F(ChartPainter, TwelveRowsGiveAGridLineAndAClubLabelPerRow) {
    const auto sheet = numberedClubs(12);
    // Setting row 12 to PW checks that a label takes the cell's text rather than the row number.
    sheet->setCellText(1, 12, QStringLiteral("PW"));
    DrawChartFrame(screen, *sheet);
    const QColor grid = screenChartColors().grid;
    const QList<ChartStep> labels = stepsIn(screen, screenChartColors().clubLabel, Kind::Text);
    ASSERT_EQ(labels.size(), 12);
    for (int i = 0; i < 12; ++i) {
        // Twelve clubs spread over 0..8500 in 11 gaps, so club i sits at i * 8500 / 11, about
        // 772.7 units apart. Its label starts 250 to the left at y = 100, which is below the axis.
        const double x = i * 8500.0 / 11.0;
        EXPECT_TRUE(paintedNear(screen, pixelOf(screen, x, -2500), grid)) << i;
        EXPECT_NEAR(labels[i].from.x(), x - 250, 0.01);
        EXPECT_DOUBLE_EQ(labels[i].from.y(), 100);
        EXPECT_EQ(labels[i].text, i == 11 ? QStringLiteral("Club PW") : QStringLiteral("Club %1").arg(i + 1));
        EXPECT_TRUE(paintedIn(screen, pixelOf(screen, x - 250, 100), QSize(30, 14), QColor(255, 255, 255)))
            << i;
    }
    // Six horizontal lines, 1000 apart, across the plot area.
    for (int j = 0; j <= 5000; j += 1000)
        EXPECT_TRUE(paintedNear(screen, pixelOf(screen, 1000 / 3.0, -j), grid)) << j;
    // Between two grid lines is the background.
    EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, 8500.0 / 22, -2500)), screenChartColors().background);
}

TEST_F(ChartPainter, TheLegendShowsTheFourSeriesColours) {
    DrawChartFrame(screen, clubs(3));
    // Each legend label starts 120 units right of its marker, and all four pairs share one row,
    // with markers at y -5300 and labels at -5390.
    const double markers[] = {0, 1000, 2420, 3820};
    const double texts[] = {120, 1120, 2540, 3940};
    const QStringList labels = {QStringLiteral("Club MOI"), QStringLiteral("Club Length"),
                                QStringLiteral("Weight Point"), QStringLiteral("Gram +/-")};
    for (int k = 0; k < 4; ++k) {
        // Series buttons are numbered from 1, so index k uses seriesColor(k + 1).
        const QColor color = seriesColor(k + 1);
        const QList<ChartStep> circles = stepsIn(screen, color, Kind::Circle);
        const QList<ChartStep> text = stepsIn(screen, color, Kind::Text);
        // On a fresh frame each colour appears only in the legend, once as a circle and once as
        // text.
        ASSERT_EQ(circles.size(), 1);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(circles[0].from, QPointF(markers[k], -5300));
        EXPECT_DOUBLE_EQ(circles[0].radius, 70);
        EXPECT_EQ(text[0].from, QPointF(texts[k], -5390));
        EXPECT_EQ(text[0].text, labels[k]);
        EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, markers[k], -5300)), color) << k;
        EXPECT_TRUE(paintedIn(screen, pixelOf(screen, texts[k], -5390), QSize(20, 14), color)) << k;
    }
}

TEST_F(ChartPainter, OneRowDrawsTheTwoAxesTheLegendAndOnePoint) {
    DrawChartFrame(screen, clubs(1));
    // One row gives no grid lines and no club labels. The only lines are the y axis from 0 up to
    // -5000 and the x axis from 0 to 8500.
    const QList<ChartStep> lines = stepsOf(screen, Kind::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].from, QPointF(0, 0));
    EXPECT_EQ(lines[0].to, QPointF(0, -5000));
    EXPECT_EQ(lines[1].to, QPointF(8500, 0));
    EXPECT_TRUE(stepsIn(screen, screenChartColors().clubLabel, Kind::Text).isEmpty());
    // The four circles are the legend markers.
    EXPECT_EQ(stepsOf(screen, Kind::Circle).size(), 4);

    // A single value sits at the first club on the bottom line.
    PlotSeries(screen, {7.5f}, yellow, true, false);
    const QList<ChartStep> points = stepsIn(screen, yellow, Kind::Circle);
    ASSERT_EQ(points.size(), 2); // legend marker and the point
    EXPECT_EQ(points[1].from, QPointF(0, 0));
    // The value is written although the last argument is false, as it is for the all-equal series
    // further down.
    const QList<ChartStep> values = stepsIn(screen, yellow, Kind::Text);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[1].text, QStringLiteral(" 7.5"));
    // The value text starts 50 units right of its point and 200 units above it.
    EXPECT_EQ(values[1].from, QPointF(50, -200));
    EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, 0, 0)), yellow);
    // A single value makes the series' lowest and highest agree, and every recorded pixel position
    // must still be finite.
    for (const ChartStep& step : screen.steps())
        EXPECT_TRUE(std::isfinite(step.pixelFrom.x()) && std::isfinite(step.pixelFrom.y()));
}

TEST_F(ChartPainter, ASeriesWithAndWithoutLines) {
    for (bool drawLine : {false, true}) {
        // Each pass draws a fresh frame, which clears the previous pass's series.
        DrawChartFrame(screen, clubs(3));
        // The frame's steps are counted first so that only the series' own steps are examined.
        const qsizetype frameSteps = screen.steps().size();
        PlotSeries(screen, {10, 20, 15}, yellow, drawLine, false);
        const QList<ChartStep> added = screen.steps().mid(frameSteps);
        // The values 10, 20 and 15 are scaled so that 10 is at 0 and 20 at -5000, which puts 15
        // half way at -2500. The three clubs sit at x 0, 4250 and 8500.
        const QPointF points[] = {{0, 0}, {4250, -5000}, {8500, -2500}};
        for (const QPointF& p : points)
            EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, p.x(), p.y())), yellow);
        // Markers of radius 60, each after the line that leads into it; no values.
        QList<Kind> kinds;
        QList<QPointF> centres;
        for (const ChartStep& step : added) {
            kinds.append(step.kind);
            if (step.kind == Kind::Circle) {
                EXPECT_DOUBLE_EQ(step.radius, 60);
                centres.append(step.from);
            }
        }
        EXPECT_EQ(centres, (QList<QPointF>{points[0], points[1], points[2]}));
        const QList<Kind> expected =
            drawLine ? QList<Kind>{Kind::Circle, Kind::Line, Kind::Circle, Kind::Line, Kind::Circle}
                     : QList<Kind>{Kind::Circle, Kind::Circle, Kind::Circle};
        EXPECT_EQ(kinds, expected);
        // Half way between two points.
        EXPECT_EQ(paintedNear(screen, pixelOf(screen, 2125, -2500), yellow), drawLine);
        // (6375, -3750) is the midpoint of the second segment, and it is painted only when lines
        // are drawn.
        EXPECT_EQ(paintedNear(screen, pixelOf(screen, 6375, -3750), yellow), drawLine);
    }
}

TEST_F(ChartPainter, AnAllEqualSeriesLiesOnTheBottomLineWithItsValues) {
    DrawChartFrame(screen, clubs(3));
    const qsizetype frameSteps = screen.steps().size();
    // Equal values have no spread, so the points lie on the bottom line with markers of radius 70
    // rather than 60, and each value is written.
    PlotSeries(screen, {250, 250, 250}, red, true, false);
    const QList<ChartStep> added = screen.steps().mid(frameSteps);
    ASSERT_EQ(added.size(), 6); // no lines, though asked for
    for (int i = 0; i < 3; ++i) {
        const ChartStep& marker = added[2 * i];
        const ChartStep& value = added[2 * i + 1];
        EXPECT_EQ(marker.kind, Kind::Circle);
        EXPECT_EQ(marker.from, QPointF(4250.0 * i, 0));
        EXPECT_DOUBLE_EQ(marker.radius, 70);
        EXPECT_EQ(value.kind, Kind::Text);
        EXPECT_EQ(value.text, QStringLiteral(" 250"));
        EXPECT_EQ(value.from, QPointF(4250.0 * i + 50, -200));
        EXPECT_EQ(value.pen, red);
    }
    EXPECT_TRUE(paintedIn(screen, pixelOf(screen, 4300, -200), QSize(25, 14), red));
    // Three pixels above the bottom line, half way between two points, there is no red because no
    // line was drawn.
    EXPECT_FALSE(paintedNear(screen, pixelOf(screen, 2125, 0) + QPoint(0, -3), red));
}

TEST_F(ChartPainter, ValuesAreWrittenWhenAskedWithTheirSign) {
    DrawChartFrame(screen, clubs(3));
    // A negative value keeps its minus sign and the others get a leading blank. 12345678 is
    // written in exponent form with seven significant digits.
    PlotSeries(screen, {-3.5f, 2, 12345678}, yellow, false, true);
    const QList<ChartStep> texts = stepsIn(screen, yellow, Kind::Text);
    QStringList written;
    for (const ChartStep& step : texts)
        written.append(step.text);
    // The legend label in the same colour comes first, and the values follow it in club order.
    EXPECT_EQ(written, (QStringList{QStringLiteral("Club MOI"), QStringLiteral("-3.5"), QStringLiteral(" 2"),
                                    QStringLiteral(" 1.234568E+07")}));
    EXPECT_EQ(texts[1].from, QPointF(50, -200));
    // No value text runs off the right edge at x = 9500.
    for (const ChartStep& step : texts)
        EXPECT_LE(step.from.x() + screen.textWidth(step.text), 9500.0 + 1e-9) << step.text.toStdString();
}

TEST_F(ChartPainter, ALaterSeriesIsDrawnOverAnEarlierOne) {
    DrawChartFrame(screen, clubs(3));
    // Each series is scaled to its own range. Yellow's highest value is at the middle club, and
    // red's values 1, 1, 3 put it at the bottom for the first club and at the top for the last.
    PlotSeries(screen, {10, 20, 15}, yellow, false, false);
    PlotSeries(screen, {1, 1, 3}, red, false, false);
    // Yellow stays where red did not go; red covers where both went.
    EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, 4250, -5000)), yellow);
    EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, 8500, -5000)), red);
    EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, 0, 0)), red);
}

TEST_F(ChartPainter, AFreshFrameErasesEverySeriesOnBothSurfaces) {
    const Worksheet& sheet = clubs(3);
    for (ChartSurface* surface : {&screen, &buffer}) {
        DrawChartFrame(*surface, sheet);
        // The image taken right after the frame is what a second frame must restore pixel for
        // pixel, together with the step count.
        const QImage empty = surface->image();
        const qsizetype frameSteps = surface->steps().size();
        PlotSeries(*surface, {10, 20, 15}, yellow, true, true);
        EXPECT_NE(surface->image(), empty);
        DrawChartFrame(*surface, sheet);
        EXPECT_EQ(surface->image(), empty);
        EXPECT_EQ(surface->steps().size(), frameSteps);
    }
}

TEST_F(ChartPainter, ThePrintBufferDrawsTheSameChartInItsOwnColours) {
    const Worksheet& sheet = clubs(3);
    for (ChartSurface* surface : {&screen, &buffer}) {
        DrawChartFrame(*surface, sheet);
        PlotSeries(*surface, {10, 20, 15}, yellow, true, true);
    }
    // Both surfaces record the same steps at the same places with the same texts, and only the
    // colours differ.
    ASSERT_EQ(screen.steps().size(), buffer.steps().size());
    for (qsizetype i = 0; i < screen.steps().size(); ++i) {
        EXPECT_EQ(screen.steps()[i].from, buffer.steps()[i].from);
        EXPECT_EQ(screen.steps()[i].text, buffer.steps()[i].text);
    }
    const ChartColors colors = printBufferColors();
    // (9000, 300) is right of the x axis's end and below it, where only the background shows.
    EXPECT_EQ(buffer.image().pixelColor(pixelOf(buffer, 9000, 300)), colors.background);
    EXPECT_TRUE(paintedNear(buffer, pixelOf(buffer, 2125, -1000), colors.grid));
    // Yellow would vanish on the paper: the print buffer draws it darker.
    EXPECT_EQ(buffer.image().pixelColor(pixelOf(buffer, 4250, -5000)), paperInk(yellow, colors.background));
    EXPECT_EQ(screen.image().pixelColor(pixelOf(screen, 4250, -5000)), yellow);
    EXPECT_EQ(stepsIn(buffer, colors.clubLabel, Kind::Text).size(), 3);
    EXPECT_TRUE(paintedIn(buffer, pixelOf(buffer, -250, 100), QSize(30, 14), colors.clubLabel));
}

TEST_F(ChartPainter, AReplayAtTwiceTheSizeDrawsTheSameChart) {
    DrawChartFrame(buffer, clubs(3));
    PlotSeries(buffer, {10, 20, 15}, red, true, false);
    // The target is filled green first, so any pixel the replay leaves unpainted stays green
    // rather than background.
    QImage big(buffer.pixelSize() * 2, QImage::Format_RGB32);
    big.fill(Qt::green);
    QPainter painter(&big);
    // The chart is replayed into a rectangle twice the buffer's size, so a point's pixel doubles,
    // and one more pixel each way lands inside the scaled marker.
    buffer.replay(painter, QRectF(QPointF(0, 0), QSizeF(big.size())));
    painter.end();
    EXPECT_EQ(big.pixelColor(pixelOf(buffer, 4250, -5000) * 2 + QPoint(1, 1)), red);
    // (5, 5) is in the top-left margin, where only the background is drawn.
    EXPECT_EQ(big.pixelColor(QPoint(5, 5)), printBufferColors().background);
}

TEST(PaperInk, FaintColoursPrintDarkerInTheirOwnHueAndTheRestAsTheyAre) {
    const QColor white(255, 255, 255);
    for (int button = 1; button <= 4; ++button) {
        const QColor screen = seriesColor(button);
        const QColor paper = paperInk(screen, white);
        // Every series colour printed on white reaches kPaperInkContrast, with 0.01 slack for
        // rounding.
        EXPECT_GE(contrastRatio(paper, white), kPaperInkContrast - 0.01) << button;
        if (contrastRatio(screen, white) >= kPaperInkContrast) {
            EXPECT_EQ(paper, screen) << button; // red and magenta
        } else {
            // Yellow and cyan: the same hue and saturation, just dark enough.
            EXPECT_EQ(paper.hsvHue(), screen.hsvHue()) << button;
            EXPECT_NEAR(paper.hsvSaturationF(), screen.hsvSaturationF(), 0.01) << button;
            EXPECT_LT(paper.valueF(), screen.valueF()) << button;
            // Five percent lighter than the result already falls short of the threshold, so
            // paperInk darkens no further than needed.
            EXPECT_LT(contrastRatio(paper.lighter(105), white), kPaperInkContrast) << button;
        }
    }
    EXPECT_EQ(paperInk(QColor(255, 255, 0), white), QColor(154, 154, 0)); // olive
    EXPECT_EQ(paperInk(QColor(0, 255, 255), white), QColor(0, 165, 165)); // teal
    // On a dark background a darker shade helps nothing: the colour stays.
    EXPECT_EQ(paperInk(QColor(20, 20, 20), QColor(0, 0, 0)), QColor(20, 20, 20));
}

TEST_F(ChartPainter, OnlyThePrintBufferDrawsTheFaintSeriesDarker) {
    const QColor cyan(0, 255, 255);
    for (ChartSurface* surface : {&screen, &buffer}) {
        DrawChartFrame(*surface, clubs(3));
        PlotSeries(*surface, {10, 20, 15}, cyan, true, true);
    }
    const QColor paperCyan = paperInk(cyan, printBufferColors().background);
    ASSERT_NE(paperCyan, cyan);
    // The legend marker and label, the points, lines and values.
    EXPECT_EQ(stepsIn(screen, cyan, Kind::Circle).size(), 4);
    EXPECT_EQ(stepsIn(buffer, cyan, Kind::Circle).size(), 0);
    // The print buffer has four circles, which are the marker and three points. It also has four
    // texts, the label and three values, and two lines joining the three points.
    EXPECT_EQ(stepsIn(buffer, paperCyan, Kind::Circle).size(), 4);
    EXPECT_EQ(stepsIn(buffer, paperCyan, Kind::Text).size(), 4);
    EXPECT_EQ(stepsIn(buffer, paperCyan, Kind::Line).size(), 2);
    EXPECT_EQ(buffer.image().pixelColor(pixelOf(buffer, 4250, -5000)), paperCyan);
}

TEST_F(ChartPainter, ValuesOfFourSeriesMeetingAtOneClubMoveApartAndStayOnTheChart) {
    // Every series has its largest value at the last club: four points at (8500, -5000),
    // as Club MOI, Club Length, Weight Port and Gram +/- meet at the last club of a set.
    const QList<QList<float>> series = {
        {2700, 2710, 2722}, {35, 35.25, 35.5}, {0.1f, 0.3f, 0.5f}, {-2, 1, 4}};
    for (ChartSurface* surface : {&screen, &buffer}) {
        DrawChartFrame(*surface, clubs(3));
        for (qsizetype k = 0; k < series.size(); ++k)
            PlotSeries(*surface, series[k], seriesColor(static_cast<int>(k) + 1), true, true);
    }
    // Between the legend's one row and the club labels.
    const QRectF room(-500, -5390 + screen.textHeight(), 10000, 100 + 5390 - screen.textHeight());
    QList<QRectF> last; // the values written at the last club
    for (const ChartStep& step : screen.steps()) {
        // valueText marks the value labels, which leaves legend and club text out.
        if (!step.valueText)
            continue;
        const QRectF place(step.from, QSizeF(screen.textWidth(step.text), screen.textHeight()));
        EXPECT_TRUE(room.contains(place)) << step.text.toStdString();
        // These are each series' largest values, all at the last club.
        if (step.text == u" 2722" || step.text == u" 35.5" || step.text == u" 0.5" || step.text == u" 4")
            last.append(place);
    }
    ASSERT_EQ(last.size(), 4);
    for (qsizetype i = 0; i < last.size(); ++i)
        for (qsizetype j = i + 1; j < last.size(); ++j)
            EXPECT_FALSE(last[i].intersects(last[j])) << i << " and " << j;
    // The first stays where every value goes, as far as the legend lets it; the others
    // stack under it, each as near as it fits.
    const double top = std::max(-5200.0, room.top());
    // 8550 is the last club's 8500 plus the 50 offset of every value.
    EXPECT_EQ(last[0].topLeft(), QPointF(8550, top));
    for (qsizetype i = 1; i < last.size(); ++i)
        EXPECT_NEAR(last[i].top(), top + static_cast<double>(i) * screen.textHeight(), 1e-6) << i;
    // No value covers another anywhere on the chart, and the print buffer places them alike.
    const QList<QRectF> all = screen.valueTextRects();
    for (qsizetype i = 0; i < all.size(); ++i)
        for (qsizetype j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].intersects(all[j])) << i << " and " << j;
    EXPECT_EQ(buffer.valueTextRects(), all);
}

namespace {

// A language whose legend labels run three times as long as English.
class LongLegendTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        // Only texts in the PlotSeries context are lengthened. An empty result leaves every other
        // text untranslated.
        if (qstrcmp(context, "PlotSeries") != 0)
            return {};
        const QString text = QString::fromUtf8(sourceText);
        // "Club MOI" becomes "Club MOI Club MOI Club MOI".
        return QStringList{text, text, text}.join(u' ');
    }
};

} // namespace

TEST_F(ChartPainter, ALegendTooWideForOneRowTakesTwoAndTheValuesKeepBelowIt) {
    LongLegendTranslator translator;
    // The translator is installed only while drawing, so the legend is laid out with the long
    // labels. It is removed before the checks so that later tests see English.
    QCoreApplication::installTranslator(&translator);
    DrawChartFrame(screen, clubs(3));
    // Every series at its largest at the first club, where the values meet the legend.
    for (int button = 1; button <= 4; ++button)
        PlotSeries(screen, {30, 10, 20}, seriesColor(button), false, true);
    QCoreApplication::removeTranslator(&translator);

    QList<QRectF> legend;
    QList<double> rows;
    for (int k = 0; k < 4; ++k) {
        const QList<ChartStep> circles = stepsIn(screen, seriesColor(k + 1), Kind::Circle);
        const QList<ChartStep> texts = stepsIn(screen, seriesColor(k + 1), Kind::Text);
        ASSERT_FALSE(circles.isEmpty());
        ASSERT_FALSE(texts.isEmpty());
        const ChartStep& marker = circles.first();
        const ChartStep& label = texts.first();
        EXPECT_TRUE(label.text.startsWith(u"Club") || label.text.startsWith(u"Weight") ||
                    label.text.startsWith(u"Gram"))
            << label.text.toStdString();
        // The distinct marker heights count the legend's rows.
        if (!rows.contains(marker.from.y()))
            rows.append(marker.from.y());
        // A marker's box extends its radius of 70 each way from the centre.
        legend.append(QRectF(marker.from - QPointF(70, 70), QSizeF(140, 140)));
        legend.append(QRectF(label.from, QSizeF(screen.textWidth(label.text), screen.textHeight())));
    }
    EXPECT_EQ(rows.size(), 2);
    double legendBottom = -5500;
    for (qsizetype i = 0; i < legend.size(); ++i) {
        EXPECT_TRUE(QRectF(-500, -5500, 10000, 6000).contains(legend[i])) << i;
        legendBottom = std::max(legendBottom, legend[i].bottom());
        for (qsizetype j = i + 1; j < legend.size(); ++j)
            EXPECT_FALSE(legend[i].intersects(legend[j])) << i << " and " << j;
    }
    // Even on two rows, the legend must end above the plot's top at -5000.
    EXPECT_LT(legendBottom, -5000); // still above the plot area
    // Four series of three values give 12 value texts.
    ASSERT_EQ(screen.valueTextRects().size(), 12);
    for (const QRectF& value : screen.valueTextRects())
        EXPECT_GE(value.top(), legendBottom - 1e-9) << value.top();
}

TEST(ValueTextPlace, TakesItsOwnPlaceWhenFreeElseTheNearestFreeOneAboveOrBelow) {
    const QRectF area(-500, -5500, 10000, 6000);
    const QRectF wanted(100, -1200, 300, 200);
    // With nothing in the way, the text keeps the place it wants. A rectangle beside it that does
    // not overlap leaves it there too.
    EXPECT_EQ(valueTextPlace(wanted, {}, area), QPointF(100, -1200));
    EXPECT_EQ(valueTextPlace(wanted, {QRectF(500, -1200, 300, 200)}, area), QPointF(100, -1200));
    // Where it is blocked, the text moves up by its own height of 200 to -1400. When that place is
    // blocked too, it goes down to -1000, so a tie between the two ways goes up.
    EXPECT_EQ(valueTextPlace(wanted, {wanted}, area), QPointF(100, -1400));
    EXPECT_EQ(valueTextPlace(wanted, {wanted, wanted.translated(0, -200)}, area), QPointF(100, -1000));
    // At the top edge the way up is closed.
    const QRectF top(100, -5500, 300, 200);
    // At -5500 there is no room above within the area, so the text goes down to -5300.
    EXPECT_EQ(valueTextPlace(top, {top}, area), QPointF(100, -5300));
}

TEST_F(ChartPainter, AWholeSheetChartIsTheFrameAndEachPressedSeriesInTurn) {
    // Three clubs with a different series in each of the four plotted columns.
    const auto sheet = numberedClubs(3);
    // plotLabels gives the sheet column that each button reads, with columns[k] belonging to
    // button k + 1.
    const PlotLabels labels = plotLabels(sheet->kind());
    const QList<float> series[] = {{10, 20, 15}, {1, 1, 3}, {-2, 0, 2}, {5, 4, 3}};
    for (std::size_t k = 0; k < labels.columns.size(); ++k)
        for (int row = 1; row <= 3; ++row)
            sheet->setCellText(labels.columns[k], row, QString::number(series[k][row - 1]));

    // Buttons may come in any order and repeat, as button 3 does here. The expected chart draws
    // the series in the order pressed.
    const QList<int> buttons = {3, 1, 3, 4};
    // The same flag goes to both the lines and the values.
    for (const bool options : {false, true}) {
        ChartSurface expected{chartPixelSize(), screenChartColors()};
        DrawChartFrame(expected, *sheet);
        for (const int button : buttons)
            PlotSeries(expected, series[button - 1], seriesColor(button), options, options);

        // This leftover series must be wiped by the frame that DrawSheetChart draws first, or the
        // images would differ.
        PlotSeries(screen, {7, 8, 9}, red, true, true); // a drawing left from before
        const SheetChartResult result = DrawSheetChart(screen, *sheet, buttons, options, options);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.failedButton, 0);
        EXPECT_EQ(screen.image(), expected.image()) << options;
        ASSERT_EQ(screen.steps().size(), expected.steps().size()) << options;
        for (qsizetype i = 0; i < screen.steps().size(); ++i) {
            EXPECT_EQ(screen.steps()[i].from, expected.steps()[i].from) << i;
            EXPECT_EQ(screen.steps()[i].pen, expected.steps()[i].pen) << i;
            EXPECT_EQ(screen.steps()[i].text, expected.steps()[i].text) << i;
        }
    }
}

TEST_F(ChartPainter, AWholeSheetChartStopsAtTheFirstSeriesThatCannotBeRead) {
    const auto sheet = numberedClubs(3);
    const PlotLabels labels = plotLabels(sheet->kind());
    for (int row = 1; row <= 3; ++row) {
        sheet->setCellText(labels.columns[0], row, QString::number(10 * row));
        // Row 2 of button 2's column holds text that is not a number.
        sheet->setCellText(labels.columns[1], row, row == 2 ? QStringLiteral("abc") : QString::number(row));
    }
    ChartSurface expected{chartPixelSize(), screenChartColors()};
    DrawChartFrame(expected, *sheet);
    // The expected image is the frame plus button 1's series, drawn with lines and without values.
    PlotSeries(expected, {10, 20, 30}, seriesColor(1), true, false);

    // Button 3's column is empty too, but drawing stops at button 2.
    const SheetChartResult result = DrawSheetChart(screen, *sheet, {1, 2, 3}, true, false);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.failedButton, 2);
    EXPECT_EQ(result.failedSeries.badRow, 2);
    EXPECT_EQ(result.failedSeries.message, QStringLiteral("Row(2) Invalid data input!"));
    // The series before it stands on the chart; nothing of the later ones.
    EXPECT_EQ(screen.image(), expected.image());
    EXPECT_EQ(screen.steps().size(), expected.steps().size());
}
