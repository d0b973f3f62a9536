#pragma once
// Named texts kept between runs (the folder last used in the file dialogs),
// addressed by application name, section and key. Each application name and
// section is an INI file "<appName>/<section>.ini" in the user's settings folder.

#include <QString>
#include <QtGlobal>

namespace velorim {

// Error numbers of the store's failures. Failures of the settings file add the
// QSettings status, a value that is not a text adds its type number.
namespace SettingsErrorCode {
inline constexpr quint32 AppNameEmpty = 0x800403E8;
inline constexpr quint32 SectionEmpty = 0x800403E9;
inline constexpr quint32 KeyEmpty = 0x800403EA;
inline constexpr quint32 StoreFailure = 0x800407D0;
} // namespace SettingsErrorCode

struct SettingsResult {
    bool ok = true;
    QString value;    // ReadSetting: the stored text, or the default when none is stored
    quint32 code = 0; // when !ok
    QString message;  // when !ok: "Could not set key value", ...
};

class SettingsStore {
public:
    // With an empty baseFolder the files live where QSettings keeps per-user INI
    // files (e.g. ~/.config); tests pass a folder of their own.
    explicit SettingsStore(QString baseFolder = QString());

    // The stored text, or defaultValue when nothing is stored under the key.
    SettingsResult ReadSetting(const QString& appName, const QString& section, const QString& key,
                               const QString& defaultValue) const;
    SettingsResult WriteSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& value) const;

    // The file that holds an application name's section (names trimmed).
    QString filePath(const QString& appName, const QString& section) const;

private:
    QString m_baseFolder;
};

} // namespace velorim
