/*
 * Tests SettingsStore, which keeps one INI file per application name and section under a base
 * folder, or where QSettings keeps user files when no base is given, and reads or writes single
 * text values by key. Each call opens the file afresh and keeps nothing between calls. Writes wait
 * on a '.lock' file beside the INI, and a failed write leaves the old file as it was. The tests
 * also check the store's files against QSettings in both directions, the argument errors, and
 * settings files that cannot be read: these are set aside under a dated name, the user is told
 * once, and the program goes on with defaults.
 */
#include "core/settings/settings_store.h"

#include "core/io/file_io.h"
#include "core/platform/files.h"
#include "core/settings/recent_files.h"
#include "support/fake_prompter.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"
#include "support/watchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

using namespace velorim;
using velorim::test::FakePrompter;
using velorim::test::FileSizeLimit;
using velorim::test::Watchdog;

namespace {

// The section file for this pair is BrightKeel/Q583916.ini under the base folder.
const QString kApp = QStringLiteral("BrightKeel");
const QString kSection = QStringLiteral("Q583916");

// Each test gets a store rooted at a fresh temporary folder. iniPath is where that store keeps the
// section file, and writeIni plants raw contents there so reads can be tested.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString iniPath() const { return dir.filePath(QStringLiteral("BrightKeel/Q583916.ini")); }
    // Makes the application folder first, and returns false unless every byte was written.
    bool writeIni(const QByteArray& content) const {
        QDir().mkpath(dir.filePath(kApp));
        QFile file(iniPath());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    // Lists everything in the base folder, to prove that a call created no file or folder.
    QStringList filesInBase() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    SettingsStore store{dir.path()};
};

} // namespace

// Reading a file that does not exist succeeds with the caller's default and creates nothing.
TEST_F(SettingsStoreTest, ReadingBeforeAnyWriteGivesTheDefault) {
    const SettingsResult empty = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.value, QString());
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/x")).value,
              QStringLiteral("/x"));
    EXPECT_TRUE(filesInBase().isEmpty());
}

// A write creates the application folder and the section file in QSettings' INI format, with the
// key in its General group.
TEST_F(SettingsStoreTest, LastPathLivesInTheAppNamesSectionFile) {
    ASSERT_TRUE(
        store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/home/me")).ok);
    EXPECT_TRUE(QFile::exists(iniPath()));
    // The file stays readable by QSettings itself.
    QSettings settings(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("LastPath")).toString(), QStringLiteral("/home/me"));
}

// With no base folder the path is the user-scope INI path QSettings would use. Names are trimmed
// before the path is built, as the padded arguments show.
TEST_F(SettingsStoreTest, WithoutABaseFolderTheFileIsWhereQSettingsKeepsIt) {
    const SettingsStore user;
    const QSettings expected(QSettings::IniFormat, QSettings::UserScope, kApp, kSection);
    EXPECT_EQ(user.filePath(QStringLiteral(" BrightKeel "), QStringLiteral("Q583916 ")), expected.fileName());
    EXPECT_TRUE(expected.fileName().endsWith(QStringLiteral("/BrightKeel/Q583916.ini")));
}

// Each value is written and read back over the same key. The set covers backslashes, edge blanks,
// commas, an '@Variant(' prefix, INI special characters, a newline, non-Latin text, a percent sign
// and an empty string.
TEST_F(SettingsStoreTest, ValuesReadBackExactly) {
    const QString values[] = {
        QStringLiteral("C:\\Clubs\\"),    QStringLiteral("  blanks at either end  "),
        QStringLiteral("/home/me/clubs"), QStringLiteral("a, b"),
        QStringLiteral("@Variant(x)"),    QStringLiteral("quote \" and ; and # and ="),
        QStringLiteral("line\nbreak"),    QStringLiteral("Cr\u00E8me \u20AC \u65E5"),
        QStringLiteral("100%"),           QString(),
    };
    for (const QString& value : values) {
        ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), value).ok);
        const SettingsResult read =
            store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("default"));
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.value, value) << value.toStdString();
    }
}

// Once the file is removed after a write, the next read gives the default, so the store holds no
// copy of the value.
TEST_F(SettingsStoreTest, NothingIsKeptBetweenCalls) {
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a")).ok);
    ASSERT_TRUE(QFile::remove(iniPath()));
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("gone")).value,
              QStringLiteral("gone"));
}

