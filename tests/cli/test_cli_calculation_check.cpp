// velorim-cli makes the check the window makes before it calculates, with the same
// messages, and writes nothing for a sheet it refuses.
#include "support/cli_run.h"
#include "support/refused_sheets.h"
#include "support/test_files.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velorim::test;

// Each listed sheet is run through calculate in JSON. A listed sheet with an empty message is one
// the check accepts, so it must exit 0 and print.
TEST(CliCalculationCheck, RefusesWhatTheWindowRefusesWithTheSameMessage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const RefusedSheet& c : refusedSheets()) {
        // Numbered names keep the sheets in separate files.
        const QString path = dir.filePath(QStringLiteral("sheet%1.json").arg(n++));
        ASSERT_TRUE(writeBytes(path, c.json));
        QStringList arguments = {QStringLiteral("calculate"), path, QStringLiteral("--format"),
                                 QStringLiteral("json")};
        if (c.optimize)
            arguments.append(QStringLiteral("--optimize"));
        const CliTextRun run = runCliText(arguments);
        if (c.message.isEmpty()) {
            EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err.toStdString();
            EXPECT_FALSE(run.out.isEmpty()) << c.what;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // A refused sheet prints nothing on stdout; the check runs before any output.
        EXPECT_TRUE(run.out.isEmpty()) << c.what << ": nothing is printed as if calculated";
        EXPECT_TRUE(run.err.contains(QStringLiteral("velorim-cli: ") + c.message)) << run.err.toStdString();
    }
}

TEST(CliCalculationCheck, PrintWithCalculateRefusesAndWritesNothing) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("shaft60.json"));
    // The third value passed to lengthSheetJson is the shaft length: 60 lies outside the 30 to 50
    // inches the message asks for, while 44, used below, lies inside.
    ASSERT_TRUE(writeBytes(sheet, lengthSheetJson("2800", "700", "60", "2", "3")));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const CliTextRun run = runCliText({QStringLiteral("print"), sheet, pdf, QStringLiteral("--calculate")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("velorim-cli: Shaft length must be between 30 to 50 inches.\n")))
        << run.err.toStdString();
    // No PDF is created for a refused sheet.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(CliErrorOutput, HoldsOnlyTheToolsOwnMessagesWithoutARuntimeFolder) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("sheet.json"));
    ASSERT_TRUE(writeBytes(sheet, lengthSheetJson("2800", "700", "44", "2", "3")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without XDG_RUNTIME_DIR, Qt may print its own warning on stderr. The test requires stderr to
    // stay empty, and TMPDIR keeps any temporary files inside the test's folder.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    for (const char* command : {"plot", "print"}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        // plot reads plot_set.json and writes a PNG, while print writes the length sheet to a PDF.
        const bool plot = QLatin1String(command) == "plot";
        const QString out = dir.filePath(QStringLiteral("out.") + (plot ? "png" : "pdf"));
        process.start(cliPath(),
                      {QString::fromLatin1(command), plot ? dataPath(QStringLiteral("plot_set.json")) : sheet, out});
        ASSERT_TRUE(process.waitForFinished(kProcessTimeoutMs));
        EXPECT_EQ(process.exitCode(), 0) << command;
        EXPECT_EQ(process.readAllStandardError(), QByteArray()) << command;
    }
}
