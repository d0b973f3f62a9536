// velorim-cli print: the printout as a PDF file, read back with pdftotext, and the
// exit codes and messages of every way the command can be refused.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velorim::test::CliTextRun;
using velorim::test::dataPath;
using velorim::test::programOutput;
using velorim::test::runCliText;

namespace {

// "-layout" keeps words at their places on the page, so table rows read back on their own lines.
// "-" sends the text to standard output.
QString pdfText(const QString& path) {
    return programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// Fixture giving each print test its own scratch folder for PDF outputs.
class CliPrint : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString out(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

} // namespace

// Standard output must name the written file and its page span, "pages 1 to 1 of 1" for this
// one-page sheet. The page title must end with " - " and the sheet's file name.
TEST_F(CliPrint, WritesTheSheetWithTheFileNameInTheTitle) {
    const CliTextRun run = runCliText({"print", dataPath("length_sheet.cm2"), out("sheet.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, out("sheet.pdf") + ": pages 1 to 1 of 1\n");
    const QString text = pdfText(out("sheet.pdf"));
    EXPECT_TRUE(text.contains("MOI Matching by Length - length_sheet.cm2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Club Set:"));
    EXPECT_TRUE(text.contains("Favorite MOI:"));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
}

// A JSON sheet is titled with its file name in both the page text and the PDF metadata. Computed
// values such as 2799.4 must appear only when --calculate is given.
TEST_F(CliPrint, AJsonSheetIsNamedLikeAWorksheetFileAndCalculateFillsTheResults) {
    const CliTextRun plain = runCliText({"print", dataPath("length_example.json"), out("plain.pdf")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QString before = pdfText(out("plain.pdf"));
    // The title names SHEET whatever kind of file it is, as plot's does.
    EXPECT_TRUE(before.contains("MOI Matching by Length - length_example.json\n")) << before.toStdString();
    EXPECT_TRUE(programOutput(QStringLiteral("pdfinfo"), {out("plain.pdf")})
                    .contains(QStringLiteral("MOI Matching by Length - length_example.json")));
    EXPECT_FALSE(before.contains("2799.4"));

    // --calculate comes before the sheet, so options must be accepted ahead of the positional
    // arguments.
    const CliTextRun calculated = runCliText({"print", "--calculate", dataPath("length_example.json"),
                                              out("calc.pdf"), "--paper", "a4", "--landscape"});
    ASSERT_EQ(calculated.exitCode, 0) << calculated.err.toStdString();
    const QString after = pdfText(out("calc.pdf"));
    EXPECT_TRUE(after.contains("2799.4"));
    EXPECT_TRUE(after.contains("44.43"));
    EXPECT_TRUE(after.contains("Club Set: Irons"));
    // The headless club the results were worked out from, as on the window's printout.
    for (const char* line :
         {"Headless Club MOI: 700\n", "Shaft Length: 44\n", "Tip Length: 2\n", "Tip Weight: 3\n"})
        EXPECT_TRUE(after.contains(QString::fromLatin1(line))) << line << after.toStdString();
}

// Margins of 3,3,0.5,0.5 inches make the table narrow enough to need at least 3 pages. The total
// is the last word of the summary line "FILE: pages 1 to N of N".
TEST_F(CliPrint, PrintsASpanOfPagesUnderItsMargins) {
    // A narrow page: the table takes several pages.
    const QStringList base = {"print",        "--calculate", dataPath("length_sheet.cm2"),
                              out("all.pdf"), "--margins",   "3,3,0.5,0.5"};
    const CliTextRun all = runCliText(base);
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const QString summary = all.out.trimmed();
    // section(' ', -1) takes the text after the last space, so "…: pages 1 to 5 of 5" gives "5".
    const int total = summary.section(u' ', -1).toInt();
    ASSERT_GE(total, 3) << summary.toStdString();

    // This run uses the "--margins=" form. The summary must name only pages 2 and 3 but keep the
    // full total.
    const CliTextRun span = runCliText({"print", "--calculate", dataPath("length_sheet.cm2"), out("span.pdf"),
                                        "--margins=3,3,0.5,0.5", "--pages", "2-3"});
    ASSERT_EQ(span.exitCode, 0) << span.err.toStdString();
    EXPECT_EQ(span.out, out("span.pdf") + QStringLiteral(": pages 2 to 3 of %1\n").arg(total));
    const QString text = pdfText(out("span.pdf"));
    // pdftotext ends each page with a form feed, so exactly two form feeds mean exactly two pages
    // were written.
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(total)));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 3 of %1").arg(total)));
    EXPECT_FALSE(text.contains("Page 1 of"));
}

TEST_F(CliPrint, ASpanRunningPastTheEndStopsThereAndOneStartingPastItPrintsNothing) {
    // Narrow margins lay the calculated sheet out on several pages; the plain one on one.
    const QStringList narrow = {"print", "--calculate", dataPath("length_sheet.cm2"), "--margins",
                                "3,3,0.5,0.5"};
    const QStringList plain = {"print", dataPath("length_sheet.cm2")};
    // The total comes from the summary line, as in the test above. At least 2 pages keep the spans
    // below apart from the one-page plain sheet.
    const int total =
        runCliText(narrow + QStringList{out("all.pdf")}).out.trimmed().section(u' ', -1).toInt();
    ASSERT_GE(total, 2);
    struct Case {
        QStringList arguments;
        QString span;
        int exitCode;
        QString says; // after the file name on stdout for 0, on stderr for 1
    };
    // A span running past the end is cut at the last page: on 5 pages, "5-99" prints page 5 and
    // "1-10" pages 1 to 5. A span starting past the end prints nothing and exits 1. The message
    // uses "page", not "pages", when the printout has one page.
    const Case cases[] = {
        {narrow, QStringLiteral("%1-99").arg(total), 0,
         QStringLiteral(": pages %1 to %1 of %1\n").arg(total)},
        {narrow, QStringLiteral("1-%1").arg(total + 5), 0,
         QStringLiteral(": pages 1 to %1 of %1\n").arg(total)},
        {narrow, QStringLiteral("%1-%2").arg(total + 1).arg(total + 9), 1,
         QStringLiteral(
             "velorim-cli: Nothing was printed: the printout has %1 pages, so there is no page %2.\n")
             .arg(total)
             .arg(total + 1)},
        {plain, QStringLiteral("5-9"), 1,
         QStringLiteral(
             "velorim-cli: Nothing was printed: the printout has 1 page, so there is no page 5.\n")},
    };
    for (const Case& c : cases) {
        const QString pdf = out("span.pdf");
        // The file is removed before each run, so the existence checks below refer to this run
        // only.
        QFile::remove(pdf);
        const CliTextRun run = runCliText(c.arguments + QStringList{pdf, "--pages", c.span});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.span.toStdString() << run.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_EQ(run.out, pdf + c.says);
            EXPECT_TRUE(QFile::exists(pdf));
        } else {
            // On failure the message must end standard error, standard output must stay empty and
            // no PDF may be left.
            EXPECT_TRUE(run.err.endsWith(c.says)) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_FALSE(QFile::exists(pdf)) << c.span.toStdString();
        }
    }
}

TEST_F(CliPrint, RefusalsSayWhyWithTheirExitCodes) {
    const QString sheet = dataPath("worked_example.cm1");
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // "0-2" is refused as a usage error, while "3-2" passes parsing and is refused with exit 1.
    // "1,1,1,10" gets the same message as three numbers, although it gives four.
    const Case cases[] = {
        {{"print", sheet}, 2, "print takes a sheet and an output PDF file"},
        {{"print", sheet, out("a.pdf"), out("b.pdf")}, 2, "print takes a sheet and an output PDF file"},
        {{"print", sheet, out("a.pdf"), "--margins", "1,1,1"}, 2, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins", "1,1,1,10"}, 2, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--margins"}, 2, "--margins needs four inches"},
        {{"print", sheet, out("a.pdf"), "--pages", "x"}, 2, "--pages needs FROM-TO"},
        {{"print", sheet, out("a.pdf"), "--pages", "0-2"}, 2, "--pages needs FROM-TO"},
        {{"print", sheet, out("a.pdf"), "--paper", "b5"},
         2,
         "unknown paper 'b5': --paper needs letter, legal, a4 or a5"},
        {{"print", sheet, out("a.pdf"), "--paper"}, 2, "--paper needs letter, legal, a4 or a5"},
        {{"print", sheet, out("a.pdf"), "--optimize"}, 2, "unknown option '--optimize'"},
        {{"print", dataPath("missing.cm1"), out("a.pdf")}, 1, "missing.cm1"},
        {{"print", sheet, out("a.pdf"), "--pages", "3-2"},
         1,
         "Nothing was printed: the first page (3) comes after the last page (2)."},
        {{"print", sheet, out("a.pdf"), "--margins", "4,4,0.5,0.5"},
         1,
         "The margins leave too little room across the paper"},
        {{"print", sheet, folder.filePath("no/such/folder/a.pdf")}, 1, "could not be written"},
    };
    // Every refusal, whatever its exit code, must say why on standard error and write nothing to
    // standard output.
    for (const Case& c : cases) {
        const CliTextRun run = runCliText(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // No case, whether refused in parsing or later, may leave a.pdf.
    EXPECT_FALSE(QFile::exists(out("a.pdf")));
}

// The second run's reversed span "5-4" fails with exit 1 after the first run wrote keep.pdf. The
// bytes must match those read before, so the failed run neither truncates nor replaces the file.
TEST_F(CliPrint, ARefusedPrintLeavesAnEarlierFileAsItWas) {
    const QString pdf = out("keep.pdf");
    ASSERT_EQ(runCliText({"print", dataPath("worked_example.cm1"), pdf}).exitCode, 0);
    // Reopening the same QFile after close reads the file as it is on disk after the failed run.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_EQ(runCliText({"print", dataPath("worked_example.cm1"), pdf, "--pages", "5-4"}).exitCode, 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(CliPrint, ALongDescriptionWrapsWholeInsideTheMarginsAndEveryPageAcrossNamesTheClubs) {
    const QString sheet = dataPath("printed_set.json");
    ASSERT_EQ(runCliText({"print", sheet, out("set.pdf"), "--paper", "letter"}).exitCode, 0);
    // Every word of the page inside the margins (half an inch on 612 points).
    const QString boxes = programOutput(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), out("set.pdf"), QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)<"));
    int words = 0;
    // words is counted by the loop's increment, once per match.
    for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext(); ++words) {
        const QRegularExpressionMatch m = it.next();
        // Half-inch margins on 612-point letter paper put every word between 36 and 576 points.
        // Half a point is allowed for rounding.
        EXPECT_GE(m.captured(1).toDouble(), 36 - 0.5) << m.captured(3).toStdString();
        EXPECT_LE(m.captured(2).toDouble(), 612 - 36 + 0.5) << m.captured(3).toStdString();
        // The typed line break: "Swing" starts a line of its own.
        if (m.captured(3) == u"Swing") {
            EXPECT_NEAR(m.captured(1).toDouble(), 36, 1);
        }
    }
    // More than 100 words must match, so a regex that matched nothing cannot pass the bounds
    // checks by default.
    EXPECT_GT(words, 100);
    // The description reads back whole, its typed line break kept.
    const QString text = programOutput(QStringLiteral("pdftotext"), {out("set.pdf"), QStringLiteral("-")});
    // The description is the text between "Description: " and "Favorite MOI:". simplified() turns
    // line breaks and runs of spaces into single spaces, so the comparison ignores where the text
    // wrapped.
    const QString description =
        text.section(QStringLiteral("Description: "), 1).section(QStringLiteral("Favorite MOI:"), 0, 0);
    EXPECT_EQ(description.simplified(), QStringLiteral("Tour-weight graphite shafts, 5/8 stiff flex, tipped "
                                                       "half an inch for a lower launch; grips built "
                                                       "up two wraps under the left hand and one under the "
                                                       "right, lie angles checked at two degrees flat "
                                                       "for the whole set after the fitting session in May. "
                                                       "Swing weights to follow after regripping (D2)."));

    // Split across: both pages name the clubs beside the row numbers.
    const CliTextRun split = runCliText({"print", "--calculate", sheet, out("split.pdf"), "--margins",
                                         "1.5,1.5,0.5,0.5", "--paper", "letter"});
    // With --calculate and 1.5-inch margins on letter, the table must split over exactly two
    // pages.
    ASSERT_EQ(split.exitCode, 0) << split.err.toStdString();
    EXPECT_EQ(split.out, out("split.pdf") + ": pages 1 to 2 of 2\n");
    // Pages are split on form feeds. The piece after the last form feed may be empty, so only at
    // least 2 pieces are required.
    const QStringList pages = pdfText(out("split.pdf")).split(u'\f');
    ASSERT_GE(pages.size(), 2);
    for (int page = 0; page < 2; ++page) {
        // Each pattern is a row number, one or more spaces, then the club name. Both pages must
        // show rows 1, 8 and 12 with their clubs.
        for (const char* club : {"1 +3 ", "8 +PW ", "12 +UW "})
            EXPECT_TRUE(pages[page].contains(QRegularExpression(QString::fromLatin1(club))))
                << page + 1 << " " << club;
    }
    // The second page must carry the "Butt" heading.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Butt")));
}
