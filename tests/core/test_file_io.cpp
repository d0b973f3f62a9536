/*
 * Checks the file reading and whole-file saving routines against odd file types, links, names that
 * are not UTF-8, size limits, permissions, leftovers of earlier saves and names planted by another
 * user. The FileIoTest fixture gives each test a fresh temporary folder and helpers to build its
 * paths. Its TearDown closes the socket and clears any forced pending-name random parts, so one
 * test's setting never reaches the next. The free helpers inspect a folder with system calls
 * directly, so the checks see every raw name, type and owner. The two disabled FileIoChild tests
 * are child processes: parent tests start this same program filtered to one of them and pass it
 * the target, the text and the random parts through the environment.
 */
#include "core/io/file_io.h"

#include "support/file_size_limit.h"
#include "support/other_user.h"
#include "support/test_files.h"
#include "support/watchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace velorim;
using velorim::test::FileSizeLimit;
using velorim::test::OtherUser;
using velorim::test::readBytes;
using velorim::test::Watchdog;
using velorim::test::writeBytes;

namespace {

// Gives the type bits of the path, following links or not, and 0 when stat fails. A missing path
// or a link loop therefore reads as 0 and can be compared with the type expected after a refused
// write.
mode_t typeOf(const QByteArray& nativeName, bool followLinks = true) {
    struct stat st {};
    const int result =
        followLinks ? ::stat(nativeName.constData(), &st) : ::lstat(nativeName.constData(), &st);
    return result == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Counts the names in a folder as the system lists them (QDir leaves out names
// that are not valid UTF-8).
int entriesIn(const QByteArray& folder) {
    DIR* listing = ::opendir(folder.constData());
    // Gives -1 when the folder cannot be opened, so a check expecting a count fails instead of
    // passing on an empty result.
    if (!listing)
        return -1;
    int count = 0;
    // The two dot entries are skipped, so an empty folder counts 0.
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ++count;
    ::closedir(listing);
    return count;
}

// What a folder holds, name by name: each entry's type, owner and content (a
// link's text), links not followed.
std::map<std::string, std::string> folderState(const QByteArray& folder) {
    std::map<std::string, std::string> state;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return state;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // Each entry is examined with lstat, so a link is described as a link and not as what it
        // points to.
        const QByteArray where = folder + '/' + entry->d_name;
        struct stat st {};
        // An entry that vanished between readdir and lstat is left out of the map.
        if (::lstat(where.constData(), &st) != 0)
            continue;
        // The owner's uid goes into every description, so an entry whose owner changed shows up as
        // changed. For example, a regular file of uid 1000 holding "old" becomes "file of 1000:
        // old".
        std::string what = " of " + std::to_string(st.st_uid);
        if (S_ISREG(st.st_mode)) {
            what = "file" + what + ": " + readBytes(QFile::decodeName(where)).toStdString();
        } else if (S_ISLNK(st.st_mode)) {
            char text[256] = {};
            // readlink does not end its text with a zero. Reading at most 255 bytes into the
            // zeroed buffer keeps the buffer terminated, and a failure (-1) is clamped to length
            // 0, which gives empty text.
            const ssize_t length = ::readlink(where.constData(), text, sizeof text - 1);
            what = "link" + what + " to " +
                   std::string(text, static_cast<std::size_t>(qMax<ssize_t>(length, 0)));
        } else {
            // Folders, pipes and other types are compared only by kind and owner, never by
            // content.
            what = (S_ISDIR(st.st_mode) ? "folder" : S_ISFIFO(st.st_mode) ? "pipe" : "other") + what;
        }
        state[entry->d_name] = what;
    }
    ::closedir(listing);
    return state;
}

// The name a save of the same file took before its names had a random part.
QString predictablePendingName(const QString& pendingName) {
    // Keeps everything before the last '-' and appends .tmp, so this relies on the random part
    // coming after the last '-'. For example, "x-123" gives "x.tmp".
    return pendingName.left(pendingName.lastIndexOf(u'-')) + QStringLiteral(".tmp");
}

// Runs the shell script with arguments ($1, $2, ...), as user when one is
// given; its exit code, or -1 when it did not end normally.
int runShell(const QString& script, const QStringList& arguments, const OtherUser* user) {
    QProcess shell;
    if (user)
        velorim::test::runAsOtherUser(shell, *user);
    // The script goes after -c with "sh" as $0, so the given arguments become $1, $2 and so on.
    shell.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + arguments);
    // A shell still running after 60 seconds and one killed by a signal both give -1, which no
    // real exit code equals.
    if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit)
        return -1;
    return shell.exitCode();
}

