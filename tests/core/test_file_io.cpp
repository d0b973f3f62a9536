#include "core/io/file_io.h"

#include "support/file_size_limit.h"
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
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velorim;
using velorim::test::FileSizeLimit;
using velorim::test::readBytes;
using velorim::test::Watchdog;
using velorim::test::writeBytes;

namespace {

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
    if (!listing)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ++count;
    ::closedir(listing);
    return count;
}

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray native(const QString& name) const { return QFile::encodeName(path(name)); }

    // A socket file bound in the folder; it stays while the test runs.
    bool makeSocket(const QString& name) {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray where = native(name);
        if (m_socket < 0 || static_cast<std::size_t>(where.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, where.constData(), static_cast<std::size_t>(where.size()));
        return ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    void TearDown() override {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    QTemporaryDir dir;
    int m_socket = -1;
};

} // namespace

TEST_F(FileIoTest, HostileInputsAreAnsweredAtOnce) {
    const Watchdog watchdog("reading hostile paths");
    ASSERT_EQ(::mkfifo(native(QStringLiteral("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop2")), path(QStringLiteral("loop1"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop1")), path(QStringLiteral("loop2"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), path(QStringLiteral("pagemap"))));
    ASSERT_TRUE(makeSocket(QStringLiteral("socket")));
    {
        QFile sparse(path(QStringLiteral("huge")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    }
    ASSERT_TRUE(writeBytes(path(QStringLiteral("capped")), QByteArray(101, 'x')));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("fits")), QByteArray(100, 'x')));

    struct Case {
        const char* name;
        FileReadStatus status;
        const char* reason;
    };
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
        EXPECT_EQ(read.bytes.size(), c.status == FileReadStatus::Ok ? 100 : 0) << c.name;
    }
    // The system's endless file is refused one way or another (its reads must
    // come in whole entries), never read to the end.
    const FileReadResult pagemap = readRegularFile(path(QStringLiteral("pagemap")));
    EXPECT_FALSE(pagemap.ok());
    EXPECT_TRUE(pagemap.bytes.isEmpty());
    // The default cap lets the gigabyte be refused just as fast.
    EXPECT_EQ(readRegularFile(path(QStringLiteral("huge"))).status, FileReadStatus::TooLarge);
    EXPECT_EQ(readRegularFile(QString()).status, FileReadStatus::NotFound);
    EXPECT_EQ(readRegularFile(QString::fromUtf8("a\0b", 3)).status, FileReadStatus::NotFound);
    EXPECT_EQ(typeOf(native(QStringLiteral("pipe"))), static_cast<mode_t>(S_IFIFO));
}

TEST_F(FileIoTest, ANameThatIsNotUtf8IsOpenedByItsBytes) {
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9 \xFF.cm1";
    {
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "abc", 3), 3);
        ::close(fd);
    }
    const QString name = pathFromNative(bytes);
    EXPECT_EQ(nativePath(name), bytes);
    const FileReadResult read = readRegularFile(name);
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, QByteArray("abc"));

    ASSERT_TRUE(writeWholeFile(name, "replaced").ok);
    EXPECT_EQ(readRegularFile(name).bytes, QByteArray("replaced"));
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
    for (const QByteArray& bytes : names)
        EXPECT_EQ(nativePath(pathFromNative(bytes)), bytes) << bytes.toHex().toStdString();
    // Valid UTF-8 reads as the text it spells.
    EXPECT_EQ(pathFromNative("/home/\xC3\xA9t\xC3\xA9"), QStringLiteral("/home/\u00E9t\u00E9"));
    EXPECT_EQ(nativePath(QStringLiteral("/home/\u00E9t\u00E9")),
              QFile::encodeName(QStringLiteral("/home/\u00E9t\u00E9")));
}

