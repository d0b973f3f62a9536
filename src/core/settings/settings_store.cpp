#include "core/settings/settings_store.h"

#include "core/io/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cerrno>
#include <sys/stat.h>

namespace velorim {

namespace {

SettingsResult failure(quint32 code, const char* message) {
    return {false, QString(), code, QString::fromLatin1(message)};
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The argument check both operations start with, in this order.
bool checkArguments(const QString& appName, const QString& section, const QString& key,
                    SettingsResult* result) {
    if (blank(appName))
        *result = failure(SettingsErrorCode::AppNameEmpty, "AppName may not be empty");
    else if (blank(section))
        *result = failure(SettingsErrorCode::SectionEmpty, "Section may not be empty");
    else if (blank(key))
        *result = failure(SettingsErrorCode::KeyEmpty, "Key may not be empty");
    else
        return true;
    return false;
}

// QSettings reads "/" and "\" in a key as group separators and drops doubled or
// outer ones; escaped, every key text stays one value name of its own.
QString valueName(const QString& key) {
    QString name;
    name.reserve(key.size());
    for (const QChar c : key) {
        if (c == u'%')
            name += QStringLiteral("%25");
        else if (c == u'/')
            name += QStringLiteral("%2F");
        else if (c == u'\\')
            name += QStringLiteral("%5C");
        else
            name += c;
    }
    return name;
}

quint32 storeFailureCode(QSettings::Status status) {
    return SettingsErrorCode::StoreFailure + static_cast<quint32>(status);
}

// A settings file holds a few short texts; anything this large is not one.
constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;
// Another copy of the program holds the lock only while it writes the file.
constexpr int kLockTimeoutMs = 3000;

// QSettings never works on the settings file itself: it could wait forever on a
// pipe put in its place or on a lock it cannot take, and it does not notice a
// short write. The file is read here (a regular file, up to a cap), QSettings
// reads and writes a private copy, and the copy's bytes replace the file whole.
class PrivateCopy {
public:
    // False when no private copy can be made.
    bool open(const QByteArray& content) {
        if (!m_folder.isValid())
            return false;
        m_path = m_folder.filePath(QStringLiteral("settings.ini"));
        QFile file(m_path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
    }
    QString path() const { return m_path; }
    FileReadResult content() const { return readRegularFile(m_path, kMaxSettingsFileBytes); }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

// True when a name is free or holds a regular file: a folder, pipe or device
// where the settings file or its lock belongs is a broken store.
bool regularOrAbsent(const QString& path) {
    struct stat st {};
    if (::stat(nativePath(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

} // namespace

SettingsStore::SettingsStore(QString baseFolder) : m_baseFolder(std::move(baseFolder)) {}

QString SettingsStore::filePath(const QString& appName, const QString& section) const {
    if (m_baseFolder.isEmpty()) {
        const QSettings probe(QSettings::IniFormat, QSettings::UserScope, appName.trimmed(),
                              section.trimmed());
        return probe.fileName();
    }
    return QDir(m_baseFolder).filePath(appName.trimmed() + u'/' + section.trimmed() + QStringLiteral(".ini"));
}

SettingsResult SettingsStore::ReadSetting(const QString& appName, const QString& section, const QString& key,
                                          const QString& defaultValue) const {
    SettingsResult result;
    if (!checkArguments(appName, section, key, &result))
        return result;
    result.value = defaultValue;

    const QString path = filePath(appName, section);
    const FileReadResult file = readRegularFile(path, kMaxSettingsFileBytes);
    if (file.status == FileReadStatus::NotFound)
        return result;
    PrivateCopy copy;
    if (!file.ok() || !copy.open(file.bytes))
        return failure(storeFailureCode(QSettings::AccessError), "Could not open registry section");
    const QSettings settings(copy.path(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return failure(storeFailureCode(settings.status()), "Could not open registry section");
    const QString name = valueName(key);
    if (!settings.contains(name))
        return result;
    // A list, a byte array or any "@Variant(...)" value is not one text.
    const QVariant stored = settings.value(name);
    if (stored.typeId() != QMetaType::QString)
        return failure(SettingsErrorCode::StoreFailure + static_cast<quint32>(qMax(0, stored.typeId())),
                       "Registry data not a string");
    result.value = stored.toString();
    return result;
}

SettingsResult SettingsStore::WriteSetting(const QString& appName, const QString& section, const QString& key,
                                           const QString& value) const {
    SettingsResult result;
    if (!checkArguments(appName, section, key, &result))
        return result;

    const QString path = filePath(appName, section);
    const auto cannotOpen = [](QSettings::Status status) {
        return failure(storeFailureCode(status), "Could not open/create registry section");
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return cannotOpen(QSettings::AccessError);
    const QString lockPath = path + QStringLiteral(".lock");
    if (!regularOrAbsent(path) || !regularOrAbsent(lockPath))
        return cannotOpen(QSettings::AccessError);
    // The same lock QSettings takes, so that two copies of the program never
    // interleave their writes; but never waited for without end.
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockTimeoutMs))
        return cannotOpen(QSettings::AccessError);

    const FileReadResult file = readRegularFile(path, kMaxSettingsFileBytes);
    if (!file.ok() && file.status != FileReadStatus::NotFound)
        return cannotOpen(QSettings::AccessError);
    PrivateCopy copy;
    if (!copy.open(file.bytes))
        return cannotOpen(QSettings::AccessError);
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            return cannotOpen(settings.status());
        settings.setValue(valueName(key), value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return failure(storeFailureCode(settings.status()), "Could not set key value");
    }
    // QSettings reports success after a short write of its file (its QSaveFile
    // overlooks it), so what it wrote is read back, through a file of another
    // name that QSettings has not cached, before it may replace the real file.
    const FileReadResult content = copy.content();
    PrivateCopy check;
    if (!content.ok() || !check.open(content.bytes) ||
        QSettings(check.path(), QSettings::IniFormat).value(valueName(key)) != QVariant(value) ||
        !writeWholeFile(path, content.bytes).ok)
        return failure(storeFailureCode(QSettings::AccessError), "Could not set key value");
    return result;
}

} // namespace velorim
