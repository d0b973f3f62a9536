#pragma once
// The command-line tool's commands, apart from main so that they read well.

#include <QStringList>
#include <QTextStream>

namespace velorim::cli {

enum ExitCode { Ok = 0, InputError = 1, UsageError = 2 };

int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace velorim::cli