TEST_F(FileIoTest, WritingFollowsLinksAndRefusesWhatIsNotARegularFile) {
    const Watchdog watchdog("writing to hostile paths");
    ASSERT_TRUE(writeBytes(path(QStringLiteral("real")), "old"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("link"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../real"), path(QStringLiteral("sub/relative"))));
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
        EXPECT_EQ(written.error, QStringLiteral("The file %1 could not be written: %2.")
                                     .arg(QDir::toNativeSeparators(name), QString::fromLatin1(c.reason)));
        EXPECT_EQ(typeOf(QFile::encodeName(name)), c.typeAfter) << c.name;
    }
    // No half-written file is left beside any of them.
    const QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QString& entry : left)
        EXPECT_FALSE(entry.contains(u'.')) << entry.toStdString();
}

TEST_F(FileIoTest, AShortWriteFailsWithItsReasonAndKeepsTheOldFile) {
    const QString target = path(QStringLiteral("kept.json"));
    const QByteArray old("the file as it was");
    ASSERT_TRUE(writeBytes(target, old));
    const QByteArray bigger(4096, 'n');
    {
        const FileSizeLimit diskFull(1000);
        const FileWriteResult written = writeWholeFile(target, bigger);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error,
                  QStringLiteral("The file %1 could not be written: the file is larger than the "
                                 "system allows here (the disk may be full).")
                      .arg(QDir::toNativeSeparators(target)));
    }
    EXPECT_EQ(readBytes(target), old);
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
    EXPECT_EQ(st.st_mode & 07777, 0640u);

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
    EXPECT_EQ(entriesIn(QFile::encodeName(dir.path())), 1);
    const FileWriteResult longer = writeWholeFile(path(QString(256, u'n')), "x");
    EXPECT_FALSE(longer.ok);
    EXPECT_EQ(longer.reason, QStringLiteral("its name is too long"));
}

TEST_F(FileIoTest, ALeftoverOfAKilledSaveIsClearedButARunningSavesFileIsNot) {
    const QString target = path(QStringLiteral("sheet.cm1"));
    ASSERT_TRUE(writeBytes(target, "old"));
    const QString pending = pendingFilePath(target);
    EXPECT_EQ(QFileInfo(pending).absolutePath(), dir.path());
    EXPECT_TRUE(QFileInfo(pending).fileName().startsWith(u'.'));

    // What a save killed part way left: nothing holds it any more.
    ASSERT_TRUE(writeBytes(pending, "half a sheet"));
    ASSERT_TRUE(writeWholeFile(target, "new").ok);
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(pending));

    // A save still running holds its file locked: it is left alone, and this
    // save is refused instead of mixing the two.
    ASSERT_TRUE(writeBytes(pending, "another save's sheet"));
    const int holder = ::open(QFile::encodeName(pending).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const FileWriteResult written = writeWholeFile(target, "refused");
    ::close(holder);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason, QStringLiteral("another save of the same file is under way"));
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_EQ(readBytes(pending), QByteArray("another save's sheet"));
}

namespace {

constexpr qsizetype kKilledSaveBytes = 16 * 1024 * 1024;

} // namespace

// The child of AKilledSaveLeavesNothingTheNextSaveTripsOn: saves one file over
// and over until it is killed.
TEST(FileIoChild, DISABLED_SavesUntilKilled) {
    const QString target = qEnvironmentVariable("VELORIM_SAVE_TARGET");
    ASSERT_FALSE(target.isEmpty());
    for (char fill = 'a';; fill = fill == 'z' ? 'a' : static_cast<char>(fill + 1))
        ASSERT_TRUE(writeWholeFile(target, QByteArray(kKilledSaveBytes, fill)).ok);
}

TEST_F(FileIoTest, AKilledSaveLeavesNothingTheNextSaveTripsOn) {
    const Watchdog watchdog("saves killed part way");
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
        while (!QFileInfo::exists(target) && child.state() == QProcess::Running)
            QThread::msleep(5);
        // Killed at another point of a save each round.
        QThread::msleep(static_cast<unsigned long>(23 * round));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();

        // The file is one save whole, and the next save finds nothing in its way.
        const QByteArray bytes = readBytes(target);
        ASSERT_EQ(bytes.size(), kKilledSaveBytes) << round;
        EXPECT_EQ(bytes.count(bytes.front()), kKilledSaveBytes) << round;
        ASSERT_TRUE(writeWholeFile(target, "next save").ok);
        EXPECT_EQ(readBytes(target), QByteArray("next save"));
        EXPECT_EQ(
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("big.json")})
            << round;
    }
}
