#include "core/settings/settings_store.h"

#include "core/io/file_io.h"
#include "core/platform/files.h"
#include "core/ui/prompter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QStandardPaths>

#include <cerrno>

namespace velorim {

namespace {

// A settings file that cannot be used: QSettings' AccessError.
constexpr quint32 kFileFailure = SettingsErrorCode::StoreFailure + 1;

SettingsResult failure(quint32 code, const char* message, const QString& detail = QString()) {
    return {false, QString(), code, QCoreApplication::translate("SettingsStore", message), detail};
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The argument check every operation starts with, in this order.
bool checkNames(const QString& appName, const QString& section, SettingsResult* result) {
    if (blank(appName))
        *result = failure(SettingsErrorCode::AppNameEmpty,
                          QT_TRANSLATE_NOOP("SettingsStore", "AppName may not be empty"));
    else if (blank(section))
        *result = failure(SettingsErrorCode::SectionEmpty,
                          QT_TRANSLATE_NOOP("SettingsStore", "Section may not be empty"));
    else
        return true;
    return false;
}

bool checkArguments(const QString& appName, const QString& section, const QString& key,
                    SettingsResult* result) {
    if (!checkNames(appName, section, result))
        return false;
    if (blank(key)) {
        *result =
            failure(SettingsErrorCode::KeyEmpty, QT_TRANSLATE_NOOP("SettingsStore", "Key may not be empty"));
        return false;
    }
    return true;
}

// A settings file holds a few short texts; anything this large is not one.
constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;
// Another copy of the program holds the lock only while it reads and writes
// the file.
constexpr int kLockTimeoutMs = 3000;

QString lockPathOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

// The lock that keeps two copies of the program from interleaving their
// changes of the same settings file. Never waited for without end; a lock of
// a copy that died went with it. When it cannot be taken, says why in `why`
// (as the end of a sentence), when given.
bool takeLock(platform::FileLock& lock, const QString& lockPath, QString* why = nullptr) {
    const QString shown = QDir::toNativeSeparators(lockPath);
    QString reason;
    switch (lock.take(nativePath(lockPath).toStdString(), kLockTimeoutMs)) {
    case platform::FileLock::Status::Taken:
        return true;
    case platform::FileLock::Status::Busy:
        //: %1 is the lock file's path.
        reason = QCoreApplication::translate("SettingsStore",
                                             "another copy of the program kept its lock file %1 too long")
                     .arg(shown);
        break;
    case platform::FileLock::Status::NotRegular:
        //: %1 is the lock file's path.
        reason =
            QCoreApplication::translate("SettingsStore", "its lock file %1 is not a regular file").arg(shown);
        break;
    case platform::FileLock::Status::Failed:
        if (lock.error() == EACCES || lock.error() == EPERM || lock.error() == EROFS) {
            //: %1 is the folder that holds the settings file.
            reason = QCoreApplication::translate(
                         "SettingsStore", "the folder %1 does not allow new files, and a change of the "
                                          "settings makes its lock file there")
                         .arg(QDir::toNativeSeparators(QFileInfo(lockPath).absolutePath()));
        } else {
            //: %1 is the lock file's path.
            reason =
                QCoreApplication::translate("SettingsStore", "its lock file %1 could not be made").arg(shown);
        }
        break;
    }
    if (why)
        *why = reason;
    return false;
}

// The settings file's values, or false and why it cannot be read. No file is
// no values.
bool readFile(const QString& path, IniDocument* values, QString* why) {
    *values = IniDocument();
    const FileReadResult file = readRegularFile(path, kMaxSettingsFileBytes);
    switch (file.status) {
    case FileReadStatus::NotFound:
        return true;
    case FileReadStatus::Ok:
        return IniDocument::parse(file.bytes, values, why);
    case FileReadStatus::TooLarge:
        *why = QCoreApplication::translate("SettingsStore",
                                           "it is larger than 1 MB, far more than any settings take");
        return false;
    case FileReadStatus::NotRegular:
    case FileReadStatus::Unreadable:
        break;
    }
    *why = file.reason;
    return false;
}

// Moves a settings file that cannot be read out of the way, to a name of its
// own beside it; says what happened, for the user.
bool setAside(const QString& path, const QString& why, QString* notice) {
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString base = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; platform::fileInfo(nativePath(aside).toStdString(), false).exists; ++n)
        aside = base + QStringLiteral("-%1").arg(n);
    int error = 0;
    if (!platform::renameFile(nativePath(path).toStdString(), nativePath(aside).toStdString(), &error)) {
        //: %1 is the file's path, %2 why it could not be read, %3 why it could not be moved.
        *notice = QCoreApplication::translate(
                      "SettingsStore", "The settings file %1 could not be read: %2. Nor could it be set "
                                       "aside: %3. The program goes on with its default settings and cannot "
                                       "keep new ones.")
                      .arg(shownPath, why, errorReason(error));
        return false;
    }
    //: %1 is the file's path, %2 why it could not be read, %3 the new name it was moved to.
    *notice = QCoreApplication::translate(
                  "SettingsStore", "The settings file %1 could not be read: %2. It has been set aside as "
                                   "%3, and the program goes on with its default settings.")
                  .arg(shownPath, why, QDir::toNativeSeparators(aside));
    return true;
}

// The text stored under `key`, or defaultValue when none is.
SettingsResult settingIn(const IniDocument& values, const QString& key, const QString& defaultValue) {
    SettingsResult result;
    const IniValue stored = values.value(key);
    result.value = defaultValue;
    if (!stored.present)
        return result;
    // A list, a byte array or any "@Variant(...)" value is not one text.
    if (!stored.isText())
        return failure(SettingsErrorCode::StoreFailure + static_cast<quint32>(qMax(0, stored.typeId)),
                       QT_TRANSLATE_NOOP("SettingsStore", "Registry data not a string"));
    result.value = stored.text;
    return result;
}

} // namespace

SettingsStore::SettingsStore(QString baseFolder, Prompter* prompter)
    : m_baseFolder(std::move(baseFolder)), m_prompter(prompter) {}

QString SettingsStore::filePath(const QString& appName, const QString& section) const {
    // Where QSettings keeps the file; asked of QStandardPaths, as QSettings does,
    // because a QSettings object would open the file to learn its name.
    const QString base = m_baseFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : m_baseFolder;
    return QDir(base).filePath(appName.trimmed() + u'/' + section.trimmed() + QStringLiteral(".ini"));
}

SettingsResult SettingsStore::ReadSetting(const QString& appName, const QString& section, const QString& key,
                                          const QString& defaultValue) const {
    SettingsResult result;
    if (!checkArguments(appName, section, key, &result))
        return result;
    IniDocument values;
    const SettingsResult read = readSection(appName, section, &values);
    if (!read.ok)
        return read;
    return settingIn(values, key, defaultValue);
}

SettingsResult SettingsStore::peekSetting(const QString& appName, const QString& section, const QString& key,
                                          const QString& defaultValue) const {
    SettingsResult result;
    if (!checkArguments(appName, section, key, &result))
        return result;
    IniDocument values;
    const QString path = filePath(appName, section);
    QString why;
    if (!readFile(path, &values, &why))
        return failure(kFileFailure, QT_TRANSLATE_NOOP("SettingsStore", "Could not open registry section"),
                       pathAndReason(path, why));
    return settingIn(values, key, defaultValue);
}

SettingsResult SettingsStore::WriteSetting(const QString& appName, const QString& section, const QString& key,
                                           const QString& value) const {
    SettingsResult result;
    if (!checkArguments(appName, section, key, &result))
        return result;
    return updateSection(appName, section,
                         [&key, &value](IniDocument& values) { values.setValue(key, value); });
}

SettingsResult SettingsStore::readSection(const QString& appName, const QString& section,
                                          IniDocument* values) const {
    SettingsResult result;
    if (!checkNames(appName, section, &result))
        return result;
    const QString path = filePath(appName, section);
    QString why;
    if (readFile(path, values, &why))
        return result;

    // Set aside only under the lock, and only when a second look still finds
    // it unreadable: another copy of the program may have just replaced it.
    QString notice;
    {
        platform::FileLock lock;
        if (!takeLock(lock, lockPathOf(path))) {
            notice = QCoreApplication::translate("SettingsStore",
                                                 "The settings file %1 could not be read: %2. The "
                                                 "program goes on with its default settings.")
                         .arg(QDir::toNativeSeparators(path), why);
            result =
                failure(kFileFailure, QT_TRANSLATE_NOOP("SettingsStore", "Could not open registry section"),
                        pathAndReason(path, why));
        } else if (!readFile(path, values, &why) && !setAside(path, why, &notice)) {
            result =
                failure(kFileFailure, QT_TRANSLATE_NOOP("SettingsStore", "Could not open registry section"),
                        pathAndReason(path, why));
        }
    }
    tell(notice);
    return result;
}

SettingsResult SettingsStore::updateSection(const QString& appName, const QString& section,
                                            const std::function<void(IniDocument&)>& change) const {
    SettingsResult result;
    if (!checkNames(appName, section, &result))
        return result;
    const QString path = filePath(appName, section);
    const auto cannotOpen = [&path](const QString& why) {
        return failure(kFileFailure,
                       QT_TRANSLATE_NOOP("SettingsStore", "Could not open/create registry section"),
                       pathAndReason(path, why));
    };
    QString why;
    if (!makeFolders(QFileInfo(path).absolutePath(), &why))
        return cannotOpen(why);

    QString notice;
    {
        platform::FileLock lock;
        if (!takeLock(lock, lockPathOf(path), &why))
            return cannotOpen(why);
        IniDocument values;
        if (!readFile(path, &values, &why) && !setAside(path, why, &notice)) {
            result = cannotOpen(why);
        } else {
            change(values);
            const FileWriteResult written = writeWholeFile(path, values.bytes());
            if (!written.ok)
                result = failure(kFileFailure, QT_TRANSLATE_NOOP("SettingsStore", "Could not set key value"),
                                 pathAndReason(path, written.reason));
        }
    }
    // Told once the lock is free: the message waits for the user.
    tell(notice);
    return result;
}

void SettingsStore::tell(const QString& notice) const {
    // A file set aside is told each time (each gets a name of its own); one
    // that cannot be, only once.
    if (notice.isEmpty() || !m_prompter || m_told.contains(notice))
        return;
    m_told.insert(notice);
    m_prompter->message(notice);
}

} // namespace velorim
