#pragma once
// The grid of one worksheet: a table view that edits like a spreadsheet (typing
// starts an edit, Enter commits, Delete clears, Ctrl+C / Ctrl+V copy and paste
// tab-separated blocks) and checks each committed change once.

#include "core/model/worksheet.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

class QMenu;

namespace velorim {
class Prompter;
}

namespace velorim::gui {

class WorksheetTableModel;

// The mean advance of the letters and digits of a font. (The width a font declares
// as its average is far narrower than the digits of some fonts.)
double averageCharWidth(const QFont& font);
// A column of `widthChars` characters of the font, with the cell's text margins.
int columnPixels(double widthChars, const QFont& font, const QStyle* style);
// The longest text a column's cells must show whole: the bounds of its range rule,
// an eight-digit MOI, "Out Of Range" for the swing weight.
QString longestCellText(SheetKind kind, int col);

// One-line editors that take every keystroke: what was typed is judged when it is
// committed. Enter commits and moves down, as in a spreadsheet.
class WorksheetCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The current cell gets a solid frame that stands out from any cell colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

// The grid's column captions, wrapped between words by the one rule the printed
// captions follow too (Qt's own wrapping would cut a Japanese word anywhere).
class CaptionHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    // The caption of a column as its section shows it now: its lines in the section's
    // width, in bold while the column is current.
    QString shownCaption(int logicalIndex) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};

class WorksheetGrid : public QTableView {
    Q_OBJECT
public:
    WorksheetGrid(Worksheet& sheet, Prompter& prompter, QWidget* parent = nullptr);

    WorksheetTableModel* tableModel() const { return m_model; }
    // Width a cell needs to show text whole.
    int cellTextPixels(const QString& text) const;

    // The selected block as rows of tab-separated cells.
    QString selectedText() const;
    // Writes a tab-separated block from the current cell on. A block longer than
    // the sheet offers to grow Set Rows (up to 12); numbers are checked as if typed,
    // and what was not taken is told in one message.
    void pasteText(const QString& text);
    void clearSelectedCells();
    void copySelection() const;
    // Copy, then clear: one undo step.
    void cutSelection();
    void pasteClipboard();
    // The menu the right mouse button opens over the grid: Cut, Copy, Paste,
    // Delete and Select All, as in the Edit menu. The caller owns it.
    QMenu* createContextMenu(QWidget* parent);

    // Commits the cell being typed into, as Enter would; commands call it first so
    // that what the user sees is what they act on.
    void commitOpenEditor();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

    // Moves the current cell one row down (Enter), staying in the last row.
    void moveDown();

Q_SIGNALS:
    // An edit of the grid is done and checked: a cell, a paste or a Delete.
    void editFinished(const QString& stepName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab step over the columns that take no typing.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void setUpColumns();
    // Tab past the last cell, or back before the first, leaves the grid.
    bool atEdge(bool forward) const;
    void leaveGrid(bool forward);
    void clearCells(const QString& stepName);
    // The first and last cells typing can reach, in Tab order.
    QModelIndex firstTypableCell() const;
    QModelIndex lastTypableCell() const;
    // Gives the width the columns do not need to the columns, in proportion.
    void spreadColumns();

    QList<int> m_columnWidths; // each column's own width, before any spreading

    WorksheetTableModel* m_model;
};

} // namespace velorim::gui
