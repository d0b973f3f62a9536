#include "cli.h"

#include "core/calc/sheet_calculation.h"
#include "core/documents/sheet_file.h"
#include "core/documents/sheet_json.h"
#include "core/io/file_io.h"
#include "core/model/columns.h"
#include "core/model/twips.h"
#include "core/plot/plot_series.h"
#include "core/printing/print_header.h"
#include "core/ui/recording_prompter.h"
#include "render/chart/chart_painter.h"
#include "render/chart/chart_surface.h"
#include "render/chart/plot_page.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <memory>

namespace velorim::cli {

namespace {

const char* const kUsage = "usage: velorim-cli show SHEET [--format json|csv|text]\n"
                           "       velorim-cli calculate SHEET [--optimize] [--format json|csv|text]\n"
                           "       velorim-cli convert IN OUT\n"
                           "       velorim-cli plot SHEET OUT [--series LIST] [--lines] [--values]\n"
                           "                       [--title TEXT] [--paper letter|a4]\n"
                           "       velorim-cli print SHEET OUT.pdf [--calculate] [--landscape|--portrait]\n"
                           "                   [--margins L,R,T,B] [--pages FROM-TO] [--paper letter|a4]\n"
                           "       velorim-cli --help | --version\n"
                           "\n"
                           "SHEET, IN and OUT are worksheet files (.cm1 assembled clubs, .cm2 matching by\n"
                           "length, .cm3 components) or JSON sheets (.json).\n"
                           "  show       prints the sheet\n"
                           "  calculate  runs the sheet's Calculate (or, with --optimize on a\n"
                           "             MoiMatchingByLength sheet, Optimize) and prints the sheet\n"
                           "  convert    writes IN as OUT, in the kind of file OUT's name says\n"
                           "  plot       draws the sheet's chart as the plot window would after pressing\n"
                           "             the series buttons of LIST in order (comma-separated, 1 to 4;\n"
                           "             default 1,2,3,4); --lines joins the points, --values writes\n"
                           "             them. OUT .png is the chart as on screen, OUT .pdf the printed\n"
                           "             landscape page titled TEXT (default: the tab caption and\n"
                           "             SHEET's file name) on Letter or A4 paper (default: the locale's)\n"
                           "  print      writes the sheet's printed pages as a PDF file, as the print\n"
                           "             preview shows them; --calculate runs Calculate first,\n"
                           "             --margins are in inches (0.00 to 9.99, default 0.5 each),\n"
                           "             --pages prints a span of pages, --paper is letter (default) or a4\n"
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

// Reads a worksheet file or a JSON sheet; a failure is described in `error`.
std::unique_ptr<Worksheet> loadSheet(const QString& path, QString* error) {
    SheetKind kind{};
    if (worksheetFileKind(path, &kind)) {
        const SheetLoadResult loaded = LoadSheetFile(kind, path);
        if (!loaded.ok) {
            *error = QStringLiteral("%1: %2").arg(path, loaded.message);
            return nullptr;
        }
        auto sheet = std::make_unique<Worksheet>(kind);
        applySheetData(*sheet, loaded.data);
        return sheet;
    }
    const FileReadResult file = readRegularFile(path);
    if (!file.ok()) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.reason);
        return nullptr;
    }
    QString reason;
    std::unique_ptr<Worksheet> sheet = sheetFromJson(file.bytes, &reason);
    if (!sheet)
        *error = QStringLiteral("%1: %2").arg(path, reason);
    return sheet;
}

// Writes the sheet as OUT's file type asks: a worksheet file of the sheet's own
// kind, or a JSON sheet.
// Reads a command's options with parse, or says what is wrong with the usage text.
template <typename OptionSet>
bool parseOrSayUsage(bool (*parse)(const QStringList&, OptionSet*, QString*), const QStringList& arguments,
                     OptionSet* options, QTextStream& err) {
    QString problem;
    if (parse(arguments, options, &problem))
        return true;
    err << "velorim-cli: " << problem << "\n" << kUsage;
    return false;
}

// The sheet at path, or nothing once the reason is on err.
std::unique_ptr<Worksheet> loadSheetOrSay(const QString& path, QTextStream& err) {
    QString error;
    std::unique_ptr<Worksheet> sheet = loadSheet(path, &error);
    if (!sheet)
        err << "velorim-cli: " << error << "\n";
    return sheet;
}

