// Runs the velorim-cli program as a user would and checks what it prints.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using velorim::test::cliPath;
using velorim::test::CliRun;
using velorim::test::CliTextRun;
using velorim::test::dataPath;
using velorim::test::runCli;
using velorim::test::runCliText;
using velorim::test::runCliWithFileLimit;

namespace {

// Runs the tool and parses its stdout as one JSON object. EXPECT_EQ rather than ASSERT lets the
// caller go on after a non-zero exit, with stderr shown. Output that does not parse yields an
// empty object, so later lookups read empty values.
QJsonObject runJson(const QStringList& arguments) {
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

// Row and columns count from 1, as the sheet numbers them. The result holds the texts of columns
// first to last inclusive, so cells(sheet, 1, 5, 5) is the fifth cell of the first row. An index
// past the end gives an undefined value, which reads as "", the same as a blank cell.
QStringList cells(const QJsonObject& sheet, int row, int first, int last) {
    const QJsonArray cells = sheet.value(u"rows").toArray().at(row - 1).toArray();
    QStringList texts;
    for (int col = first; col <= last; ++col)
        texts.append(cells.at(col - 1).toString());
    return texts;
}

// Writes a file of the content into the folder; its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The QFile closes as it goes out of scope on return, so the bytes are on disk before the
    // caller hands the path to the tool.
    return file.fileName();
}

// Turns a JSON array of strings into a list. A value that is not an array gives an empty list, and
// an element that is not a string gives "".
QStringList strings(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& v : value.toArray())
        texts.append(v.toString());
    return texts;
}

} // namespace

// Each worked sheet goes through calculate with JSON output, and single computed cells are
// compared as the texts the sheet shows.
TEST(Cli, CalculatesTheWorkedExamples) {
    const QJsonObject assembled =
        runJson({"calculate", dataPath("assembled_example.json"), "--format", "json"});
    EXPECT_EQ(cells(assembled, 1, 5, 5), QStringList{"3.8"});
    EXPECT_EQ(cells(assembled, 2, 5, 5), QStringList{"-3.85"});
    EXPECT_EQ(cells(assembled, 3, 5, 5), QStringList{"4.57"});
    // The fourth row's fifth cell stays blank, and the only message names Clubs(4).
    EXPECT_EQ(cells(assembled, 4, 5, 5), QStringList{""});
    // Inside JSON the message keeps its CR LF line break as one string. The text format, checked
    // further down, splits it into indented lines.
    EXPECT_EQ(strings(assembled.value(u"messages")),
              QStringList{"The Clubs(4) weight port input is incorrect.\r\n"
                          "It must be equal to '0' and not larger than club length - 5 inches."});

    // The --format=VALUE spelling is accepted as well as the two-argument form.
    const QJsonObject length = runJson({"calculate", dataPath("length_example.json"), "--format=json"});
    EXPECT_EQ(cells(length, 1, 8, 12), (QStringList{"2799.4", "0.57", "0.02", "44.43", "0.07"}));
    EXPECT_EQ(cells(length, 2, 8, 12), (QStringList{"2789.81", "0.00", "0.36", "45", "-0.5"}));
    EXPECT_TRUE(length.value(u"messages").toArray().isEmpty());
    // The columns list counts from 0, so at(8) is the ninth column: cells(length, ..., 9, 9),
    // which holds 0.02 and 0.36 above.
    EXPECT_EQ(strings(length.value(u"columns")).at(8), QStringLiteral("Length+/- (inch)"));

    // --optimize may come before the file path.
    const QJsonObject edited =
        runJson({"calculate", "--optimize", dataPath("length_edited.json"), "--format", "json"});
    EXPECT_EQ(cells(edited, 1, 8, 11), (QStringList{"2807.99", "0.5", "-0.29", "44.5"}));
    EXPECT_EQ(cells(edited, 2, 8, 11), (QStringList{"2896.53", "-0.25", "-3.45", "45.25"}));

    const QJsonObject component =
        runJson({"calculate", dataPath("component_example.json"), "--format", "json"});
    EXPECT_EQ(cells(component, 1, 7, 10), (QStringList{"4.61", "D:1.94", "42.02", "2.98"}));
    EXPECT_EQ(cells(component, 2, 7, 10), (QStringList{"310.26", "D:1.94", "42.02", "2.98"}));
    // The component sheet has three rows, although only the first two are checked.
    EXPECT_EQ(component.value(u"rows").toArray().size(), 3);
}

