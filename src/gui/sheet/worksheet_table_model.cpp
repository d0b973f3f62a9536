/*
 * Connects one Worksheet to Qt item views. The sheet counts columns and rows from 1 and the views
 * count from 0, so each entry point converts between the two. setData parses and stores an entry,
 * then queues a Pending record. scheduleChecks posts a single zero-delay call to runPendingChecks,
 * which reports the queued records through the Prompter, either one at a time or gathered into one
 * message. Worksheet signals become dataChanged, row insert or remove, or a full reset. m_rows
 * holds the row count the views were last told about, and the handlers compare against it.
 */
#include "gui/sheet/worksheet_table_model.h"

#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/documents/sheet_file.h"
#include "core/model/number_text.h"
#include "core/ui/prompter.h"
#include "core/ui/recording_prompter.h"
#include "render/sheet_print/grid_look.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTimer>

#include <algorithm>

namespace velorim::gui {

namespace {

// A column whose unit is "text". Such cells are aligned left and can carry the unheld-text tip;
// every other column is aligned right.
bool isTextColumn(const ColumnSpec& spec) {
    return QLatin1StringView(spec.unit) == QLatin1StringView("text");
}

// Builds the cell name used in the combined message, such as "Row 3, Club Length". simplified()
// turns any line breaks or runs of spaces in the caption into single spaces.
QString cellName(const ColumnSpec& spec, int row) {
    return WorksheetTableModel::tr("Row %1, %2").arg(row).arg(columnCaption(spec).simplified());
}

} // namespace

WorksheetTableModel::WorksheetTableModel(Worksheet& sheet, Prompter& prompter, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_prompter(prompter), m_rows(sheet.rowCount()) {
    connect(&m_sheet, &Worksheet::cellChanged, this, &WorksheetTableModel::onCellChanged);
    connect(&m_sheet, &Worksheet::staleChanged, this, &WorksheetTableModel::onStaleChanged);
    connect(&m_sheet, &Worksheet::rowCountChanged, this, &WorksheetTableModel::onRowCountChanged);
    connect(&m_sheet, &Worksheet::aboutToReplaceData, this, [this] {
        // Must pair with the endResetModel in the dataReplaced handler. Between the two calls the
        // views do not read the model.
        beginResetModel();
        // Checks queued for the cells that are being replaced no longer apply.
        m_pending.clear();
    });
    connect(&m_sheet, &Worksheet::dataReplaced, this, [this] {
        // Taken before endResetModel, so that when the views read the model again after the reset
        // they see the new row count.
        m_rows = m_sheet.rowCount();
        endResetModel();
    });
}

int WorksheetTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table has no child items, so a valid parent gets no rows.
    return parent.isValid() ? 0 : m_rows;
}

int WorksheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_sheet.columnCount();
}

bool WorksheetTableModel::isTypable(int col) const {
    const ColumnSpec& spec = m_sheet.column(col);
    // Any column that is not a Result column is typable. A Result column is typable only when it
    // takes numeric entry.
    return spec.role != ColumnRole::Result || spec.numericEntry;
}