// Arguments are checked before any file is touched: the app name first, then the section, then the
// key. With all three empty, only the app error is reported. Blanks and a tab count as empty. Read
// and write give the same code and message, and nothing is created.
TEST_F(SettingsStoreTest, ArgumentsAreCheckedFirstInOrder) {
    struct Case {
        QString app, section, key;
        quint32 code;
        const char* message;
    };
    const QString blanks = QStringLiteral("  ");
    const QString k = QStringLiteral("LastPath");
    const Case cases[] = {
        {blanks, kSection, k, 0x800403E8, "AppName may not be empty"},
        {QString(), QString(), QString(), 0x800403E8, "AppName may not be empty"},
        {kApp, QStringLiteral("\t"), QString(), 0x800403E9, "Section may not be empty"},
        {kApp, kSection, blanks, 0x800403EA, "Key may not be empty"},
        {kApp, kSection, QString(), 0x800403EA, "Key may not be empty"},
    };
    for (const Case& c : cases) {
        for (const SettingsResult& result :
             {store.ReadSetting(c.app, c.section, c.key, QStringLiteral("d")),
              store.WriteSetting(c.app, c.section, c.key, QStringLiteral("v"))}) {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.code, c.code) << c.message;
            EXPECT_EQ(result.message, QString::fromLatin1(c.message));
        }
    }
    EXPECT_TRUE(filesInBase().isEmpty());
}

// App and section names are trimmed, so padded ones reach the same file. Keys are used exactly as
// given: ' LastPath ' and 'LastPath' are separate entries, and 'LastPath ' matches neither.
TEST_F(SettingsStoreTest, NamesAreTrimmedButKeysAreNot) {
    ASSERT_TRUE(store
                    .WriteSetting(QStringLiteral(" BrightKeel "), QStringLiteral("Q583916  "),
                                  QStringLiteral("LastPath"), QStringLiteral("plain"))
                    .ok);
    ASSERT_TRUE(
        store.WriteSetting(kApp, kSection, QStringLiteral(" LastPath "), QStringLiteral("padded")).ok);
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value,
              QStringLiteral("plain"));
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral(" LastPath "), QString()).value,
              QStringLiteral("padded"));
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath "), QStringLiteral("none")).value,
              QStringLiteral("none"));
}

// Keys with slashes, backslashes, percent signs, or a leading or trailing slash each stay one flat
// key, so 'a/b' is not key 'b' in group 'a'. Each key reads back its own value, and 'b' alone
// finds nothing.
TEST_F(SettingsStoreTest, SlashesInAKeyDoNotMakeGroups) {
    const QString keys[] = {QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("a%2Fb"),
                            QStringLiteral("/a"),  QStringLiteral("a"),    QStringLiteral("a//b"),
                            QStringLiteral("a/"),  QStringLiteral("%")};
    for (const QString& key : keys)
        ASSERT_TRUE(store.WriteSetting(kApp, kSection, key, QStringLiteral("value of ") + key).ok);
    for (const QString& key : keys)
        EXPECT_EQ(store.ReadSetting(kApp, kSection, key, QString()).value, QStringLiteral("value of ") + key)
            << key.toStdString();
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("b"), QStringLiteral("none")).value,
              QStringLiteral("none"));
}

// Entries that QSettings reads as a list, byte array, size or invalid value are refused with a
// code at or above StoreFailure. Only a single text counts as a setting.
TEST_F(SettingsStoreTest, AValueThatIsNotOneTextIsRefused) {
    ASSERT_TRUE(writeIni("[General]\n"
                         "list=a, b\n"
                         "bytes=@ByteArray(xy)\n"
                         "size=@Size(1 2)\n"
                         "invalid=@Invalid()\n"
                         "empty=\n"
                         "number=5\n"));
    for (const char* key : {"list", "bytes", "size", "invalid"}) {
        const SettingsResult result =
            store.ReadSetting(kApp, kSection, QString::fromLatin1(key), QStringLiteral("d"));
        EXPECT_FALSE(result.ok) << key;
        EXPECT_EQ(result.message, QStringLiteral("Registry data not a string")) << key;
        EXPECT_GE(result.code, SettingsErrorCode::StoreFailure);
    }
    // An empty text is a text, not a missing value; INI files hold numbers as text.
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("empty"), QStringLiteral("d")).value,
              QString());
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("number"), QStringLiteral("d")).value,
              QStringLiteral("5"));
}

