#pragma once
// A table model over one Worksheet: the grid shows and edits the sheet's cells.
// Every committed change is checked once, after the grid shows it; a typed text
// that is no number (or out of reach) is refused with a message naming the column.
// Results whose inputs changed since they were calculated are shown as stale.

#include "core/model/worksheet.h"

#include <QAbstractTableModel>
#include <QList>

namespace velorim {
class Prompter;
}

namespace velorim::gui {

class WorksheetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    WorksheetTableModel(Worksheet& sheet, Prompter& prompter, QObject* parent = nullptr);

    Worksheet& sheet() const { return m_sheet; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Stores what the user entered. A numeric entry cell takes an empty text or a
    // number (kept as its two-decimal text); anything else is refused and the cell
    // keeps its value. A change or a refusal is queued for its check and message.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Runs the checks of the changes entered so far, in the order entered. One
    // change tells its message as it is; several (a paste, a Delete) are told in one
    // message listing the cells. The grid calls it once an edit, a paste or a clear
    // is done; otherwise it runs from the event loop.
    void runPendingChecks();

    // Whether typed decimals may use a comma (the system's locale writes them so).
    void setDecimalComma(bool on) { m_decimalComma = on; }

    // A result cell whose inputs changed since it was written.
    bool isStale(int col, int row) const { return m_sheet.isStale(col, row); }

    // Cells of a result column take no typing; Length +/- does (Optimize reads it).
    bool isTypable(int col) const;

    // A line for the next message about several cells (rows a paste could not place).
    void addNote(const QString& note);

    Prompter& prompter() const { return m_prompter; }

private:
    struct Pending {
        int col;
        int row;
        QString refusal; // empty: a change to range-check
    };
    // The cell as the grid shows it.
    QString shownText(int col, int row) const;
    // What assistive tools read for a cell: its text ("empty" for none), and what
    // kind of cell it is (an entry, a result, a result out of date) with its range.
    QString accessibleText(int col, int row) const;
    QString accessibleDescription(int col, int row) const;
    void onCellChanged(int col, int row);
    void onStaleChanged(int row);
    void onRowCountChanged(int rows);
    void scheduleChecks();

    Worksheet& m_sheet;
    Prompter& m_prompter;
    int m_rows;
    QList<Pending> m_pending;
    bool m_checksScheduled = false;
    bool m_checking = false;
    bool m_decimalComma = false;
};

} // namespace velorim::gui
