#pragma once
// Named texts kept between runs (the folder last used in the file dialogs, the
// recent files), addressed by application name, section and key. Each
// application name and section is an INI file "<appName>/<section>.ini" in the
// user's settings folder, read and written whole, in memory.

#include "core/settings/ini_document.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace velorim {

class Prompter;

// Where the program keeps its own settings: the application name and section of
// "LastPath", the recent files and the windows' places.
inline const QString kProgramSettingsApp = QStringLiteral("BrightKeel");
inline const QString kProgramSettingsSection = QStringLiteral("Q583916");

// Error numbers of the store's failures. Failures of the settings file add 1
// (QSettings' number for a file it cannot use), a value that is not a text adds
// its type number.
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
    // When a settings file failed: the line under the message, its path and why
    // ("/home/me/.config/BrightKeel/Q583916.ini: the disk is full").
    QString detail;
};

class SettingsStore {
public:
    // With an empty baseFolder the files live where QSettings keeps per-user INI
    // files (e.g. ~/.config); tests pass a folder of their own. A settings file
    // that cannot be read is set aside and the store goes on without it; the
    // prompter, when given, tells the user once where it went.
    explicit SettingsStore(QString baseFolder = QString(), Prompter* prompter = nullptr);

    // The stored text, or defaultValue when nothing is stored under the key.
    SettingsResult ReadSetting(const QString& appName, const QString& section, const QString& key,
                               const QString& defaultValue) const;
    // As ReadSetting, but a file that cannot be read is left where it is and
    // nobody is told: for a look before the program can show anything (its
    // --help), leaving the repair and the notice to the first read that can.
    SettingsResult peekSetting(const QString& appName, const QString& section, const QString& key,
                               const QString& defaultValue) const;
    SettingsResult WriteSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& value) const;

    // Every value of a section as one read of its file finds them.
    SettingsResult readSection(const QString& appName, const QString& section, IniDocument* values) const;
    // One change of a section: its file is read, handed to change and written
    // back whole, all under the file's lock, so that nothing another copy of the
    // program stores meanwhile is lost.
    SettingsResult updateSection(const QString& appName, const QString& section,
                                 const std::function<void(IniDocument&)>& change) const;

    // The file that holds an application name's section (names trimmed). Found
    // without opening anything.
    QString filePath(const QString& appName, const QString& section) const;

private:
    void tell(const QString& notice) const;

    QString m_baseFolder;
    Prompter* m_prompter;
    mutable QSet<QString> m_told; // what the user has been told already
};

} // namespace velorim
