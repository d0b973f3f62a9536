#pragma once
// Runs velorim-cli, or another program, as a process of its own and keeps what it
// printed. A crash, or a run still going after the time allowed, gives exit code -1.

#include "support/test_paths.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

namespace velorim::test {

inline constexpr int kProcessTimeoutMs = 60000;

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// What the tool printed, as text.
struct CliTextRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(kProcessTimeoutMs);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline CliRun runCli(const QStringList& arguments) {
    return runProgram(cliPath(), arguments);
}

inline CliTextRun runCliText(const QStringList& arguments) {
    const CliRun run = runCli(arguments);
    return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

// Runs velorim-cli under a file size limit, as a shell after "ulimit -f" starts
// it (SIGXFSZ as the system sets it), so that its writes fail the way they do
// on a full disk; stdout may go to a file.
inline CliRun runCliWithFileLimit(const QStringList& arguments, rlim_t bytes,
                                  const QString& stdoutFile = {}) {
    QProcess process;
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(cliPath(), arguments);
    process.waitForFinished(kProcessTimeoutMs);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// What another program (pdftotext, pdftoppm, ...) printed on its standard output.
inline QString programOutput(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(runProgram(program, arguments).out);
}

} // namespace velorim::test
