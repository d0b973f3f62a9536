/*
 * Builds the worksheet grid from three parts: a delegate that edits cells in a frameless line edit
 * and frames the current cell, a header that breaks captions into lines by the render rule, and
 * the table view itself. The view sizes each column once from its spec, its longest cell text and
 * its bold caption, then shares spare width among the columns on every resize. Every finished edit
 * (a committed cell, a paste, a Delete or a Cut) runs the model's pending checks first and then
 * emits editFinished with a step name. Tab and Shift+Tab skip columns that take no typing, and
 * they leave the grid when they pass its first or last typable cell.
 */
#include "gui/sheet/worksheet_grid.h"

#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/model/number_text.h"
#include "core/ui/prompter.h"
#include "gui/sheet/worksheet_table_model.h"
#include "gui/shell/shell_fonts.h"
#include "render/sheet_print/grid_look.h"
#include "render/text_breaks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velorim::gui {

namespace {

// Columns the table gives no width of their own, in characters of the grid font.
constexpr double kDefaultWidthChars = 7.5;

} // namespace

double averageCharWidth(const QFont& font) {
    static const QString sample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // The sample has 62 characters (26 capitals, 26 small letters and 10 digits), so this returns
    // the mean advance of one of them in fractional pixels.
    return QFontMetricsF(font).horizontalAdvance(sample) / sample.size();
}

int columnPixels(double widthChars, const QFont& font, const QStyle* style) {
    // The characters fill the cell between its text margins, as in a spreadsheet.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // Example: 7.5 characters at 7.2 px each rounds to 54. If the focus-frame metric is 2, the
    // margin is 3, and the column is 54 + 6 = 60 px.
    return static_cast<int>(std::lround(widthChars * averageCharWidth(font))) + 2 * margin;
}

QWidget* WorksheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    // No frame, so the editor sits flush inside the cell's rectangle.
    editor->setFrame(false);
    return editor;
}

void WorksheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void WorksheetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // An unchanged text writes nothing to the model, so opening and closing a cell raises no
    // change and no check.
    if (line && line->text() != index.data(Qt::EditRole).toString())
        model->setData(index, line->text(), Qt::EditRole);
}

void WorksheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The frame is drawn only while the view has the focus, so a grid the user has left shows no
    // current cell.
    const bool current = view && view->hasFocus() && view->currentIndex() == index;
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus; // the style's own dotted frame is too faint
    QStyledItemDelegate::paint(painter, plain, index);
    if (!current)
        return;
    // If the cell has no background role, value<QBrush>() gives a default brush; the next check
    // replaces that with the palette's Base colour.
    QColor background = index.data(Qt::BackgroundRole).value<QBrush>().color();
    if (!index.data(Qt::BackgroundRole).isValid())
        background = option.palette.color(QPalette::Base);
    // A selected cell is painted in Highlight, so the frame colour must be worked out against that
    // colour.
    if (option.state & QStyle::State_Selected)
        background = option.palette.color(QPalette::Highlight);
    painter->save();
    painter->setPen(QPen(render::focusFrameColor(background), 2));
    painter->setBrush(Qt::NoBrush);
    // The rectangle is inset by one pixel on each side, so the 2 px pen stays inside the cell and
    // is not overdrawn by its neighbours.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

bool WorksheetCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain Enter or keypad Enter counts; Shift+Enter or Ctrl+Enter goes on to the base
        // filter.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            Q_EMIT commitData(editor);
            // Closing with NoHint means the view does not move on by itself; the view's
            // closeEditor override runs the checks and emits the step, and then moveDown moves one
            // row.
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            if (auto* grid = qobject_cast<WorksheetGrid*>(parent()))
                grid->moveDown();
            // The key is consumed, so the base filter does not commit or close the same editor a
            // second time.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QString CaptionHeader::shownCaption(int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    // This builds the same option the header paints with, so the text returned here matches the
    // caption that is drawn, line breaks included.
    initStyleOptionForIndex(&option, logicalIndex);
    return option.text;
}

void CaptionHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (orientation() != Qt::Horizontal)
        return;
    // The style draws the current column's caption in bold.
    QFont shown = font();
    // State_On marks the highlighted section, which is the current column because the grid turns
    // highlighting on.
    if (option->state & QStyle::State_On)
        shown.setBold(true);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    // The lines are fitted to the section's width minus both header margins, measured in the font
    // the caption will actually be drawn in.
    option->text =
        render::captionLines(option->text, QFontMetricsF(shown), sectionSize(logicalIndex) - 2 * margin)
            .join(u'\n');
}