bool writeSheet(const Worksheet& sheet, const QString& path, QString* error) {
    SheetKind kind{};
    FileWriteResult written;
    if (worksheetFileKind(path, &kind)) {
        if (kind != sheet.kind()) {
            *error = QStringLiteral("%1: %2 sheets are saved as .%3, not .%4")
                         .arg(path, kindName(sheet.kind()), fileType(sheet.kind()), fileType(kind));
            return false;
        }
        written = WriteSheetFile(sheet, path);
    } else {
        written = writeWholeFile(path, QJsonDocument(sheetToJson(sheet)).toJson());
    }
    if (!written.ok && !written.reason.isEmpty())
        *error = QStringLiteral("cannot write %1: %2").arg(path, written.reason);
    else if (!written.ok)
        *error = QStringLiteral("%1: %2").arg(path, written.error);
    return written.ok;
}

// Runs the sheet's Calculate (or Optimize) after the same check the window makes.
// False, with the reason in `problem`, when the check refused the sheet.
bool calculate(Worksheet& sheet, bool optimize, RecordingPrompter& prompter, QString* problem) {
    const CalcOutcome outcome =
        runCalculation(sheet, optimize ? CalcCommand::Optimize : CalcCommand::Calculate, prompter);
    if (!outcome.refusal)
        return true;
    // The refusal is the one message; it is the reason, not part of the output.
    prompter.messages.removeLast();
    *problem = outcome.refusal->message;
    if (outcome.refusal->place == CalcRefusal::Place::Cell)
        *problem += QStringLiteral(" (row %1, %2)")
                        .arg(outcome.refusal->row)
                        .arg(QString::fromLatin1(sheet.column(outcome.refusal->col).header).simplified());
    return false;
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

struct PlotOptions {
    QString sheetPath;
    QString outputPath;
    QList<int> buttons{1, 2, 3, 4};
    bool lines = false;
    bool values = false;
    bool hasTitle = false;
    QString title;
    QPageSize paper = render::defaultPaper();
    bool pdf = false;
};

// "--name VALUE" or "--name=VALUE": true when `arguments[*i]` is the option,
// with its value in `value` (empty and `problem` set when it is missing).
bool optionValue(const QStringList& arguments, qsizetype* i, const QString& name, QString* value,
                 QString* problem) {
    const QString& argument = arguments[*i];
    if (argument.startsWith(name + u'=')) {
        *value = argument.mid(name.size() + 1);
        return true;
    }
    if (argument != name)
        return false;
    if (++*i == arguments.size()) {
        *problem = QStringLiteral("%1 needs a value").arg(name);
        return true;
    }
    *value = arguments[*i];
    return true;
}

bool parsePlotOptions(const QStringList& arguments, PlotOptions* options, QString* problem) {
    QStringList files;
    for (qsizetype i = 1; i < arguments.size() && problem->isEmpty(); ++i) {
        const QString& argument = arguments[i];
        QString value;
        if (argument == u"--lines") {
            options->lines = true;
        } else if (argument == u"--values") {
            options->values = true;
        } else if (optionValue(arguments, &i, QStringLiteral("--series"), &value, problem)) {
            if (!problem->isEmpty())
                break;
            options->buttons.clear();
            for (const QString& item : value.split(u',')) {
                bool ok = false;
                const int button = item.trimmed().toInt(&ok);
                if (!ok || button < 1 || button > kSeriesCount) {
                    *problem = QStringLiteral("--series takes button numbers 1 to 4, not '%1'").arg(item);
                    break;
                }
                options->buttons.append(button);
            }
        } else if (optionValue(arguments, &i, QStringLiteral("--title"), &value, problem)) {
            options->hasTitle = true;
            options->title = value;
        } else if (optionValue(arguments, &i, QStringLiteral("--paper"), &value, problem)) {
            if (!problem->isEmpty())
                break;
            if (value.toLower() == u"letter")
                options->paper = QPageSize(QPageSize::Letter);
            else if (value.toLower() == u"a4")
                options->paper = QPageSize(QPageSize::A4);
            else
                *problem = QStringLiteral("unknown paper '%1'").arg(value);
        } else if (argument.startsWith(u"-") && argument != u"-") {
            *problem = QStringLiteral("unknown option '%1'").arg(argument);
        } else {
            files.append(argument);
        }
    }
    if (!problem->isEmpty())
        return false;
    if (files.size() != 2) {
        *problem = QStringLiteral("plot takes a sheet and an output file");
        return false;
    }
    options->sheetPath = files[0];
    options->outputPath = files[1];
    const QString type = QFileInfo(options->outputPath).suffix().toLower();
    if (type != u"png" && type != u"pdf") {
        *problem = QStringLiteral("the chart is written as .png or .pdf, not '%1'").arg(options->outputPath);
        return false;
    }
    options->pdf = type == u"pdf";
    return true;
}

// The plot window's chart after pressing the buttons in order: on the screen
// chart for a picture, on the print buffer for the page.
int plot(const QStringList& arguments, QTextStream& err) {
    PlotOptions options;
    if (!parseOrSayUsage(parsePlotOptions, arguments, &options, err))
        return UsageError;
    QString error;
    std::unique_ptr<Worksheet> sheet = loadSheetOrSay(options.sheetPath, err);
    if (!sheet)
        return InputError;
    render::ChartSurface chart(render::chartPixelSize(),
                               options.pdf ? render::printBufferColors() : render::screenChartColors());
    render::DrawChartFrame(chart, *sheet);
    const PlotLabels labels = plotLabels(sheet->kind());
    for (int button : std::as_const(options.buttons)) {
        const SeriesReading series = readSeries(*sheet, labels.columns[static_cast<std::size_t>(button - 1)]);
        if (!series.ok) {
            err << "velorim-cli: " << options.sheetPath << ": "
                << labels.buttonCaptions[static_cast<std::size_t>(button - 1)] << ": " << series.message
                << "\n";
            return InputError;
        }
        render::PlotSeries(chart, series.values, render::seriesColor(button), options.lines, options.values);
    }

    // The picture or page is drawn in memory; the file changes only when all of it
    // is written.
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    bool ok = false;
    if (options.pdf) {
        const QString title = options.hasTitle ? options.title
                                               : tabCaption(sheet->kind()) + QStringLiteral(" - ") +
                                                     QFileInfo(options.sheetPath).fileName();
        ok = render::writePlotPdf(&drawn, render::plotPdfPageLayout(options.paper), title, chart, &error);
    } else {
        QImageWriter writer(&drawn, "png");
        ok = writer.write(chart.image());
        if (!ok)
            error = writer.errorString();
    }
    if (ok) {
        const FileWriteResult written = writeWholeFile(options.outputPath, drawn.data());
        ok = written.ok;
        error = written.reason;
    }
    if (!ok) {
        err << "velorim-cli: cannot write " << options.outputPath << ": " << error << "\n";
        return InputError;
    }
    return Ok;
}

struct PrintOptions {
    QString sheetPath;
    QString outputPath;
    bool calculate = false;
    PageOrientation orientation = PageOrientation::Portrait;
    std::array<int, 4> margins{kDefaultMarginTwips, kDefaultMarginTwips, kDefaultMarginTwips,
                               kDefaultMarginTwips}; // left, right, top, bottom
    bool pageSpan = false;
    int firstPage = 1;
    int lastPage = 1;
    QPageSize paper{QPageSize::Letter};
};

// "0.5,0.5,1,1": four margins in inches, each from 0 to 9.99 as the page setup takes them.
bool parseMargins(const QString& text, std::array<int, 4>* margins) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double inches = parts[i].trimmed().toDouble(&ok);
        if (!ok || inches < 0 || inches > 9.99)
            return false;
        (*margins)[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(inches * kTwipsPerInch));
    }
    return true;
}