TEST_F(SettingsStoreTest, AListWrittenThroughQSettingsIsNotAText) {
    {
        QDir().mkpath(dir.filePath(kApp));
        // The block closes before the read so that QSettings writes the file out first.
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LastPath"),
                          QStringList{QStringLiteral("/a"), QStringLiteral("/b")});
    }
    const SettingsResult result = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("Registry data not a string"));
    // The refusal code is StoreFailure plus the QMetaType id of the value found, here QStringList.
    EXPECT_EQ(result.code, SettingsErrorCode::StoreFailure + QMetaType::QStringList);
}

// A plain file named like the application folder stops the section from being made. The write
// fails, and it leaves nothing that a read could find.
TEST_F(SettingsStoreTest, AFileInTheFoldersPlaceCannotTakeASection) {
    QFile blocker(dir.filePath(kApp));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SettingsResult write = store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, QStringLiteral("Could not open/create registry section"));
    // Nothing stored there: the read gives the default.
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("d")).value,
              QStringLiteral("d"));
}

TEST_F(SettingsStoreTest, AValueThatCannotBeStoredFails) {
    // The settings file is a link into a folder that does not exist: the section
    // opens (as an empty one), the value cannot be written.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(kApp)));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing/Q583916.ini")), iniPath()));
    const SettingsResult write =
        store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a"));
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, QStringLiteral("Could not set key value"));
    // The failure code adds the QSettings status, here AccessError, to StoreFailure.
    EXPECT_EQ(write.code, SettingsErrorCode::StoreFailure + QSettings::AccessError);
}

// While another FileLock holds the INI's '.lock' file, the write gives up with the section error
// and a detail naming both files, and the old value stays. Once the lock is released, the same
// store writes again, so the failed wait left nothing in the way.
TEST_F(SettingsStoreTest, ALockHeldByAnotherCopyFailsTheWriteAfterAWaitAndSaysSo) {
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/before")).ok);
    const QString lockPath = iniPath() + QStringLiteral(".lock");
    velorim::platform::FileLock other;
    ASSERT_EQ(other.take(lockPath.toStdString(), 0), velorim::platform::FileLock::Status::Taken);

    const SettingsResult write =
        store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a"));
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, QStringLiteral("Could not open/create registry section"));
    EXPECT_EQ(
        write.detail,
        iniPath() +
            QStringLiteral(": another copy of the program kept its lock file %1 too long").arg(lockPath));
    // The failed write left '/before' in place.
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value,
              QStringLiteral("/before"));

    other.release();
    EXPECT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a")).ok);
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value,
              QStringLiteral("/a"));
}

// A folder in the lock's place can never be taken, so the write must fail instead of waiting for
// it to go away. It reports the section message with AccessError added to StoreFailure.
TEST_F(SettingsStoreTest, ALockThatCanNeverBeTakenFailsTheWriteInsteadOfWaiting) {
    const Watchdog watchdog("a settings lock that is a folder");
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/before")).ok);
    ASSERT_TRUE(QDir().mkpath(iniPath() + QStringLiteral(".lock")));

    const SettingsResult write =
        store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a"));
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, QStringLiteral("Could not open/create registry section"));
    EXPECT_EQ(write.code, SettingsErrorCode::StoreFailure + QSettings::AccessError);
    // Reading takes no lock.
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value,
              QStringLiteral("/before"));
}

// Under diskFull's 200-byte limit a 1000-character value cannot be written out. The write fails,
// and the old file stays byte for byte.
TEST_F(SettingsStoreTest, AShortWriteFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/before")).ok);
    QFile before(iniPath());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    {
        const FileSizeLimit diskFull(200);
        const SettingsResult write =
            store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QString(1000, QChar(u'p')));
        EXPECT_FALSE(write.ok);
        EXPECT_EQ(write.message, QStringLiteral("Could not set key value"));
    }
    QFile after(iniPath());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    // Only the INI remains in the application folder: the failed write left no temporary or lock
    // file beside it.
    EXPECT_EQ(QDir(dir.filePath(kApp)).entryList(QDir::Files), QStringList{QStringLiteral("Q583916.ini")});
}

