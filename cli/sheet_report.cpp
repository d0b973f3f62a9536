/*
 * Prints sheets for the show and calculate commands in three forms. The text form is an aligned
 * table with the header fields, summary and messages. The CSV form holds the cells alone, and the
 * JSON form is the sheet's own JSON with its headers, messages and summary added.
 * readReportCommandLine settles the format and the files, then reportSheets loads each file, runs
 * the caller's step and prints. One file prints directly through printReport. Several go through
 * ManySheets, which writes text as each sheet arrives but holds the JSON array and the merged CSV
 * table until finish.
 */
#include "sheet_report.h"

#include "cli.h"
#include "commands.h"
#include "option_reader.h"
#include "sheet_files.h"

#include "core/documents/sheet_json.h"
#include "core/model/columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace velorim::cli {

namespace {

// Columns are numbered from 1 and headers are read as Latin-1, giving one entry per column in
// sheet order.
QStringList headerTexts(const Worksheet& sheet) {
    QStringList texts;
    for (int col = 1; col <= sheet.columnCount(); ++col)
        texts.append(QString::fromLatin1(sheet.column(col).header));
    return texts;
}

QString csvField(const QString& text) {
    // A field is quoted only when it holds a double quote, comma, CR or LF. Inside the quotes each
    // quote is doubled, so a"b goes out as "a""b" wrapped in outer quotes.
    static const QRegularExpression needsQuotes(QStringLiteral("[\",\r\n]"));
    if (!text.contains(needsQuotes))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QJsonObject reportJson(const Worksheet& sheet, const QStringList& messages, const QString& summary) {
    QJsonObject root = sheetToJson(sheet);
    root.insert(u"columns", QJsonArray::fromStringList(headerTexts(sheet)));
    root.insert(u"messages", QJsonArray::fromStringList(messages));
    // A sheet that was not calculated gets no "summary" key at all, rather than an empty one.
    if (!summary.isEmpty())
        root.insert(u"summary", summary);
    return root;
}

void printJson(const QJsonDocument& document, QTextStream& out) {
    out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

void printCsvLine(const QStringList& fields, QTextStream& out) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(csvField(field));
    // Every CSV line, the header line included, ends in CRLF.
    out << quoted.join(u',') << "\r\n";
}

QList<QStringList> rowTexts(const Worksheet& sheet) {
    QList<QStringList> rows;
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= sheet.columnCount(); ++col)
            cells.append(sheet.cellText(col, row));
        rows.append(cells);
    }
    return rows;
}

void printCsv(const Worksheet& sheet, QTextStream& out) {
    printCsvLine(headerTexts(sheet), out);
    for (const QStringList& cells : rowTexts(sheet))
        printCsvLine(cells, out);
}

// One line of a text: line breaks and runs of blanks become single blanks.
QString oneLine(const QString& text) {
    return text.simplified();
}

void printText(const Worksheet& sheet, const QStringList& messages, const QString& summary,
               QTextStream& out) {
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
        // The unit is split off at the last " (": "Club Length (in)" gives "Club Length" above
        // "(in)". A header without " (" keeps its whole text as the name, with an empty unit.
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
    // Each column gets one width: the widest of its name, its unit and its cells after line breaks
    // are folded.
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
        // Padding the last column would leave trailing blanks, so they are cut.
        while (line.endsWith(u' '))
            line.chop(1);
        out << line << "\n";
    }
    if (!summary.isEmpty())
        out << "\n" << summary << "\n";
    if (!messages.isEmpty()) {
        out << "\nMessages:\n";
        // CRLF breaks inside a message become new lines, indented to match the message's first
        // line.
        for (const QString& message : messages)
            out << "  " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n  ")) << "\n";
    }
}

// The reports of several sheets, in the order given. Text goes out as each sheet
// comes; the JSON array and the CSV table, whose columns are those of every sheet
// in it, once the last sheet is in.
class ManySheets {
public:
    ManySheets(ReportFormat format, QTextStream& out) : m_format(format), m_out(out) {}

    void add(const QString& path, const Worksheet& sheet, const SheetOutcome& outcome) {
        switch (m_format) {
        case ReportFormat::Text:
            // m_printed counts the sheets added so far, so a blank line separates each text report
            // from the one before, but none precedes the first.
            if (m_printed > 0)
                m_out << "\n";
            m_out << "File: " << path << "\n";
            printText(sheet, outcome.messages, outcome.summary, m_out);
            break;
        case ReportFormat::Json: {
            QJsonObject report = reportJson(sheet, outcome.messages, outcome.summary);
            // The path is added beside the report's own keys so that the entries of the array can
            // be told apart.
            report.insert(u"file", path);
            m_json.append(report);
            break;
        }
        case ReportFormat::Csv:
            addCsv(path, sheet);
            break;
        }
        ++m_printed;
    }