WorksheetGrid::WorksheetGrid(Worksheet& sheet, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_model(new WorksheetTableModel(sheet, prompter, this)) {
    setFont(shellFont());
    // As the table's own header: a click selects the column, and the current one stands out.
    auto* captions = new CaptionHeader(Qt::Horizontal, this);
    captions->setSectionsClickable(true);
    captions->setHighlightSections(true);
    setHorizontalHeader(captions);
    setModel(m_model);
    // The model reads and shows numbers with a decimal comma when the system locale uses one.
    m_model->setDecimalComma(QLocale().decimalPoint() == u',');
    setItemDelegate(new WorksheetCellDelegate(this));
    // AnyKeyPressed lets typing over a cell start an edit, as in a spreadsheet; Enter and Tab are
    // handled in keyPressEvent and moveCursor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With tab navigation on, Tab moves between cells; focusNextPrevChild and keyPressEvent decide
    // when it leaves the grid instead.
    setTabKeyNavigation(true);
    setWordWrap(false);
    setUpColumns();
}

void WorksheetGrid::setUpColumns() {
    QHeaderView* header = horizontalHeader();
    header->setFont(font());
    // The captions come broken into lines; the style must not wrap them again.
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setTextElideMode(Qt::ElideNone);
    header->setSectionResizeMode(QHeaderView::Interactive);

    // The default width is used for spec columns that give no width of their own (widthChars of
    // zero or less).
    header->setDefaultSectionSize(columnPixels(kDefaultWidthChars, font(), style()));

    const Worksheet& sheet = m_model->sheet();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The header of the current column is drawn in bold: its words must fit then too.
    QFont boldHeaderFont = header->font();
    boldHeaderFont.setBold(true);
    const QFontMetrics boldMetrics(boldHeaderFont);
    int height = 0;
    for (int col = 1; col <= sheet.columnCount(); ++col) {
        const ColumnSpec& spec = sheet.column(col);
        const QString text = columnCaption(spec);
        // A column takes the widest of three needs: its spec width (or the default), the longest
        // text its cells must show, and its caption. A text column with no result gives an empty
        // text, which needs no width.
        int width = std::max(spec.widthChars > 0 ? columnPixels(spec.widthChars, font(), style())
                                                 : header->defaultSectionSize(),
                             cellTextPixels(longestCellText(sheet.kind(), col)));
        // A header wraps between its words, on three lines at most, and never cuts one.
        width = std::max(width, static_cast<int>(std::ceil(
                                    render::leastCaptionWidth(text, QFontMetricsF(boldHeaderFont)))) +
                                    2 * margin);
        // Header sections are 0-based, while sheet columns count from 1.
        header->resizeSection(col - 1, width);
        // The width is recorded before any spreading, so spreadColumns always shares out from
        // these base widths and resizing never makes columns grow step by step.
        m_columnWidths.append(width);
        const QString shown =
            render::captionLines(text, QFontMetricsF(boldHeaderFont), width - 2 * margin).join(u'\n');
        height = std::max(
            height,
            boldMetrics.boundingRect(QRect(0, 0, width - 2 * margin, 1000), Qt::AlignCenter, shown).height());
    }
    header->setMinimumHeight(height + 2 * margin + 2);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the same fixed height: the font's height plus 6 px.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

QString longestCellText(SheetKind kind, int col) {
    const ColumnSpec& spec = columnSpec(kind, col);
    if (QLatin1StringView(spec.unit) == QLatin1StringView("text"))
        return spec.role == ColumnRole::Result ? shownSwingWeightText(swingWeightText(1000.0f)) : QString();
    // A range rule keeps the cell between its bounds; MOIs and other unruled entries
    // take eight digits; results of lengths, grams and percentages stay within four.
    if (const std::optional<CellRule> rule = cellRuleFor(kind, col))
        return fixedText(rule->lower < 0 ? -std::max(-rule->lower, rule->upper) : rule->upper, 2);
    if (spec.role == ColumnRole::Input || QLatin1StringView(spec.unit) == QLatin1StringView("kg-cm^2"))
        return QStringLiteral("88888888.88");
    return QStringLiteral("-8888.88");
}

int WorksheetGrid::cellTextPixels(const QString& text) const {
    if (text.isEmpty())
        return 0;
    // The cell's text margins, as the item delegate leaves them, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The extra 2 px leave room for the grid line.
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

QString WorksheetGrid::selectedText() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return {};
    // This finds the bounding rectangle of the selection. Cells inside it that are not selected
    // are still copied, so the block is always rectangular.
    int top = cells.first().row(), bottom = top, left = cells.first().column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList values;
        for (int col = left; col <= right; ++col)
            values.append(m_model->index(row, col).data(Qt::EditRole).toString());
        lines.append(values.join(u'\t'));
    }
    // The block ends with a newline; pasteText drops the empty last line that this creates.
    return lines.join(u'\n') + u'\n';
}

void WorksheetGrid::copySelection() const {
    const QString text = selectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void WorksheetGrid::pasteText(const QString& text) {
    QModelIndex start = currentIndex();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // The paste starts at whichever comes first in row order among the current cell and all
    // selected cells.
    for (const QModelIndex& cell : selected) {
        if (!start.isValid() || cell.row() < start.row() ||
            (cell.row() == start.row() && cell.column() < start.column()))
            start = cell;
    }
    if (!start.isValid())
        return;
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return;

    // A block that runs past the last row asks for the rows it needs first.
    Worksheet& sheet = m_model->sheet();
    // start.row() is 0-based, so this is the 1-based number of the block's last row. Example:
    // starting on the 9th row with 5 lines gives 13.
    const int lastRowNeeded = start.row() + static_cast<int>(lines.size());
    if (lastRowNeeded > sheet.rowCount() && sheet.rowCount() < kMaxSetRows) {
        const int wanted = std::min(lastRowNeeded, kMaxSetRows);
        const QString question = tr("The pasted block reaches row %1, but Set Rows is %2. Set Rows to %3 so "
                                    "that the block fits?")
                                     .arg(lastRowNeeded)
                                     .arg(sheet.rowCount())
                                     .arg(wanted);
        // If the user says no, or the sheet cannot grow far enough, the rows that do not fit are
        // counted as dropped below.
        if (m_model->prompter().confirm(question))
            sheet.selectSetRows(wanted);
    }

    int droppedRows = 0;
    int droppedColumns = 0;
    for (qsizetype r = 0; r < lines.size(); ++r) {
        QString line = lines[r];
        // Text copied on Windows ends its lines with CR LF; the split on LF leaves the CR, so it
        // is removed here.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int row = start.row() + static_cast<int>(r);
        if (row >= m_model->rowCount()) {
            ++droppedRows;
            continue;
        }
        const QStringList values = line.split(u'\t');
        for (qsizetype c = 0; c < values.size(); ++c) {
            const int column = start.column() + static_cast<int>(c);
            const QModelIndex cell = m_model->index(row, column);
            if (!cell.isValid()) {
                // The longest overhang over all lines is reported, so one message covers every
                // line that ran past the last column.
                droppedColumns = std::max(droppedColumns, static_cast<int>(values.size() - c));
                break;
            }
            // A value equal to the cell's current text is skipped, so a result column pasted back
            // unchanged gives no note.
            if (values[c] == cell.data(Qt::EditRole).toString())
                continue;
            // Model columns are 0-based, and isTypable takes the sheet's 1-based column.
            if (!m_model->isTypable(column + 1)) {
                m_model->addNote(tr("Row %1, %2: a result, worked out by Calculate; not pasted.")
                                     .arg(row + 1)
                                     .arg(columnCaption(sheet.column(column + 1)).simplified()));
                continue;
            }
            m_model->setData(cell, values[c], Qt::EditRole);
        }
    }
    if (droppedRows > 0)
        m_model->addNote(
            droppedRows == 1
                ? tr("1 row of the block was not pasted: the sheet ends at row %1.").arg(m_model->rowCount())
                : tr("%1 rows of the block were not pasted: the sheet ends at row %2.")
                      .arg(droppedRows)
                      .arg(m_model->rowCount()));
    if (droppedColumns > 0)
        m_model->addNote(droppedColumns == 1
                             ? tr("1 column of the block was not pasted: the sheet ends at its column %1.")
                                   .arg(m_model->columnCount())
                             : tr("%1 columns of the block were not pasted: the sheet ends at its column %2.")
                                   .arg(droppedColumns)
                                   .arg(m_model->columnCount()));
    // All the checks run once, after every value is written, so the values of a block are judged
    // together. The whole paste then becomes one undo step.
    m_model->runPendingChecks();
    Q_EMIT editFinished(tr("Paste"));
}

void WorksheetGrid::pasteClipboard() {
    pasteText(QApplication::clipboard()->text());
}

void WorksheetGrid::clearSelectedCells() {
    clearCells(tr("Delete"));
}

void WorksheetGrid::clearCells(const QString& stepName) {
    for (const QModelIndex& cell : selectionModel()->selectedIndexes()) {
        // Only cells that are not empty are written, so a Delete over empty cells changes nothing
        // and flush makes no step from it.
        if (!cell.data(Qt::EditRole).toString().isEmpty())
            m_model->setData(cell, QString(), Qt::EditRole);
    }
    m_model->runPendingChecks();
    Q_EMIT editFinished(stepName);
}

void WorksheetGrid::cutSelection() {
    copySelection();
    // The copy is taken before the cells are cleared, and the clear becomes one step named Cut.
    clearCells(tr("Cut"));
}

QMenu* WorksheetGrid::createContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("gridContextMenu"));
    const bool selected = selectionModel()->hasSelection();
    auto add = [menu](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(text, slot);
        action->setObjectName(QString::fromLatin1(name));
        // The shortcuts are shown in the menu for reference; the grid's keyPressEvent handles the
        // keys themselves.
        action->setShortcut(keys);
        return action;
    };
    add("gridCut", tr("Cu&t"), QKeySequence::Cut, [this] { cutSelection(); })->setEnabled(selected);
    add("gridCopy", tr("&Copy"), QKeySequence::Copy, [this] { copySelection(); })->setEnabled(selected);
    add("gridPaste", tr("&Paste"), QKeySequence::Paste, [this] {
        pasteClipboard();
    })->setEnabled(!QApplication::clipboard()->text().isEmpty());
    add("gridDelete", tr("&Delete"), QKeySequence::Delete, [this] {
        clearSelectedCells();
    })->setEnabled(selected);
    menu->addSeparator();
    add("gridSelectAll", tr("Select &All"), QKeySequence::SelectAll, [this] { selectAll(); });
    return menu;
}

void WorksheetGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A cell being typed into is committed first, so the menu's commands act on the value that is
    // shown.
    commitOpenEditor();
    // A right click outside the selection works on the cell under the pointer.
    const QModelIndex cell = indexAt(event->pos());
    if (cell.isValid() && !selectionModel()->isSelected(cell))
        setCurrentIndex(cell);
    QMenu* menu = createContextMenu(this);
    // The menu deletes itself when it closes; popup returns at once, so nothing else could free
    // it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WorksheetGrid::commitOpenEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // These calls go to the grid's closeEditor override, which runs the pending checks and emits a
    // Cell Edit step.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void WorksheetGrid::moveDown() {
    const QModelIndex current = currentIndex();
    // In the last row Enter keeps the current cell where it is.
    if (current.isValid() && current.row() + 1 < m_model->rowCount())
        setCurrentIndex(m_model->index(current.row() + 1, current.column()));
}

bool WorksheetGrid::atEdge(bool forward) const {
    const QModelIndex current = currentIndex();
    // With no current cell, the grid counts as being at an edge, so Tab leaves it.
    if (!current.isValid())
        return true;
    const QModelIndex edge = forward ? lastTypableCell() : firstTypableCell();
    if (forward)
        return current.row() > edge.row() ||
               (current.row() == edge.row() && current.column() >= edge.column());
    return current.row() < edge.row() || (current.row() == edge.row() && current.column() <= edge.column());
}