// When the INI path is a symbolic link, the write goes into the link's target and the link itself
// stays a link.
TEST_F(SettingsStoreTest, ASettingsFileThatIsALinkIsWrittenThrough) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(kApp)));
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    ASSERT_TRUE(QFile::link(real, iniPath()));
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/linked")).ok);
    EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
    EXPECT_EQ(QSettings(real, QSettings::IniFormat).value(QStringLiteral("LastPath")).toString(),
              QStringLiteral("/linked"));
}

// Every key and value pair is written by the store and read by QSettings, then written by
// QSettings and read by the store, with the file removed in between. Both sides must agree on
// quoting, escapes, '@' prefixes, control characters, and characters beyond the basic plane.
TEST_F(SettingsStoreTest, FilesOfQSettingsAndOfTheStoreReadTheSameBothWays) {
    const QString values[] = {
        QStringLiteral("/home/me/clubs"),
        QStringLiteral("C:\\Clubs\\"),
        QStringLiteral("  blanks  "),
        QStringLiteral("a, b; c = d"),
        QStringLiteral("\"quoted\" and \\"),
        QStringLiteral("@at the start"),
        QStringLiteral("@@twice"),
        QStringLiteral("tab\there, line\nbreak, bell\a"),
        QStringLiteral("Cr\u00E8me \u20AC \u65E5 \U0001F3CC"),
        QStringLiteral("\x01"
                       "0f"),
        QString(),
    };
    const QString keys[] = {QStringLiteral("LastPath"), QStringLiteral("RecentFile1"),
                            QStringLiteral("with blank"), QStringLiteral("Gr\u00FC\u00DFe")};
    for (const QString& key : keys) {
        for (const QString& value : values) {
            ASSERT_TRUE(store.WriteSetting(kApp, kSection, key, value).ok);
            EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(key).toString(), value)
                << key.toStdString() << " " << value.toStdString();
            ASSERT_TRUE(QFile::remove(iniPath()));
            {
                QSettings settings(iniPath(), QSettings::IniFormat);
                settings.setValue(key, value);
            }
            EXPECT_EQ(store.ReadSetting(kApp, kSection, key, QStringLiteral("default")).value, value)
                << key.toStdString() << " " << value.toStdString();
            ASSERT_TRUE(QFile::remove(iniPath()));
        }
    }
    // A file name that is not UTF-8 is kept by its bytes, which QSettings reads
    // back too (though it cannot write such a name itself).
    const QString path = pathFromNative("/home/caf\xE9/\xFF.cm1");
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("RecentFile1"), path).ok);
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("RecentFile1"), QString()).value, path);
    EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("RecentFile1")).toString(),
              path);
}

// The store edits the file in place. The comment, CRLF endings, quoting, the trailing remark and
// the other group stay as written, and the changed key keeps its line. The new key goes right
// after the last setting of General, joined by a bare LF.
TEST_F(SettingsStoreTest, WhatTheStoreDoesNotUseInTheFileIsKept) {
    const QByteArray before = "; written by hand\r\n"
                              "[General]\r\n"
                              "LastPath=/old\r\n"
                              "Other=\"kept, as it was\"   ; a remark\r\n"
                              "\r\n"
                              "[Window]\r\n"
                              "LastPath=/not/this/one\r\n";
    ASSERT_TRUE(writeIni(before));
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).value,
              QStringLiteral("/old"));
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/new")).ok);
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("Added"), QStringLiteral("yes")).ok);
    QByteArray expected = before;
    expected.replace("LastPath=/old", "LastPath=/new");
    expected.replace("; a remark", "; a remark\nAdded=yes");
    EXPECT_EQ(velorim::test::readBytes(iniPath()).toStdString(), expected.toStdString());
    QSettings settings(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Window/LastPath")).toString(), QStringLiteral("/not/this/one"));
    EXPECT_EQ(settings.value(QStringLiteral("Other")).toString(), QStringLiteral("kept, as it was"));
}