// show prints the sheet as loaded, with result columns left empty. Its JSON output is itself a
// valid input sheet, so a second show of that output must give the same bytes.
TEST(Cli, ShowPrintsWithoutCalculatingAndRoundTrips) {
    const CliRun shown = runCli({"show", dataPath("length_example.json"), "--format", "json"});
    ASSERT_EQ(shown.exitCode, 0);
    const QJsonObject first = QJsonDocument::fromJson(shown.out).object();
    // calculate fills this same cell with "2799.4".
    EXPECT_EQ(cells(first, 1, 8, 8), QStringList{""});

    QTemporaryDir dir;
    QFile copy(dir.filePath("again.json"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(shown.out);
    copy.close();
    const CliRun again = runCli({"show", copy.fileName(), "--format", "json"});
    EXPECT_EQ(again.exitCode, 0);
    // The comparison is byte for byte, so any change in order, spacing or number text between two
    // runs fails here.
    EXPECT_EQ(again.out, shown.out);
}

TEST(Cli, TextAndCsvOutput) {
    const CliRun text = runCli({"calculate", dataPath("assembled_example.json")});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("Assembled Club MOI"));
    EXPECT_TRUE(text.out.contains("-3.85"));
    // In text output the sheet is followed by a blank line, the summary, a blank line,
    // "Messages:", and each message line indented by two spaces.
    EXPECT_TRUE(text.out.contains("\n\n3 of 4 clubs matched; 1 could not be matched: 8.\n\nMessages:\n"
                                  "  The Clubs(4) weight port input is incorrect.\n  It must be"));

    const CliRun csv = runCli({"calculate", dataPath("component_example.json"), "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 0);
    // Splitting on '\n' leaves the '\r' of each CR LF line ending, so every expected line ends in
    // "\r". Header texts keep their runs of spaces as the column titles have them.
    const QList<QByteArray> lines = csv.out.split('\n');
    EXPECT_EQ(lines.value(0), "Club No.,Club Length (inch),Balance Point     (inch),Club Weight (gram),"
                              "Club MOI (kg-cm^2),Weight Port (inch),Gram+/-,Swing Weight,COP     (grip end),"
                              "COP     (sole end)\r");
    // The four computed values here (4.61, D:1.94, 42.02, 2.98) are the same ones the JSON run
    // checks for row 1.
    EXPECT_EQ(lines.value(1), "1,45,35.5,286,2750,4,4.61,D:1.94,42.02,2.98\r");
}

TEST(Cli, CalculateSaysWhatTheRunDidAsTheWindowDoes) {
    // The second club is below the favourite already: no shortening matches it.
    const CliRun text = runCli({"calculate", dataPath("length_example.json")});
    EXPECT_EQ(text.exitCode, 0);
    // The summary is the last thing printed, after one blank line.
    EXPECT_TRUE(text.out.endsWith("\n\n1 of 2 clubs matched; 1 could not be matched: 6.\n"))
        << text.out.toStdString();

    // In JSON the summary is the "summary" string.
    EXPECT_EQ(runJson({"calculate", dataPath("component_out_of_range.json"), "--format", "json"})
                  .value(u"summary")
                  .toString(),
              "3 of 3 clubs matched; 2 swing weights are out of range: 2, 3.");
    EXPECT_EQ(runJson({"calculate", "--optimize", dataPath("length_edited.json"), "--format", "json"})
                  .value(u"summary")
                  .toString(),
              "0 of 2 clubs match with their Length +/-; 2 do not match: 5, 6.");
    // Nothing was calculated by show, and CSV holds the sheet alone.
    EXPECT_FALSE(runJson({"show", dataPath("length_example.json"), "--format", "json"}).contains(u"summary"));
    EXPECT_FALSE(
        runCli({"calculate", dataPath("length_example.json"), "--format", "csv"}).out.contains("matched"));
}

// Exit code 2 means the command line itself is wrong, and stderr then holds the usage text. Exit
// code 1 means a named sheet could not be read, parsed or accepted. --optimize on an assembled
// sheet counts as a command-line error here.
TEST(Cli, ExitCodes) {
    QTemporaryDir dir;
    // Same as writeFile, but for a char* name.
    auto write = [&](const char* name, const QByteArray& content) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{}, 2},
        {{"frobnicate", dataPath("assembled_example.json")}, 2},
        {{"calculate"}, 2},
        {{"calculate", dataPath("assembled_example.json"), "--format", "xml"}, 2},
        {{"calculate", dataPath("assembled_example.json"), "--format"}, 2},
        {{"show", dataPath("assembled_example.json"), "--optimize"}, 2},
        {{"calculate", dataPath("assembled_example.json"), "--optimize"}, 2},
        {{"calculate", dir.filePath("missing.json")}, 1},
        // Of many sheets, the one that fails is said and the others still print.
        {{"calculate", dataPath("assembled_example.json"), dir.filePath("missing.json")}, 1},
        {{"calculate", write("broken.json", "{\"kind\": ")}, 1},
        {{"calculate", write("kind.json", "{\"kind\": \"Drivers\"}")}, 1},
        {{"calculate", write("rows.json", "{\"kind\": \"AssembledClubMoi\", \"header\": {\"setRows\": 13}}")},
         1},
        {{"calculate", write("cells.json", "{\"kind\": \"AssembledClubMoi\", \"rows\": [[1,2,3,4,5,6]]}")},
         1},
        // Refused before anything is calculated, as the window refuses it.
        {{"calculate", write("empty.json", "{\"kind\": \"AssembledClubMoi\"}")}, 1},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        if (c.exitCode == 1) {
            // Every exit-1 case writes exactly one line to stderr. That includes the case with two
            // sheets, where only the missing one is reported.
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains("usage: velorim-cli")) << run.err.toStdString();
        }
    }
}

