#include "gui/shell/start_up.h"

#include "core/io/file_io.h"
#include "core/model/sheet_kind.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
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
    QCommandLineOption selfCheck(QString::fromLatin1(kSelfCheckOption), QString());
    selfCheck.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(selfCheck);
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

QString selfCheckReport(const frmMain& window) {
    const QWindow* shown = window.windowHandle();
    // The title as the display shows it, without the "[*]" of unsaved changes.
    const QString title = shown ? shown->title() : window.windowTitle();
    const auto* tabs = window.findChild<const QTabWidget*>(QStringLiteral("SSTab1"));
    // The button box asks Qt's catalogue, as every message's standard buttons do.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return QStringLiteral("language: %1\nwindow: %2\ntab: %3\nCancel: %4\n")
        .arg(windowLanguage(), title, tabs ? tabs->tabText(0) : QString(),
             buttons.button(QDialogButtonBox::Cancel)->text());
}

void endSelfCheckOnceShown(frmMain& window, int seconds) {
    auto* poll = new QTimer(&window);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, waited, seconds] {
        const QWindow* shown = window.windowHandle();
        if (shown && shown->isExposed()) {
            std::fputs(selfCheckReport(window).toUtf8().constData(), stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        } else if (waited.hasExpired(qint64(seconds) * 1000)) {
            std::fprintf(stderr, "velorim: the window was not on the screen within %d s\n", seconds);
            QCoreApplication::exit(1);
        } else {
            return;
        }
        poll->stop();
    });
    poll->start(50);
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
