#pragma once
// The fonts of the main window: the platform's sans serif at 8.25 point, plain
// for boxes and grids, bold for labels, buttons and tabs.

#include <QFont>

namespace velorim::gui {

QFont shellFont();
QFont shellBoldFont();

// An Arial-like font (the platform's nearest sans serif) of the splash window.
QFont splashFont(double pointSize, bool bold);

} // namespace velorim::gui