// A worksheet file converted to JSON and back must come back byte for byte, so the JSON must hold
// everything the binary format stores.
TEST(Cli, ConvertRoundTripsWorksheetFilesByteForByte) {
    QTemporaryDir dir;
    // (length_sheet.cm2 holds numbers with three decimals, which cells show with two.)
    for (const char* name : {"worked_example.cm1", "component_sheet.cm3"}) {
        const QString original = dataPath(QString::fromLatin1(name));
        const QString json = dir.filePath(QStringLiteral("sheet.json"));
        // right(3) keeps the extension, so "component_sheet.cm3" goes back to "again.cm3", in its
        // own format.
        const QString again = dir.filePath(QStringLiteral("again.") + original.right(3));
        // Both iterations reuse sheet.json; each convert overwrites it.
        EXPECT_EQ(runCli({"convert", original, json}).exitCode, 0) << name;
        EXPECT_EQ(runCli({"convert", json, again}).exitCode, 0) << name;
        QFile a(original), b(again);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(a.readAll(), b.readAll()) << name;
    }
    // A sheet shows numbers with two decimals, and a save stores what it shows:
    // 2.625 (an exact tie) comes back as 2.62.
    const QJsonObject length = runJson({"show", dataPath("length_sheet.cm2"), "--format", "json"});
    EXPECT_EQ(cells(length, 2, 4, 5), (QStringList{"1.38", "2.62"}));
    // The worked example as the sheet shows it after loading: 0.00 in row 1's weight port.
    const QJsonObject shown = runJson({"show", dataPath("worked_example.cm1"), "--format", "json"});
    // A loaded worksheet shows its numbers with two decimals ("2790.00", "0.00"). The fifth column
    // is blank because show does not calculate.
    EXPECT_EQ(cells(shown, 1, 1, 5), (QStringList{"5", "2790.00", "38.00", "0.00", ""}));
    EXPECT_EQ(cells(shown, 2, 1, 5), (QStringList{"6", "2800.00", "37.50", "1.50", ""}));
}

