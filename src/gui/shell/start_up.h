#pragma once
// What the program does between main() and the main window: its command line
// (--help, --version and the worksheet files to open) and the splash shown first.

#include <QStringList>

class QCommandLineParser;

namespace velorim::gui {

class frmMain;
class frmSplash;

// True when the command line asks only for a text (--help, --version): the program
// then needs no window, nor a display to show one.
bool asksForTextOnly(int argc, const char* const* argv);

// The command line as given, bytes and all (pass argc and argv once the
// application has taken its own options out): a file name that is not valid
// UTF-8 still names its file, where QCoreApplication::arguments() would have
// changed its stray bytes.
QStringList commandLineArguments(int argc, const char* const* argv);

// Declares the program's options and arguments on the parser.
void describeCommandLine(QCommandLineParser& parser);

// Opens each file on the tab its type names (the last opened shows), as Open does
// once a file is chosen: a second file of one kind replaces the first. A name of
// no worksheet type is refused as Open refuses it. Relative names are taken from
// the working folder, byte for byte.
void openFiles(frmMain& window, const QStringList& files);

// Shows the splash and lets it reach the screen before anything else is built.
// The splash deletes itself once closed.
frmSplash* showSplash();

// When the splash closes (at once if it already has), shows the main window and
// opens the files.
void showMainWindowAfter(frmSplash* splash, frmMain& window, const QStringList& files);

// Both: the splash without waiting, then the window that already exists.
frmSplash* showSplashThenMainWindow(frmMain& window, const QStringList& files);

// --new-window: a window of its own, beside one already running.
inline constexpr const char* kNewWindowOption = "new-window";

// --self-check, for checking an installation (a package installed on a clean
// system, say): a window of its own without the splash; once the display shows
// it, the program prints selfCheckReport() and ends. Left out of --help, as it
// is no use at a desk.
inline constexpr const char* kSelfCheckOption = "self-check";

// What the window shows, one "key: text" line each: its language, its title, the
// caption of its first tab and the text of a standard Cancel button (Qt's own
// catalogue gives that one, the rest is ours).
QString selfCheckReport(const frmMain& window);

// Ends the application once the window is on the screen, with the report on
// standard output and exit code 0; when it is not there within `seconds`, says so
// on standard error and ends with exit code 1.
void endSelfCheckOnceShown(frmMain& window, int seconds);

} // namespace velorim::gui
