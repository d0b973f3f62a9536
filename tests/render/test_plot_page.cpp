// The chart's printed page: where the chart goes on each paper, and the PDF page
// read back as text and as pixels.
#include "core/model/worksheet.h"
#include "render/chart/chart_painter.h"
#include "render/chart/chart_surface.h"
#include "render/chart/plot_page.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velorim;
using namespace velorim::render;

namespace {

// Runs a command-line tool and returns its standard output decoded as UTF-8, waiting at most 30
// seconds. A timeout or a non-zero exit gives a "<program failed>" marker instead, so a check that
// searches the output fails with that marker in its message rather than on an empty string.
// Standard error is never read.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bounding box, in pixels, of everything darker than light grey.
QRect inkBox(const QImage& image) {
    // A default QRect is null, and uniting it with each 1×1 pixel rect grows it to the smallest
    // rectangle holding every matching pixel; a blank page returns the null rect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Fixture with a temporary folder, a worksheet of twelve set rows and a chart surface sized and
// coloured for print; SetUp draws on that surface, and every test below that uses the fixture
// prints the same chart.
class PlotPage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        sheet.selectSetRows(12);
        for (int row = 1; row <= 12; ++row)
            sheet.setCellText(1, row, QString::number(row));
        // The frame is drawn before the series is plotted on the same surface; column 1 holds the
        // row numbers 1 to 12 as text.
        DrawChartFrame(chart, sheet);
        PlotSeries(chart, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, seriesColor(2), true, true);
    }

    // Every call writes the same page.pdf in the temporary folder, so each PDF replaces the last
    // one. EXPECT is used rather than ASSERT because gtest's ASSERT macros return void and cannot
    // be used in a function returning a value; a failed write still returns the path, and reading
    // it fails later.
    QString writePdf(const QPageSize& paper, const QString& title) {
        const QString path = folder.filePath(QStringLiteral("page.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QString error;
        EXPECT_TRUE(writePlotPdf(&file, plotPdfPageLayout(paper), title, chart, &error))
            << error.toStdString();
        return path;
    }

    // pdftoppm with -singlefile writes only the first page, to the prefix with ".png" added, at
    // the given resolution. The tool's result is ignored, so a failed render shows up as a null
    // QImage, which callers check.
    QImage pageImage(const QString& pdf, int dpi) {
        const QString prefix = folder.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    QTemporaryDir folder;
    Worksheet sheet{SheetKind::AssembledClubMoi};
    ChartSurface chart{chartPixelSize(), printBufferColors()};
};

} // namespace

// Geometry is in inches, relative to the printable area. The chart's corner stays at (0.3, 0.6)
// and its 11 × 7.4 size is scaled by the smaller of the width and height ratios, never above 1.
// Letter: (10.5 − 0.3) / 11 ≈ 0.927 against (8.0 − 0.6) / 7.4 = 1, so width decides. A4: 10.89 /
// 11 ≈ 0.990 against 7.17 / 7.4 ≈ 0.969, so height decides. 0.1 leaves negative room, which is
// clamped to 0.
TEST(PlotPageGeometry, TheChartKeepsItsPlaceAndShrinksOnlyToFitThePrintableArea) {
    const struct {
        QSizeF printable;
        double scale;
    } cases[] = {
        {{16.5, 10.5}, 1.0},                 // ledger: 11 x 7.4 fits
        {{11.6, 8.0}, 1.0},                  // just fits
        {{10.5, 8.0}, 10.2 / 11},            // letter, quarter-inch margins
        {{11.19, 7.77}, (7.77 - 0.6) / 7.4}, // A4, quarter-inch margins
        {{0.1, 0.1}, 0.0},                   // no room at all
    };
    for (const auto& c : cases) {
        const PlotPageGeometry geometry = plotPageGeometry(c.printable);
        EXPECT_EQ(geometry.titleTopLeft, QPointF(1, 0.3));
        EXPECT_DOUBLE_EQ(geometry.chart.left(), 0.3);
        EXPECT_DOUBLE_EQ(geometry.chart.top(), 0.6);
        EXPECT_NEAR(geometry.chart.width(), 11 * c.scale, 1e-9);
        EXPECT_NEAR(geometry.chart.height(), 7.4 * c.scale, 1e-9);
        // A zero-sized chart keeps its right and bottom edges at 0.3 and 0.6, past a 0.1-inch
        // area, hence the max with the chart's corner.
        EXPECT_LE(geometry.chart.right(), std::max(c.printable.width(), 0.3) + 1e-9);
        EXPECT_LE(geometry.chart.bottom(), std::max(c.printable.height(), 0.6) + 1e-9);
    }
}

TEST(PlotPageGeometry, TheTitleFontIsBoldFixedPitch) {
    // 16 points at 600 dots per inch: 16 / 72 × 600 ≈ 133.3, expected as a pixel size of 133.
    const QFont font = plotTitleFont(16.0 / 72 * 600);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pixelSize(), 133);
    // Whatever stands in for Courier New, its letters are all of one width.
    const QFontMetricsF metrics(font);
    // Equal advances for four narrow and four wide letters show a fixed-pitch face; the failure
    // message names the family the font actually resolved to.
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")),
                     metrics.horizontalAdvance(QStringLiteral("WWWW")))
        << QFontInfo(font).family().toStdString();
}

