#include "core/model/worksheet.h"

#include "core/model/number_text.h"

namespace velorim {

Worksheet::Worksheet(SheetKind kind, QObject* parent) : QObject(parent), m_kind(kind) {
    setRowCount(m_data.header.setRows);
}

int Worksheet::columnCount() const {
    return velorim::columnCount(m_kind);
}

void Worksheet::setRowCount(int rows) {
    rows = qMax(0, rows);
    if (rows == rowCount())
        return;
    if (rows < rowCount()) {
        m_data.rows.resize(rows);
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

void Worksheet::setCellText(int col, int row, const QString& text) {
    if (!validCell(col, row))
        return;
    QString& cell = m_data.rows[row - 1].cells[col - 1];
    Q_EMIT cellWritten(col, row);
    if (cell == text)
        return;
    cell = text;
    Q_EMIT cellChanged(col, row);
}

QString Worksheet::numberTextFor(const ColumnSpec& spec, double value, Precision precision) {
    if (spec.decimals >= 0)
        return fixedText(value, spec.decimals);
    return plainDecimalText(value, precision == Precision::Single ? 7 : 15);
}

void Worksheet::setCellNumber(int col, int row, double value, Precision precision) {
    if (!validCell(col, row))
        return;
    setCellText(col, row, numberTextFor(column(col), value, precision));
}

namespace {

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

void Worksheet::setHeaderField(HeaderField field, const QString& text) {
    QString& target = m_data.header.*headerMember(field);
    if (target == text)
        return;
    target = text;
    Q_EMIT headerChanged();
}

void Worksheet::selectSetRows(int rows) {
    rows = qBound(kMinSetRows, rows, kMaxSetRows);
    if (m_data.header.setRows != rows) {
        m_data.header.setRows = rows;
        Q_EMIT headerChanged();
    }
    setRowCount(rows);
}

void Worksheet::replaceData(const SheetData& data) {
    if (data == m_data)
        return;
    Q_EMIT aboutToReplaceData();
    m_data = data;
    m_data.header.setRows = qBound(kMinSetRows, m_data.header.setRows, kMaxSetRows);
    for (ClubRow& row : m_data.rows) {
        row.cells.resize(columnCount());
    }
    Q_EMIT dataReplaced();
    Q_EMIT headerChanged();
}

QString Worksheet::headlessField(HeadlessField field) const {
    return m_data.headless.*headlessMember(field);
}

void Worksheet::setHeadlessField(HeadlessField field, const QString& text) {
    QString& target = m_data.headless.*headlessMember(field);
    if (target == text)
        return;
    target = text;
    Q_EMIT headerChanged();
}

} // namespace velorim
