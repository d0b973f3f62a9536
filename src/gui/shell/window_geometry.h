#pragma once
// Where a window was left: its size, position and maximised state, kept in the
// settings from one run to the next, one value a window.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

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
// (the first run), and the window stays as it is. A place off the screens there
// are now (a screen unplugged, a settings file from elsewhere) is moved onto the
// nearest screen at its size; where that screen is too small for a window lying
// mostly off it, the window stays as it is and the call is false.
bool restoreWindowGeometry(QWidget& window, const SettingsStore& settings, const char* key);
void saveWindowGeometry(const QWidget& window, const SettingsStore& settings, const char* key);

// Where a window whose frame is `frame` goes among screens whose free areas are
// `screens`: its own place when the screens show it whole; otherwise the nearest
// place wholly on the screen it overlaps most (or lies nearest to). A window too
// large for that screen keeps its top and left edges on it when at least half of
// it was on it, and has no place there otherwise.
std::optional<QPoint> placeOnScreens(const QRect& frame, const QList<QRect>& screens);

// The free areas of the screens there are now.
QList<QRect> availableScreenAreas();

// Moves `window` to `wanted`, or as near it as keeps its frame whole on a screen.
void moveOntoScreens(QWidget& window, const QPoint& wanted);

} // namespace velorim::gui
