#include "gui/shell/application_identity.h"

#include "core/ui/prompter.h"
#include "gui/shell/resources.h"

#include <QGuiApplication>
#include <QIcon>

namespace velorim::gui {

const char* applicationVersion() {
    return VELORIM_VERSION;
}

QString applicationTitle() {
    //: The program's name, the title of its messages and windows: keep "Velorim".
    return QCoreApplication::translate("ApplicationIdentity", "Velorim System");
}

void applyApplicationIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(applicationVersion()));
    loadResources();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/velorim.png")));
}

} // namespace velorim::gui