// Saves text to target as user (the one running the tests when none), the
// save's pending names taking the random parts given first. Empty when the save
// went through; else what went wrong.
QString saveAs(const OtherUser* user, const QString& target, const QByteArray& text,
               const std::vector<quint64>& randoms) {
    // Without a user the save runs in this process. The forced random parts are cleared right
    // after it, so later saves draw their own.
    if (!user) {
        setPendingNameRandomsForTests(randoms);
        const FileWriteResult written = writeWholeFile(target, text);
        setPendingNameRandomsForTests({});
        return written.ok ? QString() : written.error;
    }
    QStringList parts;
    // For another user the random parts travel as comma-separated hex, which the child test parses
    // back in base 16.
    for (const quint64 random : randoms)
        parts << QString::number(random, 16);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELORIM_SAVE_TARGET"), target);
    environment.insert(QStringLiteral("VELORIM_SAVE_TEXT"), QString::fromUtf8(text));
    environment.insert(QStringLiteral("VELORIM_SAVE_RANDOMS"), parts.join(u','));
    child.setProcessEnvironment(environment);
    // The user is applied before start, so the child process itself runs as that user.
    velorim::test::runAsOtherUser(child, *user);
    // Starts this same program with disabled tests allowed and only the one-save child test
    // selected.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=FileIoChild.DISABLED_SavesOnce")});
    if (!child.waitForFinished(60000))
        return QStringLiteral("the save as %1 did not end: %2").arg(user->name, child.errorString());
    // Success needs both a normal exit and code 0. A failed assertion in the child gives a nonzero
    // code, and the child's output is returned with the message.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return QString();
    return QStringLiteral("the save as %1 ended with exit code %2:\n%3")
        .arg(user->name)
        .arg(child.exitCode())
        .arg(QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError()));
}

// Gives each test its own temporary folder, checked as valid before the test body runs. Paths are
// built both as QString and as encoded bytes for system calls.
class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray native(const QString& name) const { return QFile::encodeName(path(name)); }

    // A socket file bound in the folder; it stays while the test runs.
    bool makeSocket(const QString& name) {
        // The descriptor is stored before any check, so TearDown closes it even when binding
        // fails.
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray where = native(name);
        // sun_path must hold the path and a terminating zero, which the zero-initialised address
        // supplies. A path of sizeof sun_path bytes or more is therefore refused.
        if (m_socket < 0 || static_cast<std::size_t>(where.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, where.constData(), static_cast<std::size_t>(where.size()));
        return ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    void TearDown() override {
        if (m_socket >= 0)
            ::close(m_socket);
        // Runs even when a test stopped on a failed assertion between setting and clearing its
        // forced names.
        setPendingNameRandomsForTests({});
    }

    QTemporaryDir dir;
    // -1 means no socket was made.
    int m_socket = -1;
};

} // namespace

