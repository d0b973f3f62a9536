/*
 * Keeps one worksheet's rows of cell text, its set header, its headless club data and a set of
 * result cells marked stale. Every change goes through the setters, which emit signals for views
 * and maintain the stale marks. Writing an input marks that row's filled result cells stale.
 * Changing the favourite MOI or any headless field marks every row. Writing a result clears its
 * own mark. Each mark is a key with the column in the high 16 bits and the row in the low 16 bits,
 * and marks outside the sheet are dropped whenever rows shrink or the data is replaced.
 */
#include "core/model/worksheet.h"

#include "core/model/number_text.h"

namespace velorim {

// Starts with as many empty rows as the default header's setRows, each holding one empty text per
// column.
Worksheet::Worksheet(SheetKind kind, QObject* parent) : QObject(parent), m_kind(kind) {
    setRowCount(m_data.header.setRows);
}

int Worksheet::columnCount() const {
    return velorim::columnCount(m_kind);
}

// Shrinking drops the trailing rows and their stale marks, and emits staleChanged(0) if any mark
// went. Growing appends rows holding one empty text per column. rowCountChanged is emitted only
// when the count actually changes.
void Worksheet::setRowCount(int rows) {
    rows = qMax(0, rows);
    if (rows == rowCount())
        return;
    if (rows < rowCount()) {
        m_data.rows.resize(rows);
        const qsizetype before = m_data.stale.size();
        m_data.stale.removeIf([rows](quint32 key) { return static_cast<int>(key & 0xffff) > rows; });
        if (m_data.stale.size() != before)
            Q_EMIT staleChanged(0);
    } else {
        ClubRow empty;
        for (int c = 0; c < columnCount(); ++c)
            empty.cells.append(QString());
        while (rowCount() < rows)
            m_data.rows.append(empty);
    }
    Q_EMIT rowCountChanged(rows);
}

bool Worksheet::validCell(int col, int row) const {
    return col >= 1 && col <= columnCount() && row >= 1 && row <= rowCount();
}

QString Worksheet::cellText(int col, int row) const {
    if (!validCell(col, row))
        return {};
    return m_data.rows[row - 1].cells[col - 1];
}

// The stale mark of a result is cleared, and cellWritten emitted, before the text is compared.
// Rewriting a result with the same number therefore still makes it current. LengthChange is a
// result column, so typing into it clears its mark too. Changed input text marks the row's other
// results stale, and cellChanged follows only when the text differs.
void Worksheet::setCellText(int col, int row, const QString& text) {
    if (!validCell(col, row))
        return;
    QString& cell = m_data.rows[row - 1].cells[col - 1];
    const ColumnRole role = column(col).role;
    // Any write of a result answers the inputs as they are now.
    if (role == ColumnRole::Result && m_data.stale.remove(staleKey(col, row)))
        Q_EMIT staleChanged(row);
    Q_EMIT cellWritten(col, row);
    if (cell == text)
        return;
    cell = text;
    if (role == ColumnRole::Input)
        markRowStale(row);
    Q_EMIT cellChanged(col, row);
}

// A mark counts only while the cell holds text; an empty result is never reported as stale.
bool Worksheet::isStale(int col, int row) const {
    return m_data.stale.contains(staleKey(col, row)) && !cellText(col, row).isEmpty();
}

bool Worksheet::hasStaleResults() const {
    for (quint32 key : m_data.stale) {
        if (isStale(static_cast<int>(key >> 16), static_cast<int>(key & 0xffff)))
            return true;
    }
    return false;
}

// exceptCol leaves one result column unmarked. Only non-empty result cells are marked, and
// staleChanged fires at most once per row, and only when a new mark was added.
void Worksheet::markRowStale(int row, int exceptCol) {
    if (row < 1 || row > rowCount())
        return;
    bool any = false;
    for (int col = 1; col <= columnCount(); ++col) {
        if (col == exceptCol || column(col).role != ColumnRole::Result || cellText(col, row).isEmpty())
            continue;
        if (!m_data.stale.contains(staleKey(col, row))) {
            m_data.stale.insert(staleKey(col, row));
            any = true;
        }
    }
    if (any)
        Q_EMIT staleChanged(row);
}

void Worksheet::markAllStale() {
    for (int row = 1; row <= rowCount(); ++row)
        markRowStale(row);
}

// Columns with fixed decimals get fixedText; for example, 12.3456 with 2 decimals becomes "12.35".
// Other columns get plain text with 7 significant digits for single precision (1/3 becomes
// "0.3333333") and 15 otherwise.
QString Worksheet::numberTextFor(const ColumnSpec& spec, double value, Precision precision) {
    if (spec.decimals >= 0)
        return fixedText(value, spec.decimals);
    return plainDecimalText(value, precision == Precision::Single ? 7 : 15);
}

// Goes through setCellText, so stale marks and signals behave exactly as for typed text.
void Worksheet::setCellNumber(int col, int row, double value, Precision precision) {
    if (!validCell(col, row))
        return;
    setCellText(col, row, numberTextFor(column(col), value, precision));
}

namespace {

// FavoriteClubMoi, and any value outside the enum, falls through to favoriteClubMoi, so a member
// pointer is always returned.
QString SetHeader::*headerMember(HeaderField field) {
    switch (field) {
    case HeaderField::ClubSet:
        return &SetHeader::clubSet;
    case HeaderField::Description:
        return &SetHeader::description;
    case HeaderField::FavoriteClub:
        return &SetHeader::favoriteClub;
    case HeaderField::FavoriteClubMoi:
        break;
    }
    return &SetHeader::favoriteClubMoi;
}

// TipWeight, and any value outside the enum, falls through to tipWeight.
QString HeadlessClubData::*headlessMember(HeadlessField field) {
    switch (field) {
    case HeadlessField::HeadlessClubMoi:
        return &HeadlessClubData::headlessClubMoi;
    case HeadlessField::ShaftLength:
        return &HeadlessClubData::shaftLength;
    case HeadlessField::TipLength:
        return &HeadlessClubData::tipLength;
    case HeadlessField::TipWeight:
        break;
    }
    return &HeadlessClubData::tipWeight;
}

} // namespace

QString Worksheet::headerField(HeaderField field) const {
    return m_data.header.*headerMember(field);
}

// Only a real change is stored and signalled. Changing the favourite MOI also marks every filled
// result in every row stale.
void Worksheet::setHeaderField(HeaderField field, const QString& text) {
    QString& target = m_data.header.*headerMember(field);
    if (target == text)
        return;
    target = text;
    // Every result was calculated towards the favourite MOI.
    if (field == HeaderField::FavoriteClubMoi)
        markAllStale();
    Q_EMIT headerChanged();
}

// The requested count is clamped to kMinSetRows..kMaxSetRows and stored in the header. setRowCount
// runs even when setRows was already equal, so the rows always end up matching the header.
void Worksheet::selectSetRows(int rows) {
    rows = qBound(kMinSetRows, rows, kMaxSetRows);
    if (m_data.header.setRows != rows) {
        m_data.header.setRows = rows;
        Q_EMIT headerChanged();
    }
    setRowCount(rows);
}

// Equal data emits nothing. Otherwise the copy is normalised: setRows is clamped, each row is
// padded or cut to the column count, and marks outside the sheet are dropped. The row count is
// taken from the data, not from setRows. aboutToReplaceData is emitted while the old data is still
// in place.
void Worksheet::replaceData(const SheetData& data) {
    if (data == m_data)
        return;
    Q_EMIT aboutToReplaceData();
    m_data = data;
    m_data.header.setRows = qBound(kMinSetRows, m_data.header.setRows, kMaxSetRows);
    for (ClubRow& row : m_data.rows) {
        row.cells.resize(columnCount());
    }
    const int rows = rowCount();
    m_data.stale.removeIf([this, rows](quint32 key) {
        const int col = static_cast<int>(key >> 16);
        const int row = static_cast<int>(key & 0xffff);
        return col < 1 || col > columnCount() || row < 1 || row > rows;
    });
    Q_EMIT dataReplaced();
    Q_EMIT headerChanged();
}

QString Worksheet::headlessField(HeadlessField field) const {
    return m_data.headless.*headlessMember(field);
}

// Any change to a headless field marks every filled result in every row stale before headerChanged
// reports it.
void Worksheet::setHeadlessField(HeadlessField field, const QString& text) {
    QString& target = m_data.headless.*headlessMember(field);
    if (target == text)
        return;
    target = text;
    markAllStale();
    Q_EMIT headerChanged();
}

} // namespace velorim
