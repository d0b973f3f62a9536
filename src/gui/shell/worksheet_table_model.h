#pragma once
// A table model over one Worksheet: the grid shows and edits the sheet's cells,
// and every committed change is range-checked once, after the grid shows it.

#include "core/model/worksheet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPoint>

namespace velorim {
class Prompter;
}

namespace velorim::gui {

// A number typed into a numeric entry cell: the whole text is one number inside
// the column's entry range.
bool readEntryNumber(const ColumnSpec& spec, const QString& text, double* value);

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
    // number inside its range (kept as its two-decimal text) and refuses anything
    // else; other cells take any text. A change is queued for its range check.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Runs the range checks of the changes entered so far, in the order entered.
    // The grid calls it once an edit, a paste or a clear is done; otherwise it runs
    // from the event loop.
    void runPendingChecks();

private:
    void onCellChanged(int col, int row);
    void onRowCountChanged(int rows);
    void scheduleChecks();

    Worksheet& m_sheet;
    Prompter& m_prompter;
    int m_rows;
    QList<QPoint> m_pending; // (column, row) of changes not yet checked
    bool m_checksScheduled = false;
    bool m_checking = false;
};

} // namespace velorim::gui
