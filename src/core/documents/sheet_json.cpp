/*
 * Converts worksheets to and from the JSON form the command-line tool exchanges, and loads a sheet
 * from either a worksheet file or a JSON file. sheetFromJson checks the document top-down, first
 * its shape, then setRows, then each field and cell, and returns null with a one-line reason at
 * the first fault. sheetToJson writes the same keys back out. The two name tables are the one list
 * of header and headless keys that both reader and writer walk, so a key added there is both read
 * and written.
 */
#include "core/documents/sheet_json.h"

#include "core/documents/sheet_file.h"
#include "core/documents/windows1252.h"
#include "core/io/file_io.h"
#include "core/model/number_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace velorim {

namespace {

// Pairs a header field with its JSON key inside the "header" object.
struct FieldName {
    HeaderField field;
    const char* name;
};
constexpr FieldName kHeaderFields[] = {
    {HeaderField::ClubSet, "clubSet"},
    {HeaderField::Description, "description"},
    {HeaderField::FavoriteClub, "favoriteClub"},
    {HeaderField::FavoriteClubMoi, "favoriteClubMoi"},
};

// The same pairing for the headless-club block, which only the length sheet keeps.
struct HeadlessName {
    HeadlessField field;
    const char* name;
};
constexpr HeadlessName kHeadlessFields[] = {
    {HeadlessField::HeadlessClubMoi, "headlessClubMoi"},
    {HeadlessField::ShaftLength, "shaftLength"},
    {HeadlessField::TipLength, "tipLength"},
    {HeadlessField::TipWeight, "tipWeight"},
};

// A text as given; numbers are taken in their plain decimal form, null as empty.
bool textOf(const QJsonValue& value, QString* text) {
    if (value.isString()) {
        *text = value.toString();
        return true;
    }
    if (value.isDouble()) {
        *text = plainDecimalText(value.toDouble());
        return true;
    }
    // A key missing from its object reads as undefined, so an absent header field or cell becomes
    // empty text rather than an error.
    if (value.isNull() || value.isUndefined()) {
        text->clear();
        return true;
    }
    // Booleans, arrays and objects end up here; readText turns this into "must be a text".
    return false;
}

// A text of the sheet, or false and why not. A text longer than a worksheet
// file keeps is refused here: it could never be saved, and every print and
// plot of it would crawl.
bool readText(const QJsonValue& value, const QString& where, QString* text, QString* error) {
    if (!textOf(value, text)) {
        *error = QStringLiteral("%1 must be a text").arg(where);
        return false;
    }
    // No character takes more than one byte in the file: a text of no more
    // UTF-16 units than that always fits.
    if (text->size() > kMaxSheetTextBytes && toWindows1252(*text).size() > kMaxSheetTextBytes) {
        *error = QStringLiteral("%1 holds more text than a worksheet file can keep (%2 bytes)")
                     .arg(where)
                     .arg(kMaxSheetTextBytes);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Worksheet> sheetFromJson(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // The offset counts bytes into the given JSON text, not characters.
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not valid JSON at offset %1: %2")
                     .arg(parseError.offset)
                     .arg(parseError.errorString());
        return nullptr;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("the sheet must be a JSON object");
        return nullptr;
    }
    const QJsonObject root = document.object();
    SheetKind kind{};
    // toString gives an empty name for a missing or non-string "kind", so those cases meet the
    // same check as an unknown name.
    if (!kindFromName(root.value(u"kind").toString(), &kind)) {
        *error = QStringLiteral("\"kind\" must be \"AssembledClubMoi\", \"MoiMatchingByLength\" or "
                                "\"ComponentMoiMatching\"");
        return nullptr;
    }
    const QJsonValue rowsValue = root.value(u"rows");
    // A missing "rows" key is allowed and reads as an empty list; toArray on undefined gives an
    // empty array.
    if (!rowsValue.isArray() && !rowsValue.isUndefined()) {
        *error = QStringLiteral("\"rows\" must be a list of rows");
        return nullptr;
    }
    const QJsonArray rows = rowsValue.toArray();
    const QJsonValue headerValue = root.value(u"header");
    const QJsonValue headlessValue = root.value(u"headless");
    if ((!headerValue.isObject() && !headerValue.isUndefined()) ||
        (!headlessValue.isObject() && !headlessValue.isUndefined())) {
        *error = QStringLiteral("\"header\" and \"headless\" must be objects");
        return nullptr;
    }
    const QJsonObject header = headerValue.toObject();
    const QJsonObject headless = headlessValue.toObject();

    // Without a "setRows" key the sheet gets as many set rows as rows are listed, but at least
    // one: 3 rows give 3, an empty list gives 1.
    qint64 setRows = qMax<qint64>(1, rows.size());
    if (header.contains(u"setRows")) {
        const QJsonValue value = header.value(u"setRows");
        // The test is written as a negation so that any value failing both comparisons is refused
        // too.
        const double number = value.toDouble(-1);
        // The range is checked on the double: converting 1e300 to an integer
        // first would be undefined.
        if (!value.isDouble() || !(number >= kMinSetRows && number <= kMaxSetRows) ||
            number != std::floor(number)) {
            *error = QStringLiteral("\"setRows\" must be a whole number from 1 to 12");
            return nullptr;
        }
        // Exact, as the number is whole and in range: 5.0 becomes 5.
        setRows = static_cast<qint64>(number);
    }
    // Fewer rows than setRows is fine: with setRows 5 and 3 rows listed, rows 4 and 5 keep what
    // the new sheet starts with.
    if (rows.size() > setRows) {
        *error = QStringLiteral("%1 rows are listed but \"setRows\" is %2").arg(rows.size()).arg(setRows);
        return nullptr;
    }
    // A setRows from the header was already range-checked, so this only catches a count taken from
    // the rows: 13 rows and no setRows key end here.
    if (setRows > kMaxSetRows) {
        *error = QStringLiteral("a sheet holds at most 12 rows, %1 are listed").arg(rows.size());
        return nullptr;
    }

    // The sheet is made only after every top-level check; a failure below drops the partly filled
    // sheet with the returned null.
    auto sheet = std::make_unique<Worksheet>(kind);
    sheet->selectSetRows(static_cast<int>(setRows));
    for (const FieldName& f : kHeaderFields) {
        QString text;
        if (!readText(header.value(QLatin1String(f.name)),
                      QStringLiteral("header \"%1\"").arg(QLatin1String(f.name)), &text, error))
            return nullptr;
        // Every header field is set, a missing one as empty text.
        sheet->setHeaderField(f.field, text);
    }
    for (const HeadlessName& f : kHeadlessFields) {
        QString text;
        if (!readText(headless.value(QLatin1String(f.name)),
                      QStringLiteral("headless \"%1\"").arg(QLatin1String(f.name)), &text, error))
            return nullptr;
        // Only the length sheet has headless-club boxes; elsewhere the block is
        // checked but kept nowhere, as in the worksheet files.
        if (kind == SheetKind::MoiMatchingByLength)
            sheet->setHeadlessField(f.field, text);
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // Rows and cells count from 1, both in messages and in setCellText.
        const int row = static_cast<int>(r) + 1;
        if (!rows[r].isArray()) {
            *error = QStringLiteral("row %1 must be a list of cell texts").arg(row);
            return nullptr;
        }
        const QJsonArray cells = rows[r].toArray();
        // Checked against the sheet just made, so the column count is the one of this kind.
        if (cells.size() > sheet->columnCount()) {
            *error = QStringLiteral("row %1 has %2 cells, but the sheet has %3 columns")
                         .arg(row)
                         .arg(cells.size())
                         .arg(sheet->columnCount());
            return nullptr;
        }
        for (qsizetype c = 0; c < cells.size(); ++c) {
            QString text;
            if (!readText(cells[c], QStringLiteral("row %1 cell %2").arg(row).arg(c + 1), &text, error))
                return nullptr;
            // Column first, then row; a row shorter than the sheet leaves its later cells
            // untouched.
            sheet->setCellText(static_cast<int>(c) + 1, row, text);
        }
    }
    return sheet;
}

// A file whose name marks a worksheet kind is read only as that kind; anything else is read as
// JSON, so a worksheet file with another name fails as invalid JSON.
std::unique_ptr<Worksheet> loadWorksheetOrJson(const QString& path, QString* error) {
    SheetKind kind{};
    if (sheetKindOfFile(path, &kind)) {
        const SheetLoadResult loaded = LoadSheetFile(kind, path);
        if (!loaded.ok) {
            // What stood in the way, where the file itself could not be read.
            *error = loaded.reason.isEmpty()
                         ? QStringLiteral("%1: %2").arg(path, loaded.message)
                         : QStringLiteral("%1: %2: %3").arg(path, loaded.message, loaded.reason);
            return nullptr;
        }
        auto sheet = std::make_unique<Worksheet>(kind);
        // The loaded data goes into the sheet without passing through readText or the JSON checks
        // above.
        applySheetData(*sheet, loaded.data);
        return sheet;
    }
    // Read with the default size cap and only as a regular file, so a pipe or device named on the
    // command line fails at once.
    const FileReadResult file = readRegularFile(path);
    if (!file.ok()) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.reason);
        return nullptr;
    }
    QString reason;
    std::unique_ptr<Worksheet> sheet = sheetFromJson(file.bytes, &reason);
    // The JSON reason gets the path in front, so every failure of this function names the file.
    if (!sheet)
        *error = QStringLiteral("%1: %2").arg(path, reason);
    return sheet;
}

// Writes rows 1 to rowCount with all their columns, empty cells included, and setRows in the
// header, so the written sheet states its set-row count outright.
QJsonObject sheetToJson(const Worksheet& sheet) {
    QJsonObject header;
    for (const FieldName& f : kHeaderFields)
        header.insert(QLatin1String(f.name), sheet.headerField(f.field));
    header.insert(u"setRows", sheet.setRows());

    QJsonArray rows;
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        QJsonArray cells;
        for (int col = 1; col <= sheet.columnCount(); ++col)
            cells.append(sheet.cellText(col, row));
        rows.append(cells);
    }

    QJsonObject root;
    root.insert(u"kind", kindName(sheet.kind()));
    root.insert(u"header", header);
    // Only the length sheet gets a headless block, matching the reader, which checks that block
    // for other kinds but keeps it nowhere.
    if (sheet.kind() == SheetKind::MoiMatchingByLength) {
        QJsonObject headless;
        for (const HeadlessName& f : kHeadlessFields)
            headless.insert(QLatin1String(f.name), sheet.headlessField(f.field));
        root.insert(u"headless", headless);
    }
    root.insert(u"rows", rows);
    return root;
}

} // namespace velorim