namespace {

// A settings file that cannot be read, or a lock in the way, as the program may
// find them at start-up or at any moment after.
struct HostileState {
    const char* name;
    // Builds the state at the given INI path and reports whether that worked.
    std::function<bool(const QString& ini)> make;
    const char* reason; // in the message when the file is set aside; nullptr when nothing is
};

// Creates a named pipe. Opening it to read blocks until a writer appears, so the store must learn
// the file's type without opening it.
bool makePipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeFile(const QString& path, const QByteArray& bytes) {
    return velorim::test::writeBytes(path, bytes);
}

// The fixed seed gives the same bytes on every run, so a failure repeats.
QByteArray junk(qsizetype size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator random(16);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// Sets an environment variable back as it was, or unsets it again.
class RestoredVariable {
public:
    // Records whether the variable was set and its value at construction, and the destructor puts
    // that back. This way a test that changes TMPDIR or XDG_CONFIG_HOME does not leak the change
    // into later tests.
    explicit RestoredVariable(const char* name)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    // Copying is deleted so that the restore runs exactly once.
    RestoredVariable(const RestoredVariable&) = delete;
    RestoredVariable& operator=(const RestoredVariable&) = delete;
    ~RestoredVariable() {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_value;
};

// Contents the lock and temporary-folder states start from, so a read they do not block must give
// '/before'.
const QByteArray kStoredBefore = "[General]\nLastPath=/before\n";

// A lock file that still holds the name of a program that is gone: the test
// program runs itself to take the lock and end without giving it back.
bool lockOfAProgramThatDied(const QString& ini) {
    // Runs the disabled child test in this binary, which takes the lock and exits without
    // releasing it. Success needs a clean exit and a lock file left behind.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELORIM_LOCK_PATH"), ini + QStringLiteral(".lock"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SettingsStoreChild.DISABLED_TakesTheLockAndEnds")});
    return child.waitForFinished() && child.exitCode() == 0 &&
           QFileInfo::exists(ini + QStringLiteral(".lock"));
}

// An empty lock file, as a program that died between making it and writing its
// name into it leaves; made a second ago (agedMs) or long ago.
bool emptyLock(const QString& ini, int agedSeconds) {
    const QString lock = ini + QStringLiteral(".lock");
    if (!makeFile(lock, QByteArray()))
        return false;
    // Backdates both access and modification times by agedSeconds: 0 for a fresh lock, 3600 for an
    // hour-old one.
    const time_t when = ::time(nullptr) - agedSeconds;
    const utimbuf times{when, when};
    return ::utime(QFile::encodeName(lock).constData(), &times) == 0;
}

} // namespace

// The child of the dead lock case above.
TEST(SettingsStoreChild, DISABLED_TakesTheLockAndEnds) {
    // The lock path comes from the parent's environment.
    velorim::platform::FileLock lock;
    ASSERT_EQ(lock.take(qEnvironmentVariable("VELORIM_LOCK_PATH").toStdString(), 0),
              velorim::platform::FileLock::Status::Taken);
    std::_Exit(0); // without unlocking, as a killed program would
}

// Each state is made in a fresh folder, and then a read, a write, a read back and a recent-file
// add must all succeed. States with a reason are unreadable files: the read gives the default, and
// the file is set aside whole with one message. States without a reason are lock or
// temporary-folder trouble: the old value reads back, and nothing is told or left over.
TEST(SettingsStoreHostile, EachStateIsAnsweredAtOnceAndTheStoreWorksAfter) {
    const HostileState states[] = {
        {"pipe", makePipe, "it is a pipe (FIFO), not a regular file"},
        {"link to a pipe",
         [](const QString& ini) {
             return makePipe(ini + QStringLiteral(".pipe")) &&
                    QFile::link(ini + QStringLiteral(".pipe"), ini);
         },
         "it is a pipe (FIFO), not a regular file"},
        {"folder", [](const QString& ini) { return QDir().mkpath(ini); }, "it is a folder, not a file"},
        {"junk", [](const QString& ini) { return makeFile(ini, junk(64 * 1024)); }, "it is not text"},
        {"text that is no settings",
         [](const QString& ini) { return makeFile(ini, "[General]\nLastPath=/a\nnot a setting\n"); },
         "its line 3 is neither a section, a setting nor a comment"},
        {"oversized",
         [](const QString& ini) { return makeFile(ini, "[General]\nLastPath=" + QByteArray(2 << 20, 'z')); },
         "it is larger than 1 MB, far more than any settings take"},
        {"empty lock made just now",
         [](const QString& ini) { return makeFile(ini, kStoredBefore) && emptyLock(ini, 0); }, nullptr},
        {"empty lock made long ago",
         [](const QString& ini) { return makeFile(ini, kStoredBefore) && emptyLock(ini, 3600); }, nullptr},
        {"lock of a program that died",
         [](const QString& ini) { return makeFile(ini, kStoredBefore) && lockOfAProgramThatDied(ini); },
         nullptr},
        {"no temporary folder",
         [](const QString& ini) {
             // A temporary folder that does not exist.
             qputenv("TMPDIR", "/nonexistent/tmp");
             return makeFile(ini, kStoredBefore);
         },
         nullptr},
        {"read-only temporary folder",
         [](const QString& ini) {
             // A temporary folder in which no file can be created.
             qputenv("TMPDIR", "/proc");
             return makeFile(ini, kStoredBefore);
         },
         nullptr},
    };
    for (const HostileState& state : states) {
        SCOPED_TRACE(state.name);
        // Declared before make runs, so a TMPDIR change made by a state is undone at the end of
        // its round.
        const RestoredVariable tmpdir("TMPDIR");
        QTemporaryDir dir;
        const QString folder = dir.filePath(kApp);
        const QString ini = folder + QStringLiteral("/Q583916.ini");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(state.make(ini));
        // The inode recorded here later shows that the set-aside file is the very same one, moved
        // rather than copied.
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &before), 0);

        FakePrompter prompter;
        const SettingsStore store(dir.path(), &prompter);
        SettingsResult read, written, again, added;
        {
            // Far above the half second a lock without an owner is waited for.
            const Watchdog watchdog(state.name, std::chrono::seconds(10));
            read = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("default"));
            written =
                store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/after"));
            again = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
            added = RecentFiles(store).add(dir.filePath(QStringLiteral("driver.cm1")));
        }
        EXPECT_TRUE(read.ok) << read.message.toStdString();
        // Unreadable files give the default, while lock and temporary-folder states leave
        // '/before' readable.
        EXPECT_EQ(read.value, state.reason ? QStringLiteral("default") : QStringLiteral("/before"));
        EXPECT_TRUE(written.ok) << written.message.toStdString();
        EXPECT_EQ(again.value, QStringLiteral("/after"));
        EXPECT_TRUE(added.ok);
        EXPECT_EQ(RecentFiles(store).paths(), QStringList{dir.filePath(QStringLiteral("driver.cm1"))});

