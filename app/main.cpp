// The program: the splash window first, the main window when it closes. Takes
// nothing from its command line.
#include "settings/settings_store.h"
#include "shell/application_identity.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "shell/message_box_prompter.h"
#include "shell/qt_file_dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velorim::gui::applyApplicationIdentity();

    velorim::gui::MessageBoxPrompter prompter;
    velorim::gui::QtFileDialogs dialogs;
    velorim::SettingsStore settings;
    velorim::gui::frmMain mainWindow(prompter, dialogs, settings, QCoreApplication::applicationDirPath());

    auto* splash = new velorim::gui::frmSplash(&mainWindow);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return app.exec();
}