TEST(Cli, WorksheetFilesCalculateAndFailCleanly) {
    const QJsonObject calculated = runJson({"calculate", dataPath("worked_example.cm1"), "--format", "json"});
    // The same cell that show leaves blank is filled by calculate.
    EXPECT_FALSE(cells(calculated, 1, 5, 5).first().isEmpty());

    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    struct Case {
        QStringList arguments;
        const char* stderrText;
        QString notWritten; // a file that must not exist afterwards
    };
    // "heavy" sits in a numeric column. A worksheet file cannot store it, while a JSON output
    // would keep it as text.
    const QString notNumbers =
        write(QStringLiteral("words.json"), R"({"kind": "AssembledClubMoi", "rows": [["1", "heavy"]]})");
    // The first case is a two-byte .cm2, too short to be one, which gives "File Type not
    // Supported". The cm1 to cm2 case is refused because a sheet's kind fixes its extension.
    // Neither refused output may be created.
    const Case cases[] = {
        {{"show", write(QStringLiteral("short.cm2"), "\x01\x02")}, "File Type not Supported", {}},
        {{"calculate", dir.filePath(QStringLiteral("missing.CM3"))}, "File not found!", {}},
        {{"convert", notNumbers, dir.filePath(QStringLiteral("out.cm1"))},
         "is not a number",
         dir.filePath("out.cm1")},
        {{"convert", dataPath("worked_example.cm1"), dir.filePath(QStringLiteral("out.cm2"))},
         ".cm1, not .cm2",
         dir.filePath("out.cm2")},
        {{"convert", dataPath("worked_example.cm1"), dir.filePath(QStringLiteral("no/such/folder.json"))},
         "cannot write",
         {}},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.stderrText)) << run.err.toStdString();
        // A failing command reports itself in exactly one line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        if (!c.notWritten.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.notWritten));
        }
    }
    // convert with no output path is a usage error.
    EXPECT_EQ(runCli({"convert", dataPath("worked_example.cm1")}).exitCode, 2);
}