        // Hidden and system entries are listed too, so a leftover lock or temporary file would
        // show. The INI itself and the helper pipe of the 'link to a pipe' state are dropped from
        // the count.
        QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        names.removeOne(QStringLiteral("Q583916.ini"));
        names.removeOne(QStringLiteral("Q583916.ini.pipe"));
        // States without a reason must leave no message and no extra file, not even a lock.
        if (!state.reason) {
            EXPECT_EQ(prompter.messages, QStringList());
            EXPECT_EQ(names, QStringList());
            continue;
        }
        // Set aside whole under a dated name beside it, and told once.
        ASSERT_EQ(names.size(), 1) << names.join(u' ').toStdString();
        // The set-aside name is the INI's name followed by '.unreadable-' and a date and a time of
        // 8 and 6 digits.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Q583916\\.ini\\.unreadable-\\d{8}-\\d{6}$"))
                        .match(names.first())
                        .hasMatch())
            << names.first().toStdString();
        const QString aside = folder + u'/' + names.first();
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(aside).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(
            prompter.messages,
            QStringList{QStringLiteral("The settings file %1 could not be read: %2. It has been set aside as "
                                       "%3, and the program goes on with its default settings.")
                            .arg(ini, QString::fromLatin1(state.reason), aside)});
    }
}

