/*
 * Wraps QCommandLineParser for each command. The constructor registers every OptionSpec as a
 * switch or a value option. read parses the arguments, and isSet, value, files and lastOf query
 * the parser afterwards, so they mean something only after a successful read. On failure read
 * rewrites the parser's error into one lowercase line in the tool's style. readPaperAndFiles and
 * readOptionNumber are the shared value readers that plot and print use after read.
 */
#include "option_reader.h"

#include "core/model/number_text.h"

#include <cmath>

namespace velorim::cli {

namespace {

QString longName(const char* name) {
    return QStringLiteral("--") + QLatin1StringView(name);
}

} // namespace

OptionReader::OptionReader(std::initializer_list<OptionSpec> options) : m_options(options) {
    for (const OptionSpec& option : m_options) {
        const QString name = QString::fromLatin1(option.name);
        // A non-null `needs` makes an option that takes a value, shown as VALUE; a null one makes
        // a plain switch.
        m_parser.addOption(option.needs ? QCommandLineOption(name, QString(), QStringLiteral("VALUE"))
                                        : QCommandLineOption(name));
    }
}

bool OptionReader::read(const QStringList& arguments, QString* problem) {
    // The program name is prepended because parse expects it first.
    if (m_parser.parse(QStringList{QStringLiteral("velorim-cli")} + arguments))
        return true;
    if (!m_parser.unknownOptionNames().isEmpty()) {
        *problem = QStringLiteral("unknown option '%1'").arg(firstUnknown(arguments));
        return false;
    }
    // An option that takes a value, last before the end of the options, without one.
    const qsizetype end =
        arguments.contains(QStringLiteral("--")) ? arguments.indexOf(QStringLiteral("--")) : arguments.size();
    for (const OptionSpec& option : std::as_const(m_options)) {
        if (option.needs && end > 0 && arguments[end - 1] == longName(option.name)) {
            *problem = needsText(option.name);
            return false;
        }
    }
    *problem = m_parser.errorText();
    // The parser's sentence loses its final period and its capital so it reads well after
    // "velorim-cli: ".
    if (problem->endsWith(u'.'))
        problem->chop(1);
    if (!problem->isEmpty())
        (*problem)[0] = problem->at(0).toLower();
    return false;
}

const OptionSpec* OptionReader::find(const QString& name) const {
    for (const OptionSpec& option : m_options) {
        if (name == QLatin1StringView(option.name))
            return &option;
    }
    return nullptr;
}

QString OptionReader::firstUnknown(const QStringList& arguments) const {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--")
            break;
        // A lone "-" is taken as a file name, not an option.
        if (!argument.startsWith(u'-') || argument == u"-")
            continue;
        const OptionSpec* option =
            argument.startsWith(QStringLiteral("--")) ? find(argument.mid(2).section(u'=', 0, 0)) : nullptr;
        if (!option)
            return argument.section(u'=', 0, 0);
        if (option->needs && !argument.contains(u'='))
            ++i; // its value, whatever it looks like
    }
    return {};
}

bool OptionReader::isSet(const char* name) const {
    return m_parser.isSet(QString::fromLatin1(name));
}

QString OptionReader::value(const char* name) const {
    return m_parser.value(QString::fromLatin1(name));
}

QStringList OptionReader::files() const {
    return m_parser.positionalArguments();
}

const char* OptionReader::lastOf(std::initializer_list<const char*> names) const {
    // optionNames lists the options in the order given, repeats included, so scanning backwards
    // finds the last one.
    const QStringList given = m_parser.optionNames();
    for (qsizetype i = given.size() - 1; i >= 0; --i) {
        for (const char* name : names) {
            if (given[i] == QLatin1StringView(name))
                return name;
        }
    }
    return nullptr;
}

QString OptionReader::needsText(const char* name) const {
    const OptionSpec* option = find(QString::fromLatin1(name));
    // Falls back to "a value" for a switch or a name this reader does not have.
    return QStringLiteral("%1 needs %2")
        .arg(longName(name),
             option && option->needs ? QLatin1StringView(option->needs) : QLatin1StringView("a value"));
}

std::optional<PaperAndFiles> readPaperAndFiles(const OptionReader& reader, const QString& notTwoFiles,
                                               QString* problem) {
    PaperAndFiles given;
    // The locale's paper is set first and is used whenever --paper is absent.
    given.paper = localePaper();
    if (reader.isSet("paper") && !paperFromName(reader.value("paper"), &given.paper)) {
        *problem =
            QStringLiteral("unknown paper '%1': %2").arg(reader.value("paper"), reader.needsText("paper"));
        return std::nullopt;
    }
    const QStringList files = reader.files();
    if (files.size() != 2) {
        *problem = notTwoFiles;
        return std::nullopt;
    }
    given.sheetPath = files[0];
    given.outputPath = files[1];
    return given;
}

bool readOptionNumber(const QString& text, double* value) {
    double number = 0;
    // isfinite refuses any NaN or infinite result that parseWholeNumber might return, so only
    // finite numbers reach `value`.
    if (!parseWholeNumber(text, &number) || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

} // namespace velorim::cli
