#pragma once
// A later start of the program, as a user's second "velorim FILE" is, run while
// this process's window goes on answering: the event loop turns until it ends.

#include "support/test_paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>

namespace velorim::test {

// Turns the event loop until done() or the time is up; true when done.
inline bool spinUntil(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

#ifdef VELORIM_APP_PATH
// Runs program (the program itself unless told; $VELORIM_APP names it for a
// shell) with the window's socket at socketPath and home as its home; its exit
// code, or -1 when it did not end by itself.
inline int startAgain(const QStringList& arguments, const QString& workingFolder, const QString& socketPath,
                      const QString& home, const QString& program = appPath()) {
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELORIM_INSTANCE"), socketPath);
    environment.insert(QStringLiteral("VELORIM_APP"), appPath());
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(workingFolder);
    second.start(program, arguments);
    if (!spinUntil([&second] { return second.state() == QProcess::NotRunning; })) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    QCoreApplication::processEvents();
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}
#endif

} // namespace velorim::test
