// Runs the velorim-cli program as a user would and checks what it prints.
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velorim::test::cliPath;
using velorim::test::dataPath;

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(cliPath(), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject runJson(const QStringList& arguments) {
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

QStringList cells(const QJsonObject& sheet, int row, int first, int last) {
    const QJsonArray cells = sheet.value(u"rows").toArray().at(row - 1).toArray();
    QStringList texts;
    for (int col = first; col <= last; ++col)
        texts.append(cells.at(col - 1).toString());
    return texts;
}

QStringList strings(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& v : value.toArray())
        texts.append(v.toString());
    return texts;
}

} // namespace

TEST(Cli, CalculatesTheWorkedExamples) {
    const QJsonObject assembled =
        runJson({"calculate", dataPath("assembled_example.json"), "--format", "json"});
    EXPECT_EQ(cells(assembled, 1, 5, 5), QStringList{"3.8"});
    EXPECT_EQ(cells(assembled, 2, 5, 5), QStringList{"-3.85"});
    EXPECT_EQ(cells(assembled, 3, 5, 5), QStringList{"4.57"});
    EXPECT_EQ(cells(assembled, 4, 5, 5), QStringList{""});
    EXPECT_EQ(strings(assembled.value(u"messages")),
              QStringList{"The Clubs(4) weight port input is incorrect.\r\n"
                          "It must be equal to '0' and not larger than club length - 5 inches."});

    const QJsonObject length = runJson({"calculate", dataPath("length_example.json"), "--format=json"});
    EXPECT_EQ(cells(length, 1, 8, 12), (QStringList{"2799.4", "0.57", "0.02", "44.43", "0.07"}));
    EXPECT_EQ(cells(length, 2, 8, 12), (QStringList{"2789.81", "0.00", "0.36", "45", "-0.5"}));
    EXPECT_TRUE(length.value(u"messages").toArray().isEmpty());
    EXPECT_EQ(strings(length.value(u"columns")).at(8), QStringLiteral("Length+/- (inch)"));

    const QJsonObject edited =
        runJson({"calculate", "--optimize", dataPath("length_edited.json"), "--format", "json"});
    EXPECT_EQ(cells(edited, 1, 8, 11), (QStringList{"2807.99", "0.5", "-0.29", "44.5"}));
    EXPECT_EQ(cells(edited, 2, 8, 11), (QStringList{"2896.53", "-0.25", "-3.45", "45.25"}));

    const QJsonObject component =
        runJson({"calculate", dataPath("component_example.json"), "--format", "json"});
    EXPECT_EQ(cells(component, 1, 7, 10), (QStringList{"4.61", "D:1.94", "42.02", "2.98"}));
    EXPECT_EQ(cells(component, 2, 7, 10), (QStringList{"310.26", "D:1.94", "42.02", "2.98"}));
    EXPECT_EQ(component.value(u"rows").toArray().size(), 3);
}

TEST(Cli, ShowPrintsWithoutCalculatingAndRoundTrips) {
    const CliRun shown = runCli({"show", dataPath("length_example.json"), "--format", "json"});
    ASSERT_EQ(shown.exitCode, 0);
    const QJsonObject first = QJsonDocument::fromJson(shown.out).object();
    EXPECT_EQ(cells(first, 1, 8, 8), QStringList{""});

    QTemporaryDir dir;
    QFile copy(dir.filePath("again.json"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(shown.out);
    copy.close();
    const CliRun again = runCli({"show", copy.fileName(), "--format", "json"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, shown.out);
}

TEST(Cli, TextAndCsvOutput) {
    const CliRun text = runCli({"calculate", dataPath("assembled_example.json")});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("Assembled Club MOI"));
    EXPECT_TRUE(text.out.contains("-3.85"));
    EXPECT_TRUE(text.out.contains("Messages:\n  The Clubs(4) weight port input is incorrect.\n  It must be"));

    const CliRun csv = runCli({"calculate", dataPath("component_example.json"), "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 0);
    const QList<QByteArray> lines = csv.out.split('\n');
    EXPECT_EQ(lines.value(0), "Club No.,Club Length (inch),Balance Point     (inch),Club Weight (gram),"
                              "Club MOI (kg-cm^2),Weight Port (inch),Gram+/-,Swing Weight,COP     (grip end),"
                              "COP     (sole end)\r");
    EXPECT_EQ(lines.value(1), "1,45,35.5,286,2750,4,4.61,D:1.94,42.02,2.98\r");
}

TEST(Cli, ExitCodes) {
    QTemporaryDir dir;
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
        {{"calculate", dataPath("assembled_example.json"), dataPath("length_example.json")}, 2},
        {{"calculate", dir.filePath("missing.json")}, 1},
        {{"calculate", write("broken.json", "{\"kind\": ")}, 1},
        {{"calculate", write("kind.json", "{\"kind\": \"Drivers\"}")}, 1},
        {{"calculate", write("rows.json", "{\"kind\": \"AssembledClubMoi\", \"header\": {\"setRows\": 13}}")},
         1},
        {{"calculate", write("cells.json", "{\"kind\": \"AssembledClubMoi\", \"rows\": [[1,2,3,4,5,6]]}")},
         1},
        {{"calculate", write("empty.json", "{\"kind\": \"AssembledClubMoi\"}")},
         0}, // runs, reports a message
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        if (c.exitCode == 1) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains("usage: velorim-cli")) << run.err.toStdString();
        }
    }
}

TEST(Cli, ConvertRoundTripsWorksheetFilesByteForByte) {
    QTemporaryDir dir;
    // (length_sheet.cm2 holds numbers with three decimals, which cells show with two.)
    for (const char* name : {"worked_example.cm1", "component_sheet.cm3"}) {
        const QString original = dataPath(QString::fromLatin1(name));
        const QString json = dir.filePath(QStringLiteral("sheet.json"));
        const QString again = dir.filePath(QStringLiteral("again.") + original.right(3));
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
    EXPECT_EQ(cells(shown, 1, 1, 5), (QStringList{"5", "2790.00", "38.00", "0.00", ""}));
    EXPECT_EQ(cells(shown, 2, 1, 5), (QStringList{"6", "2800.00", "37.50", "1.50", ""}));
}

TEST(Cli, WorksheetFilesCalculateAndFailCleanly) {
    const QJsonObject calculated = runJson({"calculate", dataPath("worked_example.cm1"), "--format", "json"});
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
    const QString notNumbers =
        write(QStringLiteral("words.json"), R"({"kind": "AssembledClubMoi", "rows": [["1", "heavy"]]})");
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
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        if (!c.notWritten.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.notWritten));
        }
    }
    EXPECT_EQ(runCli({"convert", dataPath("worked_example.cm1")}).exitCode, 2);
}
