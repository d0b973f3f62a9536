#include "support/other_user.h"

#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace velorim::test {

namespace {

const char kAccount[] = "velorim-other";

std::optional<OtherUser> lookUp() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwnam_r(kAccount, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return OtherUser{found->pw_uid, found->pw_gid, QString::fromLocal8Bit(found->pw_name)};
}

QString firstProgram(const QStringList& names) {
    const QStringList systemFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                    QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
    for (const QString& name : names) {
        QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(name, systemFolders);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

struct Outcome {
    std::optional<OtherUser> user;
    QString whyNot;
};

Outcome makeAccount() {
    if (::geteuid() != 0)
        return {std::nullopt,
                QStringLiteral("the tests do not run as root, so they cannot act as a second user")};
    const QString useradd = firstProgram({QStringLiteral("useradd")});
    const QString shell = firstProgram({QStringLiteral("nologin"), QStringLiteral("false")});
    if (!lookUp() && useradd.isEmpty())
        return {std::nullopt, QStringLiteral("there is no useradd to make the second user %1 with")
                                  .arg(QLatin1String(kAccount))};
    // Another test program may be adding the account at this moment: its lock
    // on the user database makes this useradd fail, and a moment later the
    // account is there.
    QString failure;
    for (int attempt = 0; attempt < 40 && !lookUp(); ++attempt) {
        if (attempt > 0)
            QThread::msleep(250);
        QProcess add;
        QStringList arguments{QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                              QStringLiteral("--home-dir"), QStringLiteral("/nonexistent"),
                              QStringLiteral("--user-group")};
        if (!shell.isEmpty())
            arguments << QStringLiteral("--shell") << shell;
        add.start(useradd, arguments << QLatin1String(kAccount));
        if (!add.waitForFinished(60000)) {
            failure = QStringLiteral("useradd did not finish: %1").arg(add.errorString());
            break;
        }
        if (add.exitStatus() == QProcess::NormalExit && add.exitCode() == 0)
            continue;
        failure = QStringLiteral("useradd failed with exit code %1: %2")
                      .arg(add.exitCode())
                      .arg(QString::fromLocal8Bit(add.readAllStandardError()).trimmed());
        // 1 and 10: the user or group database is locked; 4: an id was taken
        // meanwhile; 9: the account is there now.
        if (add.exitStatus() != QProcess::NormalExit ||
            (add.exitCode() != 1 && add.exitCode() != 4 && add.exitCode() != 10 && add.exitCode() != 9))
            break;
    }
    const std::optional<OtherUser> user = lookUp();
    if (!user)
        return {std::nullopt,
                failure.isEmpty()
                    ? QStringLiteral("the second user %1 could not be made").arg(QLatin1String(kAccount))
                    : failure};
    if (user->uid == 0)
        return {std::nullopt,
                QStringLiteral("the account %1 is root, not a second user").arg(QLatin1String(kAccount))};
    return {user, QString()};
}

} // namespace

std::optional<OtherUser> otherUser(QString* whyNot) {
    static const Outcome outcome = makeAccount();
    if (!outcome.user && whyNot)
        *whyNot = outcome.whyNot;
    return outcome.user;
}

ActingAs::ActingAs(const OtherUser& user) : m_uid(::geteuid()), m_gid(::getegid()) {
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (count < 0 || ::getgroups(count, m_groups.data()) != count)
        return;
    // The groups and the group first: once the user is no longer root, neither
    // can be changed.
    if (::setgroups(1, &user.gid) != 0)
        return;
    if (::setegid(user.gid) != 0 || ::seteuid(user.uid) != 0) {
        ::setegid(m_gid);
        ::setgroups(m_groups.size(), m_groups.data());
        return;
    }
    m_ok = true;
}

ActingAs::~ActingAs() {
    if (!m_ok)
        return;
    // Root again first, which may then take back its group and groups.
    if (::seteuid(m_uid) != 0 || ::setegid(m_gid) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
        std::abort(); // the rest of the tests would run as somebody else
}

void runAsOtherUser(QProcess& process, const OtherUser& user) {
    const uid_t uid = user.uid;
    const gid_t gid = user.gid;
    // Runs in the child between fork and exec: system calls only.
    process.setChildProcessModifier([uid, gid] {
        if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(127);
    });
}

} // namespace velorim::test
