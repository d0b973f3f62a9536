// The program: the splash window first, the main window when it closes. Takes
// nothing from its command line.
#include "core/settings/settings_store.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/message_box_prompter.h"
#include "gui/shell/qt_file_dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velorim::gui::applyApplicationIdentity();

    velorim::gui::MessageBoxPrompter prompter;
    velorim::gui::QtFileDialogs dialogs;
    velorim::SettingsStore settings;
    velorim::gui::frmMain mainWindow(prompter, dialogs, settings, QCoreApplication::applicationDirPath());

    auto* splash = new velorim::gui::frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &velorim::gui::frmSplash::splashClosed, &mainWindow, &QWidget::show);
    splash->show();
    return app.exec();
}
