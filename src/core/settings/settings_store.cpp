#include "core/settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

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
    if (!QFileInfo::exists(path))
        return result;
    const QSettings settings(path, QSettings::IniFormat);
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
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(storeFailureCode(QSettings::AccessError), "Could not open/create registry section");
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return failure(storeFailureCode(settings.status()), "Could not open/create registry section");
    settings.setValue(valueName(key), value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return failure(storeFailureCode(settings.status()), "Could not set key value");
    return result;
}

} // namespace velorim
