#include "cli.h"

#include "core/calc/component_matching.h"
#include "core/calc/length_matching.h"
#include "core/calc/weight_matching.h"
#include "core/documents/sheet_file.h"
#include "core/documents/sheet_json.h"
#include "core/model/columns.h"
#include "core/ui/recording_prompter.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <memory>

namespace velorim::cli {

namespace {

const char* const kUsage = "usage: velorim-cli show SHEET [--format json|csv|text]\n"
                           "       velorim-cli calculate SHEET [--optimize] [--format json|csv|text]\n"
                           "       velorim-cli convert IN OUT\n"
                           "\n"
                           "SHEET, IN and OUT are worksheet files (.cm1 assembled clubs, .cm2 matching by\n"
                           "length, .cm3 components) or JSON sheets (.json).\n"
                           "  show       prints the sheet\n"
                           "  calculate  runs the sheet's Calculate (or, with --optimize on a\n"
                           "             MoiMatchingByLength sheet, Optimize) and prints the sheet\n"
                           "  convert    writes IN as OUT, in the kind of file OUT's name says\n"
                           "  --format   json, csv or text (the default)\n";

enum class Format { Text, Json, Csv };

struct Options {
    QString command;
    QString sheetPath;
    QString outputPath; // convert only
    bool optimize = false;
    Format format = Format::Text;
};

bool parseOptions(const QStringList& arguments, Options* options, QString* problem) {
    if (arguments.isEmpty()) {
        *problem = QStringLiteral("no command given");
        return false;
    }
    options->command = arguments.first();
    if (options->command == u"convert") {
        if (arguments.size() != 3 || arguments[1].startsWith(u"--") || arguments[2].startsWith(u"--")) {
            *problem = QStringLiteral("convert takes an input and an output file");
            return false;
        }
        options->sheetPath = arguments[1];
        options->outputPath = arguments[2];
        return true;
    }
    if (options->command != u"show" && options->command != u"calculate") {
        *problem = QStringLiteral("unknown command '%1'").arg(options->command);
        return false;
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--optimize" && options->command == u"calculate") {
            options->optimize = true;
        } else if (argument == u"--format" || argument.startsWith(u"--format=")) {
            QString value;
            if (argument == u"--format") {
                if (++i == arguments.size()) {
                    *problem = QStringLiteral("--format needs json, csv or text");
                    return false;
                }
                value = arguments[i];
            } else {
                value = argument.mid(9);
            }
            if (value == u"json")
                options->format = Format::Json;
            else if (value == u"csv")
                options->format = Format::Csv;
            else if (value == u"text")
                options->format = Format::Text;
            else {
                *problem = QStringLiteral("unknown format '%1'").arg(value);
                return false;
            }
        } else if (argument.startsWith(u"-") && argument != u"-") {
            *problem = QStringLiteral("unknown option '%1'").arg(argument);
            return false;
        } else if (options->sheetPath.isEmpty()) {
            options->sheetPath = argument;
        } else {
            *problem = QStringLiteral("more than one sheet given");
            return false;
        }
    }
    if (options->sheetPath.isEmpty()) {
        *problem = QStringLiteral("no sheet given");
        return false;
    }
    return true;
}

// The worksheet file kind a name stands for, told by its last three characters
// as the program tells it.
bool worksheetFileKind(const QString& path, SheetKind* kind) {
    const QString type = path.right(3).toLower();
    for (SheetKind k : kAllSheetKinds) {
        if (type == fileType(k)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

// Reads a worksheet file or a JSON sheet. The messages a worksheet file's
// reader shows are kept in `prompter`; a failure is described in `error`.
std::unique_ptr<Worksheet> loadSheet(const QString& path, RecordingPrompter& prompter, QString* error) {
    SheetKind kind{};
    if (worksheetFileKind(path, &kind)) {
        auto sheet = std::make_unique<Worksheet>(kind);
        if (LoadSheetFile(*sheet, path, prompter))
            return sheet;
        *error = QStringLiteral("%1: %2").arg(path, prompter.messages.join(QStringLiteral(" ")));
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    QString reason;
    std::unique_ptr<Worksheet> sheet = sheetFromJson(file.readAll(), &reason);
    if (!sheet)
        *error = QStringLiteral("%1: %2").arg(path, reason);
    return sheet;
}

// Writes the sheet as OUT's file type asks: a worksheet file of the sheet's own
// kind, or a JSON sheet.
bool writeSheet(const Worksheet& sheet, const QString& path, QString* error) {
    SheetKind kind{};
    if (worksheetFileKind(path, &kind)) {
        if (kind != sheet.kind()) {
            *error = QStringLiteral("%1: %2 sheets are saved as .%3, not .%4")
                         .arg(path, kindName(sheet.kind()), fileType(sheet.kind()), fileType(kind));
            return false;
        }
        const FileWriteResult written = WriteSheetFile(sheet, path);
        if (!written.ok)
            *error = QStringLiteral("%1: %2").arg(path, written.error);
        return written.ok;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(sheetToJson(sheet)).toJson()) < 0 ||
        !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void calculate(Worksheet& sheet, bool optimize, Prompter& prompter) {
    switch (sheet.kind()) {
    case SheetKind::AssembledClubMoi:
        GetWeightAdjustment(sheet, prompter);
        break;
    case SheetKind::MoiMatchingByLength:
        if (optimize)
            LengthAdjust(sheet, prompter);
        else
            DoCalculations(sheet, prompter);
        break;
    case SheetKind::ComponentMoiMatching:
        CalculateBPM(sheet, prompter);
        break;
    }
}

QStringList headerTexts(const Worksheet& sheet) {
    QStringList texts;
    for (int col = 1; col <= sheet.columnCount(); ++col)
        texts.append(QString::fromLatin1(sheet.column(col).header));
    return texts;
}

QString csvField(const QString& text) {
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]"));
    if (!text.contains(needsQuotes))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void printJson(const Worksheet& sheet, const QStringList& messages, QTextStream& out) {
    QJsonObject root = sheetToJson(sheet);
    root.insert(u"columns", QJsonArray::fromStringList(headerTexts(sheet)));
    root.insert(u"messages", QJsonArray::fromStringList(messages));
    out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

void printCsv(const Worksheet& sheet, QTextStream& out) {
    auto line = [&](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted.append(csvField(field));
        out << quoted.join(u',') << "\r\n";
    };
    line(headerTexts(sheet));
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= sheet.columnCount(); ++col)
            cells.append(sheet.cellText(col, row));
        line(cells);
    }
}

// One line of a text: line breaks and runs of blanks become single blanks.
QString oneLine(const QString& text) {
    return text.simplified();
}

void printText(const Worksheet& sheet, const QStringList& messages, QTextStream& out) {
    const SetHeader& header = sheet.header();
    out << tabCaption(sheet.kind()) << "\n";
    out << "Club Set: " << oneLine(header.clubSet) << "\n";
    if (!header.description.isEmpty())
        out << "Description: " << oneLine(header.description) << "\n";
    out << "Favorite Club: " << oneLine(header.favoriteClub)
        << "    Favorite Club MOI: " << oneLine(header.favoriteClubMoi) << "\n";
    if (sheet.kind() == SheetKind::MoiMatchingByLength) {
        const HeadlessClubData& headless = sheet.headless();
        out << "Headless Club MOI: " << oneLine(headless.headlessClubMoi)
            << "    Shaft Length: " << oneLine(headless.shaftLength)
            << "    Tip Weight: " << oneLine(headless.tipWeight)
            << "    Tip Length: " << oneLine(headless.tipLength) << "\n";
    }
    out << "\n";

    // Headers go over two lines, the name above its unit, as in the grid.
    QStringList names;
    QStringList units;
    for (const QString& text : headerTexts(sheet)) {
        const QString header = oneLine(text);
        const qsizetype unitAt = header.lastIndexOf(QStringLiteral(" ("));
        names.append(unitAt > 0 ? header.left(unitAt) : header);
        units.append(unitAt > 0 ? header.mid(unitAt + 1) : QString());
    }
    QList<QStringList> table{names, units};
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= sheet.columnCount(); ++col)
            cells.append(oneLine(sheet.cellText(col, row)));
        table.append(cells);
    }
    QList<qsizetype> widths(sheet.columnCount(), 0);
    for (const QStringList& line : table)
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = qMax(widths[c], line[c].size());
    for (qsizetype r = 0; r < table.size(); ++r) {
        QStringList padded;
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            // Numbers line up on the right, texts on the left.
            const bool label = r < 2 || sheet.column(static_cast<int>(c) + 1).role == ColumnRole::Label;
            padded.append(label ? table[r][c].leftJustified(widths[c])
                                : table[r][c].rightJustified(widths[c]));
        }
        QString line = padded.join(QStringLiteral("  "));
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << "\n";
    }
    if (!messages.isEmpty()) {
        out << "\nMessages:\n";
        for (const QString& message : messages)
            out << "  " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n  ")) << "\n";
    }
}

} // namespace

namespace {

// --help and --version, asked before any command: true when one was, with the
// exit code in `code`.
bool answerHelpOrVersion(const QStringList& arguments, QTextStream& out, QTextStream& err, int* code) {
    if (arguments.isEmpty() || !arguments.first().startsWith(u'-'))
        return false;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The worksheets' calculations without a window.\n\n") +
                                     QString::fromLatin1(kUsage).trimmed());
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("show, calculate or convert"),
                                 QStringLiteral("COMMAND ..."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QStringList{QStringLiteral("velorim-cli")} + arguments)) {
        err << "velorim-cli: " << parser.errorText() << "\n" << kUsage;
        *code = UsageError;
    } else if (parser.isSet(help)) {
        out << parser.helpText();
        *code = Ok;
    } else if (parser.isSet(version)) {
        out << "velorim-cli " << VELORIM_VERSION << "\n";
        *code = Ok;
    } else {
        err << "velorim-cli: no command given\n" << kUsage;
        *code = UsageError;
    }
    return true;
}

} // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (int code = Ok; answerHelpOrVersion(arguments, out, err, &code))
        return code;
    Options options;
    QString problem;
    if (!parseOptions(arguments, &options, &problem)) {
        err << "velorim-cli: " << problem << "\n" << kUsage;
        return UsageError;
    }
    QString error;
    RecordingPrompter prompter;
    std::unique_ptr<Worksheet> sheet = loadSheet(options.sheetPath, prompter, &error);
    if (!sheet) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    if (options.command == u"convert") {
        if (!writeSheet(*sheet, options.outputPath, &error)) {
            err << "velorim-cli: " << error << "\n";
            return InputError;
        }
        return Ok;
    }
    if (options.optimize && sheet->kind() != SheetKind::MoiMatchingByLength) {
        err << "velorim-cli: --optimize works on MoiMatchingByLength sheets only\n" << kUsage;
        return UsageError;
    }
    if (options.command == u"calculate")
        calculate(*sheet, options.optimize, prompter);
    switch (options.format) {
    case Format::Json:
        printJson(*sheet, prompter.messages, out);
        break;
    case Format::Csv:
        printCsv(*sheet, out);
        break;
    case Format::Text:
        printText(*sheet, prompter.messages, out);
        break;
    }
    return Ok;
}

} // namespace velorim::cli
