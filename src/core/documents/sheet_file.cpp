#include "core/documents/sheet_file.h"

#include "core/documents/windows1252.h"
#include "core/model/number_text.h"

#include <QCoreApplication>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <span>

namespace velorim {

namespace {

// How one stored column of a row record is kept in the file.
enum class FieldType {
    Number,     // float32
    Text,       // the cell's text
    NumberText, // a number cell kept as the text of its float32 (TipTrim)
};

struct RowField {
    int column;
    FieldType type;
};

constexpr int kMaxRowFields = 6;

// Row records in file order.
constexpr RowField kAssembledRow[] = {
    {AssembledCol::ClubMoi, FieldType::Number},
    {AssembledCol::ClubLength, FieldType::Number},
    {AssembledCol::WeightPort, FieldType::Number},
    {AssembledCol::ClubNo, FieldType::Text},
};
// Hts (column 5) is stored before Hsd (column 4).
constexpr RowField kLengthRow[] = {
    {LengthCol::ClubMoi, FieldType::Number}, {LengthCol::Hts, FieldType::Number},
    {LengthCol::Hsd, FieldType::Number},     {LengthCol::HeadWeight, FieldType::Number},
    {LengthCol::ClubNo, FieldType::Text},    {LengthCol::TipTrim, FieldType::NumberText},
};
constexpr RowField kComponentRow[] = {
    {ComponentCol::ClubNo, FieldType::Text},         {ComponentCol::ClubLength, FieldType::Number},
    {ComponentCol::BalancePoint, FieldType::Number}, {ComponentCol::ClubWeight, FieldType::Number},
    {ComponentCol::ClubMoi, FieldType::Number},      {ComponentCol::WeightPort, FieldType::Number},
};

std::span<const RowField> rowLayout(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return kAssembledRow;
    case SheetKind::MoiMatchingByLength:
        return kLengthRow;
    case SheetKind::ComponentMoiMatching:
        return kComponentRow;
    }
    return {};
}

// The fewest bytes a row record of the layout can take: texts of length 0.
qsizetype minimumRowBytes(std::span<const RowField> layout) {
    qsizetype bytes = 0;
    for (const RowField& field : layout)
        bytes += field.type == FieldType::Number ? 4 : 2;
    return bytes;
}

// The headless-club boxes in file order.
constexpr HeadlessField kHeadlessOrder[] = {HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength,
                                            HeadlessField::TipWeight, HeadlessField::TipLength};

// The labels of the text boxes as the page shows them beside the boxes.
const char* const kClubSetLabel = QT_TRANSLATE_NOOP("SheetFile", "Club Set");
const char* const kDescriptionLabel = QT_TRANSLATE_NOOP("SheetFile", "Description");
const char* const kFavoriteClubLabel = QT_TRANSLATE_NOOP("SheetFile", "Favorite Club");

// The labels of the number boxes as the page shows them beside the boxes; the
// headless ones in kHeadlessOrder.
const char* const kFavoriteMoiLabel = QT_TRANSLATE_NOOP("SheetFile", "Favorite Club MOI");
const char* const kHeadlessLabels[] = {
    QT_TRANSLATE_NOOP("SheetFile", "Headless Club MOI"), QT_TRANSLATE_NOOP("SheetFile", "Shaft Length"),
    QT_TRANSLATE_NOOP("SheetFile", "Tip Weight"), QT_TRANSLATE_NOOP("SheetFile", "Tip Length")};

// How the file gives back the number of a column it keeps as one.
std::optional<Float32Back> float32BackOf(SheetKind kind, int column) {
    for (const RowField& field : rowLayout(kind)) {
        if (field.column != column)
            continue;
        if (field.type == FieldType::Number)
            return Float32Back::Number;
        if (field.type == FieldType::NumberText)
            return Float32Back::Text;
    }
    return std::nullopt;
}

std::optional<UnkeptNumber> unkeptNumber(double value, int places, Float32Back back) {
    if (float32KeepsShown(value, places, back))
        return std::nullopt;
    UnkeptNumber unkept;
    unkept.shown = fixedText(value, places);
    unkept.value = std::isfinite(value) ? readNumber(unkept.shown) : value;
    unkept.back = float32RoundTrip(unkept.value, back);
    // A number given back as text is shown as that text.
    unkept.shownBack =
        back == Float32Back::Text ? plainDecimalText(unkept.back) : fixedText(unkept.back, places);
    unkept.largest = largestFloat32KeptShown(places, back);
    unkept.places = places;
    return unkept;
}

// One row record as read: numbers and texts by position in the layout.
struct StoredRow {
    std::array<float, kMaxRowFields> numbers{};
    std::array<QString, kMaxRowFields> texts;
};

struct SheetRecord {
    float favoriteClubMoi = 0;
    QString favoriteClub;
    int setRows = 0;
    QString clubSet;
    QString description;
    std::array<float, 4> headless{}; // in kHeadlessOrder
    QList<StoredRow> rows;           // the first elements, at most setRows of them
};

// ---- writing -------------------------------------------------------------

class RecordWriter {
public:
    explicit RecordWriter(QByteArray* out) : m_out(out) {}

