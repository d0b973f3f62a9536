#pragma once
// A second local account for tests that need another user beside the one that
// runs them: files of somebody else in a shared folder, a program run as them.

#include <QProcess>
#include <QString>

#include <optional>
#include <sys/types.h>
#include <vector>

namespace velorim::test {

struct OtherUser {
    uid_t uid;
    gid_t gid;
    QString name;
};

// The tests' second local account ("velorim-other"), made with useradd (no home,
// nologin shell) the first time it is asked for when the tests run as root;
// nullopt, with the reason in whyNot, where it cannot be had (not root, no
// useradd). Safe when several test programs ask at once (ctest runs them in
// parallel): useradd failing because the account now exists counts as success.
std::optional<OtherUser> otherUser(QString* whyNot = nullptr);

// Makes process run as user once started: its groups, group and user are set
// in that order, and it ends with exit code 127 before running anything when
// one of them cannot be.
void runAsOtherUser(QProcess& process, const OtherUser& user);

// While it lives, this program acts as user: its effective user, group and
// groups are theirs, so the system checks permissions on it as on them (root
// passes every check). Root again once it goes. For a step the window takes as
// an ordinary user would, without leaving the test.
class ActingAs {
public:
    explicit ActingAs(const OtherUser& user);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    // False when the ids could not be taken on (the program is then as before).
    bool ok() const { return m_ok; }

private:
    uid_t m_uid;
    gid_t m_gid;
    std::vector<gid_t> m_groups;
    bool m_ok = false;
};

} // namespace velorim::test