// A folder at the INI path is set aside on the first read. A bad file written there later is set
// aside on the next read, under another name and with its own message. The third read finds no
// file, so two messages and two set-aside entries remain.
TEST(SettingsStoreHostile, ASecondBadFileIsSetAsideBesideTheFirst) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("BrightKeel/Q583916.ini"));
    ASSERT_TRUE(QDir().mkpath(ini));
    FakePrompter prompter;
    const SettingsStore store(dir.path(), &prompter);
    EXPECT_TRUE(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).ok);
    ASSERT_TRUE(makeFile(ini, "no settings"));
    EXPECT_TRUE(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).ok);
    EXPECT_TRUE(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString()).ok);
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_NE(prompter.messages.at(0), prompter.messages.at(1));
    EXPECT_EQ(QDir(dir.filePath(kApp)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

// Setting a file aside needs the lock, so with a folder in the lock's place each read fails with
// the section message. Even so, the user is told only once, and the message names no new place for
// the file.
TEST(SettingsStoreHostile, AFileThatCannotBeSetAsideIsToldOnceAndLeftAlone) {
    // A lock that can never be taken (a folder in its place): the file is read
    // past, never moved, and the user hears of it once.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("BrightKeel/Q583916.ini"));
    ASSERT_TRUE(QDir().mkpath(ini + QStringLiteral(".lock")));
    ASSERT_TRUE(makeFile(ini, "no settings"));
    FakePrompter prompter;
    const SettingsStore store(dir.path(), &prompter);
    const Watchdog watchdog("a bad file beside a lock that cannot be taken");
    for (int i = 0; i < 2; ++i) {
        const SettingsResult read = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.message, QStringLiteral("Could not open registry section"));
    }
    EXPECT_EQ(prompter.messages,
              QStringList{
                  QStringLiteral("The settings file %1 could not be read: its line 1 is neither a section, a "
                                 "setting nor a comment. The program goes on with its default settings.")
                      .arg(ini)});
    // The bad file still holds its bytes, since it could not be moved.
    EXPECT_EQ(velorim::test::readBytes(ini), QByteArray("no settings"));
}

// XDG_CONFIG_HOME points QSettings' user scope at a temporary folder with a pipe at the INI path.
// Both filePath and the read must return; the read gives the default and one message that begins
// with the file's path.
TEST(SettingsStoreHostile, TheUsersSettingsFileIsFoundWithoutOpeningIt) {
    // A pipe where the user's settings file belongs once froze the program at
    // start-up: learning the file's name opened it.
    QTemporaryDir config;
    const RestoredVariable restored("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ASSERT_TRUE(QDir().mkpath(config.filePath(kApp)));
    const QString ini = config.filePath(QStringLiteral("BrightKeel/Q583916.ini"));
    ASSERT_TRUE(makePipe(ini));
    FakePrompter prompter;
    const SettingsStore user(QString(), &prompter);
    SettingsResult read;
    {
        const Watchdog watchdog("the user's settings file is a pipe");
        // filePath must work out the name without opening the pipe.
        EXPECT_EQ(user.filePath(kApp, kSection), ini);
        read = user.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("default"));
    }
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.value, QStringLiteral("default"));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.first().startsWith(QStringLiteral("The settings file ") + ini))
        << prompter.messages.first().toStdString();
}

// peekSetting reads a good file like ReadSetting and checks its arguments the same way. On a bad
// file it returns not ok with an empty value, tells nothing and leaves the file where it is. The
// next ReadSetting then tells once and moves the file away.
TEST(SettingsStoreHostile, APeekReadsAGoodFileAndLeavesABadOneToTheNextRead) {
    // What the program looks at before it can show anything: the value of a good
    // file; a bad one stays in place, untold, for the first real read to set aside.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("BrightKeel/Q583916.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(kApp)));
    FakePrompter prompter;
    const SettingsStore store(dir.path(), &prompter);
    const QString key = QStringLiteral("Language");
    EXPECT_EQ(store.peekSetting(kApp, kSection, key, QStringLiteral("none")).value, QStringLiteral("none"));
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, key, QStringLiteral("ja")).ok);
    EXPECT_EQ(store.peekSetting(kApp, kSection, key, QString()).value, QStringLiteral("ja"));
    // A blank app name gives the AppNameEmpty code from peekSetting too.
    EXPECT_EQ(store.peekSetting(QStringLiteral(" "), kSection, key, QString()).code,
              SettingsErrorCode::AppNameEmpty);

    ASSERT_TRUE(makeFile(ini, "no settings"));
    const SettingsResult peeked = store.peekSetting(kApp, kSection, key, QString());
    EXPECT_FALSE(peeked.ok);
    EXPECT_EQ(peeked.value, QString());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(velorim::test::readBytes(ini), QByteArray("no settings"));

    EXPECT_TRUE(store.ReadSetting(kApp, kSection, key, QString()).ok);
    EXPECT_EQ(prompter.messages.size(), 1);
    // The real read moved the bad file, so nothing remains at the INI path.
    EXPECT_FALSE(QFile::exists(ini));
}