    void float32(float value) { uint32(std::bit_cast<quint32>(value)); }
    void int16(qint16 value) { append(qToLittleEndian(value)); }
    void int32(qint32 value) { append(qToLittleEndian(value)); }
    // False when the text is too long for its 16-bit byte count.
    bool text(const QString& text) {
        const QByteArray bytes = toWindows1252(text);
        if (bytes.size() > kMaxSheetTextBytes)
            return false;
        int16(static_cast<qint16>(bytes.size()));
        m_out->append(bytes);
        return true;
    }

private:
    void uint32(quint32 value) { append(qToLittleEndian(value)); }
    template <typename T> void append(T littleEndian) {
        m_out->append(reinterpret_cast<const char*>(&littleEndian), sizeof littleEndian);
    }
    QByteArray* m_out;
};

// A float32 only holds finite values up to FLT_MAX; anything else cannot be saved.
bool toFloat32(double value, float* out) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX))
        return false;
    *out = static_cast<float>(value);
    return true;
}

QString columnName(const Worksheet& sheet, int col) {
    return columnCaption(sheet.column(col)).simplified();
}

QString sheetFileText(const char* text) {
    return QCoreApplication::translate("SheetFile", text);
}

QString cellTooLongError(const Worksheet& sheet, int col, int row) {
    //: %1 is the column's caption, %2 the row number, %3 the most bytes a text may take.
    return QCoreApplication::translate("SheetFile",
                                       "The cell \"%1\" of row %2 holds more text than the file can "
                                       "keep (%3 bytes), so the sheet was not saved.")
        .arg(columnName(sheet, col), QString::number(row), QString::number(kMaxSheetTextBytes));
}

// `label` is the box's label as the page shows it beside the box.
QString boxTooLongError(const char* label) {
    //: %1 is the label of a box on the sheet, %2 the most bytes a text may take.
    return QCoreApplication::translate("SheetFile",
                                       "The %1 box holds more text than the file can keep (%2 bytes), "
                                       "so the sheet was not saved.")
        .arg(sheetFileText(label), QString::number(kMaxSheetTextBytes));
}

// Strict reading of a number cell; an empty cell is 0.
bool cellNumber(const Worksheet& sheet, int col, int row, float* value, QString* error) {
    const QString text = sheet.cellText(col, row);
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    double number = 0;
    if (!parseWholeNumber(text, &number)) {
        *error = QCoreApplication::translate(
                     "SheetFile", "The cell \"%1\" of row %2 is not a number, so the sheet was not saved.")
                     .arg(columnName(sheet, col), QString::number(row));
        return false;
    }
    if (!toFloat32(number, value)) {
        *error =
            QCoreApplication::translate("SheetFile", "The cell \"%1\" of row %2 holds a number too large for "
                                                     "the file, so the sheet was not saved.")
                .arg(columnName(sheet, col), QString::number(row));
        return false;
    }
    return true;
}

// A header box read leniently: its leading number, 0 when there is none.
bool boxNumber(const QString& text, const char* label, float* value, QString* error) {
    if (!toFloat32(text.isEmpty() ? 0.0 : readNumber(text), value)) {
        *error =
            QCoreApplication::translate(
                "SheetFile", "The %1 box holds a number too large for the file, so the sheet was not saved.")
                .arg(sheetFileText(label));
        return false;
    }
    return true;
}

