// velorim-cli plot as a user runs it: the chart as a picture and as a printed
// page, refused cells and arguments, and what is left on disk in each case.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_files.h"
#include "support/test_paths.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using velorim::test::CliTextRun;
using velorim::test::dataPath;
using velorim::test::programOutput;
using velorim::test::runCliText;

namespace {

// The pixel of a chart point on the 667 x 400 picture.
QPoint pixelOf(double x, double y) {
    // Maps chart coordinates to pixels on a 667 x 400 picture. x is counted from -500 with 10000
    // units across 667 pixels; y is counted from -5500 with 6000 units over 400 rows. For example,
    // (0, -5000) gives floor(500*667/10000) = floor(33.35) = 33 and floor(500*400/6000) =
    // floor(33.33) = 33, so pixel (33, 33).
    return {static_cast<int>(std::floor((x + 500) * 667 / 10000.0)),
            static_cast<int>(std::floor((y + 5500) * 400 / 6000.0))};
}

// Fixture with a scratch folder for outputs, plus a helper that writes a damaged copy of the plot
// sheet into that folder.
class CliPlot : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString out(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A copy of the twelve-club set whose third Gram cell is empty.
    QString setWithAnEmptyCell() {
        // Edits the JSON as plain text. QString::replace blanks the second value of every "1.5",
        // "0.8" pair it finds; the failure test below expects the error at Gram row 3.
        QString json = QString::fromUtf8(velorim::test::readBytes(dataPath("plot_set.json")));
        json.replace(QStringLiteral("\"1.5\", \"0.8\""), QStringLiteral("\"1.5\", \"\""));
        const QString path = out("gap.json");
        // EXPECT is used rather than ASSERT because ASSERT cannot be used in a function that
        // returns a value. The path is returned even if the write failed.
        EXPECT_TRUE(velorim::test::writeBytes(path, json.toUtf8()));
        return path;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(CliPlot, WritesTheScreenChartAsAPicture) {
    const CliTextRun run =
        runCliText({"plot", dataPath("plot_set.json"), out("set.png"), "--series", "1", "--lines"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(out("set.png"));
    ASSERT_EQ(image.size(), QSize(667, 400));
    // pixelOf(9200, -5450) is pixel (580, 3), near the top-right corner; it must have the colour
    // (0, 0, 64).
    EXPECT_EQ(image.pixelColor(pixelOf(9200, -5450)), QColor(0, 0, 64));
    // Club MOI from 2812 (top line, club 2) down to 2786 (bottom line, club SW).
    const QColor yellow(255, 255, 0);
    // Both points lie on series 1's lines drawn with --lines and must be yellow, that series'
    // colour here.
    EXPECT_EQ(image.pixelColor(pixelOf(0, -5000)), yellow);
    EXPECT_EQ(image.pixelColor(pixelOf(10 * 8500.0 / 11, 0)), yellow);
    // Only the first series was asked for.
    EXPECT_NE(image.pixelColor(pixelOf(0, -4327)), QColor(255, 0, 0));
}

// Series 1 and 2 both reach pixelOf(0, -5000), and the colour there is whichever was drawn last.
// That is series 2 (red) for "1,2" and series 1 (yellow) for "2,1".
TEST_F(CliPlot, SeriesAreDrawnInTheOrderGiven) {
    // Club 2 has the largest MOI and the longest length: both on the top line at
    // x = 0, the one drawn last on top.
    for (const auto& [order, color] :
         {std::pair{"1,2", QColor(255, 0, 0)}, std::pair{"2,1", QColor(255, 255, 0)}}) {
        // Both runs write order.png, so each read sees only the picture from the run just made.
        const CliTextRun run =
            runCliText({"plot", dataPath("plot_set.json"), out("order.png"), "--series", order});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(QImage(out("order.png")).pixelColor(pixelOf(0, -5000)), color) << order;
    }
}

// A .pdf output gives the printed page. pdftotext with "-" writes its text to standard output,
// where programOutput captures it.
TEST_F(CliPlot, WritesThePrintedPageAsAPdf) {
    const CliTextRun run =
        runCliText({"plot", dataPath("plot_set.json"), out("set.pdf"), "--values", "--paper", "a4"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = programOutput(QStringLiteral("pdftotext"), {out("set.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Assembled Club MOI - plot_set.json"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Club PW")));
    EXPECT_TRUE(text.contains(QStringLiteral("2812")));
    const QString info = programOutput(QStringLiteral("pdfinfo"), {out("set.pdf")});
    // The whole plot must fit on one page. The regex allows any run of spaces that pdfinfo pads
    // the field with.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))));
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts"))) << info.toStdString(); // A4 landscape

    // A title given with --title must appear in the page text, and letter paper must come out
    // landscape (792 x 612).
    ASSERT_EQ(runCliText({"plot", dataPath("plot_set.json"), out("titled.pdf"), "--title", "Blades, May",
                          "--paper", "letter"})
                  .exitCode,
              0);
    EXPECT_TRUE(programOutput(QStringLiteral("pdftotext"), {out("titled.pdf"), QStringLiteral("-")})
                    .contains(QStringLiteral("Blades, May")));
    EXPECT_TRUE(programOutput(QStringLiteral("pdfinfo"), {out("titled.pdf")})
                    .contains(QStringLiteral("792 x 612 pts")));
}

// A blank Gram cell fails the whole plot with exit 1 for both picture and PDF output. The message
// names the column and row, and no output file may be created.
TEST_F(CliPlot, ASeriesWithABadCellWritesNothing) {
    const QString sheet = setWithAnEmptyCell();
    for (const char* name : {"gap.png", "gap.pdf"}) {
        const CliTextRun run = runCliText({"plot", sheet, out(name)});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Gram +/-: Row(3) Invalid data input!")))
            << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out(name))) << name;
    }
    // The other columns plot.
    EXPECT_EQ(runCliText({"plot", sheet, out("gap.png"), "--series", "1,2,3"}).exitCode, 0);
}

// The bytes "old" written first must still be there after the failed plot, so a failing run may
// not truncate or replace an existing file.
TEST_F(CliPlot, AnExistingPictureIsKeptWhenThePlotFails) {
    ASSERT_TRUE(velorim::test::writeBytes(out("keep.png"), "old"));
    EXPECT_EQ(runCliText({"plot", setWithAnEmptyCell(), out("keep.png")}).exitCode, 1);
    EXPECT_EQ(velorim::test::readBytes(out("keep.png")), "old");
}

// Exit 2 marks usage errors, which must also print the plot usage line. Exit 1 marks failures
// after parsing, a missing sheet or a missing folder, where only the reason is checked.
TEST_F(CliPlot, RefusesWrongArguments) {
    const QString sheet = dataPath("plot_set.json");
    const struct {
        QStringList arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"plot", sheet, out("a.png"), "--series", "5"}, 2, "--series takes button numbers 1 to 4"},
        {{"plot", sheet, out("a.png"), "--series", ""}, 2, "--series takes button numbers 1 to 4"},
        {{"plot", sheet, out("a.png"), "--series"}, 2, "--series needs a value"},
        {{"plot", sheet, out("a.txt")}, 2, "written as .png or .pdf"},
        {{"plot", sheet}, 2, "plot takes a sheet and an output file"},
        {{"plot", sheet, out("a.pdf"), "--paper", "b5"}, 2, "unknown paper"},
        {{"plot", sheet, out("a.png"), "--colour"}, 2, "unknown option"},
        {{"plot", out("missing.json"), out("a.png")}, 1, "missing.json"},
        {{"plot", sheet, out("no/folder/a.png")}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        const CliTextRun run = runCliText(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.says))) << run.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("velorim-cli plot SHEET OUT")));
        }
    }
    // No case may leave a.png or a.pdf behind, whatever its exit code.
    EXPECT_FALSE(QFileInfo::exists(out("a.png")));
    EXPECT_FALSE(QFileInfo::exists(out("a.pdf")));
}
