/*
 * Puts a worksheet in a table view where cells are edited in place and copied, pasted and deleted
 * with the platform's keys. Column widths come from each column's width in characters of the grid
 * font, widened so no header word is ever cut, and headers wrap between words. Editing goes
 * through a delegate: numeric columns get a NumberEntryValidator, and only acceptable, changed
 * text reaches the model. Each cell edit, paste and clear first stores every value, then runs the
 * model's pending range checks, then emits editFinished with the action's name.
 */
#include "gui/shell/worksheet_grid.h"

#include "core/model/number_text.h"
#include "gui/shell/shell_fonts.h"
#include "gui/shell/worksheet_table_model.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace velorim::gui {

namespace {

// Columns the table gives no width of their own, in characters of the grid font.
constexpr double kDefaultWidthChars = 7.5;

// Model columns count from 0 and sheet columns from 1. The cast holds only for indexes that come
// from a WorksheetTableModel.
const ColumnSpec& specAt(const QModelIndex& index) {
    const auto* model = static_cast<const WorksheetTableModel*>(index.model());
    return model->sheet().column(index.column() + 1);
}

} // namespace

// Averages the advance of the 62 letters and digits, so that a width in characters can be turned
// into pixels. For example, a sample 434 pixels wide gives 7 pixels a character.
double averageCharWidth(const QFont& font) {
    static const QString sample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    return QFontMetricsF(font).horizontalAdvance(sample) / sample.size();
}

// For example, 7.5 characters at 7 pixels each round to 53 pixels. With a margin of 3, the column
// is 53 + 6 = 59 pixels wide.
int columnPixels(double widthChars, const QFont& font, const QStyle* style) {
    // The characters fill the cell between its text margins, as in a spreadsheet.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return static_cast<int>(std::lround(widthChars * averageCharWidth(font))) + 2 * margin;
}

// Empty text is Acceptable, so a numeric cell can be cleared. A complete number outside [minimum,
// maximum] is Invalid, so it cannot be typed. Text that the pattern allows as the start of a
// number is Intermediate, except a leading minus in a column whose minimum is not negative.
QValidator::State NumberEntryValidator::validate(QString& input, int&) const {
    const QString text = input.trimmed();
    if (text.isEmpty())
        return Acceptable;
    double value = 0;
    if (parseWholeNumber(text, &value))
        return value >= m_minimum && value <= m_maximum ? Acceptable : Invalid;
    static const QRegularExpression start(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]*([eE][+-]?[0-9]*)?$"));
    if (!start.match(text).hasMatch())
        return Invalid;
    if (text.startsWith(u'-') && m_minimum >= 0)
        return Invalid;
    return Intermediate;
}

// The validator is a child of the editor and goes with it.
QWidget* WorksheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const ColumnSpec& spec = specAt(index);
    if (spec.numericEntry)
        editor->setValidator(new NumberEntryValidator(spec.minimum, spec.maximum, editor));
    return editor;
}

void WorksheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

// Intermediate text is not acceptable input, so it is dropped and the cell keeps its value.
// Unchanged text is not written, so it queues no range check.
void WorksheetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !line->hasAcceptableInput())
        return;
    if (line->text() != index.data(Qt::EditRole).toString())
        model->setData(index, line->text(), Qt::EditRole);
}

// The model is a child of the grid. Editing starts on a double-click, on any key, or on the
// platform's edit key, and Tab moves between cells.
WorksheetGrid::WorksheetGrid(Worksheet& sheet, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_model(new WorksheetTableModel(sheet, prompter, this)) {
    setFont(shellFont());
    setModel(m_model);
    setItemDelegate(new WorksheetCellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setUpColumns();
}

void WorksheetGrid::setUpColumns() {
    QHeaderView* header = horizontalHeader();
    header->setFont(font());
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    header->setSectionResizeMode(QHeaderView::Interactive);

    // Columns whose spec gives no width (0 or less) take this default.
    header->setDefaultSectionSize(columnPixels(kDefaultWidthChars, font(), style()));

    const Worksheet& sheet = m_model->sheet();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics = header->fontMetrics();
    int height = 0;
    for (int col = 1; col <= sheet.columnCount(); ++col) {
        const ColumnSpec& spec = sheet.column(col);
        const QString text = QString::fromLatin1(spec.header);
        int width = spec.widthChars > 0 ? columnPixels(spec.widthChars, font(), style())
                                        : header->defaultSectionSize();
        // A header wraps between its words but never cuts one.
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word) + 2 * margin);
        header->resizeSection(col - 1, width);
        // The 1000-pixel height only bounds the wrapping. The header's height is the tallest
        // wrapped header at its column's final width.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, width - 2 * margin, 1000),
                                                   Qt::AlignCenter | Qt::TextWordWrap, text);
        height = std::max(height, wrapped.height());
    }
    header->setMinimumHeight(height + 2 * margin + 2);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of the font's height plus 6.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