// Converting to a worksheet file is refused when a number would not come back as written. The
// message names the cell or box, the text it holds, what the file would return, and the range the
// file keeps exactly. Ranges differ by column: Club MOI starts at 0.00, Club Length at -131072.00,
// and Tip Trim runs to 100000.00.
TEST(Cli, ConvertRefusesANumberTheFileWouldGiveBackChanged) {
    QTemporaryDir dir;
    struct Case {
        QByteArray sheet;
        const char* out;
        const char* reason; // after "velorim-cli: OUT: "
    };
    const Case cases[] = {
        {R"({"kind": "AssembledClubMoi", "rows": [["1", "2800"], ["2", "99999999"]]})", "a.cm1",
         "row 2, Club MOI (kg-cm^2) holds 99999999.00, which the file would give back as 100000000.00; it "
         "keeps every number from 0.00 to 131072.00 exactly; nothing was written"},
        {R"({"kind": "AssembledClubMoi", "rows": [["1", "2800", "-131072.01"]]})", "b.cm1",
         "row 1, Club Length (inch) holds -131072.01, which the file would give back as -131072.02; it keeps "
         "every number from -131072.00 to 131072.00 exactly; nothing was written"},
        {R"({"kind": "MoiMatchingByLength", "rows": [["1", "2800", "", "1", "2", "200", "123456.78"]]})",
         "c.cm2",
         "row 1, Tip Trim (inch) holds 123456.78, which the file would give back as 123456.8; it keeps every "
         "number from 0.00 to 100000.00 exactly; nothing was written"},
        {R"({"kind": "ComponentMoiMatching", "header": {"favoriteClubMoi": "99999999"}})", "d.cm3",
         "the Favorite Club MOI box holds 99999999, which the file would give back as 100000000; it keeps "
         "about seven significant digits, every whole number up to 10000000 exactly; nothing was written"},
        {R"({"kind": "MoiMatchingByLength", "headless": {"tipLength": "2.123456789"}})", "e.cm2",
         "the Tip Length box holds 2.123456789, which the file would give back as 2.123457; it keeps about "
         "seven significant digits, every number of 9 decimals up to 0.01 exactly; nothing was written"},
    };
    // in.json is rewritten for every case, and each case has its own output name.
    for (const Case& c : cases) {
        const QString in = writeFile(dir, QStringLiteral("in.json"), c.sheet);
        const QString out = dir.filePath(QString::fromLatin1(c.out));
        const CliRun run = runCli({"convert", in, out});
        EXPECT_EQ(run.exitCode, 1) << c.out;
        // The whole of stderr is one line: the prefix, the output path, the reason, and a newline.
        EXPECT_EQ(run.err.toStdString(), "velorim-cli: " + out.toStdString() + ": " + c.reason + "\n");
        EXPECT_FALSE(QFile::exists(out)) << c.out;
        // A JSON sheet keeps every text as it is.
        EXPECT_EQ(runCli({"convert", in, dir.filePath(QStringLiteral("as.json"))}).exitCode, 0) << c.out;
    }
}

// The first case has three texts the file cannot keep: the Club Set, the description and row 2's
// Club No. Only the first is quoted, and "(and 2 more)" counts the rest. The second case's Club
// Set comes back unchanged, so only row 2's Club No. is named, with no count.
TEST(Cli, ConvertRefusesATextTheFileWouldGiveBackChangedUnlessToldToWriteIt) {
    QTemporaryDir dir;
    const QString ask =
        QStringLiteral(": worksheet files keep only Western European characters; nothing was "
                       "written (--lossy-text writes \"?\" for each character the file cannot "
                       "keep)\n");
    struct Case {
        QString sheet;
        const char* out;
        QString reason; // after "velorim-cli: OUT: ", before `ask`
        QString clubSet;
        QString description;
        QString clubNo; // row 2
    };
    const Case cases[] = {
        {QStringLiteral(R"({"kind": "AssembledClubMoi", "header": {"clubSet": "\u30A2\u30A4\u30A2\u30F3",
                          "description": "\uD55C\uAE00 set"}, "rows": [["5", "2800"], ["6\u756A", "2790"]]})"),
         "a.cm1",
         QStringLiteral("the Club Set box holds \"\u30A2\u30A4\u30A2\u30F3\", which the file would give back "
                        "as \"????\" (and 2 more)"),
         QStringLiteral("????"), QStringLiteral("?? set"), QStringLiteral("6?")},
        {QStringLiteral(R"({"kind": "ComponentMoiMatching", "header": {"clubSet": "Forg\u00E9 \u20AC"},
                          "rows": [["5"], ["\u4E03"]]})"),
         "b.cm3", QStringLiteral("row 2, Club No. holds \"\u4E03\", which the file would give back as \"?\""),
         QStringLiteral("Forg\u00E9 \u20AC"), QString(), QStringLiteral("?")},
    };
    for (const Case& c : cases) {
        const QString in = writeFile(dir, QStringLiteral("in.json"), c.sheet.toUtf8());
        const QString out = dir.filePath(QString::fromLatin1(c.out));
        // runCliText gives stderr as a QString, so messages that hold non-ASCII text compare
        // exactly.
        const CliTextRun refused = runCliText({"convert", in, out});
        EXPECT_EQ(refused.exitCode, 1) << c.out;
        EXPECT_EQ(refused.err, QStringLiteral("velorim-cli: ") + out + QStringLiteral(": ") + c.reason + ask);
        EXPECT_FALSE(QFile::exists(out)) << c.out;

        // With --lossy-text the same conversion succeeds and says nothing on stderr.
        const CliTextRun written = runCliText({"convert", "--lossy-text", in, out});
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        EXPECT_TRUE(written.err.isEmpty());
        // Each character the file cannot keep reads back as one "?". For example, row 2's "6" plus
        // one such character becomes "6?".
        const QJsonObject back = runJson({"show", out, "--format", "json"});
        const QJsonObject header = back.value(u"header").toObject();
        EXPECT_EQ(header.value(u"clubSet").toString(), c.clubSet) << c.out;
        EXPECT_EQ(header.value(u"description").toString(), c.description) << c.out;
        EXPECT_EQ(cells(back, 2, 1, 1), QStringList{c.clubNo}) << c.out;
    }
}

