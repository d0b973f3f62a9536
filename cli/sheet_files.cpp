/*
 * Loads and saves sheets for the command-line tool, and words each failure the way the tool prints
 * it. Loading goes through one reader for worksheet and JSON files, and the reader's error goes to
 * the error stream after the tool's prefix. Writing picks the format from the path. A worksheet
 * file must match the sheet's kind and pass the number check, then the text check unless lossy
 * text is allowed, before anything is written. Any other name gets JSON. Each problem builder
 * quotes only the first offending value.
 */
#include "sheet_files.h"

#include "core/documents/sheet_file.h"
#include "core/documents/sheet_json.h"
#include "core/io/file_io.h"
#include "core/model/number_text.h"
#include "core/printing/print_header.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velorim::cli {

namespace {

// Why the sheet cannot be written as a worksheet file without changing a number
// it shows, or nothing. Saving itself takes such a number; the window refuses it
// where it is typed, so the tool refuses it here.
std::optional<QString> unkeptNumberProblem(const Worksheet& sheet) {
    const std::optional<UnkeptNumber> unkept = firstUnkeptNumber(sheet);
    if (!unkept)
        return std::nullopt;
    // A read-back value that is not finite has no number in the file to show, so the message calls
    // the value too large instead.
    const QString back = std::isfinite(unkept->back)
                             ? QStringLiteral("which the file would give back as %1").arg(unkept->shownBack)
                             : QStringLiteral("which is too large for the file");
    if (unkept->box) {
        // A box states its decimal places: 0 places gives "every whole number" and 2 gives "every
        // number of 2 decimals", followed by the largest value kept exactly.
        const QString numbers = unkept->places == 0
                                    ? QStringLiteral("every whole number")
                                    : QStringLiteral("every number of %1 decimals").arg(unkept->places);
        return QStringLiteral("the %1 box holds %2, %3; it keeps about seven significant digits, %4 up to %5 "
                              "exactly; nothing was written")
            .arg(QLatin1StringView(unkept->box), unkept->shown, back, numbers,
                 plainDecimalText(unkept->largest));
    }
    // For a cell, the low end is the larger of the column's minimum and the negated largest value.
    // With minimum 0 and largest 99.99 the range starts at 0; with minimum -500 it starts at
    // -99.99.
    const ColumnSpec& spec = sheet.column(unkept->column);
    return QStringLiteral("row %1, %2 holds %3, %4; it keeps every number from %5 to %6 exactly; nothing was "
                          "written")
        .arg(QString::number(unkept->row), QString::fromLatin1(spec.header).simplified(), unkept->shown, back,
             fixedText(std::max(spec.minimum, -unkept->largest), unkept->places),
             fixedText(unkept->largest, unkept->places));
}

// Why the sheet's texts cannot be written as a worksheet file as they were typed,
// or nothing. The window asks before it saves such a sheet; the tool cannot ask.
std::optional<QString> unheldTextProblem(const Worksheet& sheet) {
    const QList<UnheldText> unheld = unheldTexts(sheet);
    if (unheld.isEmpty())
        return std::nullopt;
    const UnheldText& first = unheld.first();
    const QuotedUnheld quoted = quoteUnheld(first.text);
    const QString place = first.box
                              ? QStringLiteral("the %1 box").arg(QLatin1StringView(first.box))
                              : QStringLiteral("row %1, %2")
                                    .arg(QString::number(first.row),
                                         QString::fromLatin1(sheet.column(first.column).header).simplified());
    // Only the first unheld text is quoted and the rest are counted, so three unheld texts add "
    // (and 2 more)".
    const QString others =
        unheld.size() > 1 ? QStringLiteral(" (and %1 more)").arg(unheld.size() - 1) : QString();
    return QStringLiteral("%1 holds \"%2\", which the file would give back as \"%3\"%4: worksheet files keep "
                          "only Western European characters; nothing was written (--lossy-text writes \"?\" "
                          "for each character the file cannot keep)")
        .arg(place, quoted.typed, quoted.back, others);
}

} // namespace

std::unique_ptr<Worksheet> loadSheetOrSay(const QString& path, QTextStream& err) {
    QString error;
    std::unique_ptr<Worksheet> sheet = loadWorksheetOrJson(path, &error);
    if (!sheet)
        err << "velorim-cli: " << error << "\n";
    return sheet;
}

bool writeSheet(const Worksheet& sheet, const QString& path, bool lossyText, QString* error) {
    SheetKind kind{};
    FileWriteResult written;
    // Only a name that the program reads as a worksheet file sets `kind`; every other name falls
    // through to JSON.
    if (sheetKindOfFile(path, &kind)) {
        if (kind != sheet.kind()) {
            *error = QStringLiteral("%1: %2 sheets are saved as .%3, not .%4")
                         .arg(path, kindName(sheet.kind()), fileType(sheet.kind()), fileType(kind));
            return false;
        }
        if (const std::optional<QString> problem = unkeptNumberProblem(sheet)) {
            *error = QStringLiteral("%1: %2").arg(path, *problem);
            return false;
        }
        // A sheet the file refuses outright is refused for that first, as the window does.
        QByteArray record;
        QString refused;
        // The text check runs only when the record encodes; otherwise WriteSheetFile is left to
        // report the refusal. With lossyText set, the text check is skipped.
        if (!lossyText && encodeSheetRecord(sheet, &record, &refused)) {
            if (const std::optional<QString> problem = unheldTextProblem(sheet)) {
                *error = QStringLiteral("%1: %2").arg(path, *problem);
                return false;
            }
        }
        written = WriteSheetFile(sheet, path);
    } else {
        written = writeWholeFile(path, QJsonDocument(sheetToJson(sheet)).toJson());
    }
    // A failure with a reason is phrased as being unable to write the path; a failure without one
    // passes on the result's error text.
    if (!written.ok && !written.reason.isEmpty())
        *error = QStringLiteral("cannot write %1: %2").arg(path, written.reason);
    else if (!written.ok)
        *error = QStringLiteral("%1: %2").arg(path, written.error);
    return written.ok;
}

QString printoutTitle(SheetKind kind, const QString& path) {
    // Only the file name goes into the title, so the directories in `path` never appear.
    return sheetPrintTitle(kind, QFileInfo(path).fileName());
}

void sayMessages(const QStringList& messages, QTextStream& err) {
    // Only CRLF pairs become blanks; a lone LF stays in the message.
    for (const QString& message : messages)
        err << "velorim-cli: " << QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            << "\n";
}

} // namespace velorim::cli
