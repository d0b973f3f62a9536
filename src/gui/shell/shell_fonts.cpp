/*
 * Provides the window's fonts: the render layer's default interface font, a bold copy of it, and
 * the splash window's Arial font at a given size and weight.
 */
#include "gui/shell/shell_fonts.h"

#include "render/ui_font.h"

namespace velorim::gui {

QFont shellFont() {
    return render::defaultUiFont();
}

QFont shellBoldFont() {
    QFont font = shellFont();
    font.setBold(true);
    return font;
}

QFont splashFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace velorim::gui
