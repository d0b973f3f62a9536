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

void printJson(const Worksheet& sheet, const QStringList& messages, const QString& summary,
               QTextStream& out) {
    QJsonObject root = sheetToJson(sheet);
    root.insert(u"columns", QJsonArray::fromStringList(headerTexts(sheet)));
    root.insert(u"messages", QJsonArray::fromStringList(messages));
    if (!summary.isEmpty())
        root.insert(u"summary", summary);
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
    if (!summary.isEmpty())
        out << "\n" << summary << "\n";
    if (!messages.isEmpty()) {
        out << "\nMessages:\n";
        for (const QString& message : messages)
            out << "  " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n  ")) << "\n";
    }
}

} // namespace

bool reportFormatFromName(const QString& name, ReportFormat* format) {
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

std::unique_ptr<Worksheet> readReportSheet(OptionReader& reader, const QStringList& arguments,
                                           ReportFormat* format, QTextStream& err, int* code) {
    QString problem;
    const QStringList files = reader.read(arguments, &problem) ? reader.files() : QStringList();
    if (problem.isEmpty() && reader.isSet("format") && !reportFormatFromName(reader.value("format"), format))
        problem = QStringLiteral("unknown format '%1'").arg(reader.value("format"));
    else if (problem.isEmpty() && files.size() != 1)
        problem =
            files.isEmpty() ? QStringLiteral("no sheet given") : QStringLiteral("more than one sheet given");
    if (!problem.isEmpty()) {
        *code = usageError(problem, err);
        return nullptr;
    }
    std::unique_ptr<Worksheet> sheet = loadSheetOrSay(files.first(), err);
    *code = sheet ? Ok : InputError;
    return sheet;
}

void printReport(const Worksheet& sheet, const QStringList& messages, ReportFormat format, QTextStream& out,
                 const QString& summary) {
    switch (format) {
    case ReportFormat::Json:
        printJson(sheet, messages, summary, out);
        break;
    case ReportFormat::Csv:
        printCsv(sheet, out);
        break;
    case ReportFormat::Text:
        printText(sheet, messages, summary, out);
        break;
    }
}

} // namespace velorim::cli
