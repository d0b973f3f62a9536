#pragma once
// Runs velorim-cli, or another program, as a process of its own and keeps what it
// printed. A crash, or a run still going after the time allowed, gives exit code -1.

#include "support/test_paths.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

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

// What another program (pdftotext, pdftoppm, ...) printed on its standard output.
inline QString programOutput(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(runProgram(program, arguments).out);
}

} // namespace velorim::test