bool parsePageSpan(const QString& text, int* from, int* to) {
    static const QRegularExpression span(QStringLiteral("^\\s*(\\d{1,5})\\s*-\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = span.match(text);
    if (!match.hasMatch())
        return false;
    *from = match.captured(1).toInt();
    *to = match.captured(2).toInt();
    return *from >= 1 && *to >= 1;
}

bool parsePrintOptions(const QStringList& arguments, PrintOptions* options, QString* problem) {
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Options with a value take it after a blank or after "=".
        auto value = [&](const QString& name, QString* text) {
            if (argument == name) {
                if (++i == arguments.size())
                    return false;
                *text = arguments[i];
                return true;
            }
            *text = argument.mid(name.size() + 1);
            return true;
        };
        auto isOption = [&](const char* name) {
            const QString n = QString::fromLatin1(name);
            return argument == n || argument.startsWith(n + u'=');
        };
        QString text;
        if (argument == u"--calculate") {
            options->calculate = true;
        } else if (argument == u"--landscape") {
            options->orientation = PageOrientation::Landscape;
        } else if (argument == u"--portrait") {
            options->orientation = PageOrientation::Portrait;
        } else if (isOption("--margins")) {
            if (!value(QStringLiteral("--margins"), &text) || !parseMargins(text, &options->margins)) {
                *problem = QStringLiteral("--margins needs four inches from 0 to 9.99, as L,R,T,B");
                return false;
            }
        } else if (isOption("--pages")) {
            if (!value(QStringLiteral("--pages"), &text) ||
                !parsePageSpan(text, &options->firstPage, &options->lastPage)) {
                *problem = QStringLiteral("--pages needs FROM-TO, two page numbers from 1");
                return false;
            }
            options->pageSpan = true;
        } else if (isOption("--paper")) {
            if (!value(QStringLiteral("--paper"), &text) || !render::paperFromName(text, &options->paper)) {
                *problem = QStringLiteral("--paper needs letter or a4");
                return false;
            }
        } else if (argument.startsWith(u"-") && argument != u"-") {
            *problem = QStringLiteral("unknown option '%1'").arg(argument);
            return false;
        } else {
            files.append(argument);
        }
    }
    if (files.size() != 2) {
        *problem = QStringLiteral("print takes a sheet and an output PDF file");
        return false;
    }
    options->sheetPath = files[0];
    options->outputPath = files[1];
    return true;
}

int runPrint(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    PrintOptions options;
    if (!parseOrSayUsage(parsePrintOptions, arguments, &options, err))
        return UsageError;
    QString error;
    std::unique_ptr<Worksheet> sheet = loadSheetOrSay(options.sheetPath, err);
    if (!sheet)
        return InputError;
    RecordingPrompter prompter;
    if (options.calculate && !calculate(*sheet, false, prompter, &error)) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    for (const QString& message : std::as_const(prompter.messages))
        err << "velorim-cli: " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            << "\n";

    // The title names the file when the sheet is a worksheet file, as the program's does.
    SheetKind fileKind{};
    const QString fileName =
        worksheetFileKind(options.sheetPath, &fileKind) ? QFileInfo(options.sheetPath).fileName() : QString();
    const QString face = render::defaultUiFont().family();
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, *sheet, fileName, face);
    settings.orientation = options.orientation;
    settings.marginLeft = options.margins[0];
    settings.marginRight = options.margins[1];
    settings.marginTop = options.margins[2];
    settings.marginBottom = options.margins[3];
    if (options.pageSpan) {
        settings.rangeKind = PrintRangeKind::Pages;
        settings.firstPage = static_cast<std::int16_t>(std::min(options.firstPage, 32767));
        settings.lastPage = static_cast<std::int16_t>(std::min(options.lastPage, 32767));
    }
    const render::SheetPrintLayout layout(*sheet, settings, options.paper, face);
    if (!layout.roomProblem().isEmpty()) {
        err << "velorim-cli: " << layout.roomProblem() << "\n";
        return InputError;
    }
    const QList<int> pages = render::pagesToPrint(layout, settings, &error);
    if (pages.isEmpty()) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    if (!render::writeSheetPdf(layout, pages, options.outputPath, &error)) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
    out << QStringLiteral("%1: pages %2 to %3 of %4\n")
               .arg(options.outputPath)
               .arg(pages.first())
               .arg(pages.last())
               .arg(layout.pageCount());
    return Ok;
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
    parser.addPositionalArgument(QStringLiteral("COMMAND"),
                                 QStringLiteral("show, calculate, convert, plot or print"),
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
    if (!arguments.isEmpty() && arguments.first() == u"plot")
        return plot(arguments, err);
    if (!arguments.isEmpty() && arguments.first() == u"print")
        return runPrint(arguments, out, err);
    Options options;
    if (!parseOrSayUsage(parseOptions, arguments, &options, err))
        return UsageError;
    QString error;
    std::unique_ptr<Worksheet> sheet = loadSheetOrSay(options.sheetPath, err);
    if (!sheet)
        return InputError;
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
    RecordingPrompter prompter;
    if (options.command == u"calculate" && !calculate(*sheet, options.optimize, prompter, &error)) {
        err << "velorim-cli: " << error << "\n";
        return InputError;
    }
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
