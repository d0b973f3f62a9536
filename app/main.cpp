// The program: the splash window first, the main window when it closes, with the
// worksheet files named on the command line opened on their tabs.
#include "core/io/file_io.h"
#include "core/io/runtime_folder.h"
#include "core/settings/settings_store.h"
#include "core/ui/prompter.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/handed_files.h"
#include "gui/shell/language.h"
#include "gui/shell/message_box_prompter.h"
#include "gui/shell/qt_file_dialogs.h"
#include "gui/shell/single_instance.h"
#include "gui/shell/start_up.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>

#include <memory>

int main(int argc, char** argv) {
    velorim::ignoreFileSizeSignal();
    // --help and --version print and end without opening a window, so they need
    // no display.
    velorim::provideRuntimeFolder();
    const std::unique_ptr<QCoreApplication> app = velorim::gui::asksForTextOnly(argc, argv)
                                                      ? std::make_unique<QCoreApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(velorim::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velorim::gui::applicationVersion()));
    // Before the command line is described, so that --help and --version speak
    // the user's language. Only a look at the settings file: the store that
    // reports its problems comes later, once there is a window to report them in.
    velorim::gui::installChosenLanguage(*app, velorim::SettingsStore());
    QCommandLineParser parser;
    velorim::gui::describeCommandLine(parser);
    // Ends the program after --help, --version or a wrong option. The
    // application has taken its own options (-platform, ...) out of argv.
    parser.process(velorim::gui::commandLineArguments(argc, argv));

    // A window of this user's already running takes the files and comes to the front.
    const QStringList files = parser.positionalArguments();
    const bool selfCheck = parser.isSet(QString::fromLatin1(velorim::gui::kSelfCheckOption));
    const bool ownWindow = selfCheck || parser.isSet(QString::fromLatin1(velorim::gui::kNewWindowOption));
    const velorim::gui::InstanceAddress address = velorim::gui::instanceAddress();
    if (!ownWindow && velorim::gui::handFilesToRunningWindow(files, address.socketPath))
        return 0;

    velorim::gui::applyApplicationIdentity();
    // Lets the desktop match the window to its entry (and icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velorim.Velorim"));
    velorim::gui::MessageBoxPrompter prompter;
    velorim::SettingsStore settings(QString(), &prompter);
    // The splash first, so that something shows while the rest is built.
    QPointer<velorim::gui::frmSplash> splash = selfCheck ? nullptr : velorim::gui::showSplash();
    velorim::gui::QtFileDialogs dialogs;
    velorim::gui::frmMain mainWindow(prompter, dialogs, settings, velorim::userDocumentsFolder());
    velorim::gui::HandedFileQueue handed(mainWindow, prompter);
    handed.takeSystemOpenRequests();
    velorim::gui::InstanceServer server(address.socketPath);
    if (!ownWindow) {
        QObject::connect(&server, &velorim::gui::InstanceServer::filesReceived, &handed,
                         &velorim::gui::HandedFileQueue::add);
        // The window works all the same; later starts then open windows of their own.
        QString problem = address.problem;
        if (problem.isEmpty() && server.listen() == velorim::gui::InstanceServer::Listen::Unusable)
            problem = server.problem();
        if (!problem.isEmpty())
            mainWindow.showStatusNote(problem);
    }
    velorim::gui::showMainWindowAfter(splash, mainWindow, files);
    if (selfCheck)
        velorim::gui::endSelfCheckOnceShown(mainWindow, 60);
    return app->exec();
}
