// velorim-cli --help and --version, and the options every command reads alike.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velorim::test::CliTextRun;
using velorim::test::dataPath;
using velorim::test::programOutput;
using velorim::test::runCliText;

// Both spellings must print exactly one version line to standard output, exit 0 and leave standard
// error empty. Each option name is streamed into its failure message, so a failing spelling is
// named.
TEST(CliOptions, VersionIsTwoPointFive) {
    for (const char* option : {"--version", "-v"}) {
        const CliTextRun run = runCliText({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_EQ(run.out, "velorim-cli 2.5\n") << option;
        EXPECT_EQ(run.err, "");
    }
}

// Help is checked by substrings, not by its whole text. The test keeps passing after rewording as
// long as the text begins with "Usage: " and still lists each command line and each option.
TEST(CliOptions, HelpListsTheCommandsAndOptions) {
    for (const char* option : {"--help", "-h"}) {
        const CliTextRun run = runCliText({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_TRUE(run.out.startsWith("Usage: ")) << run.out.toStdString();
        for (const char* text :
             {"velorim-cli show SHEET", "velorim-cli calculate SHEET", "velorim-cli convert IN OUT",
              "--format", "--optimize", "--version", "--help"})
            EXPECT_TRUE(run.out.contains(QString::fromLatin1(text))) << text;
        EXPECT_EQ(run.err, "");
    }
}

// An unknown option before any command exits with 2, the usage-error code. Its message quotes the
// name without its dashes ("frobnicate") and is followed by the usage lines. Nothing goes to
// standard output.
TEST(CliOptions, AnUnknownLeadingOptionIsAUsageError) {
    const CliTextRun run = runCliText({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("velorim-cli: Unknown option 'frobnicate'.")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("usage: velorim-cli show"));
    EXPECT_EQ(run.out, "");
}

namespace {

// Fixture that gives each test its own temporary folder. QTemporaryDir removes the folder when the
// fixture is destroyed, so files written by one test are never seen by another.
class CliOptionTable : public ::testing::Test {
protected:
    // If the folder could not be made, the test stops here, before any path from out() is handed
    // to the tool.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Only builds a path inside the scratch folder; the file itself is not created.
    QString out(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

} // namespace

// Every command reads its options the same way: a number must be a finite number,
// "--" ends the options, and a wrong option is a usage error that writes nothing.
TEST_F(CliOptionTable, NumbersMustBeFiniteAndNothingIsWrittenOnAUsageError) {
    // Each case below must fail in argument parsing alone. The sheet is a real data file, so the
    // only reason for refusal is the option under test.
    const QString sheet = dataPath("worked_example.cm1");
    struct Case {
        QStringList arguments;
        const char* says;
    };
    // Each number-taking option must refuse non-finite spellings (NaN, nan, inf, -inf), a value
    // that overflows a double (1e999) and a hex form (0x1). Both the "--opt value" and
    // "--opt=value" forms are covered. The last two cases show that "--" stops option parsing but
    // still leaves a missing or extra positional argument as a usage error.
    const Case cases[] = {
        {{"print", sheet, out("a.pdf"), "--margins", "NaN,0.5,0.5,0.5"}, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins", "0.5,nan,0.5,0.5"}, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins", "inf,0.5,0.5,0.5"}, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins=0.5,0.5,-inf,0.5"}, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins", "0.5,0.5,0.5,1e999"}, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins", "0x1,0.5,0.5,0.5"}, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--pages", "NaN-2"}, "--pages needs FROM-TO"},
        {{"print", sheet, out("a.pdf"), "--pages", "1-inf"}, "--pages needs FROM-TO"},
        {{"plot", sheet, out("a.pdf"), "--series", "NaN"}, "--series takes button numbers 1 to 4"},
        {{"plot", sheet, out("a.pdf"), "--series", "1,inf"}, "--series takes button numbers 1 to 4"},
        {{"plot", sheet, out("a.pdf"), "--paper", "a3"},
         "unknown paper 'a3': --paper needs letter, legal, a4 or a5"},
        {{"plot", sheet, out("a.pdf"), "--lines=yes"}, "unexpected value after '--lines'"},
        {{"print", sheet, out("a.pdf"), "-x"}, "unknown option '-x'"},
        {{"print", sheet, out("a.pdf"), "--title", "T"}, "unknown option '--title'"},
        {{"show", "--format", "json", "--"}, "no sheet given"},
        {{"convert", sheet, out("a.json"), "--", "--extra"}, "convert takes an input and an output file"},
    };
    // Every case must exit 2, name its own reason, add the general usage text and print nothing to
    // standard output. The joined arguments label a failing case.
    for (const Case& c : cases) {
        const CliTextRun run = runCliText(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: velorim-cli show")));
        EXPECT_EQ(run.out, "");
    }
    // Several cases name a.pdf or a.json as output. An empty folder after all the runs shows that
    // no usage error created a file, not even a partial one.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(CliOptionTable, TwoDashesEndTheOptionsSoAFileMayStartWithADash) {
    // The tool runs in the scratch folder, so that "-dash.pdf" is a name of its own.
    auto runIn = [&](const QStringList& arguments) {
        // Unlike runCliText, this lambda sets the working directory. It packs exit code, standard
        // output and standard error into a CliTextRun, so the checks read as in the other tests.
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(velorim::test::cliPath(), arguments);
        // Waits up to 60 seconds. The wait's result is not checked, so a hung run shows up as a
        // wrong exit code or wrong output.
        process.waitForFinished(60000);
        return CliTextRun{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                          QString::fromUtf8(process.readAllStandardError())};
    };
    // The relative name "-dash.pdf" comes after "--", so it is read as the output file, which is
    // why out("-dash.pdf") finds it in the scratch folder.
    const CliTextRun run =
        runIn({"print", dataPath("worked_example.cm1"), "--paper", "letter", "--", "-dash.pdf"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out("-dash.pdf")));
    // Without them it is an option, and unknown.
    const CliTextRun option = runIn({"print", dataPath("worked_example.cm1"), "-other.pdf"});
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_TRUE(option.err.contains("velorim-cli: unknown option '-other.pdf'\n"))
        << option.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out("-other.pdf")));
    // After them, a name like an option is read as a file.
    const CliTextRun missing = runIn({"show", "--", "--format"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("velorim-cli: cannot read --format:")) << missing.err.toStdString();
}

// Paper names must match regardless of case and surrounding spaces (" a4", "LETTER", "Legal ").
// Both commands must size the page alike, as pdfinfo reports it: print portrait, plot the same
// size turned.
TEST_F(CliOptionTable, PlotAndPrintReadThePaperAlike) {
    struct Case {
        const char* paper;
        const char* printSize; // portrait
        const char* plotSize;  // landscape
    };
    // Sizes are in points at 72 per inch. For example, letter at 8.5 x 11 inches is 612 x 792.
    const Case cases[] = {
        {" a4", "595 x 842 pts", "842 x 595 pts"},
        {"LETTER", "612 x 792 pts", "792 x 612 pts"},
        {"Legal ", "612 x 1008 pts", "1008 x 612 pts"},
        {"a5", "420 x 595 pts", "595 x 420 pts"},
    };
    // Both files are rewritten on each pass. ASSERT ends the test at the first failed run, so
    // pdfinfo never reads a stale or missing file.
    for (const Case& c : cases) {
        ASSERT_EQ(
            runCliText({"print", dataPath("plot_set.json"), out("print.pdf"), "--paper", c.paper}).exitCode,
            0)
            << c.paper;
        ASSERT_EQ(
            runCliText({"plot", dataPath("plot_set.json"), out("plot.pdf"), "--paper", c.paper}).exitCode, 0)
            << c.paper;
        EXPECT_TRUE(programOutput(QStringLiteral("pdfinfo"), {out("print.pdf")}).contains(c.printSize))
            << c.paper;
        EXPECT_TRUE(programOutput(QStringLiteral("pdfinfo"), {out("plot.pdf")}).contains(c.plotSize))
            << c.paper;
    }
}

// With no --paper, the paper follows the locale: C.UTF-8 must give A4 (595 x 842) and en_US.UTF-8
// letter (612 x 792). Both commands must also write the same title and creator into the PDF
// metadata.
TEST_F(CliOptionTable, PlotAndPrintShareTheLocalesPaperAndTheTitleRule) {
    for (const auto& [locale, size] :
         {std::pair{"C.UTF-8", "595 x 842"}, std::pair{"en_US.UTF-8", "612 x 792"}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are set so that locale settings inherited from the test's own environment
        // cannot choose the paper.
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
        process.setProcessEnvironment(environment);
        for (const char* command : {"print", "plot"}) {
            const QString pdf = out(command) + QStringLiteral(".pdf");
            // The same QProcess is reused for both commands. start is called again only after
            // waitForFinished has returned for the previous run.
            process.start(velorim::test::cliPath(), {command, dataPath("plot_set.json"), pdf});
            ASSERT_TRUE(process.waitForFinished(60000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            const QString info = programOutput(QStringLiteral("pdfinfo"), {pdf});
            EXPECT_TRUE(info.contains(
                QRegularExpression(QStringLiteral("Title: +Assembled Club MOI - plot_set.json\n"))))
                << command << info.toStdString();
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +Velorim System\n"))));
            const QString portrait = QString::fromLatin1(size);
            // Swaps the first and third words of "W x H", so "595 x 842" becomes "842 x 595".
            const QString landscape =
                portrait.section(u' ', 2, 2) + QStringLiteral(" x ") + portrait.section(u' ', 0, 0);
            // print must be portrait and plot landscape, as in the explicit-paper test above.
            EXPECT_TRUE(info.contains(qstrcmp(command, "print") == 0 ? portrait : landscape))
                << command << " " << locale << info.toStdString();
        }
    }
}
