/*
 * Shows one Worksheet, whose columns and rows count from 1, as a Qt table model that counts from
 * 0. Text, tips, shading and alignment come from each column's spec. An edit goes through setData
 * into the sheet. A change that alters the cell's text is queued as a (column, row) point, to be
 * checked either when the grid calls runPendingChecks or on a zero-delay timer. The sheet's
 * signals keep the model in step: cell changes become dataChanged, row count changes become row
 * inserts and removals, and a data replacement becomes a model reset. m_rows is the row count the
 * views know, and it changes only between begin and end calls.
 */
#include "gui/shell/worksheet_table_model.h"

#include "core/calc/input_rules.h"
#include "core/model/number_text.h"

#include <QBrush>
#include <QColor>
#include <QTimer>

namespace velorim::gui {

namespace {

const QColor kResultGrey(128, 128, 128);
const QColor kLengthChangeGreen(0, 128, 0);

// Only columns whose unit is "text" are aligned to the left.
bool isTextColumn(const ColumnSpec& spec) {
    return QLatin1StringView(spec.unit) == QLatin1StringView("text");
}

} // namespace

// The range is inclusive: with minimum 0 and maximum 100, "100" is taken and "100.5" is refused.
// On failure *value is left as it was.
bool readEntryNumber(const ColumnSpec& spec, const QString& text, double* value) {
    double v = 0;
    if (!parseWholeNumber(text, &v))
        return false;
    if (v < spec.minimum || v > spec.maximum)
        return false;
    *value = v;
    return true;
}

WorksheetTableModel::WorksheetTableModel(Worksheet& sheet, Prompter& prompter, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_prompter(prompter), m_rows(sheet.rowCount()) {
    connect(&m_sheet, &Worksheet::cellChanged, this, &WorksheetTableModel::onCellChanged);
    connect(&m_sheet, &Worksheet::rowCountChanged, this, &WorksheetTableModel::onRowCountChanged);
    // The reset starts before the sheet's data changes. The new row count is read only once
    // dataReplaced arrives.
    connect(&m_sheet, &Worksheet::aboutToReplaceData, this, [this] {
        beginResetModel();
        // Checks queued for the cells that are being replaced no longer apply.
        m_pending.clear();
    });
    connect(&m_sheet, &Worksheet::dataReplaced, this, [this] {
        m_rows = m_sheet.rowCount();
        endResetModel();
    });
}

int WorksheetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int WorksheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_sheet.columnCount();
}

QVariant WorksheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const ColumnSpec& spec = m_sheet.column(col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_sheet.cellText(col, row);
    case Qt::ToolTipRole: {
        const CellTip tip = cellTip(m_sheet.kind(), col, row);
        if (!tip.show)
            return {};
        QString text = tip.text;
        // Tips may hold Windows line ends, and the tooltip gets plain newlines.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    case Qt::BackgroundRole:
        if (spec.shading == Shading::Grey)
            return QBrush(kResultGrey);
        if (spec.shading == Shading::Green)
            return QBrush(kLengthChangeGreen);
        return {};
    // Grey and green cells get white text.
    case Qt::ForegroundRole:
        if (spec.shading != Shading::None)
            return QBrush(Qt::white);
        return {};
    case Qt::TextAlignmentRole:
        if (isTextColumn(spec))
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant WorksheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_sheet.columnCount())
            return {};
        return QString::fromLatin1(m_sheet.column(section + 1).header);
    }
    return QString::number(section + 1);
}

Qt::ItemFlags WorksheetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is editable, shaded ones included.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool WorksheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const ColumnSpec& spec = m_sheet.column(col);
    const QString text = value.toString();
    const QString before = m_sheet.cellText(col, row);

    // A numeric cell given blank or all-space text is cleared. Text that is not an in-range number
    // is refused, and the sheet is left unchanged.
    if (spec.numericEntry && !text.trimmed().isEmpty()) {
        double number = 0;
        if (!readEntryNumber(spec, text, &number))
            return false;
        m_sheet.setCellNumber(col, row, number);
    } else {
        m_sheet.setCellText(col, row, spec.numericEntry ? QString() : text);
    }
    // The change is judged by the sheet's stored text. An entry that stores the same text as
    // before queues no check.
    if (m_sheet.cellText(col, row) != before) {
        m_pending.append(QPoint(col, row));
        scheduleChecks();
    }
    return true;
}

void WorksheetTableModel::scheduleChecks() {
    if (m_checksScheduled)
        return;
    m_checksScheduled = true;
    // One timer at a time. Edits made before it fires join the same list.
    QTimer::singleShot(0, this, &WorksheetTableModel::runPendingChecks);
}

void WorksheetTableModel::runPendingChecks() {
    // The flag is cleared first, so an edit made during a check can schedule a new run.
    m_checksScheduled = false;
    // A message box runs an event loop; a check already under way finishes the list.
    if (m_checking)
        return;
    m_checking = true;
    while (!m_pending.isEmpty()) {
        const QPoint cell = m_pending.takeFirst();
        if (cell.y() > m_sheet.rowCount())
            continue; // the row went with a smaller Set Rows choice
        checkEditedCell(m_sheet, cell.x(), cell.y(), m_prompter);
    }
    m_checking = false;
}

// Rows the views do not know yet are ignored, such as a row of a count change that has not
// arrived.
void WorksheetTableModel::onCellChanged(int col, int row) {
    if (row < 1 || row > m_rows)
        return;
    const QModelIndex cell = index(row - 1, col - 1);
    Q_EMIT dataChanged(cell, cell);
}

// For example, going from 5 rows to 8 inserts 0-based rows 5 to 7, and going from 8 to 5 removes
// them.
void WorksheetTableModel::onRowCountChanged(int rows) {
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

} // namespace velorim::gui