QVariant WorksheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // From here on, col and row are the sheet's 1-based numbers.
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const ColumnSpec& spec = m_sheet.column(col);
    switch (role) {
    case Qt::DisplayRole:
        return shownText(col, row);
    case Qt::EditRole:
        // Editing starts from the stored text, not from the translated form that DisplayRole may
        // show.
        return m_sheet.cellText(col, row);
    case Qt::ToolTipRole: {
        // The first tip that applies wins: stale first, then the unheld-text warning for text
        // columns, then the cell's own range tip.
        if (isStale(col, row))
            return tr("changed since the last Calculate");
        // Said while the text is in the cell, before a save has to ask about it.
        if (isTextColumn(spec)) {
            if (QString unheld = unheldTextTip(m_sheet.cellText(col, row)); !unheld.isEmpty())
                return unheld;
        }
        const CellTip tip = cellTip(m_sheet.kind(), col, row);
        if (!tip.show)
            return {};
        QString text = tip.text;
        // Windows line ends become single line breaks, so the tooltip has no doubled lines.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    case Qt::BackgroundRole:
        // Stale shading wins over the column's own shading, so an out-of-date result looks
        // different in any column.
        if (isStale(col, row))
            return QBrush(render::staleShadingColor(spec.shading));
        if (spec.shading != Shading::None)
            return QBrush(render::shadingColor(spec.shading));
        return {};
    case Qt::ForegroundRole:
        if (isStale(col, row))
            return QBrush(render::staleTextColor());
        if (spec.shading != Shading::None)
            return QBrush(render::shadedTextColor(spec.shading));
        return {};
    case Qt::FontRole:
        // Only stale cells get a font; every other cell returns nothing and keeps the view's font.
        if (isStale(col, row)) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::AccessibleTextRole:
        return accessibleText(col, row);
    case Qt::AccessibleDescriptionRole:
        return accessibleDescription(col, row);
    case Qt::TextAlignmentRole:
        if (isTextColumn(spec))
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString WorksheetTableModel::shownText(int col, int row) const {
    // The words a result may stand in for a number with are shown in the user's
    // language; the cell, its copy and its file keep them as they are.
    const QString text = m_sheet.cellText(col, row);
    return m_sheet.column(col).role == ColumnRole::Result ? shownSwingWeightText(text) : text;
}

QString WorksheetTableModel::accessibleText(int col, int row) const {
    // Uses the shown text, so a screen reader hears the same words the grid displays.
    const QString text = shownText(col, row);
    //: What a screen reader says for a grid cell that holds nothing
    return text.isEmpty() ? tr("empty") : text;
}

QString WorksheetTableModel::accessibleDescription(int col, int row) const {
    QStringList lines;
    // Stale is checked first, so a stale cell is described as out of date rather than as an entry
    // or a result.
    if (isStale(col, row))
        lines.append(tr("Result. Out of date: its inputs changed since the last Calculate."));
    else if (isTypable(col))
        lines.append(tr("Entry"));
    else
        lines.append(tr("Result"));
    // The range a cell takes, as its tip shows it.
    if (const CellTip tip = cellTip(m_sheet.kind(), col, row); tip.show)
        lines.append(QString(tip.text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified());
    return lines.join(u'\n');
}

QVariant WorksheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_sheet.columnCount())
            return {};
        // Header section 0 is sheet column 1.
        return columnCaption(m_sheet.column(section + 1));
    }
    // Row headers are the row numbers counted from 1, so section 0 shows "1".
    return QString::number(section + 1);
}

Qt::ItemFlags WorksheetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only typable columns can open an editor; every other cell can still be selected and copied.
    if (isTypable(index.column() + 1))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool WorksheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const ColumnSpec& spec = m_sheet.column(col);
    const QString text = value.toString();
    // Kept so that after storing, the code can tell whether the cell's text really changed.
    const QString before = m_sheet.cellText(col, row);

    if (spec.numericEntry) {
        // The parse follows m_decimalComma, so "1,5" is read as a number only when comma decimals
        // are on.
        const CellEntry entry = readCellEntry(m_sheet.kind(), col, text, m_decimalComma);
        if (entry.refused()) {
            // A refusal is queued with its reason and nothing is stored. Returning false leaves
            // the cell with its old value.
            m_pending.append({col, row, entryRefusal(m_sheet.kind(), col, text, entry)});
            scheduleChecks();
            return false;
        }
        // An empty entry clears the cell instead of storing a number.
        if (entry.outcome == CellEntry::Outcome::Empty)
            m_sheet.setCellText(col, row, QString());
        else
            m_sheet.setCellNumber(col, row, entry.value);
    } else {
        m_sheet.setCellText(col, row, text);
    }
    // Typing the same value again queues no check and changes no staleness.
    if (m_sheet.cellText(col, row) != before) {
        // A typed length change makes the row's other results stale.
        if (spec.role == ColumnRole::Result)
            m_sheet.markRowStale(row, col);
        // An empty refusal marks this record as a change to range-check rather than a refusal to
        // report.
        m_pending.append({col, row, QString()});
        scheduleChecks();
    }
    // Returns true even when the value did not change, because the entry was accepted.
    return true;
}