bool writeRow(const Worksheet& sheet, int row, RecordWriter& out, QString* error) {
    for (const RowField& field : rowLayout(sheet.kind())) {
        switch (field.type) {
        case FieldType::Text:
            if (!out.text(sheet.cellText(field.column, row))) {
                *error = cellTooLongError(sheet, field.column, row);
                return false;
            }
            break;
        case FieldType::Number: {
            float value = 0;
            if (!cellNumber(sheet, field.column, row, &value, error))
                return false;
            out.float32(value);
            break;
        }
        case FieldType::NumberText: {
            float value = 0;
            if (!cellNumber(sheet, field.column, row, &value, error))
                return false;
            out.text(sheet.cellText(field.column, row).isEmpty() ? QString() : float32Text(value));
            break;
        }
        }
    }
    return true;
}

// ---- reading -------------------------------------------------------------

// Reads fields from the front of the bytes; every read checks the bytes left first.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    bool float32(float* value) {
        quint32 bits = 0;
        if (!fixed(&bits))
            return false;
        *value = std::bit_cast<float>(bits);
        return true;
    }
    bool int16(qint16* value) { return fixed(value); }
    bool int32(qint32* value) { return fixed(value); }
    bool text(QString* value) {
        qsizetype length = 0;
        if (!textLength(&length))
            return false;
        *value = fromWindows1252(m_bytes.sliced(m_pos, length));
        m_pos += length;
        return true;
    }
    bool skipText() {
        qsizetype length = 0;
        if (!textLength(&length))
            return false;
        m_pos += length;
        return true;
    }

private:
    template <typename T> bool fixed(T* value) {
        if (remaining() < static_cast<qsizetype>(sizeof(T)))
            return false;
        T raw;
        std::memcpy(&raw, m_bytes.data() + m_pos, sizeof raw);
        *value = qFromLittleEndian(raw);
        m_pos += sizeof raw;
        return true;
    }
    bool textLength(qsizetype* length) {
        qint16 count = 0;
        if (!int16(&count) || count < 0 || count > remaining())
            return false;
        *length = count;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The program never writes infinities or NaNs; a file holding one is not ours.
bool finiteNumber(RecordReader& in, float* value) {
    return in.float32(value) && std::isfinite(*value);
}

bool readRow(RecordReader& in, std::span<const RowField> layout, StoredRow* row) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const bool ok = layout[i].type == FieldType::Number ? finiteNumber(in, &row->numbers[i])
                                                            : in.text(&row->texts[i]);
        if (!ok)
            return false;
    }
    return true;
}

bool skipRow(RecordReader& in, std::span<const RowField> layout) {
    for (const RowField& field : layout) {
        float number = 0;
        const bool ok = field.type == FieldType::Number ? finiteNumber(in, &number) : in.skipText();
        if (!ok)
            return false;
    }
    return true;
}

// Parses a whole record without touching any sheet. Only the elements the sheet
// will show are kept; the others are checked and skipped, so nothing is
// allocated beyond the size of the texts kept.
bool parseRecord(SheetKind kind, QByteArrayView bytes, SheetRecord* record) {
    RecordReader in(bytes);
    qint16 setRows = 0;
    if (!finiteNumber(in, &record->favoriteClubMoi) || !in.text(&record->favoriteClub) || !in.int16(&setRows))
        return false;
    if (setRows < kMinSetRows || setRows > kMaxSetRows)
        return false;
    record->setRows = setRows;
    if (!in.text(&record->clubSet) || !in.text(&record->description))
        return false;
    if (kind == SheetKind::MoiMatchingByLength) {
        for (float& value : record->headless)
            if (!finiteNumber(in, &value))
                return false;
    }

    qint16 dimensions = 0;
    qint32 count = 0;
    qint32 lowerIndex = 0;
    if (!in.int16(&dimensions) || !in.int32(&count) || !in.int32(&lowerIndex))
        return false;
    const std::span<const RowField> layout = rowLayout(kind);
    if (dimensions != 1 || lowerIndex != 1 || count < 0 || count > in.remaining() / minimumRowBytes(layout))
        return false;
    // Every row the sheet will show must be stored.
    if (count < record->setRows)
        return false;

    const qint32 kept = qMin(count, static_cast<qint32>(record->setRows));
    record->rows.resize(kept);
    for (StoredRow& row : record->rows)
        if (!readRow(in, layout, &row))
            return false;
    for (qint32 i = kept; i < count; ++i)
        if (!skipRow(in, layout))
            return false;
    return true;
}

