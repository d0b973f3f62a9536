// velorim-cli --help and --version.
#include "support/cli_run.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QProcess>
#include <gtest/gtest.h>

using velorim::test::CliTextRun;
using velorim::test::runCliText;

TEST(CliOptions, VersionIsTwoPointFive) {
    for (const char* option : {"--version", "-v"}) {
        const CliTextRun run = runCliText({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_EQ(run.out, "velorim-cli 2.5\n") << option;
        EXPECT_EQ(run.err, "");
    }
}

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

TEST(CliOptions, AnUnknownLeadingOptionIsAUsageError) {
    const CliTextRun run = runCliText({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("velorim-cli: Unknown option 'frobnicate'.")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("usage: velorim-cli show"));
    EXPECT_EQ(run.out, "");
}