    void finish() {
        if (m_format == ReportFormat::Json) {
            printJson(QJsonDocument(m_json), m_out);
        } else if (m_format == ReportFormat::Csv) {
            // With no sheet added, CSV still prints the lone "File" header line and JSON prints an
            // empty array.
            printCsvLine(QStringList{QStringLiteral("File")} + m_columns, m_out);
            for (QStringList& row : m_rows) {
                // A row leaves empty the columns its sheet's kind does not have.
                while (row.size() < m_columns.size() + 1)
                    row.append(QString());
                printCsvLine(row, m_out);
            }
        }
    }

private:
    // Sheets of different kinds share the columns of the same header, and each
    // header not seen before opens a column at the end.
    void addCsv(const QString& path, const Worksheet& sheet) {
        QList<qsizetype> places;
        for (const QString& header : headerTexts(sheet)) {
            // Columns match by exact header text. A first sheet with headers X,Y and a second with
            // Y,Z give columns X,Y,Z. The second sheet's cells land at places 2 and 3, so its rows
            // read: path, empty, its Y, its Z.
            qsizetype place = m_columns.indexOf(header);
            if (place < 0) {
                m_columns.append(header);
                place = m_columns.size() - 1;
            }
            places.append(place + 1);
        }
        for (const QStringList& cells : rowTexts(sheet)) {
            QStringList row(qsizetype(1), path);
            for (qsizetype c = 0; c < cells.size(); ++c) {
                if (row.size() <= places[c])
                    row.resize(places[c] + 1);
                row[places[c]] = cells[c];
            }
            m_rows.append(row);
        }
    }

    ReportFormat m_format;
    QTextStream& m_out;
    int m_printed = 0;
    QJsonArray m_json;
    QStringList m_columns; // the CSV table's, after "File"
    QList<QStringList> m_rows;
};

} // namespace

bool reportFormatFromName(const QString& name, ReportFormat* format) {
    // For any other name, `format` is left as it was.
    if (name == u"json")
        *format = ReportFormat::Json;
    else if (name == u"csv")
        *format = ReportFormat::Csv;
    else if (name == u"text")
        *format = ReportFormat::Text;
    else
        return false;
    return true;
}

bool readReportCommandLine(OptionReader& reader, const QStringList& arguments, ReportFormat* format,
                           QStringList* files, QTextStream& err, int* code) {
    QString problem;
    *files = reader.read(arguments, &problem) ? reader.files() : QStringList();
    // Without --format, the format the caller passed in stays.
    if (problem.isEmpty() && reader.isSet("format") && !reportFormatFromName(reader.value("format"), format))
        problem = QStringLiteral("unknown format '%1'").arg(reader.value("format"));
    else if (problem.isEmpty() && files->isEmpty())
        problem = QStringLiteral("no sheet given");
    if (problem.isEmpty())
        return true;
    *code = usageError(problem, err);
    return false;
}

int reportSheets(const QStringList& files, ReportFormat format,
                 const std::function<SheetOutcome(Worksheet&)>& step, QTextStream& out, QTextStream& err) {
    // A single sheet's failure ends the command with the step's own exit code, and a UsageError
    // goes out as a usage error. The message carries no file name.
    if (files.size() == 1) {
        const std::unique_ptr<Worksheet> sheet = loadSheetOrSay(files.first(), err);
        if (!sheet)
            return InputError;
        const SheetOutcome outcome = step(*sheet);
        if (outcome.code == UsageError)
            return usageError(outcome.problem, err);
        if (outcome.code != Ok) {
            err << "velorim-cli: " << outcome.problem << "\n";
            return outcome.code;
        }
        printReport(*sheet, outcome.messages, format, out, outcome.summary);
        return Ok;
    }
    ManySheets reports(format, out);
    bool failed = false;
    for (const QString& path : files) {
        const std::unique_ptr<Worksheet> sheet = loadSheetOrSay(path, err);
        if (!sheet) {
            failed = true;
            continue;
        }
        const SheetOutcome outcome = step(*sheet);
        // Among several sheets, any failing step, UsageError included, is reported with its path
        // and counted as a failure, and the remaining sheets still run.
        if (outcome.code != Ok) {
            err << "velorim-cli: " << path << ": " << outcome.problem << "\n";
            failed = true;
            continue;
        }
        reports.add(path, *sheet, outcome);
    }
    // finish runs even when every sheet failed, so the JSON array or CSV header still appears.
    reports.finish();
    // With several sheets, one failure is enough for InputError, whatever code the step gave.
    return failed ? InputError : Ok;
}

void printReport(const Worksheet& sheet, const QStringList& messages, ReportFormat format, QTextStream& out,
                 const QString& summary) {
    switch (format) {
    case ReportFormat::Json:
        printJson(QJsonDocument(reportJson(sheet, messages, summary)), out);
        break;
    case ReportFormat::Csv:
        // CSV leaves out the messages and the summary.
        printCsv(sheet, out);
        break;
    case ReportFormat::Text:
        printText(sheet, messages, summary, out);
        break;
    }
}

} // namespace velorim::cli