void fillRow(Worksheet& sheet, int row, const StoredRow& stored) {
    const std::span<const RowField> layout = rowLayout(sheet.kind());
    // The cells are filled from column 1 up, whatever the order in the file.
    for (int col = 1; col <= sheet.columnCount(); ++col) {
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i].column != col)
                continue;
            if (layout[i].type == FieldType::Number)
                sheet.setCellNumber(col, row, static_cast<double>(stored.numbers[i]));
            else
                sheet.setCellText(col, row, stored.texts[i]);
        }
    }
}

// The sheet a parsed record describes, filled as a loaded sheet always is: rows
// first, then the header boxes.
SheetData sheetOf(SheetKind kind, const SheetRecord& record) {
    Worksheet sheet(kind);
    sheet.setRowCount(0);
    sheet.setRowCount(record.setRows);
    for (int row = 1; row <= sheet.rowCount(); ++row)
        fillRow(sheet, row, record.rows[row - 1]);
    sheet.setHeaderField(HeaderField::ClubSet, record.clubSet);
    sheet.setHeaderField(HeaderField::Description, record.description);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, float32Text(record.favoriteClubMoi));
    sheet.selectSetRows(record.setRows);
    if (kind == SheetKind::MoiMatchingByLength) {
        for (std::size_t i = 0; i < record.headless.size(); ++i)
            sheet.setHeadlessField(kHeadlessOrder[i], float32Text(record.headless[i]));
    }
    sheet.setHeaderField(HeaderField::FavoriteClub, record.favoriteClub);
    return sheet.data();
}

SheetLoadResult loadFailure(const QString& message, const QString& reason = QString()) {
    SheetLoadResult result;
    result.message = message;
    result.reason = reason;
    return result;
}

} // namespace

QString fileNotFoundMessage() {
    return QCoreApplication::translate("SheetFile", "File not found!");
}

QString fileTypeNotSupportedMessage() {
    return QCoreApplication::translate("SheetFile", "File Type not Supported");
}

bool encodeSheetRecord(const Worksheet& sheet, QByteArray* record, QString* error) {
    const int setRows = sheet.setRows();
    if (setRows < kMinSetRows || setRows > kMaxSetRows) {
        *error = QCoreApplication::translate(
                     "SheetFile", "The Set Rows choice is not between %1 and %2, so the sheet was not saved.")
                     .arg(kMinSetRows)
                     .arg(kMaxSetRows);
        return false;
    }

    // The rows are converted first, then the header boxes.
    QByteArray rows;
    RecordWriter rowsOut(&rows);
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        if (row > setRows) {
            *error = QCoreApplication::translate(
                "SheetFile", "The sheet has more rows than its Set Rows choice, so the sheet was not saved.");
            return false;
        }
        if (!writeRow(sheet, row, rowsOut, error))
            return false;
    }
    // Rows the sheet does not have (never while it follows its Set Rows choice)
    // are stored empty.
    for (int row = sheet.rowCount() + 1; row <= setRows; ++row) {
        for (const RowField& field : rowLayout(sheet.kind())) {
            if (field.type == FieldType::Number)
                rowsOut.float32(0);
            else
                rowsOut.text(QString());
        }
    }

    const SetHeader& header = sheet.header();
    QByteArray bytes;
    RecordWriter out(&bytes);
    float favoriteMoi = 0;
    if (!boxNumber(header.favoriteClubMoi, kFavoriteMoiLabel, &favoriteMoi, error))
        return false;
    out.float32(favoriteMoi);
    if (!out.text(header.favoriteClub)) {
        *error = boxTooLongError(kFavoriteClubLabel);
        return false;
    }
    out.int16(static_cast<qint16>(setRows));
    if (!out.text(header.clubSet)) {
        *error = boxTooLongError(kClubSetLabel);
        return false;
    }
    if (!out.text(header.description)) {
        *error = boxTooLongError(kDescriptionLabel);
        return false;
    }
    if (sheet.kind() == SheetKind::MoiMatchingByLength) {
        for (std::size_t i = 0; i < std::size(kHeadlessOrder); ++i) {
            float value = 0;
            if (!boxNumber(sheet.headlessField(kHeadlessOrder[i]), kHeadlessLabels[i], &value, error))
                return false;
            out.float32(value);
        }
    }

    out.int16(1);
    out.int32(setRows);
    out.int32(1);
    bytes.append(rows);
    *record = bytes;
    return true;
}

