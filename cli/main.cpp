// velorim-cli: the worksheets' calculations, charts and printouts without a window.
//
// Reading, calculating and converting sheets needs QtCore alone, so this program
// links nothing more and starts as fast as any QtCore program: a script that runs
// it once per sheet pays little for each. Charts and printed pages need QtGui and
// its fonts, which take as long to load as the rest of a run; they are drawn by
// velorim-cli-draw, installed beside this program, which plot and print hand the
// process over to.
#include "cli.h"
#include "commands.h"

#include "core/io/file_io.h"
#include "core/platform/paths.h"
#include "core/platform/program_file.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>
#include <string>
#include <vector>

namespace {

bool isDrawingCommand(const char* word) {
    return std::strcmp(word, "plot") == 0 || std::strcmp(word, "print") == 0;
}

// Runs velorim-cli-draw in this process, with the same arguments, so that its
// output and exit code are this program's. Returns only when it cannot be run.
int handOverToDrawing(int argc, char** argv) {
    QTextStream err(stderr);
    int error = 0;
    std::string drawing = velorim::platform::runningProgramFile(&error);
    if (drawing.empty()) {
        err << "velorim-cli: " << argv[1] << " needs velorim-cli-draw, but the system does not say which "
            << "folder velorim-cli is in: " << QString::fromLocal8Bit(std::strerror(error)) << "\n";
        return velorim::cli::InputError;
    }
    // Found beside this program, never on the PATH: the one installed with it.
    drawing.resize(velorim::platform::fileNameStart(drawing));
    drawing += "velorim-cli-draw";
    drawing += velorim::platform::kProgramSuffix;
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = drawing.data();
    arguments.push_back(nullptr);
    error = velorim::platform::replaceProcess(drawing, arguments.data());
    err << "velorim-cli: " << argv[1] << " needs " << velorim::pathFromNative(drawing.c_str())
        << ", which cannot be run: " << QString::fromLocal8Bit(std::strerror(error)) << "\n";
    return velorim::cli::InputError;
}

} // namespace

int main(int argc, char** argv) {
    velorim::ignoreFileSizeSignal();
    if (argc > 1 && isDrawingCommand(argv[1]))
        return handOverToDrawing(argc, argv);
    QCoreApplication app(argc, argv);
    using namespace velorim::cli;
    const NamedCommand commands[] = {
        {"show", showCommand}, {"calculate", calculateCommand}, {"convert", convertCommand}};
    return runMain(argc, argv, commands);
}