// Values exactly at the limits named in the refusals above must be written and read back as shown.
// This includes 131072.00 in a Club Length column, 100000.00 in Tip Trim, and 10000000 in the
// Favorite Club MOI box.
TEST(Cli, ExactValuesAtTheLimitsConvertAndReadBackAsShown) {
    QTemporaryDir dir;
    const QString in = writeFile(dir, QStringLiteral("edges.json"), R"({"kind": "MoiMatchingByLength",
                       "header": {"favoriteClubMoi": "10000000"},
                       "headless": {"headlessClubMoi": "9999.999", "shaftLength": "45.12346",
                                    "tipLength": "1.5", "tipWeight": "2"},
                       "rows": [["1", "131072.00", "", "0.50", "2.00", "200.00", "100000.00"],
                                ["2", "0.01", "", "5.00", "8.00", "131071.99", "99999.99"]]})");
    const QString saved = dir.filePath(QStringLiteral("edges.cm2"));
    const CliRun run = runCli({"convert", in, saved});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject back = runJson({"show", saved, "--format", "json"});
    EXPECT_EQ(cells(back, 1, 2, 2), QStringList{"131072.00"});
    EXPECT_EQ(cells(back, 1, 4, 6), (QStringList{"0.50", "2.00", "200.00"}));
    EXPECT_EQ(cells(back, 1, 7, 7), QStringList{"100000"}) << "Tip Trim comes back as the text of its float";
    EXPECT_EQ(cells(back, 2, 2, 2), QStringList{"0.01"});
    EXPECT_EQ(cells(back, 2, 4, 7), (QStringList{"5.00", "8.00", "131071.99", "99999.99"}));
    const QJsonObject header = back.value(u"header").toObject();
    EXPECT_EQ(header.value(u"favoriteClubMoi").toString(), "10000000");
    const QJsonObject headless = back.value(u"headless").toObject();
    // Header boxes keep up to seven significant digits, so 9999.999 and 45.12346 come back
    // unrounded.
    EXPECT_EQ(headless.value(u"headlessClubMoi").toString(), "9999.999");
    EXPECT_EQ(headless.value(u"shaftLength").toString(), "45.12346");
}

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file never equals the
// non-empty old content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Cli, AShortWriteFailsAndLeavesTheOldFileAlone) {
    QTemporaryDir dir;
    for (const char* name : {"out.json", "out.cm2"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        const QByteArray old("the file as it was");
        {
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // The size limit is too low for the converted sheet, so the write is cut short. The tool
        // must report this with exit code 1 and not die of the signal.
        const CliRun run = runCliWithFileLimit({"convert", dataPath("length_example.json"), out}, 40);
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_EQ(run.err.toStdString(),
                  "velorim-cli: cannot write " + out.toStdString() +
                      ": the file is larger than the system allows here (the disk may be "
                      "full)\n")
            << name;
        // The old content must survive the failed write.
        EXPECT_EQ(fileBytes(out), old) << name;
    }
    // entryList sorts by name. Only the two outputs remain, so the failed writes left no other
    // file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"out.cm2", "out.json"}));

    // Printed output cut short is a failure too.
    const QString printed = dir.filePath(QStringLiteral("printed.txt"));
    // Here the limit falls on what the command prints, and a cut-off print must also fail with
    // exit code 1.
    const CliRun run =
        runCliWithFileLimit({"show", dataPath("length_example.json"), "--format", "json"}, 100, printed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "velorim-cli: the output could not be written in full\n");
}

TEST(Cli, HostileInputsAreAnsweredAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.json"));
    // Opening a FIFO for reading blocks until a writer appears. The tool has to see it is not a
    // regular file before it opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero never ends, so reading it whole would not finish. Both the .json and the .cm1
    // links point there, to cover both readers.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.json"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.cm1"))));
    // The system's own error for this file follows the fixed text, so this case is compared only
    // by its prefix.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/proc/self/pagemap"), dir.filePath(QStringLiteral("pagemap.cm1"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.json")));
    {
        QFile sparse(dir.filePath(QStringLiteral("huge.json")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // resize makes a 1 GiB file that is larger than the 8 MB limit in the expected message.
        ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    }
    struct Case {
        const char* name;
        const char* error; // after "velorim-cli: "
    };
    // %1 becomes the path. JSON sheets report "cannot read PATH: ...", and worksheet files report
    // "PATH: File Type not Supported: ...".
    const Case cases[] = {
        {"pipe.json", "cannot read %1: it is a pipe (FIFO), not a regular file"},
        {"zero.json", "cannot read %1: it is a device, not a regular file"},
        {"folder.json", "cannot read %1: it is a folder, not a file"},
        {"huge.json", "cannot read %1: it is larger than 8 MB, more than any sheet holds"},
        {"zero.cm1", "%1: File Type not Supported: it is a device, not a regular file"},
        {"pagemap.cm1", "%1: File Type not Supported: "}, // then the system's reason
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // runCli gives up after 60 s: a hang shows as exit code -1.
        const CliRun run = runCli({"show", path});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        const QString expected = QStringLiteral("velorim-cli: ") + QString::fromLatin1(c.error).arg(path);
        // An expected text ending in a space is a prefix; any other must match stderr exactly,
        // newline included.
        if (expected.endsWith(u' '))
            EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(expected)) << run.err.toStdString();
        else
            EXPECT_EQ(QString::fromUtf8(run.err), expected + u'\n') << c.name;
    }
}

TEST(Cli, ANameThatIsNotUtf8NamesItsFile) {
    QTemporaryDir dir;
    // The name is built as raw bytes, and its last character is a byte that is not UTF-8 on its
    // own. A QString path would re-encode it.
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9.cm1";
    {
        QFile source(dataPath("worked_example.cm1"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        // POSIX open takes the bytes as they are, and O_EXCL fails if the name already exists.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
        ::close(fd);
    }
    // QProcess passes arguments as UTF-8, so the shell hands over the raw bytes.
    QProcess process;
    // In the script, $0 is the tool and $1 the folder. printf turns the octal escape into the raw
    // byte in both paths, and exec makes the shell's exit code the tool's own. The output is the
    // input name plus ".json".
    process.start(QStringLiteral("/bin/sh"), {"-c",
                                              "exec \"$0\" convert \"$(printf '%s/caf\\351.cm1' \"$1\")\" "
                                              "\"$(printf '%s/caf\\351.cm1' \"$1\").json\"",
                                              cliPath(), dir.path()});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray json = name + ".json";
    struct stat st {};
    // stat by the raw byte name shows the output was created under exactly the name the tool was
    // given, plus ".json".
    EXPECT_EQ(::stat(json.constData(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    ::unlink(name.constData());
    ::unlink(json.constData());
}
