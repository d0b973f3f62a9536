#include "gui/shell/window_geometry.h"

#include "core/settings/settings_store.h"

#include <QByteArray>
#include <QWidget>

namespace velorim::gui {

bool restoreWindowGeometry(QWidget& window, const SettingsStore& settings, const char* key) {
    const SettingsResult stored = settings.ReadSetting(kProgramSettingsApp, kProgramSettingsSection,
                                                       QString::fromLatin1(key), QString());
    if (!stored.ok || stored.value.isEmpty())
        return false;
    // Qt checks what it is given and keeps the window on a screen that exists now.
    return window.restoreGeometry(QByteArray::fromBase64(stored.value.toLatin1()));
}

void saveWindowGeometry(const QWidget& window, const SettingsStore& settings, const char* key) {
    // A place that cannot be kept costs the next run nothing but the place; the
    // store has told of a settings file it could not use.
    settings.WriteSetting(kProgramSettingsApp, kProgramSettingsSection, QString::fromLatin1(key),
                          QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace velorim::gui
