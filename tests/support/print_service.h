#pragma once
// A real print service for the test program: its own cupsd (scripts/print-service.sh)
// with its configuration, spool and socket in a folder beside the test program,
// and two PDF printer queues, "VelorimTest" (the default) and "VelorimSecond".
// Qt's CUPS print support talks to it through CUPS_SERVER, set before anything in
// the program asks for a printer. Each job is kept as the printer receives it,
// after CUPS's filters: its PDF, and its id, user, title, copies and options.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace velorim::test {

inline constexpr const char* kTestQueue = "VelorimTest";
inline constexpr const char* kSecondQueue = "VelorimSecond";

// One job as it reached a queue.
struct PrintedJob {
    QString pdf;     // the PDF the printer got
    QString title;   // the job's title
    int copies = 0;  // the copies asked for
    QString options; // the options CUPS passed to the printer, "media=A4 ..."
};

class PrintService : public ::testing::Environment {
public:
    // The environment that sets the service up; null until it has run.
    static PrintService*& instance() {
        static PrintService* service = nullptr;
        return service;
    }

    void SetUp() override {
        instance() = this;
        QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
        if (cupsd.isEmpty())
            cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                                   {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (cupsd.isEmpty()) {
            m_missing =
                QStringLiteral("cupsd is not installed (Debian package cups); scripts/setup.sh installs it");
            return;
        }
        m_folder = QCoreApplication::applicationDirPath() + QStringLiteral("/print-service");
        QProcess script;
        script.start(QStringLiteral(VELORIM_SOURCE_DIR "/scripts/print-service.sh"),
                     {QStringLiteral("start"), m_folder});
        if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit ||
            script.exitCode() != 0) {
            m_failure = QStringLiteral("the print service did not start: ") +
                        QString::fromLocal8Bit(script.readAllStandardError()).trimmed();
            return;
        }
        const QString server = QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
        if (!server.startsWith(QStringLiteral("CUPS_SERVER="))) {
            m_failure = QStringLiteral("the print service named no socket: ") + server;
            return;
        }
        // Before the first question to libcups, which keeps the server it found.
        qputenv("CUPS_SERVER", server.mid(int(qstrlen("CUPS_SERVER="))).toLocal8Bit());
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        m_running = true;
    }

    void TearDown() override {
        if (!m_running)
            return;
        QProcess script;
        script.start(QStringLiteral(VELORIM_SOURCE_DIR "/scripts/print-service.sh"),
                     {QStringLiteral("stop"), m_folder});
        script.waitForFinished(30000);
        m_running = false;
    }

    bool running() const { return m_running; }
    // Why there is no service: cupsd is missing, or it failed.
    QString missing() const { return m_missing; }
    QString failure() const { return m_failure; }

    QString queueFolder(const QString& queue) const { return m_folder + QStringLiteral("/printed/") + queue; }

    // The ids of the jobs the queue has finished.
    QList<int> finishedJobs(const QString& queue) const {
        QList<int> ids;
        const QStringList names =
            QDir(queueFolder(queue)).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
        for (const QString& name : names)
            ids.append(name.mid(4, name.size() - 8).toInt());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Waits for the queue to finish a job it had not finished when `before` was
    // taken; false when none came within a minute.
    bool waitForJob(const QString& queue, const QList<int>& before, PrintedJob* job) const {
        int id = 0;
        const bool came = QTest::qWaitFor(
            [&] {
                for (int found : finishedJobs(queue)) {
                    if (!before.contains(found)) {
                        id = found;
                        return true;
                    }
                }
                return false;
            },
            60000);
        if (!came)
            return false;
        const QString stem = queueFolder(queue) + QStringLiteral("/job-%1").arg(id);
        QFile facts(stem + QStringLiteral(".job"));
        if (!facts.open(QIODevice::ReadOnly))
            return false;
        // id, user, title, copies, options: one a line.
        const QStringList lines = QString::fromUtf8(facts.readAll()).split(u'\n');
        if (lines.size() < 5)
            return false;
        *job = {stem + QStringLiteral(".pdf"), lines[2], lines[3].toInt(), lines[4]};
        return true;
    }

    // The tail of cupsd's error log, to show when a job did not come.
    QString errorLog() const {
        QFile log(m_folder + QStringLiteral("/log/error_log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QByteArray text = log.readAll();
        return QString::fromLocal8Bit(text.right(3000));
    }

private:
    QString m_folder;
    QString m_missing;
    QString m_failure;
    bool m_running = false;
};

// For a fixture's SetUp: skips the test where cupsd is not installed (a failure in
// CI, which installs it), and fails it where the service would not start.
#define VELORIM_REQUIRE_PRINT_SERVICE()                                                                      \
    do {                                                                                                     \
        const ::velorim::test::PrintService* service = ::velorim::test::PrintService::instance();            \
        ASSERT_NE(service, nullptr) << "the print service was never set up";                                 \
        if (!service->missing().isEmpty()) {                                                                 \
            if (qgetenv("CI") == "true")                                                                     \
                FAIL() << service->missing().toStdString();                                                  \
            GTEST_SKIP() << service->missing().toStdString();                                                \
        }                                                                                                    \
        ASSERT_TRUE(service->running()) << service->failure().toStdString();                                 \
    } while (false)

} // namespace velorim::test