// Both papers are landscape, in inches, A4's 297 × 210 mm divided by 25.4. The PDF is read back
// three ways: pdftotext for the title and the chart's own texts, pdfinfo for the page count, and a
// 50 dpi raster for where the ink lies.
TEST_F(PlotPage, ThePdfPageHasTheTitleAndTheChartInsideThePrintableArea) {
    const struct {
        QPageSize::PageSizeId paper;
        double width; // landscape, inches
        double height;
    } papers[] = {{QPageSize::Letter, 11.0, 8.5}, {QPageSize::A4, 297 / 25.4, 210 / 25.4}};
    for (const auto& p : papers) {
        const QString pdf = writePdf(QPageSize(p.paper), QStringLiteral("Assembled Club MOI - set.cm1"));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Assembled Club MOI - set.cm1"))) << text.toStdString();
        // The chart is drawn again on the page, not pasted as a picture: its texts are text.
        EXPECT_TRUE(text.contains(QStringLiteral("Club 12"))) << text.toStdString();
        EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf})
                        .contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));

        const int dpi = 50;
        const QImage page = pageImage(pdf, dpi);
        ASSERT_FALSE(page.isNull());
        // At 50 dpi Letter is 550 × 425 pixels and A4 about 585 × 413; one pixel of slack covers
        // rounding.
        EXPECT_NEAR(page.width(), p.width * dpi, 1);
        EXPECT_NEAR(page.height(), p.height * dpi, 1);
        // Title and chart stay inside the quarter-inch margins.
        const QRect ink = inkBox(page);
        const QRectF printable(0.25 * dpi, 0.25 * dpi, (p.width - 0.5) * dpi, (p.height - 0.5) * dpi);
        EXPECT_TRUE(printable.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << p.paper;
        // The chart's last grid line is 9000 of its 10000 units from its left edge.
        const PlotPageGeometry geometry = plotPageGeometry(printable.size() / dpi);
        // plotPageGeometry's coordinates start at the printable area's corner, so the 0.25-inch
        // margin is added back before converting to pixels. The scan looks ±2 pixels around the
        // expected x, at the chart's vertical middle.
        const double lastLine = (0.25 + geometry.chart.left() + 0.9 * geometry.chart.width()) * dpi;
        const int y = static_cast<int>((0.25 + geometry.chart.top() + geometry.chart.height() * 0.5) * dpi);
        bool found = false;
        for (int x = static_cast<int>(lastLine) - 2; x <= static_cast<int>(lastLine) + 2; ++x)
            found = found || qGray(page.pixel(x, y)) < 160;
        EXPECT_TRUE(found) << p.paper;
    }
}

