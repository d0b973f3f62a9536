#include "gui/shell/start_up.h"

#include "core/io/file_io.h"
#include "core/model/sheet_kind.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstring>

namespace velorim::gui {

bool asksForTextOnly(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false; // file names follow, whatever they look like
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}

QStringList commandLineArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(pathFromNative(argv[i]));
    return arguments;
}

void describeCommandLine(QCommandLineParser& parser) {
    //: The window program's --help. Keep the file endings (.cm1) and the line layout.
    parser.setApplicationDescription(
        QCoreApplication::translate("StartUp", "MOI matching for golf club builders.\n"
                                               "Each worksheet file opens on the tab of its kind:\n"
                                               "  .cm1  Assembled Club MOI\n"
                                               "  .cm2  MOI Matching by Length\n"
                                               "  .cm3  Component MOI Matching"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt's own catalogues leave lines of --help in English in some of our languages,
    // or in another register than ours; ours, installed last, is asked first.
    [[maybe_unused]] static constexpr const char* qtHelpTexts[] = {
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
        QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    };
    parser.addOption(QCommandLineOption(
        QString::fromLatin1(kNewWindowOption),
        QCoreApplication::translate("StartUp", "Start a window of its own, even when one is running.")));
    //: The name --help gives the file arguments; the same word as in "[FILE...]".
    const QString file = QCoreApplication::translate("StartUp", "FILE");
    parser.addPositionalArgument(file, QCoreApplication::translate("StartUp", "Worksheet files to open."),
                                 u'[' + file + QStringLiteral("...]"));
}

void openFiles(frmMain& window, const QStringList& files) {
    for (const QString& file : files) {
        const QString path = absoluteFilePath(file);
        SheetKind kind{};
        if (!sheetKindOfFile(path, &kind))
            kind = window.currentKind(); // refused there with Open's own message
        window.openPath(kind, path);
    }
}

frmSplash* showSplash() {
    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // Painted before the main window takes its time to be built.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return splash;
}

void showMainWindowAfter(frmSplash* splash, frmMain& window, const QStringList& files) {
    auto open = [&window, files] {
        // Shown first: loading the window sets every sheet to one empty row. The
        // files open once the splash has gone, so their messages stand over the
        // main window.
        window.show();
        if (!files.isEmpty())
            QTimer::singleShot(0, &window, [&window, files] { openFiles(window, files); });
    };
    if (!splash || !splash->isVisible()) {
        open();
        return;
    }
    QObject::connect(splash, &frmSplash::splashClosed, &window, open);
}

frmSplash* showSplashThenMainWindow(frmMain& window, const QStringList& files) {
    frmSplash* splash = showSplash();
    showMainWindowAfter(splash, window, files);
    return splash;
}

} // namespace velorim::gui