QModelIndex WorksheetGrid::firstTypableCell() const {
    for (int col = 0; col < m_model->columnCount(); ++col) {
        if (m_model->isTypable(col + 1))
            return m_model->index(0, col);
    }
    // If no column takes typing, the first cell is used so that the edge checks still have a cell
    // to compare with.
    return m_model->index(0, 0);
}

QModelIndex WorksheetGrid::lastTypableCell() const {
    const int lastRow = m_model->rowCount() - 1;
    for (int col = m_model->columnCount() - 1; col >= 0; --col) {
        if (m_model->isTypable(col + 1))
            return m_model->index(lastRow, col);
    }
    return m_model->index(lastRow, m_model->columnCount() - 1);
}

QModelIndex WorksheetGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (action != MoveNext && action != MovePrevious)
        return next;
    // At most one lap of the sheet: a sheet whose columns all take no typing stops.
    const int cells = m_model->rowCount() * m_model->columnCount();
    const QModelIndex start = currentIndex();
    // The base moveCursor steps from the current index, so each untypable cell is made current for
    // a moment in order to step past it. Example: if only the third of three columns is a result,
    // Tab from the second lands on the first column of the next row.
    for (int step = 0; step < cells && next.isValid() && !m_model->isTypable(next.column() + 1); ++step) {
        setCurrentIndex(next);
        next = QTableView::moveCursor(action, modifiers);
    }
    // The start cell is restored, so the view itself moves only to the index that is returned.
    setCurrentIndex(start);
    return next;
}

