#pragma once
// The command-line tool's commands, apart from main so that they read well.

#include <QStringList>
#include <QTextStream>

#include <span>

namespace velorim::cli {

enum ExitCode { Ok = 0, InputError = 1, UsageError = 2 };

// A command: the arguments after its name in, the exit code out.
using Command = int (*)(const QStringList& arguments, QTextStream& out, QTextStream& err);

struct NamedCommand {
    const char* name;
    Command command;
};

// Runs the command of `commands` the first argument names; --help and --version
// are answered for every command of the tool.
int run(const QStringList& arguments, std::span<const NamedCommand> commands, QTextStream& out,
        QTextStream& err);

// The rest of main, once the application object is made: runs the command argv
// names and makes sure all it printed was written.
int runMain(int argc, char** argv, std::span<const NamedCommand> commands);

} // namespace velorim::cli
