// velorim-cli under a file size limit ("ulimit -f"), started as a shell starts
// it: every command that writes a file ends with exit code 1 and the writer's
// own message, instead of dying of SIGXFSZ; the old file stays as it was and
// nothing is left beside it.
#include "support/cli_run.h"
#include "support/test_files.h"
#include "support/test_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velorim::test::CliRun;
using velorim::test::dataPath;
using velorim::test::readBytes;
using velorim::test::runCliWithFileLimit;
using velorim::test::writeBytes;

TEST(CliFileSizeLimit, EveryWriterSaysSoAndKeepsTheOldFile) {
    struct Case {
        QStringList arguments; // the output file is appended where OUT stands
        const char* output;
    };
    const QString sheet = dataPath(QStringLiteral("length_example.json"));
    const QString plotted = dataPath(QStringLiteral("plot_set.json"));
    const Case cases[] = {
        {{"convert", sheet, "OUT"}, "out.json"}, {{"convert", sheet, "OUT"}, "out.cm2"},
        {{"print", sheet, "OUT"}, "out.pdf"},    {{"plot", plotted, "OUT"}, "chart.png"},
        {{"plot", plotted, "OUT"}, "chart.pdf"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString out = dir.filePath(QString::fromLatin1(c.output));
        ASSERT_TRUE(writeBytes(out, "old"));
        QStringList arguments = c.arguments;
        arguments.replace(arguments.indexOf(QStringLiteral("OUT")), out);

        const CliRun run = runCliWithFileLimit(arguments, 40);
        EXPECT_EQ(run.exitCode, 1) << c.output;
        // The one line that says what went wrong (Qt may warn before it).
        EXPECT_TRUE(run.err.contains("velorim-cli: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(out.toUtf8() + ": the file is larger than the system allows here") ||
                    run.err.contains(out.toUtf8() +
                                     " could not be written: the file is larger than the system allows here"))
            << run.err.toStdString();
        EXPECT_EQ(readBytes(out), QByteArray("old")) << c.output;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QString::fromLatin1(c.output)});
    }
}