void WorksheetGrid::focusInEvent(QFocusEvent* event) {
    // Coming into a grid with no current cell (after New or Open) makes its first
    // input cell current, so the first key typed goes into it.
    if (!currentIndex().isValid() && m_model->rowCount() > 0) {
        // Entering with Shift+Tab lands on the last typable cell, so moving backward through the
        // window reaches the grid from its end.
        const bool backwards = event->reason() == Qt::BacktabFocusReason;
        setCurrentIndex(backwards ? lastTypableCell() : firstTypableCell());
    }
    QTableView::focusInEvent(event);
}

void WorksheetGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    spreadColumns();
}

void WorksheetGrid::spreadColumns() {
    int needed = 0;
    for (int width : std::as_const(m_columnWidths))
        needed += width;
    const int room = viewport()->width();
    // Spreading is skipped until setUpColumns has recorded a width for every model column.
    if (needed <= 0 || m_columnWidths.size() != m_model->columnCount())
        return;
    QHeaderView* header = horizontalHeader();
    const int extra = std::max(0, room - needed);
    int given = 0;
    for (int col = 0; col < m_columnWidths.size(); ++col) {
        const bool last = col + 1 == m_columnWidths.size();
        // Each column gets extra in proportion to its base width, and the last column takes what
        // rounding left over. Example: widths 100, 200 and 300 with 100 px spare get 16, 33 and
        // 51.
        const int share = last ? extra - given : extra * m_columnWidths[col] / needed;
        given += share;
        header->resizeSection(col, m_columnWidths[col] + share);
    }
}

void WorksheetGrid::leaveGrid(bool forward) {
    // The widget's own focus chain, not the view's walk from cell to cell.
    QWidget::focusNextPrevChild(forward);
}

bool WorksheetGrid::focusNextPrevChild(bool next) {
    if (!isEditing() && atEdge(next)) {
        leaveGrid(next);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

void WorksheetGrid::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        // Ctrl+Tab always leaves the grid, even while typing; it goes forward only when the key is
        // Tab and Shift is not held.
        leaveGrid(!(event->modifiers() & Qt::ShiftModifier) && event->key() == Qt::Key_Tab);
        return;
    }
    if (state() != QAbstractItemView::EditingState) {
        // While not typing, Tab at the edge leaves the grid instead of wrapping around to the
        // other end.
        if (tab && atEdge(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier))) {
            leaveGrid(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
            return;
        }
        // Outside an edit, Enter only moves down; it does not open the cell.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            moveDown();
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            copySelection();
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            cutSelection();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            pasteClipboard();
            return;
        }
        // Delete clears the whole selection as one step; while typing, it stays with the editor.
        if (event->key() == Qt::Key_Delete) {
            clearSelectedCells();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void WorksheetGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab out of the last cell (Shift+Tab out of the first) leaves the grid.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    // The edge is checked while the editor is still open, before the base moves the current cell
    // on.
    const bool leaving = (forward || hint == QAbstractItemDelegate::EditPreviousItem) && atEdge(forward);
    // NoHint stops the base from moving to the next cell when the Tab is leaving the grid.
    QTableView::closeEditor(editor, leaving ? QAbstractItemDelegate::NoHint : hint);
    if (leaving)
        leaveGrid(forward);
    // The edit is in the sheet and the editor gone: the grid shows the value the
    // check may replace before its message appears.
    m_model->runPendingChecks();
    // This is emitted even when nothing changed, as after Escape; flush makes a step only if the
    // sheet differs from its last step.
    Q_EMIT editFinished(tr("Cell Edit"));
}

} // namespace velorim::gui