void WorksheetTableModel::addNote(const QString& note) {
    // Column 0 marks a free note. It schedules nothing; the note waits for the next run of checks
    // and is listed with it.
    m_pending.append({0, 0, note});
}

void WorksheetTableModel::scheduleChecks() {
    // Many setData calls in one turn of the event loop, such as a paste, share one posted call and
    // so end up in one message.
    if (m_checksScheduled)
        return;
    m_checksScheduled = true;
    // A zero-delay timer runs after control returns to the event loop, so the grid has repainted
    // before any message appears.
    QTimer::singleShot(0, this, &WorksheetTableModel::runPendingChecks);
}

void WorksheetTableModel::runPendingChecks() {
    // Cleared first, so that a setData made while a message box is open can schedule another run.
    m_checksScheduled = false;
    // A message box runs an event loop; a check already under way finishes the list.
    if (m_checking || m_pending.isEmpty())
        return;
    m_checking = true;
    // A single record reports its refusal, or the check's own message, with no cell name added.
    if (m_pending.size() == 1) {
        const Pending one = m_pending.takeFirst();
        if (!one.refusal.isEmpty())
            m_prompter.message(one.refusal);
        else if (one.row <= m_sheet.rowCount()) // the row may have gone with a smaller Set Rows
            checkEditedCell(m_sheet, one.col, one.row, m_prompter);
    } else {
        // Several cells at once: one message that lists what was not taken as it stood.
        QStringList lines;
        while (!m_pending.isEmpty()) {
            const Pending next = m_pending.takeFirst();
            // Notes from addNote are listed word for word.
            if (next.col == 0) {
                lines.append(next.refusal);
                continue;
            }
            const ColumnSpec& spec = m_sheet.column(next.col);
            if (!next.refusal.isEmpty()) {
                //: %1 names the cell ("Row 3, Club Length"), %2 says why its entry was refused.
                lines.append(
                    tr("%1: %2 The cell keeps its value.").arg(cellName(spec, next.row), next.refusal));
                continue;
            }
            // Skips a row that a smaller Set Rows has removed since the edit.
            if (next.row > m_sheet.rowCount())
                continue;
            // Collects what checkEditedCell would have shown, so the messages join the combined
            // list instead of opening one box each.
            RecordingPrompter said;
            checkEditedCell(m_sheet, next.col, next.row, said);
            for (const QString& message : std::as_const(said.messages))
                //: %1 names the cell ("Row 3, Club Length"), %2 is its new value, %3 says why.
                lines.append(
                    tr("%1: set to %2. %3")
                        .arg(cellName(spec, next.row), m_sheet.cellText(next.col, next.row), message));
        }
        // When every check passed silently, no message is shown.
        if (!lines.isEmpty())
            //: %1 is the list of cells, one a line.
            m_prompter.message(tr("Some values were not taken as they stood:\r\n%1")
                                   .arg(lines.join(QStringLiteral("\r\n"))));
    }
    m_checking = false;
}

void WorksheetTableModel::onCellChanged(int col, int row) {
    // Ignores rows the views have not been told about yet, for example a row the sheet added
    // before its rowCountChanged arrived.
    if (row < 1 || row > m_rows)
        return;
    const QModelIndex cell = index(row - 1, col - 1);
    Q_EMIT dataChanged(cell, cell);
}

void WorksheetTableModel::onStaleChanged(int row) {
    // Row 0 means every row. With m_rows 8, it refreshes rows 1 to 8 across all columns.
    const int first = row == 0 ? 1 : row;
    const int last = row == 0 ? m_rows : std::min(row, m_rows);
    // A stale change for a row beyond the model, such as row 9 with m_rows 8, gives first 9 and
    // last 8, so nothing is emitted.
    if (first > last)
        return;
    Q_EMIT dataChanged(index(first - 1, 0), index(last - 1, m_sheet.columnCount() - 1));
}

void WorksheetTableModel::onRowCountChanged(int rows) {
    // Growing from 5 to 8 rows inserts view rows 5 to 7. m_rows is changed between the begin and
    // end calls, as Qt requires.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        // Shrinking from 8 to 5 removes view rows 5 to 7. An equal count does nothing.
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

} // namespace velorim::gui