std::optional<UnkeptNumber> unkeptCellNumber(SheetKind kind, int column, double value) {
    const std::optional<Float32Back> back = float32BackOf(kind, column);
    if (!back)
        return std::nullopt;
    return unkeptNumber(value, std::max(columnSpec(kind, column).decimals, 0), *back);
}

std::optional<UnkeptNumber> unkeptBoxNumber(const QString& text) {
    // As the file reads a box: its leading number, 0 when empty.
    const double value = text.isEmpty() ? 0.0 : readNumber(text);
    std::optional<UnkeptNumber> unkept = unkeptNumber(value, plainDecimals(value), Float32Back::Text);
    if (unkept)
        unkept->shown = text.trimmed();
    return unkept;
}

std::optional<UnkeptNumber> firstUnkeptNumber(const Worksheet& sheet) {
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        for (const RowField& field : rowLayout(sheet.kind())) {
            const QString text = sheet.cellText(field.column, row);
            double value = 0;
            // A cell that is no number is refused by the save itself, with its own message.
            if (field.type == FieldType::Text || text.isEmpty() || !parseWholeNumber(text, &value))
                continue;
            if (std::optional<UnkeptNumber> unkept = unkeptCellNumber(sheet.kind(), field.column, value)) {
                unkept->column = field.column;
                unkept->row = row;
                return unkept;
            }
        }
    }
    std::optional<UnkeptNumber> unkept = unkeptBoxNumber(sheet.header().favoriteClubMoi);
    if (unkept) {
        unkept->box = kFavoriteMoiLabel;
        return unkept;
    }
    if (sheet.kind() != SheetKind::MoiMatchingByLength)
        return std::nullopt;
    for (std::size_t i = 0; i < std::size(kHeadlessOrder); ++i) {
        if ((unkept = unkeptBoxNumber(sheet.headlessField(kHeadlessOrder[i])))) {
            unkept->box = kHeadlessLabels[i];
            return unkept;
        }
    }
    return std::nullopt;
}

QList<UnheldText> unheldTexts(const Worksheet& sheet) {
    QList<UnheldText> found;
    auto look = [&found](const QString& text, int column, int row, const char* box) {
        if (!windows1252Holds(text))
            found.append({text, fromWindows1252(toWindows1252(text)), column, row, box});
    };
    const SetHeader& header = sheet.header();
    look(header.clubSet, 0, 0, kClubSetLabel);
    look(header.description, 0, 0, kDescriptionLabel);
    look(header.favoriteClub, 0, 0, kFavoriteClubLabel);
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        for (const RowField& field : rowLayout(sheet.kind())) {
            if (field.type == FieldType::Text)
                look(sheet.cellText(field.column, row), field.column, row, nullptr);
        }
    }
    return found;
}

QString unheldTextPlace(const Worksheet& sheet, const UnheldText& unheld) {
    if (unheld.box)
        return sheetFileText(unheld.box);
    //: A cell of the table: %1 is the row number, %2 the column's caption.
    return QCoreApplication::translate("SheetFile", "Row %1, %2")
        .arg(QString::number(unheld.row), columnName(sheet, unheld.column));
}

QuotedUnheld quoteUnheld(const QString& text) {
    constexpr qsizetype kQuotedCharacters = 40;
    // Counted in characters, so that a cut never splits a surrogate pair: where
    // each one starts, and the end.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.append(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    const qsizetype count = starts.size();
    starts.append(text.size());
    QString typed;
    if (count <= kQuotedCharacters) {
        typed = text;
    } else {
        qsizetype first = 0;
        while (first < count &&
               windows1252Holds(text.sliced(starts[first], starts[first + 1] - starts[first])))
            ++first;
        // The first character the file changes stays in view, a third of the way in.
        const qsizetype from =
            std::clamp(first - kQuotedCharacters / 3, qsizetype(0), count - kQuotedCharacters);
        const qsizetype to = from + kQuotedCharacters;
        if (from > 0)
            typed += u'\u2026';
        typed += text.sliced(starts[from], starts[to] - starts[from]);
        if (to < count)
            typed += u'\u2026';
    }
    // The ellipsis has a Windows-1252 byte, so a cut shows alike in both.
    QuotedUnheld quoted{typed, fromWindows1252(toWindows1252(typed))};
    for (QString* shown : {&quoted.typed, &quoted.back}) {
        shown->replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"));
        shown->replace(u'\n', u'\u21B5');
        shown->replace(u'\r', u'\u21B5');
    }
    return quoted;
}