TEST_F(PlotPage, AnEmptyTitleDrawsOnlyTheChart) {
    const QString pdf = writePdf(QPageSize(QPageSize::Letter), QString());
    const QImage page = pageImage(pdf, 300);
    ASSERT_FALSE(page.isNull());
    const QRect ink = inkBox(page);
    // At 300 dpi, ink more than 2000 pixels (about 6.7 inches) wide shows the chart was drawn. Ink
    // starting no higher than (0.25 + 0.6) × 300 = 255 pixels, less 2 for rounding, shows that
    // nothing was drawn in the title's band above the chart.
    EXPECT_GT(ink.width(), 2000);
    EXPECT_GE(ink.top(), static_cast<int>((0.25 + 0.6) * 300) - 2);
}

TEST(PlotPdf, AnUnwritableDeviceIsReported) {
    ChartSurface chart{chartPixelSize(), printBufferColors()};
    QBuffer readOnly;
    // A QBuffer opened read-only refuses writes, so writePlotPdf must return false and fill in the
    // error text.
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    QString error;
    const bool written =
        writePlotPdf(&readOnly, plotPdfPageLayout(QPageSize(QPageSize::A4)), QString(), chart, &error);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PlotPage, TheChartIsSavedAsItsPageOrItsPicture) {
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    const QString png = folder.filePath(QStringLiteral("chart.png"));
    QString why;
    ASSERT_TRUE(writePlotPdfFile(pdf, plotPdfPageLayout(QPageSize(QPageSize::Letter)),
                                 QStringLiteral("Irons"), chart, &why))
        << why.toStdString();
    ASSERT_TRUE(writeChartPng(png, chart, &why)) << why.toStdString();
    // The same string serves both calls; it stays empty only if neither successful save wrote a
    // message.
    EXPECT_TRUE(why.isEmpty());
    const QImage page = pageImage(pdf, 72);
    ASSERT_FALSE(page.isNull());
    // At 72 dpi one pixel is one point, so 792 × 612 is 11 × 8.5 inches: Letter turned landscape.
    EXPECT_EQ(page.size(), QSize(792, 612)); // Letter, landscape
    // The PNG loads back in whatever format the reader picks, so it is converted to the chart
    // image's format before the pixel-for-pixel comparison.
    EXPECT_EQ(QImage(png).convertToFormat(chart.image().format()), chart.image());
}

TEST_F(PlotPage, ASaveThatFailsLeavesTheFileAsItWas) {
    const QString kept = folder.filePath(QStringLiteral("kept.png"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the earlier chart");
    }
    // A directory named like a PNG file gives a target path that exists but cannot be written as a
    // file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    const QString intoFolder = folder.filePath(QStringLiteral("folder.png"));
    const QString noFolder = folder.filePath(QStringLiteral("missing/chart.pdf"));
    const QPageLayout letter = plotPdfPageLayout(QPageSize(QPageSize::Letter));
    QString why;
    // A surface with an empty size has no picture, so writing it fails even though kept.png exists
    // and can be written.
    const ChartSurface nothing{QSize(), screenChartColors()}; // no picture to write
    EXPECT_FALSE(writeChartPng(kept, nothing, &why));
    EXPECT_FALSE(why.isEmpty());
    // why is reused: each failing call replaces the text, and each check reads the message of the
    // call just before it.
    EXPECT_FALSE(writePlotPdfFile(noFolder, letter, QString(), chart, &why));
    EXPECT_EQ(why, QStringLiteral("the folder does not exist"));
    EXPECT_FALSE(writeChartPng(intoFolder, chart, &why));
    EXPECT_EQ(why, QStringLiteral("it is a folder, not a file"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the earlier chart"));
    // Hidden entries are listed too, so a temporary or partial file left by a failed save, or a
    // created "missing" folder, would show up here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("folder.png"), QStringLiteral("kept.png")}));
}