// Copies the bounding rectangle of the selection, so cells inside it that are not selected are
// copied too. For example, selecting (0,0) and (1,2) gives two lines of three tab-separated
// values. Every line, the last included, ends in a newline.
QString WorksheetGrid::selectedText() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return {};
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
    return lines.join(u'\n') + u'\n';
}

void WorksheetGrid::copySelection() const {
    const QString text = selectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

// The paste starts at the current cell or the selected cell that lies highest, then leftmost. For
// example, "1\t2\n3\t4\n" pasted at row 2, column 0 fills rows 2 to 3 and columns 0 to 1.
void WorksheetGrid::pasteText(const QString& text) {
    QModelIndex start = currentIndex();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex& cell : selected) {
        if (!start.isValid() || cell.row() < start.row() ||
            (cell.row() == start.row() && cell.column() < start.column()))
            start = cell;
    }
    if (!start.isValid())
        return;
    QStringList lines = text.split(u'\n');
    // A trailing newline would otherwise add an empty last line that clears nothing but still
    // counts as a row.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype r = 0; r < lines.size(); ++r) {
        QString line = lines[r];
        // Text with Windows line ends keeps a carriage return on each line.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringList values = line.split(u'\t');
        for (qsizetype c = 0; c < values.size(); ++c) {
            const QModelIndex cell =
                m_model->index(start.row() + static_cast<int>(r), start.column() + static_cast<int>(c));
            // Values that fall past the table's last row or column are skipped, and values the
            // cell already has are not written. setData may refuse a value, and the cell then
            // keeps its own.
            if (cell.isValid() && values[c] != cell.data(Qt::EditRole).toString())
                m_model->setData(cell, values[c], Qt::EditRole);
        }
    }
    // The checks run once, after every pasted value is stored, and not between them.
    m_model->runPendingChecks();
    Q_EMIT editFinished(tr("Paste"));
}

void WorksheetGrid::pasteClipboard() {
    pasteText(QApplication::clipboard()->text());
}

void WorksheetGrid::clearSelectedCells() {
    for (const QModelIndex& cell : selectionModel()->selectedIndexes()) {
        // Only cells that hold text are cleared, so empty cells queue no check.
        if (!cell.data(Qt::EditRole).toString().isEmpty())
            m_model->setData(cell, QString(), Qt::EditRole);
    }
    m_model->runPendingChecks();
    Q_EMIT editFinished(tr("Delete"));
}

// Writes an open editor's text to the model and closes it. Nothing happens when no editor is open.
// The closeEditor override then runs the checks and emits editFinished.
void WorksheetGrid::commitOpenEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void WorksheetGrid::keyPressEvent(QKeyEvent* event) {
    // Copy, paste and Delete are taken only outside editing. An open line edit keeps these keys
    // for its own text.
    if (state() != QAbstractItemView::EditingState) {
        if (event->matches(QKeySequence::Copy)) {
            copySelection();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            pasteClipboard();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            clearSelectedCells();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// The view calls this when an edit is committed and also when it is cancelled, so editFinished is
// emitted in both cases.
void WorksheetGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // The edit is in the sheet and the editor gone: the grid shows the value the
    // check may replace before its message appears.
    m_model->runPendingChecks();
    Q_EMIT editFinished(tr("Cell Edit"));
}

} // namespace velorim::gui
