#pragma once
// Where a window was left: its size, position and maximised state, kept in the
// settings from one run to the next, one value a window.

#include <QString>

class QWidget;

namespace velorim {
class SettingsStore;
}

namespace velorim::gui {

// The keys of the windows that remember their place.
inline constexpr const char* kMainWindowGeometry = "MainWindowGeometry";
inline constexpr const char* kPrintPreviewGeometry = "PrintPreviewGeometry";
inline constexpr const char* kHelpWindowGeometry = "HelpWindowGeometry";

// Puts the window where it was last left; false when nothing usable is stored
// (the first run), and the window stays as it is.
bool restoreWindowGeometry(QWidget& window, const SettingsStore& settings, const char* key);
void saveWindowGeometry(const QWidget& window, const SettingsStore& settings, const char* key);

} // namespace velorim::gui
