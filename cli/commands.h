#pragma once
// The commands of velorim-cli, one file each. Each takes the arguments after its
// name and returns the exit code.

#include <QStringList>
#include <QTextStream>

namespace velorim {
class Prompter;
class RecordingPrompter;
class Worksheet;
} // namespace velorim

namespace velorim::cli {

int showCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int calculateCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int convertCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int plotCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
int printCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The sheet's Calculate button, or with `optimize` its Optimize button, as the
// window runs them, after the same check: the messages go to `prompter`, the line
// the window's status bar shows to `summary` (when given). False, with `problem`
// set, when the check refused the sheet (nothing was calculated).
bool calculateSheet(Worksheet& sheet, RecordingPrompter& prompter, bool optimize, QString* problem,
                    QString* summary = nullptr);

// Says what is wrong with the command line, then the usage text; the exit code of
// a usage error.
int usageError(const QString& problem, QTextStream& err);

} // namespace velorim::cli