QString unheldTextTip(const QString& text) {
    if (windows1252Holds(text))
        return {};
    //: The tip of a box or cell whose text holds characters a worksheet file cannot keep; %1 is the text as
    //: the file would give it back.
    return QCoreApplication::translate("SheetFile", "Worksheet files keep only Western European characters: "
                                                    "this text would be saved as \"%1\".")
        .arg(quoteUnheld(text).back);
}

QString unheldTextsQuestion(const Worksheet& sheet, const QList<UnheldText>& unheld) {
    //: Follows the list of texts a save would change; Yes saves them with "?", No saves nothing.
    const QString ask = QCoreApplication::translate(
        "SheetFile", "Save anyway, with \"?\" for each character the file cannot keep? Choose No to "
                     "save nothing and change the text first.");
    if (unheld.size() == 1) {
        const UnheldText& only = unheld.first();
        const QuotedUnheld quoted = quoteUnheld(only.text);
        QString problem;
        if (only.box) {
            //: %1 is the label of a box on the sheet, %2 its text as typed, %3 as the file would give it
            //: back.
            problem =
                QCoreApplication::translate(
                    "SheetFile", "The %1 box cannot be saved as typed: worksheet files keep only Western "
                                 "European characters, and \"%2\" would come back as \"%3\".")
                    .arg(sheetFileText(only.box), quoted.typed, quoted.back);
        } else {
            //: %1 is the column's caption, %2 the row number, %3 the text as typed, %4 as the file would give
            //: it back.
            problem =
                QCoreApplication::translate(
                    "SheetFile", "The cell \"%1\" of row %2 cannot be saved as typed: worksheet files keep "
                                 "only Western European characters, and \"%3\" would come back as \"%4\".")
                    .arg(columnName(sheet, only.column), QString::number(only.row), quoted.typed,
                         quoted.back);
        }
        return problem + QStringLiteral("\r\n") + ask;
    }
    // A sheet can hold fifteen such texts; a few of them say enough.
    constexpr qsizetype kListed = 4;
    QStringList lines{QCoreApplication::translate(
        "SheetFile", "These texts cannot be saved as typed: worksheet files keep only Western European "
                     "characters, and each would come back changed:")};
    for (qsizetype i = 0; i < unheld.size() && i < kListed; ++i) {
        const QuotedUnheld quoted = quoteUnheld(unheld[i].text);
        //: One line of a list: %1 is where the text is (a box, or a row and column), %2 the text as typed, %3
        //: as the file would give it back.
        lines.append(QCoreApplication::translate("SheetFile", "%1: \"%2\" would come back as \"%3\"")
                         .arg(unheldTextPlace(sheet, unheld[i]), quoted.typed, quoted.back));
    }
    if (const int more = static_cast<int>(unheld.size() - kListed); more > 0) {
        //: Ends the list of texts a save would change when it is too long to show whole.
        lines.append(QCoreApplication::translate("SheetFile", "and %n more", nullptr, more));
    }
    lines.append(ask);
    return lines.join(QStringLiteral("\r\n"));
}

FileWriteResult WriteSheetFile(const Worksheet& sheet, const QString& path) {
    QByteArray record;
    QString error;
    if (!encodeSheetRecord(sheet, &record, &error))
        return {false, error, QString()};
    return writeWholeFile(path, record);
}

SheetLoadResult loadSheetRecord(SheetKind kind, QByteArrayView bytes) {
    SheetRecord record;
    if (!parseRecord(kind, bytes, &record))
        return loadFailure(fileTypeNotSupportedMessage());
    SheetLoadResult result;
    result.ok = true;
    result.data = sheetOf(kind, record);
    return result;
}

SheetLoadResult LoadSheetFile(SheetKind kind, const QString& path) {
    const FileReadResult file = readRegularFile(path);
    if (file.status == FileReadStatus::NotFound)
        return loadFailure(fileNotFoundMessage());
    if (!file.ok())
        return loadFailure(fileTypeNotSupportedMessage(), file.reason);
    return loadSheetRecord(kind, file.bytes);
}

void applySheetData(Worksheet& sheet, const SheetData& data) {
    // Only the length sheet has headless-club boxes in its files.
    SheetData whole = data;
    if (sheet.kind() != SheetKind::MoiMatchingByLength)
        whole.headless = sheet.headless();
    sheet.replaceData(whole);
}

} // namespace velorim
