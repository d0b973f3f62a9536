// velorim-cli: the worksheets' calculations without a window.
#include "cli.h"
#include "core/io/file_io.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
