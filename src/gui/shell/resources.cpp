#include "gui/shell/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names functions in the global namespace.
static void registerResources() {
    Q_INIT_RESOURCE(velorim);
    Q_INIT_RESOURCE(help);
    Q_INIT_RESOURCE(translations);
}

namespace velorim::gui {

void loadResources() {
    static const bool loaded = (registerResources(), true);
    Q_UNUSED(loaded);
}

} // namespace velorim::gui
