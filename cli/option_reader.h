#pragma once
// The one reader of a command's command line, on QCommandLineParser: options as
// "--name VALUE" or "--name=VALUE" anywhere among the file names, "--" ends the
// options (so a file may start with a dash), and what is wrong is said in one line.
// The readers of the values every command shares live here too.

#include "core/printing/paper.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace velorim::cli {

// An option of a command: a switch, or an option that takes a value; `needs` says
// what its value must be ("json, csv or text") when it is missing.
struct OptionSpec {
    const char* name;
    const char* needs = nullptr; // null for a switch
};

class OptionReader {
public:
    OptionReader(std::initializer_list<OptionSpec> options);

    // Reads the arguments after the command word. False, with `problem` set, for an
    // unknown option or a missing value.
    bool read(const QStringList& arguments, QString* problem);

    bool isSet(const char* name) const;
    QString value(const char* name) const; // the last one given
    // The file names, in order.
    QStringList files() const;
    // Of the switches named, the one given last; null when none was given.
    const char* lastOf(std::initializer_list<const char*> names) const;

    // "--name needs ...": what the option's value must be.
    QString needsText(const char* name) const;

private:
    const OptionSpec* find(const QString& name) const;
    // The first option of the arguments this command does not take, as typed.
    QString firstUnknown(const QStringList& arguments) const;

    QList<OptionSpec> m_options;
    QCommandLineParser m_parser;
};

// --paper, which plot and print take alike.
inline constexpr OptionSpec kPaperOption{"paper", "letter, legal, a4 or a5"};

// What plot and print read after their own options, in this order: the paper of
// --paper (the locale's when not given; " a4" is A4), then the sheet and the file
// made of it.
struct PaperAndFiles {
    PaperSize paper{};
    QString sheetPath;
    QString outputPath;
};

// Nothing, with `problem` set, for a name that is no paper, or to `notTwoFiles` for
// any number of files but two.
std::optional<PaperAndFiles> readPaperAndFiles(const OptionReader& reader, const QString& notTwoFiles,
                                               QString* problem);

// A number as an option takes it: the whole text (blanks around it allowed) is a
// finite decimal number, so "NaN", "inf" and "1e999" are none.
bool readOptionNumber(const QString& text, double* value);

} // namespace velorim::cli