TEST_F(FileIoTest, HostileInputsAreAnsweredAtOnce) {
    const Watchdog watchdog("reading hostile paths");
    ASSERT_EQ(::mkfifo(native(QStringLiteral("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero"))));
    // Two links pointing at each other form a loop that never resolves.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop2")), path(QStringLiteral("loop1"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop1")), path(QStringLiteral("loop2"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), path(QStringLiteral("pagemap"))));
    ASSERT_TRUE(makeSocket(QStringLiteral("socket")));
    {
        QFile sparse(path(QStringLiteral("huge")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // resize extends the file to 1 << 30 bytes without writing data, so a refusal by size can
        // be tested on a gigabyte cheaply.
        ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    }
    // With the cap of 100 used below, 101 bytes is one past it and 100 is exactly at it, so a file
    // the size of the cap is still read.
    ASSERT_TRUE(writeBytes(path(QStringLiteral("capped")), QByteArray(101, 'x')));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("fits")), QByteArray(100, 'x')));

    struct Case {
        const char* name;
        FileReadStatus status;
        const char* reason;
    };
    // A null reason means only the start of the size message is checked, since the rest carries
    // numbers. An empty reason is what an Ok read gives.
    const Case cases[] = {
        {"pipe", FileReadStatus::NotRegular, "it is a pipe (FIFO), not a regular file"},
        {"folder", FileReadStatus::NotRegular, "it is a folder, not a file"},
        {"zero", FileReadStatus::NotRegular, "it is a device, not a regular file"},
        {"socket", FileReadStatus::NotRegular, "it is a socket, not a regular file"},
        {"loop1", FileReadStatus::NotFound, "its symbolic links lead round in a loop"},
        {"missing", FileReadStatus::NotFound, "it does not exist"},
        {"folder/missing/deeper", FileReadStatus::NotFound, "it does not exist"},
        {"huge", FileReadStatus::TooLarge, nullptr},
        {"capped", FileReadStatus::TooLarge, nullptr},
        {"fits", FileReadStatus::Ok, ""},
    };
    for (const Case& c : cases) {
        const FileReadResult read = readRegularFile(path(QString::fromLatin1(c.name)), 100);
        EXPECT_EQ(read.status, c.status) << c.name;
        if (c.reason)
            EXPECT_EQ(read.reason, QString::fromLatin1(c.reason)) << c.name;
        else
            EXPECT_TRUE(read.reason.startsWith(QStringLiteral("it is larger than"))) << c.name;
        // Every refusal must come with no bytes at all, never a partial read.
        EXPECT_EQ(read.bytes.size(), c.status == FileReadStatus::Ok ? 100 : 0) << c.name;
    }
    // The system's endless file is refused one way or another (its reads must
    // come in whole entries), never read to the end.
    const FileReadResult pagemap = readRegularFile(path(QStringLiteral("pagemap")));
    EXPECT_FALSE(pagemap.ok());
    EXPECT_TRUE(pagemap.bytes.isEmpty());
    // The default cap lets the gigabyte be refused just as fast.
    EXPECT_EQ(readRegularFile(path(QStringLiteral("huge"))).status, FileReadStatus::TooLarge);
    // An empty path and a path with an embedded zero byte both report NotFound.
    EXPECT_EQ(readRegularFile(QString()).status, FileReadStatus::NotFound);
    EXPECT_EQ(readRegularFile(QString::fromUtf8("a\0b", 3)).status, FileReadStatus::NotFound);
    // The pipe is still a pipe after the reads, so nothing replaced or removed it.
    EXPECT_EQ(typeOf(native(QStringLiteral("pipe"))), static_cast<mode_t>(S_IFIFO));
}

TEST_F(FileIoTest, ANameThatIsNotUtf8IsOpenedByItsBytes) {
    // The last part of the name holds bytes that are not valid UTF-8, so the file is made with
    // ::open on the raw bytes.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9 \xFF.cm1";
    {
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "abc", 3), 3);
        ::close(fd);
    }
    // The QString only carries the bytes: nativePath must give back exactly what pathFromNative
    // was handed.
    const QString name = pathFromNative(bytes);
    EXPECT_EQ(nativePath(name), bytes);
    const FileReadResult read = readRegularFile(name);
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, QByteArray("abc"));

    ASSERT_TRUE(writeWholeFile(name, "replaced").ok);
    EXPECT_EQ(readRegularFile(name).bytes, QByteArray("replaced"));
    // entriesIn reads the raw listing, so a count of one shows the save replaced the file under
    // its own bytes and left no copy under a re-encoded name.
    EXPECT_EQ(entriesIn(QFile::encodeName(dir.path())), 1);
    // QTemporaryDir cannot name it to remove it.
    EXPECT_EQ(::unlink(bytes.constData()), 0);
}

