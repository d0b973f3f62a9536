#pragma once
// The program's name and version as the application object carries them: the
// title "Velorim System" and version 2.5.

#include <QString>

namespace velorim::gui {

// The version the program was built as, "2.5".
const char* applicationVersion();

// The title as the windows show it, "Velorim System" in English; the application's
// name stays the English one (settings and the desktop entry go by it).
QString applicationTitle();

// Sets the application's name (the title), version and window icon; call once
// after the QApplication exists.
void applyApplicationIdentity();

} // namespace velorim::gui
