// velorim-cli-draw: velorim-cli's plot and print, which need QtGui to draw. velorim-cli
// hands the process over to it, so users run velorim-cli alone.
#include "cli.h"
#include "commands.h"

#include "core/io/file_io.h"
#include "core/io/runtime_folder.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    velorim::ignoreFileSizeSignal();
    // Drawing a chart or a page needs fonts, so this is a GUI application, but on
    // no screen: the tool never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velorim::provideRuntimeFolder();
    QGuiApplication app(argc, argv);
    using namespace velorim::cli;
    const NamedCommand commands[] = {{"plot", plotCommand}, {"print", printCommand}};
    return runMain(argc, argv, commands);
}