TEST_F(FileIoTest, NativeNamesGoBackToTheSameBytes) {
    const QByteArray names[] = {
        "/plain/ascii.cm1",
        "/home/\xC3\xA9t\xC3\xA9/\xE2\x82\xAC.cm2",
        "\xFF\xFE",
        "\xC3",
        "\xE2\x82",
        "\xC0\xAF (overlong)",
        "\xED\xA0\x80 (surrogate)",
        "\xF4\x90\x80\x80",
        "\xF0\x9F\x8F\x8C golfer",
    };
    // Each byte string, valid UTF-8 or not, must round-trip unchanged; the hex dump names a
    // failing one.
    for (const QByteArray& bytes : names)
        EXPECT_EQ(nativePath(pathFromNative(bytes)), bytes) << bytes.toHex().toStdString();
    // Valid UTF-8 reads as the text it spells.
    EXPECT_EQ(pathFromNative("/home/\xC3\xA9t\xC3\xA9"), QStringLiteral("/home/\u00E9t\u00E9"));
    // For valid UTF-8 the result matches QFile::encodeName, so ordinary names are encoded as Qt
    // encodes them.
    EXPECT_EQ(nativePath(QStringLiteral("/home/\u00E9t\u00E9")),
              QFile::encodeName(QStringLiteral("/home/\u00E9t\u00E9")));
}

