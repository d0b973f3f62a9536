// velorim-cli --help and --version.
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QProcess>
#include <gtest/gtest.h>

using velorim::test::cliPath;

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(cliPath(), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(CliOptions, VersionIsTwoPointFive) {
    for (const char* option : {"--version", "-v"}) {
        const CliRun run = runCli({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_EQ(run.out, "velorim-cli 2.5\n") << option;
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliOptions, HelpListsTheCommandsAndOptions) {
    for (const char* option : {"--help", "-h"}) {
        const CliRun run = runCli({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_TRUE(run.out.startsWith("Usage: ")) << run.out.toStdString();
        for (const char* text :
             {"velorim-cli show SHEET", "velorim-cli calculate SHEET", "velorim-cli convert IN OUT",
              "--format", "--optimize", "--version", "--help"})
            EXPECT_TRUE(run.out.contains(QString::fromLatin1(text))) << text;
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliOptions, AnUnknownLeadingOptionIsAUsageError) {
    const CliRun run = runCli({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("velorim-cli: Unknown option 'frobnicate'.")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("usage: velorim-cli show"));
    EXPECT_EQ(run.out, "");
}
