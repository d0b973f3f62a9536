/*
 * Builds the default UI font from the system's general font, set to 8.25 point and not bold.
 */
#include "render/ui_font.h"

#include <QFontDatabase>

namespace velorim::render {

QFont defaultUiFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(8.25);
    font.setBold(false);
    return font;
}

} // namespace velorim::render
