#include "gui/shell/shell_fonts.h"

#include <QFontDatabase>

namespace velorim::gui {

QFont shellFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(8.25);
    font.setBold(false);
    return font;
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
