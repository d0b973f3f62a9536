// velorim-cli and its drawing half velorim-cli-draw: reading, calculating and
// converting load no GUI library, and plot and print find the drawing half beside
// the tool, wherever the tool is run from.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velorim::test::cliPath;
using velorim::test::CliRun;
using velorim::test::dataPath;
using velorim::test::kProcessTimeoutMs;
using velorim::test::runCli;

namespace {

// One tool run as the loader reported it; exitCode stays -1 when the process did not end normally,
// so a crash cannot pass as a result.
struct LoadedRun {
    int exitCode = -1;
    QStringList libraries; // every shared object the run loaded, linked or opened later
};

// Runs velorim-cli with the dynamic loader saying what it loads.
LoadedRun runListingLibraries(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LD_DEBUG=files makes the glibc dynamic loader print a line on standard error for each shared
    // object it loads, whether linked at start or opened later.
    environment.insert("LD_DEBUG", "files");
    process.setProcessEnvironment(environment);
    process.start(cliPath(), arguments);
    process.waitForFinished(kProcessTimeoutMs);
    LoadedRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The loader names each object as "file=<path> [<number>];", and the captured path is what the
    // later filters match against.
    static const QRegularExpression loaded(QStringLiteral("\\bfile=(\\S+) \\[\\d+\\];"));
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n')) {
        if (const QRegularExpressionMatch match = loaded.match(line); match.hasMatch())
            run.libraries.append(match.captured(1));
    }
    // The loader can name one object on more than one line, so duplicates are dropped to leave one
    // entry each.
    run.libraries.removeDuplicates();
    return run;
}

// Keeps the Qt drawing libraries (Gui, Widgets, PrintSupport, OpenGL) and anything loaded from a
// platforms plugin folder; an empty result means the run stayed off the GUI stack.
QStringList guiLibraries(const QStringList& libraries) {
    static const QRegularExpression gui(
        QStringLiteral("libQt6(Gui|Widgets|PrintSupport|OpenGL)|/platforms/"));
    return libraries.filter(gui);
}

// An empty array when the file cannot be opened makes a missing output fail the magic-number
// comparison instead of stopping the test.
QByteArray fileStart(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

class CliPrograms : public ::testing::Test {
protected:
    // Every test writes its outputs into this temporary folder; the assertion stops a test whose
    // folder could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CliPrograms, ReadingCalculatingAndConvertingLoadNoGuiLibrary) {
    const QString sheet = dataPath("worked_example.cm1");
    // One run of each reading, calculating and converting command, plus help and a command line
    // missing its file.
    const QStringList runs[] = {
        {"show", sheet},
        {"show", sheet, dataPath("length_example.json"), "--format", "json"},
        {"calculate", sheet, "--format", "csv"},
        {"convert", sheet, dir.filePath("sheet.json")},
        {"--help"},
        // A wrong command line says so without reaching for a drawing library.
        {"show"},
    };
    for (const QStringList& arguments : runs) {
        const LoadedRun run = runListingLibraries(arguments);
        EXPECT_NE(run.exitCode, -1) << arguments.join(u' ').toStdString();
        // QtCore in the list proves the loader output was captured; without it an empty list would
        // pass the GUI check below for any run.
        EXPECT_FALSE(run.libraries.filter(QStringLiteral("libQt6Core")).isEmpty())
            << "the loader said nothing: " << arguments.join(u' ').toStdString();
        EXPECT_EQ(guiLibraries(run.libraries), QStringList()) << arguments.join(u' ').toStdString();
    }
}

TEST_F(CliPrograms, PlotAndPrintDrawWithTheGuiLibrariesOfTheDrawingHalf) {
    const QString picture = dir.filePath("chart.png");
    const QString pages = dir.filePath("sheet.pdf");
    const LoadedRun plot = runListingLibraries({"plot", dataPath("plot_set.json"), picture});
    EXPECT_EQ(plot.exitCode, 0);
    // Here the GUI check is turned around: plot must have QtGui among the libraries loaded during
    // its run.
    EXPECT_FALSE(guiLibraries(plot.libraries).filter(QStringLiteral("libQt6Gui")).isEmpty());
    // The first four bytes of every PNG file are 0x89 followed by "PNG".
    EXPECT_EQ(fileStart(picture, 4), "\x89PNG");
    const CliRun print = runCli({"print", dataPath("printed_set.json"), pages});
    EXPECT_EQ(print.exitCode, 0) << print.err.toStdString();
    // For a one-page result, standard output names the output path and "pages 1 to 1 of 1";
    // "%PDF-" below is how every PDF file begins.
    EXPECT_EQ(print.out, pages.toUtf8() + ": pages 1 to 1 of 1\n");
    EXPECT_EQ(fileStart(pages, 5), "%PDF-");
}

TEST_F(CliPrograms, TheDrawingHalfIsFoundBesideTheToolNotBesideALinkToIt) {
    // The link carries the tool's own name but sits in the temporary folder, where no drawing half
    // exists, so plot succeeds only if the tool looks beside the file the link points to.
    const QString link = dir.filePath("velorim-cli");
    ASSERT_TRUE(QFile::link(cliPath(), link));
    const QString picture = dir.filePath("chart.png");
    const CliRun run = velorim::test::runProgram(link, {"plot", dataPath("plot_set.json"), picture});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(fileStart(picture, 4), "\x89PNG");
}

TEST_F(CliPrograms, WithoutItsDrawingHalfTheToolSaysWhatIsMissingAndStillReads) {
    const QString lone = dir.filePath("velorim-cli");
    // A copy, unlike a link, really lives in the temporary folder, so nothing beside it is the
    // drawing half; the next assertion guards that.
    ASSERT_TRUE(QFile::copy(cliPath(), lone));
    const QString missing = dir.filePath("velorim-cli-draw");
    ASSERT_FALSE(QFileInfo::exists(missing));
    const QString out = dir.filePath("out.pdf");
    struct Case {
        QStringList arguments;
        QString error;
    };
    // The error names the full path the tool looked for, beside the copy, and then the system's
    // reason text.
    const Case cases[] = {
        {{"plot", dataPath("plot_set.json"), out},
         "velorim-cli: plot needs " + missing + ", which cannot be run: No such file or directory\n"},
        {{"print", dataPath("printed_set.json"), out},
         "velorim-cli: print needs " + missing + ", which cannot be run: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = velorim::test::runProgram(lone, c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(run.err), c.error);
        EXPECT_EQ(run.out, "");
        // Both cases share one output path, so checking it in each pass shows neither command
        // wrote anything before failing.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // Reading still works without the drawing half, and its output starts with the sheet's title
    // line.
    const CliRun shown = velorim::test::runProgram(lone, {"show", dataPath("worked_example.cm1")});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.startsWith("Assembled Club MOI\n")) << shown.out.toStdString();
}
