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
// the working folder.
void openFiles(frmMain& window, const QStringList& files);

// Shows the splash without waiting; when it closes, shows the main window and
// opens the files. The splash deletes itself once closed.
frmSplash* showSplashThenMainWindow(frmMain& window, const QStringList& files);

} // namespace velorim::gui
