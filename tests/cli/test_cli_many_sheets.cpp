// velorim-cli show and calculate over many sheets in one run: every sheet that can
// be printed is, each failure is named on stderr, and the exit code says one failed.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velorim::test::CliTextRun;
using velorim::test::dataPath;
using velorim::test::runCliText;

namespace {

// The QFile closes on return, so the content is on disk before the tool runs.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& content) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

// What one sheet prints on its own, which many sheets print piece by piece.
CliTextRun single(const QString& command, const QString& file, const QString& format) {
    // The text format is used whenever the caller passes "text"; the multi-sheet output is
    // compared against these single runs.
    return runCliText({command, file, "--format", format});
}

QStringList csvLines(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting on CR LF leaves one empty string after the last line ending. Removing it both
    // checks that ending and keeps it out of the returned lines.
    EXPECT_EQ(lines.takeLast(), "") << "every line ends in CR LF";
    return lines;
}

class ManySheets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

} // namespace

// show gets a missing file first, and calculate gets the refused sheet last. Good and bad sheets
// are interleaved, so the output must skip the bad ones in place.
TEST_F(ManySheets, OneBadSheetAmongGoodOnesInEachFormat) {
    // Two sheets of the same kind, one with messages and a summary after Calculate.
    const QString first = dataPath("assembled_example.json");
    const QString second = dataPath("worked_example.cm1");
    const QString broken = writeFile(dir, "broken.json", "{\"kind\": ");
    // Read, but refused by the check before Calculate.
    const QString refused = writeFile(dir, "refused.json", "{\"kind\": \"AssembledClubMoi\"}");
    const QString missing = dir.filePath("missing.cm1");

    for (const char* command : {"show", "calculate"}) {
        const bool calculate = QLatin1StringView(command) == "calculate";
        const QStringList files = calculate ? QStringList{first, broken, second, refused}
                                            : QStringList{missing, first, broken, second};
        // Each failure on one line that names its sheet, in the order given.
        QString errors;
        // Each expected error line comes from running that bad sheet alone. If the lone message
        // already names the file, it is used as it is. Otherwise the path goes in after the
        // prefix, so "velorim-cli: MSG" becomes "velorim-cli: PATH: MSG".
        for (const QString& bad : calculate ? QStringList{broken, refused} : QStringList{missing, broken}) {
            const CliTextRun alone = single(QString::fromLatin1(command), bad, "text");
            ASSERT_EQ(alone.exitCode, 1) << bad.toStdString();
            errors += alone.err.contains(bad)
                          ? alone.err
                          : QStringLiteral("velorim-cli: %1: %2")
                                .arg(bad, alone.err.mid(QStringLiteral("velorim-cli: ").size()));
        }
        for (const char* formatName : {"text", "json", "csv"}) {
            const QString format = QString::fromLatin1(formatName);
            SCOPED_TRACE(std::string(command) + " --format " + formatName);
            // --format comes before the files, which the tool must also accept.
            const CliTextRun run = runCliText(QStringList{command, "--format", format} + files);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, errors);
            const CliTextRun one = single(QString::fromLatin1(command), first, format);
            const CliTextRun two = single(QString::fromLatin1(command), second, format);
            ASSERT_EQ(one.exitCode, 0);
            ASSERT_EQ(two.exitCode, 0);
            if (format == u"text") {
                // Each good sheet prints what it prints alone, after a "File: PATH" line, with one
                // blank line before the second sheet's "File:" line.
                EXPECT_EQ(run.out, "File: " + first + "\n" + one.out + "\nFile: " + second + "\n" + two.out);
            } else if (format == u"json") {
                const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8());
                ASSERT_TRUE(document.isArray()) << run.out.toStdString();
                const QJsonArray sheets = document.array();
                ASSERT_EQ(sheets.size(), 2);
                QJsonObject expected[] = {QJsonDocument::fromJson(one.out.toUtf8()).object(),
                                          QJsonDocument::fromJson(two.out.toUtf8()).object()};
                // JSON output is an array holding the single-run objects, each with an added
                // "file" key.
                expected[0].insert(u"file", first);
                expected[1].insert(u"file", second);
                EXPECT_EQ(sheets.at(0).toObject(), expected[0]);
                EXPECT_EQ(sheets.at(1).toObject(), expected[1]);
                // The summary appears only after calculate.
                EXPECT_EQ(calculate, expected[0].contains(u"summary"));
            } else {
                const QStringList oneLines = csvLines(one.out);
                const QStringList twoLines = csvLines(two.out);
                ASSERT_EQ(oneLines.first(), twoLines.first()) << "sheets of one kind, one header";
                // CSV output has one header with "File" in front, and every data row starts with
                // its sheet's path.
                QStringList expected{"File," + oneLines.first()};
                for (const QString& row : oneLines.mid(1))
                    expected.append(first + u',' + row);
                for (const QString& row : twoLines.mid(1))
                    expected.append(second + u',' + row);
                EXPECT_EQ(csvLines(run.out), expected);
            }
        }
    }
}

