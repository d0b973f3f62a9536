/*
 * Dispatches the tool's command line. runMain turns argv into strings and hands them to run. run
 * first answers --help or --version, then passes the remaining arguments to the command whose name
 * equals the first argument. Finally runMain checks that standard output was written in full.
 * kUsage is the one usage text: usageError prints it after every command-line problem, and it is
 * folded into the --help text. Exit codes come from ExitCode: UsageError for a bad command line,
 * and InputError when the output could not be written.
 */
#include "cli.h"

#include "commands.h"

#include "core/io/file_io.h"

#include <QCommandLineParser>

#include <cstdio>

namespace velorim::cli {

namespace {

// Read with QString::fromLatin1 and also streamed as raw bytes, so it must stay plain ASCII for
// the two to agree.
const char* const kUsage = "usage: velorim-cli show SHEET... [--format json|csv|text]\n"
                           "       velorim-cli calculate SHEET... [--optimize] [--format json|csv|text]\n"
                           "       velorim-cli convert IN OUT [--lossy-text]\n"
                           "       velorim-cli plot SHEET OUT [--series LIST] [--lines] [--values]\n"
                           "                       [--title TEXT] [--paper letter|legal|a4|a5]\n"
                           "       velorim-cli print SHEET OUT.pdf [--calculate] [--landscape|--portrait]\n"
                           "                   [--margins L,R,T,B] [--pages FROM-TO]\n"
                           "                   [--paper letter|legal|a4|a5]\n"
                           "       velorim-cli --help | --version\n"
                           "\n"
                           "SHEET, IN and OUT are worksheet files (.cm1 assembled clubs, .cm2 matching by\n"
                           "length, .cm3 components) or JSON sheets (.json).\n"
                           "  show       prints each sheet\n"
                           "  calculate  runs each sheet's Calculate (or, with --optimize on a\n"
                           "             MoiMatchingByLength sheet, Optimize) and prints the sheet\n"
                           "  convert    writes IN as OUT, in the kind of file OUT's name says; a text\n"
                           "             a worksheet file cannot keep as typed (it keeps only Western\n"
                           "             European characters) is refused unless --lossy-text writes\n"
                           "             it with \"?\" for each character the file cannot keep\n"
                           "  plot       draws the sheet's chart as the plot window would after pressing\n"
                           "             the series buttons of LIST in order (comma-separated, 1 to 4;\n"
                           "             default 1,2,3,4); --lines joins the points, --values writes\n"
                           "             them. OUT .png is the chart as on screen, OUT .pdf the printed\n"
                           "             landscape page titled TEXT (default: the tab caption and\n"
                           "             SHEET's file name) on --paper\n"
                           "  print      writes the sheet's printed pages as a PDF file, as the print\n"
                           "             preview shows them; --calculate runs Calculate first,\n"
                           "             --margins are in inches (0.00 to 9.99, default 0.5 each),\n"
                           "             --pages prints a span of pages\n"
                           "  --format   json, csv or text (the default). Of several sheets, text prints\n"
                           "             a \"File:\" line before each, json one array of the sheets, each\n"
                           "             with its \"file\", csv one table whose first column is \"File\"\n"
                           "  --paper    letter, legal, a4 or a5 (default: the locale's, Letter where US\n"
                           "             units are used, else A4)\n"
                           "  --         ends the options: what follows are file names\n"
                           "A sheet that cannot be read or calculated is named on stderr; the others\n"
                           "are still printed, and the exit code is 1.\n";

// --help and --version, asked before any command: true when one was, with the
// exit code in `code`.
bool answerHelpOrVersion(const QStringList& arguments, QTextStream& out, QTextStream& err, int* code) {
    // A first argument without a leading dash is a command word, so false sends run on to its
    // command lookup. A later "--help" is then left to that command's own reader.
    if (arguments.isEmpty() || !arguments.first().startsWith(u'-'))
        return false;
    // The parser knows only --help and --version, so any other leading dash word, such as
    // "--frobnicate", fails to parse and becomes a usage error.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The worksheets' calculations without a window.\n\n") +
                                     QString::fromLatin1(kUsage).trimmed());
    parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                 QStringLiteral("show, calculate, convert, plot or print"),
                                 QStringLiteral("COMMAND ..."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // QCommandLineParser::parse expects the program name in front, so one is prepended; the
    // caller's list itself is left as it was.
    if (!parser.parse(QStringList{QStringLiteral("velorim-cli")} + arguments)) {
        *code = usageError(parser.errorText(), err);
    } else if (parser.isSet(help)) {
        out << parser.helpText();
        *code = Ok;
    } else if (parser.isSet(version)) {
        out << "velorim-cli " << VELORIM_VERSION << "\n";
        *code = Ok;
    } else {
        // Reached when parsing worked but neither option was set, for example "--" alone or "--
        // show": nothing before "--" named a command.
        err << "velorim-cli: no command given\n" << kUsage;
        *code = UsageError;
    }
    return true;
}

} // namespace

// Writes one "velorim-cli:" line naming the problem, then the whole usage text, and returns
// UsageError so every caller can simply return its result.
int usageError(const QString& problem, QTextStream& err) {
    err << "velorim-cli: " << problem << "\n" << kUsage;
    return UsageError;
}

int run(const QStringList& arguments, std::span<const NamedCommand> commands, QTextStream& out,
        QTextStream& err) {
    // `code` starts at Ok but is only used when answerHelpOrVersion returns true, and every path
    // that does so sets it.
    if (int code = Ok; answerHelpOrVersion(arguments, out, err, &code))
        return code;
    // Empty arguments get here because answerHelpOrVersion returns false for them.
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given"), err);
    // The comparison is exact and case-sensitive, and the first matching entry wins; "Show" is an
    // unknown command.
    for (const auto& [name, command] : commands) {
        if (arguments.first() == QLatin1StringView(name))
            return command(arguments.mid(1), out, err);
    }
    return usageError(QStringLiteral("unknown command '%1'").arg(arguments.first()), err);
}

int runMain(int argc, char** argv, std::span<const NamedCommand> commands) {
    // The arguments as given, bytes and all: a file name that is not valid
    // UTF-8 still names its file.
    QStringList arguments;
    // Starts at 1 so the program path in argv[0] is not treated as an argument.
    for (int i = 1; i < argc; ++i)
        arguments.append(pathFromNative(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    int code = run(arguments, commands, out, err);
    // Flushes in order: the QTextStream buffer into stdio, then std::fflush into the system.
    // std::ferror also catches a write that failed earlier, so a failure at any stage is caught.
    out.flush();
    // Output cut short (a full disk, a closed pipe) is a failure, not a success.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "velorim-cli: the output could not be written in full\n";
        // Replaces whatever the command returned, even Ok or a usage error, because its output is
        // incomplete.
        code = InputError;
    }
    // err is flushed last so that the line above reaches stderr before the process exits.
    err.flush();
    return code;
}

} // namespace velorim::cli
