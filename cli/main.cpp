// velorim-cli: the worksheets' calculations, charts and printouts without a window.
#include "cli.h"
#include "core/io/file_io.h"
#include "core/io/runtime_folder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>


int main(int argc, char** argv) {
    velorim::ignoreFileSizeSignal();
    // Drawing a chart or a page needs fonts, so plot and print run a GUI
    // application, but on no screen: the tool never shows a window.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "plot") == 0 || std::strcmp(argv[1], "print") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        velorim::provideRuntimeFolder();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The arguments as given, bytes and all: a file name that is not valid
    // UTF-8 still names its file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(velorim::pathFromNative(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    int code = velorim::cli::run(arguments, out, err);
    out.flush();
    // Output cut short (a full disk, a closed pipe) is a failure, not a success.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "velorim-cli: the output could not be written in full\n";
        code = velorim::cli::InputError;
    }
    err.flush();
    return code;
}
