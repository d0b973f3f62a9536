#include "core/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include "support/watchdog.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace velorim;
using velorim::test::FileSizeLimit;
using velorim::test::Watchdog;

namespace {

const QString kApp = QStringLiteral("BrightKeel");
const QString kSection = QStringLiteral("Q583916");

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString iniPath() const { return dir.filePath(QStringLiteral("BrightKeel/Q583916.ini")); }
    bool writeIni(const QByteArray& content) const {
        QDir().mkpath(dir.filePath(kApp));
        QFile file(iniPath());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    QStringList filesInBase() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    SettingsStore store{dir.path()};
};

} // namespace

TEST_F(SettingsStoreTest, ReadingBeforeAnyWriteGivesTheDefault) {
    const SettingsResult empty = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.value, QString());
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/x")).value,
              QStringLiteral("/x"));
    EXPECT_TRUE(filesInBase().isEmpty());
}

TEST_F(SettingsStoreTest, LastPathLivesInTheAppNamesSectionFile) {
    ASSERT_TRUE(
        store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/home/me")).ok);
    EXPECT_TRUE(QFile::exists(iniPath()));
    // The file stays readable by QSettings itself.
    QSettings settings(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("LastPath")).toString(), QStringLiteral("/home/me"));
}

TEST_F(SettingsStoreTest, WithoutABaseFolderTheFileIsWhereQSettingsKeepsIt) {
    const SettingsStore user;
    const QSettings expected(QSettings::IniFormat, QSettings::UserScope, kApp, kSection);
    EXPECT_EQ(user.filePath(QStringLiteral(" BrightKeel "), QStringLiteral("Q583916 ")), expected.fileName());
    EXPECT_TRUE(expected.fileName().endsWith(QStringLiteral("/BrightKeel/Q583916.ini")));
}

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

TEST_F(SettingsStoreTest, NothingIsKeptBetweenCalls) {
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a")).ok);
    ASSERT_TRUE(QFile::remove(iniPath()));
    EXPECT_EQ(store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("gone")).value,
              QStringLiteral("gone"));
}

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
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LastPath"),
                          QStringList{QStringLiteral("/a"), QStringLiteral("/b")});
    }
    const SettingsResult result = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("Registry data not a string"));
    EXPECT_EQ(result.code, SettingsErrorCode::StoreFailure + QMetaType::QStringList);
}

TEST_F(SettingsStoreTest, AnUnreadableSettingsFileFailsBothWays) {
    // A folder in the file's place cannot be read or replaced, even by root.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    const SettingsResult read = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, QStringLiteral("Could not open registry section"));
    EXPECT_EQ(read.code, SettingsErrorCode::StoreFailure + QSettings::AccessError);

    const SettingsResult write = store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, QStringLiteral("Could not open/create registry section"));
}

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
    EXPECT_EQ(write.code, SettingsErrorCode::StoreFailure + QSettings::AccessError);
}

namespace {} // namespace

TEST_F(SettingsStoreTest, APipeInTheFilesPlaceFailsAtOnceBothWays) {
    const Watchdog watchdog("a settings file that is a pipe");
    ASSERT_TRUE(QDir().mkpath(dir.filePath(kApp)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);

    const SettingsResult read = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, QStringLiteral("Could not open registry section"));
    EXPECT_EQ(read.code, SettingsErrorCode::StoreFailure + QSettings::AccessError);
    const SettingsResult write =
        store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a"));
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.message, QStringLiteral("Could not open/create registry section"));
    EXPECT_EQ(write.code, SettingsErrorCode::StoreFailure + QSettings::AccessError);

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(iniPath()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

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
    EXPECT_EQ(QDir(dir.filePath(kApp)).entryList(QDir::Files), QStringList{QStringLiteral("Q583916.ini")});
}

TEST_F(SettingsStoreTest, AFileFarLargerThanAnySettingsIsNotRead) {
    const Watchdog watchdog("a huge settings file");
    const QByteArray huge = "[General]\nLastPath=" + QByteArray(50'000'000, 'z') + "\n";
    ASSERT_TRUE(writeIni(huge));
    const SettingsResult read = store.ReadSetting(kApp, kSection, QStringLiteral("LastPath"), QString());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, QStringLiteral("Could not open registry section"));
    // Nor rewritten: the store never drops what it cannot read.
    EXPECT_FALSE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/a")).ok);
    EXPECT_EQ(QFileInfo(iniPath()).size(), huge.size());
}

TEST_F(SettingsStoreTest, ASettingsFileThatIsALinkIsWrittenThrough) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(kApp)));
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    ASSERT_TRUE(QFile::link(real, iniPath()));
    ASSERT_TRUE(store.WriteSetting(kApp, kSection, QStringLiteral("LastPath"), QStringLiteral("/linked")).ok);
    EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
    EXPECT_EQ(QSettings(real, QSettings::IniFormat).value(QStringLiteral("LastPath")).toString(),
              QStringLiteral("/linked"));
}