TEST_F(FileIoTest, WritingFollowsLinksAndRefusesWhatIsNotARegularFile) {
    const Watchdog watchdog("writing to hostile paths");
    ASSERT_TRUE(writeBytes(path(QStringLiteral("real")), "old"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("link"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The relative target is resolved from sub, the link's own folder, so it leads to the real
    // file.
    ASSERT_TRUE(QFile::link(QStringLiteral("../real"), path(QStringLiteral("sub/relative"))));
    // The link's target does not exist yet, so saving through it must create new-target.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("new-target")), path(QStringLiteral("dangling"))));

    // Through a link the file it points at is replaced; the link stays a link.
    ASSERT_TRUE(writeWholeFile(path(QStringLiteral("link")), "via link").ok);
    EXPECT_EQ(readBytes(path(QStringLiteral("real"))), QByteArray("via link"));
    EXPECT_EQ(typeOf(native(QStringLiteral("link")), false), static_cast<mode_t>(S_IFLNK));
    ASSERT_TRUE(writeWholeFile(path(QStringLiteral("sub/relative")), "via relative link").ok);
    EXPECT_EQ(readBytes(path(QStringLiteral("real"))), QByteArray("via relative link"));
    ASSERT_TRUE(writeWholeFile(path(QStringLiteral("dangling")), "made").ok);
    EXPECT_EQ(readBytes(path(QStringLiteral("new-target"))), QByteArray("made"));
    EXPECT_EQ(typeOf(native(QStringLiteral("dangling")), false), static_cast<mode_t>(S_IFLNK));

    ASSERT_EQ(::mkfifo(native(QStringLiteral("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path(QStringLiteral("pipe")), path(QStringLiteral("pipe-link"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("null-link"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop2")), path(QStringLiteral("loop1"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop1")), path(QStringLiteral("loop2"))));
    ASSERT_TRUE(makeSocket(QStringLiteral("socket")));
    // A device node of our own, where the system lets us make one (root).
    const bool ownDevice =
        ::mknod(native(QStringLiteral("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    struct Case {
        const char* name;
        const char* reason;
        // 0 means the name still resolves to nothing after the refused save.
        mode_t typeAfter; // with links followed
    };
    const Case cases[] = {
        {"pipe", "it is a pipe (FIFO), not a regular file", S_IFIFO},
        {"pipe-link", "it is a pipe (FIFO), not a regular file", S_IFIFO},
        {"null-link", "it is a device, not a regular file", S_IFCHR},
        {"socket", "it is a socket, not a regular file", S_IFSOCK},
        {"sub", "it is a folder, not a file", S_IFDIR},
        {"loop1", "its symbolic links lead round in a loop", 0},
        {"gone/file", "the folder does not exist", 0},
        {"device", "it is a device, not a regular file", S_IFCHR},
    };
    for (const Case& c : cases) {
        if (!ownDevice && QByteArray(c.name) == "device")
            continue;
        const QString name = path(QString::fromLatin1(c.name));
        const FileWriteResult written = writeWholeFile(name, "must not land");
        EXPECT_FALSE(written.ok) << c.name;
        EXPECT_EQ(written.reason, QString::fromLatin1(c.reason)) << c.name;
        // The full error wraps the reason with the path in native separators.
        EXPECT_EQ(written.error, QStringLiteral("The file %1 could not be written: %2.")
                                     .arg(QDir::toNativeSeparators(name), QString::fromLatin1(c.reason)));
        // The type behind each name is unchanged, so a refused save neither replaced nor removed
        // what was there.
        EXPECT_EQ(typeOf(QFile::encodeName(name)), c.typeAfter) << c.name;
    }
    // No half-written file is left beside any of them.
    const QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    // None of the names made here contains a dot, so any dotted entry would be a pending file left
    // behind.
    for (const QString& entry : left)
        EXPECT_FALSE(entry.contains(u'.')) << entry.toStdString();
}

TEST_F(FileIoTest, AShortWriteFailsWithItsReasonAndKeepsTheOldFile) {
    const QString target = path(QStringLiteral("kept.json"));
    const QByteArray old("the file as it was");
    ASSERT_TRUE(writeBytes(target, old));
    const QByteArray bigger(4096, 'n');
    {
        // The limit held in this scope makes the 4096-byte save fail part way. The expected
        // message reports that as the file being larger than the system allows.
        const FileSizeLimit diskFull(1000);
        const FileWriteResult written = writeWholeFile(target, bigger);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error,
                  QStringLiteral("The file %1 could not be written: the file is larger than the "
                                 "system allows here (the disk may be full).")
                      .arg(QDir::toNativeSeparators(target)));
    }
    EXPECT_EQ(readBytes(target), old);
    // Hidden names are listed too, so this also shows that the partly written pending file was
    // removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.json")});
}

TEST_F(FileIoTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    const QString target = path(QStringLiteral("private.cm1"));
    ASSERT_TRUE(writeBytes(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(writeWholeFile(target, "new").ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // 0640 survives the save, so the new content takes the old file's mode.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // With umask 022 the new file is expected at 0644; the previous mask is put back at once.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(writeWholeFile(path(QStringLiteral("fresh.cm1")), "new").ok);
    ::umask(mask);
    ASSERT_EQ(::stat(native(QStringLiteral("fresh.cm1")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(FileIoTest, ANameOfTheLongestLengthSaves) {
    // The file's new content never has a name longer than the file's own.
    const QString target = path(QString(251, u'n') + QStringLiteral(".cm1"));
    ASSERT_EQ(QFileInfo(target).fileName().size(), 255);
    ASSERT_TRUE(writeWholeFile(target, "first").ok);
    ASSERT_TRUE(writeWholeFile(target, "second").ok);
    EXPECT_EQ(readRegularFile(target).bytes, QByteArray("second"));
    // One entry after two saves means no pending file was left beside the target.
    EXPECT_EQ(entriesIn(QFile::encodeName(dir.path())), 1);
    // One character past that length is refused with its own reason.
    const FileWriteResult longer = writeWholeFile(path(QString(256, u'n')), "x");
    EXPECT_FALSE(longer.ok);
    EXPECT_EQ(longer.reason, QStringLiteral("its name is too long"));
}

TEST_F(FileIoTest, ALeftoverOfAKilledSaveIsClearedButARunningSavesFileIsNot) {
    const QString target = path(QStringLiteral("sheet.cm1"));
    ASSERT_TRUE(writeBytes(target, "old"));
    // Each call gives a new name, so the name used here is not the one the later save takes.
    const QString pending = pendingFilePath(target);
    EXPECT_EQ(QFileInfo(pending).absolutePath(), dir.path());
    EXPECT_TRUE(QFileInfo(pending).fileName().startsWith(u'.'));

    // What a save killed part way left: nothing holds it any more.
    ASSERT_TRUE(writeBytes(pending, "half a sheet"));
    ASSERT_TRUE(writeWholeFile(target, "new").ok);
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    // The save removed the unlocked leftover.
    EXPECT_FALSE(QFileInfo::exists(pending));

    // A save still running holds its file locked: it is left alone. This save
    // takes a name of its own, so the two never mix and it need not wait.
    const QString running = pendingFilePath(target);
    ASSERT_TRUE(writeBytes(running, "another save's sheet"));
    const int holder = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // The exclusive lock, held over the save below, marks the file as belonging to a save still
    // running.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const FileWriteResult written = writeWholeFile(target, "newer");
    ::close(holder);
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(readBytes(target), QByteArray("newer"));
    // The locked file kept its content, so the save neither cleared nor reused it.
    EXPECT_EQ(readBytes(running), QByteArray("another save's sheet"));
}

TEST_F(FileIoTest, OnlyTheUsersOwnLeftoversOfTheSameFileAreCleared) {
    const QString target = path(QStringLiteral("sheet.cm1"));
    ASSERT_TRUE(writeBytes(target, "old"));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("decoy")), "decoy"));
    // Every call draws a fresh pending name for the same target.
    const auto pendingName = [&] { return QFileInfo(pendingFilePath(target)).fileName(); };
    const QString oldForm = predictablePendingName(pendingName());
    const QString leftover = pendingName();
    const QString linkName = pendingName();
    const QString folderName = pendingName();
    const QString secondName = pendingName(); // of a file that has a name already
    const QString otherFiles = QFileInfo(pendingFilePath(path(QStringLiteral("other.cm1")))).fileName();
    // Inserts "-notes" before ".tmp" in the name without a random part, giving a name no save of
    // the target takes.
    const QString notOurForm =
        predictablePendingName(pendingName()).replace(QStringLiteral(".tmp"), QStringLiteral("-notes.tmp"));
    EXPECT_TRUE(isPendingFileName(oldForm, target));
    EXPECT_FALSE(isPendingFileName(otherFiles, target));
    EXPECT_FALSE(isPendingFileName(notOurForm, target));

    // What earlier saves left under the form without a random part is cleared too.
    ASSERT_TRUE(writeBytes(path(oldForm), "half a sheet"));
    ASSERT_TRUE(writeBytes(path(leftover), "half a sheet"));
    // No save leaves a link, a folder, a file with a second name, or a file of
    // another file's saves.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("decoy")), path(linkName)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(folderName));
    // A hard link gives the decoy a second name in a pending-name form.
    ASSERT_EQ(::link(native(QStringLiteral("decoy")).constData(), native(secondName).constData()), 0);
    ASSERT_TRUE(writeBytes(path(otherFiles), "the other file's save"));
    ASSERT_TRUE(writeBytes(path(notOurForm), "notes"));
    // The folder as planted; the save may change only the entries removed from this map below.
    std::map<std::string, std::string> expected = folderState(QFile::encodeName(dir.path()));

    ASSERT_TRUE(writeWholeFile(target, "new").ok);
    // Only this user's two plain leftover files in a save's form go away. Every other planted
    // entry keeps its type, owner and content.
    expected.erase(oldForm.toStdString());
    expected.erase(leftover.toStdString());
    expected["sheet.cm1"] = "file of " + std::to_string(::geteuid()) + ": new";
    EXPECT_EQ(folderState(QFile::encodeName(dir.path())), expected);
}

TEST_F(FileIoTest, PendingNamesAreRandomAndATakenOneIsSkipped) {
    const QString target = path(QStringLiteral("sheet.cm1"));
    const QString first = pendingFilePath(target);
    const QString second = pendingFilePath(target);
    // Two calls for one target give different names.
    EXPECT_NE(first, second);
    for (const QString& pending : {first, second}) {
        EXPECT_EQ(QFileInfo(pending).absolutePath(), dir.path());
        EXPECT_TRUE(QFileInfo(pending).fileName().startsWith(u'.'));
        EXPECT_TRUE(isPendingFileName(QFileInfo(pending).fileName(), target));
        EXPECT_FALSE(isPendingFileName(QFileInfo(pending).fileName(), path(QStringLiteral("other.cm1"))));
    }
    // As short for the longest name a file may have.
    const QString longest = path(QString(251, u'n') + QStringLiteral(".cm1"));
    // A 255-character target gets a pending name no longer than a short target's, so a save of it
    // never needs a name that is too long.
    EXPECT_EQ(QFileInfo(pendingFilePath(longest)).fileName().size(), QFileInfo(first).fileName().size());

    // A name something already holds is never cleared or followed: the save
    // tries others, and when every try finds its name taken it is refused and
    // the old file stays.
    ASSERT_TRUE(writeBytes(target, "old"));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("decoy")), "decoy"));
    constexpr quint64 kTaken = 0x0123456789abcdefULL;
    // Forcing the random part makes pendingFilePath give exactly the name the link is planted
    // under.
    setPendingNameRandomsForTests({kTaken});
    ASSERT_TRUE(QFile::link(path(QStringLiteral("decoy")), pendingFilePath(target)));
    const std::map<std::string, std::string> before = folderState(QFile::encodeName(dir.path()));

    // Every allowed try comes to the taken name.
    setPendingNameRandomsForTests(std::vector<quint64>(kPendingNameTries, kTaken));
    const FileWriteResult refused = writeWholeFile(target, "refused");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.reason.isEmpty());
    // Nothing changed, not even the decoy the planted link points at.
    EXPECT_EQ(folderState(QFile::encodeName(dir.path())), before);

    // The first try is taken and the second is free.
    setPendingNameRandomsForTests({kTaken, kTaken + 1});
    const FileWriteResult saved = writeWholeFile(target, "saved");
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    std::map<std::string, std::string> expected = before;
    expected["sheet.cm1"] = "file of " + std::to_string(::geteuid()) + ": saved";
    // Only the target changed; the pending file under the second name is gone too.
    EXPECT_EQ(folderState(QFile::encodeName(dir.path())), expected);
}

// The child of InAStickySharedFolderNobodyCanTakeASavesNameFirst: one save, by
// the user it runs as, its pending names taking the random parts given first.
TEST(FileIoChild, DISABLED_SavesOnce) {
    const QString target = qEnvironmentVariable("VELORIM_SAVE_TARGET");
    ASSERT_FALSE(target.isEmpty());
    std::vector<quint64> randoms;
    for (const QString& part : qEnvironmentVariable("VELORIM_SAVE_RANDOMS").split(u',', Qt::SkipEmptyParts))
        randoms.push_back(part.toULongLong(nullptr, 16));
    setPendingNameRandomsForTests(randoms);
    const FileWriteResult written =
        writeWholeFile(target, qEnvironmentVariable("VELORIM_SAVE_TEXT").toUtf8());
    // A failed save makes the child exit nonzero, and saveAs reports that.
    ASSERT_TRUE(written.ok) << written.error.toStdString();
}

TEST_F(FileIoTest, InAStickySharedFolderNobodyCanTakeASavesNameFirst) {
    const Watchdog watchdog("saves in a shared folder");
    QString whyNot;
    // Without a usable second user the test is skipped, giving the reason as the helper stated it.
    const std::optional<OtherUser> other = velorim::test::otherUser(&whyNot);
    if (!other)
        GTEST_SKIP() << whyNot.toStdString();
    // The other user reaches the shared folders through this one, and runs
    // this program to save as itself.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // The program must be runnable by the other user for that user to save through it.
    if (runShell(QStringLiteral("test -x \"$1\""), {QCoreApplication::applicationFilePath()}, &*other) != 0)
        GTEST_SKIP() << "the user " << other->name.toStdString() << " cannot run "
                     << QCoreApplication::applicationFilePath().toStdString();

    // One user takes, in a folder everybody may write to (and only remove their
    // own files from), the names the other's saves would use: the one without a
    // random part saves used before, and names of the saves' own form, planted
    // with files, links, a folder and a pipe. The saves' random parts are made
    // to come to those names first.
    const QString plantScript = QStringLiteral(R"(set -e
cd "$1"
echo decoy > decoy
echo planted > "$2"
echo planted > "$3"
ln -s sheet.cm1 "$4"
ln -s decoy "$5"
ln -s nowhere "$6"
mkdir "$7"
mkfifo "$8")");
    // Six random parts give six pending names. With the name without a random part in front, the
    // script gets seven names as $2 to $8: two planted files, three links (to the target, to the
    // decoy and to nowhere), a folder and a pipe.
    constexpr int kPlanted = 6;
    static_assert(kPlanted < kPendingNameTries, "a save must have a try left past the taken names");
    std::vector<quint64> planted;
    // Consecutive fixed values, so each try of a save comes to the next planted name.
    for (int i = 0; i < kPlanted; ++i)
        planted.push_back(0xfedcba9876543210ULL + static_cast<quint64>(i));

    struct Case {
        const char* what;
        bool otherPlants; // else the other user saves
    };
    const Case cases[] = {{"the other user plants, this one saves", true},
                          {"this user plants, the other saves", false}};
    for (const Case& c : cases) {
        const OtherUser* planter = c.otherPlants ? &*other : nullptr;
        // Each case has one side plant and the other save; nullptr means this process.
        const OtherUser* saver = c.otherPlants ? nullptr : &*other;
        const QString shared =
            path(QString::fromLatin1(c.otherPlants ? "shared-by-other" : "shared-by-self"));
        ASSERT_TRUE(QDir().mkdir(shared));
        // 01777 lets everybody create names here, while the sticky bit lets only an entry's owner
        // remove it.
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString target = shared + QStringLiteral("/sheet.cm1");

        // The same random parts the saves are given, so these are the very names the saves will
        // try.
        setPendingNameRandomsForTests(planted);
        QStringList names;
        for (int i = 0; i < kPlanted; ++i)
            names << QFileInfo(pendingFilePath(target)).fileName();
        // Derived from the first name, since every name here has the same part before its random
        // part.
        names.prepend(predictablePendingName(names.front()));
        ASSERT_EQ(runShell(plantScript, QStringList{shared} + names, planter), 0) << c.what;
        const std::map<std::string, std::string> before = folderState(QFile::encodeName(shared));
        // The seven planted names plus the decoy.
        ASSERT_EQ(before.size(), static_cast<std::size_t>(names.size()) + 1) << c.what;

        const std::string owner = std::to_string(saver ? saver->uid : ::geteuid());
        // The first save creates the target and the second replaces it.
        for (const char* text : {"a new sheet", "the sheet replaced"}) {
            const QString failure = saveAs(saver, target, text, planted);
            EXPECT_TRUE(failure.isEmpty()) << c.what << ": " << failure.toStdString();
            std::map<std::string, std::string> expected = before;
            expected["sheet.cm1"] = "file of " + owner + ": " + text;
            // Only sheet.cm1 appears or changes; every planted entry is exactly as the planter
            // left it.
            EXPECT_EQ(folderState(QFile::encodeName(shared)), expected) << c.what;
        }
    }
}

namespace {

// 16 MiB, so each save takes long enough to be killed part way.
constexpr qsizetype kKilledSaveBytes = 16 * 1024 * 1024;

} // namespace

// The child of AKilledSaveLeavesNothingTheNextSaveTripsOn: saves one file over
// and over until it is killed.
TEST(FileIoChild, DISABLED_SavesUntilKilled) {
    const QString target = qEnvironmentVariable("VELORIM_SAVE_TARGET");
    ASSERT_FALSE(target.isEmpty());
    // The fill letter cycles from a to z, so each save's content differs from the one before it.
    for (char fill = 'a';; fill = fill == 'z' ? 'a' : static_cast<char>(fill + 1))
        ASSERT_TRUE(writeWholeFile(target, QByteArray(kKilledSaveBytes, fill)).ok);
}

TEST_F(FileIoTest, AKilledSaveLeavesNothingTheNextSaveTripsOn) {
    const Watchdog watchdog("saves killed part way");
    // Six rounds, each in its own folder so no round sees another's leftovers.
    for (int round = 0; round < 6; ++round) {
        const QString folder = path(QStringLiteral("round%1").arg(round));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/big.json");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELORIM_SAVE_TARGET"), target);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=FileIoChild.DISABLED_SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());
        // Waits for the first save to land, so the target always holds a whole save before the
        // kill.
        while (!QFileInfo::exists(target) && child.state() == QProcess::Running)
            QThread::msleep(5);
        // Killed at another point of a save each round.
        QThread::msleep(static_cast<unsigned long>(23 * round));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        // The child only ends by being killed, so a crash exit is expected.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();

        // The file is one save whole, and the next save finds nothing in its way.
        const QByteArray bytes = readBytes(target);
        ASSERT_EQ(bytes.size(), kKilledSaveBytes) << round;
        // All bytes being one letter shows the file is a single save whole, not a mix of two.
        EXPECT_EQ(bytes.count(bytes.front()), kKilledSaveBytes) << round;
        ASSERT_TRUE(writeWholeFile(target, "next save").ok);
        EXPECT_EQ(readBytes(target), QByteArray("next save"));
        // Only the target remains, so a killed save's pending file did not survive the next save.
        EXPECT_EQ(
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("big.json")})
            << round;
    }
}