TEST_F(ManySheets, WhenEverySheetFailsTheOutputIsStillWhole) {
    const QString missing = dir.filePath("missing.cm2");
    const QString broken = writeFile(dir, "broken.json", "[");
    struct Case {
        const char* format;
        const char* out;
    };
    // Scripts read an empty array and a table with its header alone.
    const Case cases[] = {{"text", ""}, {"json", "[\n]\n"}, {"csv", "File\r\n"}};
    for (const Case& c : cases) {
        const CliTextRun run = runCliText({"show", missing, broken, "--format", c.format});
        EXPECT_EQ(run.exitCode, 1) << c.format;
        EXPECT_EQ(run.out, c.out) << c.format;
        // One line per failed sheet, naming that sheet.
        EXPECT_EQ(run.err.count(u'\n'), 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(missing) && run.err.contains(broken)) << run.err.toStdString();
    }
}

TEST_F(ManySheets, CsvOfSheetsOfDifferentKindsSharesTheColumnsOfOneHeader) {
    const QString assembled = dataPath("worked_example.cm1");
    const QString component = dataPath("component_example.json");
    const CliTextRun run = runCliText({"show", assembled, component, "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = csvLines(run.out);
    // The assembled sheet's columns, then those of the component sheet it lacks.
    EXPECT_EQ(lines.value(0), "File,Club No.,Club MOI (kg-cm^2),Club Length (inch),Weight Port (inch),"
                              "Grams (+/-),Balance Point     (inch),Club Weight (gram),Gram+/-,Swing Weight,"
                              "COP     (grip end),COP     (sole end)");
    // The assembled row fills its four columns. The seven columns it lacks are empty, so the line
    // ends in seven commas.
    EXPECT_EQ(lines.value(1), assembled + ",5,2790.00,38.00,0.00,,,,,,,");
    // Club No. 1: length 45, balance point 35.5, weight 286, MOI 2750, weight port 4.
    EXPECT_EQ(lines.value(3), component + ",1,2750,45,4,,35.5,286,,,,");
    // Index 3 is the first component row, after the header and the two assembled rows. Its Grams
    // (+/-) column and its four result columns are empty.
    EXPECT_EQ(lines.size(), 6); // the header, two assembled rows, three component rows
}

TEST_F(ManySheets, OptimizeFailsTheSheetsOfOtherKindsAlone) {
    const QString length = dataPath("length_edited.json");
    const QString assembled = dataPath("worked_example.cm1");
    // With --optimize, each sheet of another kind fails on its own line, while the length sheet is
    // still calculated and printed.
    const CliTextRun run = runCliText({"calculate", "--optimize", assembled, length, "--format", "json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "velorim-cli: " + assembled + ": --optimize works on MoiMatchingByLength sheets only\n");
    const QJsonArray sheets = QJsonDocument::fromJson(run.out.toUtf8()).array();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.at(0).toObject().value(u"file").toString(), length);
    EXPECT_EQ(sheets.at(0).toObject().value(u"summary").toString(),
              "0 of 2 clubs match with their Length +/-; 2 do not match: 5, 6.");
}

// A bad option or format is found before any sheet is read. Exit code 2 and empty stdout follow,
// even though both sheets are valid.
TEST_F(ManySheets, AWrongCommandLineReadsNoSheet) {
    const QString sheet = dataPath("worked_example.cm1");
    for (const QStringList& arguments : {QStringList{"show", sheet, sheet, "--format", "xml"},
                                         QStringList{"calculate", sheet, sheet, "--frob"}}) {
        const CliTextRun run = runCliText(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains("usage: velorim-cli show SHEET...")) << run.err.toStdString();
    }
}
