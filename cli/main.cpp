// velorim-cli: the worksheets' calculations, charts and printouts without a window.
#include "cli.h"
#include "core/io/file_io.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt wants a private runtime folder for a GUI application and complains on the
// error output when the session has none (as for root in a plain shell). The tool
// makes the one Qt would fall back to, quietly, so that its error output holds
// only its own messages; a folder of that name that is not ours and private is
// left alone, and Qt says what it says.
void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QByteArray(std::getenv("TMPDIR") && *std::getenv("TMPDIR") ? std::getenv("TMPDIR")
                                                                                            : "/tmp") +
                              "/runtime-velorim-" + QByteArray::number(static_cast<qulonglong>(getuid()));
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat info {};
    if (lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0777) != 0700)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
}

} // namespace

int main(int argc, char** argv) {
    velorim::ignoreFileSizeSignal();
    // Drawing a chart or a page needs fonts, so plot and print run a GUI
    // application, but on no screen: the tool never shows a window.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "plot") == 0 || std::strcmp(argv[1], "print") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        provideRuntimeFolder();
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
