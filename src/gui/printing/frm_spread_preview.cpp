/*
 * Builds the worksheet print preview: a one-row table used as a toolbar of 17 slots, above a
 * SheetPreviewArea that shows the printed pages. Slots count from 1 and table columns from 0, so
 * slot n is always column n-1; odd slots are narrow spacers and even slots are buttons or the page
 * count. A cell click becomes slotClicked only while the cell's kEnabledRole is true, and
 * toolbarClick sends it to the handler for that slot. Page changes, navigation, zoom and page
 * setup each end by refreshing the page count and the two arrows.
 */
#include "gui/printing/frm_spread_preview.h"

#include "core/printing/preview_zoom.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/printing/sheet_preview_area.h"
#include "render/ui_font.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QIcon>
#include <QPrinter>
#include <QResizeEvent>

#include <cmath>

namespace velorim::gui {

namespace {

// The strip at design size, and the width of its slots.
constexpr int kStripHeight = 33; // 495 twips
// Spacer and label widths are in units of the toolbar font's average character width (see widthOf
// in SetupToolbar); the button width is in pixels.
constexpr double kSpacerWidth = 0.3;
constexpr double kLabelWidth = 15.0;
constexpr int kButtonWidth = 84;

const QColor kStripGrey(192, 192, 192);
const QColor kDisabledText(128, 128, 128);

// The eight pictures, in their order: left, right, the two greyed, zoom, setup, close, print.
QIcon picture(int number) {
    static const char* const names[] = {"preview-left",       "preview-right", "preview-left-grey",
                                        "preview-right-grey", "preview-zoom",  "preview-setup",
                                        "preview-close",      "preview-print"};
    // Numbers run from 1, so the table is read at number - 1; for example, picture(3) loads
    // ":/resources/preview-left-grey.png". Callers pass 1 to 8.
    const QPixmap pixmap(QStringLiteral(":/resources/%1.png").arg(QString::fromLatin1(names[number - 1])));
    QIcon icon;
    // A greyed button shows its own greyed picture, not one the style greys again.
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

// Extra item roles. kEnabledRole says whether a slot acts on a click, apart from Qt's item flag,
// which stays enabled on every cell. kCaptionRole keeps the translated caption so that
// EnableButton can restore the tooltip that DisableButton clears.
constexpr int kEnabledRole = Qt::UserRole + 1;
constexpr int kCaptionRole = Qt::UserRole + 2;

// Next shows its picture on the other side of its caption.
class ToolbarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
        // Without focus and selection state, a clicked cell paints like the rest of the strip.
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        // The column is 0-based and the slot 1-based, so column 1 is slot 2: only Next gets its
        // picture to the right of its caption.
        if (index.column() + 1 == frmSpreadPreview::NextSlot)
            option->decorationPosition = QStyleOptionViewItem::Right;
    }
};

} // namespace

PreviewToolbar::PreviewToolbar(QWidget* parent) : QTableWidget(1, kSlots, parent) {
    setObjectName(QStringLiteral("PreviewToolbar"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setItemDelegate(new ToolbarDelegate(this));
    setFont(render::defaultUiFont());
    setIconSize(QSize(16, 17));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kStripGrey);
    colours.setColor(QPalette::Window, kStripGrey);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setStyleSheet(QStringLiteral("QToolTip { color: black; background-color: rgb(255, 255, 192); }"));
    // The 0-based column becomes a slot number. Spacers and greyed buttons have kEnabledRole
    // false, so clicking them emits nothing.
    connect(this, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (isButtonEnabled(column + 1))
            Q_EMIT slotClicked(column + 1);
    });
}

bool PreviewToolbar::isButtonEnabled(int slot) const {
    const QTableWidgetItem* cell = slotItem(slot);
    // A slot with no item counts as disabled.
    return cell && cell->data(kEnabledRole).toBool();
}

QString PreviewToolbar::slotText(int slot) const {
    const QTableWidgetItem* cell = slotItem(slot);
    return cell ? cell->text() : QString();
}

QRect PreviewToolbar::slotRect(int slot) const {
    // Row 0, column slot - 1; visualRect gives viewport coordinates.
    return visualRect(model()->index(0, slot - 1));
}

frmSpreadPreview::frmSpreadPreview(SheetPrintJob& job, QWidget* parent) : QDialog(parent), m_job(job) {
    setObjectName(QStringLiteral("frmSpreadPreview"));
    setWindowTitle(tr("Print Preview"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(render::defaultUiFont());
    m_toolbar = new PreviewToolbar(this);
    connect(m_toolbar, &PreviewToolbar::slotClicked, this, &frmSpreadPreview::toolbarClick);

    // Default windows; tests can replace them. An accepted print dialog accepts the preview too,
    // so the preview closes with it.
    openPrintDialog = [](frmSpreadPreview& preview) {
        PrintDlg dialog(preview);
        if (dialog.exec() == QDialog::Accepted)
            preview.accept(); // a completed print closes the preview too
    };
    openPageSetup = [](frmSpreadPreview& preview) {
        frmPagesetup setup(*preview.previewArea(), preview.job().settings, preview.job().prompter, &preview);
        setup.exec();
    };

    // Opening, in this order.
    BindPreviewToGrid();
    m_toolbar->setAccessibleName(tr("Preview toolbar"));
    fpSpreadPreview1->setAccessibleName(tr("Page preview"));
    SetupToolbar();
    // Previous opens greyed. After the zoom is applied, a single page greys Next too, and
    // updateArrows then sets both arrows from the page actually on view.
    DisableButton(PreviousSlot, QStringLiteral("LEFT"));
    ApplyPreviewZoom(*fpSpreadPreview1, previewZoomIndex);
    if (fpSpreadPreview1->pageCount() == 1)
        DisableButton(NextSlot, QStringLiteral("RIGHT"));
    updateArrows();
    UpdatePageCount();

    // This size is the one the window returns to when it is no longer maximised.
    resize(800, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
}

frmSpreadPreview::~frmSpreadPreview() = default;

void frmSpreadPreview::BindPreviewToGrid() {
    // The area reads the job's sheet, settings and font. Because it is a child of the dialog, Qt
    // deletes it with the dialog.
    fpSpreadPreview1 = new SheetPreviewArea(m_job.sheet, m_job.settings, m_job.fontFace, this);
    connect(fpSpreadPreview1, &SheetPreviewArea::currentPageChanged, this, [this] {
        UpdatePageCount();
        updateArrows();
    });
}

void frmSpreadPreview::SetupToolbar() {
    // widthOf turns character units into pixels, never fewer than 2. With an average width of 7
    // px, a spacer is lround(0.3 * 7) = 2 and the label is 105.
    const double unit = QFontMetricsF(m_toolbar->font()).averageCharWidth();
    auto widthOf = [unit](double units) { return std::max(2, static_cast<int>(std::lround(units * unit))); };
    m_toolbar->setRowHeight(0, kStripHeight);
    struct Button {
        int slot;
        const char* caption;
        int picture;
    };
    const Button buttons[] = {{NextSlot, QT_TR_NOOP("Next"), 2},   {PreviousSlot, QT_TR_NOOP("Previous"), 1},
                              {ZoomSlot, QT_TR_NOOP("Zoom"), 5},   {PrintSlot, QT_TR_NOOP("Print"), 8},
                              {SetupSlot, QT_TR_NOOP("Setup"), 6}, {CloseSlot, QT_TR_NOOP("Close"), 7}};
    // Every slot gets an item, first blank and disabled, so spacers and the page count never act
    // on a click.
    for (int slot = 1; slot <= PreviewToolbar::kSlots; ++slot) {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setData(kEnabledRole, false);
        m_toolbar->setItem(0, slot - 1, cell);
        if (slot % 2 == 1)
            m_toolbar->setColumnWidth(slot - 1, widthOf(kSpacerWidth));
        else
            m_toolbar->setColumnWidth(slot - 1, kButtonWidth);
    }
    // The page count is slot 14, which is even and so got a button width in the loop; this gives
    // it the label width instead.
    m_toolbar->setColumnWidth(PageCountSlot - 1, widthOf(kLabelWidth));
    for (const Button& button : buttons) {
        QTableWidgetItem* cell = m_toolbar->slotItem(button.slot);
        cell->setText(tr(button.caption));
        // The caption is saved here because DisableButton later clears the tooltip, and
        // EnableButton reads the caption back from this role.
        cell->setData(kCaptionRole, cell->text());
        cell->setIcon(picture(button.picture));
        cell->setToolTip(cell->text());
        cell->setForeground(Qt::black);
        cell->setData(kEnabledRole, true);
        // Wider and higher than the design where a large font needs it.
        fitSlot(button.slot);
    }
    // Placed only after every fitSlot has finished, so the page area starts below the final strip
    // height.
    placeChildren();
}

void frmSpreadPreview::fitSlot(int slot) {
    const int column = slot - 1;
    m_toolbar->setColumnWidth(column,
                              std::max(m_toolbar->columnWidth(column), m_toolbar->slotContentWidth(slot)));
    m_toolbar->setRowHeight(0, std::max(m_toolbar->rowHeight(0), m_toolbar->contentHeight()));
}

void frmSpreadPreview::DisableButton(int Col, const QString& bitmapdirection) {
    QTableWidgetItem* cell = m_toolbar->slotItem(Col);
    if (!cell)
        return;
    // With the model's signals blocked, the four setters send no change signals; the viewport
    // update at the end repaints once.
    const QSignalBlocker quiet(m_toolbar->model()); // one redraw at the end
    cell->setForeground(kDisabledText);
    cell->setData(kEnabledRole, false);
    cell->setToolTip(QString());
    // "LEFT" picks the greyed left picture (3); any other text picks the greyed right one (4).
    cell->setIcon(picture(bitmapdirection == u"LEFT" ? 3 : 4));
    m_toolbar->viewport()->update();
}

void frmSpreadPreview::EnableButton(int Col, const QString& bitmapdirection) {
    QTableWidgetItem* cell = m_toolbar->slotItem(Col);
    if (!cell)
        return;
    const QSignalBlocker quiet(m_toolbar->model());
    cell->setForeground(Qt::black);
    cell->setData(kEnabledRole, true);
    cell->setToolTip(cell->data(kCaptionRole).toString());
    cell->setIcon(picture(bitmapdirection == u"LEFT" ? 1 : 2));
    m_toolbar->viewport()->update();
}

void frmSpreadPreview::UpdatePageCount() {
    QTableWidgetItem* cell = m_toolbar->slotItem(PageCountSlot);
    cell->setText(
        tr("Page %1 of %2").arg(fpSpreadPreview1->currentPage()).arg(fpSpreadPreview1->pageCount()));
    cell->setToolTip(cell->text());
    fpSpreadPreview1->setAccessibleDescription(cell->text());
    fitSlot(PageCountSlot);
}

// The arrows follow the page on view whichever way it changed: Previous while a page
// lies before it, Next while a page lies after the pages in view.
void frmSpreadPreview::updateArrows() {
    const int page = fpSpreadPreview1->currentPage();
    const bool before = page > 1;
    // Next stays live while the last page in view is before the last page. For example, page 3
    // with 2 in view of 4 pages gives 3 + 2 - 1 = 4, not below 4, so Next greys.
    const bool after = page + fpSpreadPreview1->pagesInView() - 1 < fpSpreadPreview1->pageCount();
    // A button is redrawn only when its state differs from the one wanted.
    if (before != m_toolbar->isButtonEnabled(PreviousSlot)) {
        if (before)
            EnableButton(PreviousSlot, QStringLiteral("LEFT"));
        else
            DisableButton(PreviousSlot, QStringLiteral("LEFT"));
    }
    if (after != m_toolbar->isButtonEnabled(NextSlot)) {
        if (after)
            EnableButton(NextSlot, QStringLiteral("RIGHT"));
        else
            DisableButton(NextSlot, QStringLiteral("RIGHT"));
    }
}

void frmSpreadPreview::toolbarClick(int slot) {
    switch (slot) {
    case NextSlot:
        cmdNext_Click();
        break;
    case PreviousSlot:
        cmdPrevious_Click();
        break;
    case ZoomSlot:
        cmdZoom_Click();
        break;
    case PrintSlot:
        cmdPrint_Click();
        break;
    case SetupSlot:
        runPageSetup();
        break;
    case CloseSlot:
        reject();
        break;
    default:
        break;
    }
}

void frmSpreadPreview::cmdNext_Click() {
    SheetPreviewArea& area = *fpSpreadPreview1;
    // This moves by a whole view only when the first page of the next view exists. For example,
    // page 3 with 2 in view of 5 pages gives 5 <= 5, so it moves to page 5.
    if (area.currentPage() + area.pagesInView() <= area.pageCount())
        area.setCurrentPage(area.currentPage() + area.pagesInView());
    updateArrows();
}

void frmSpreadPreview::cmdPrevious_Click() {
    SheetPreviewArea& area = *fpSpreadPreview1;
    if (area.currentPage() > 1)
        area.setCurrentPage(area.currentPage() - area.pagesInView());
    updateArrows();
}

void frmSpreadPreview::cmdZoom_Click() {
    fpSpreadPreview1->setZoomed(!fpSpreadPreview1->isZoomed());
    // The Next test uses pagesInView, so the arrows are checked again after the zoom changes.
    updateArrows();
}

void frmSpreadPreview::cmdPrint_Click() {
    // An empty function opens nothing.
    if (openPrintDialog)
        openPrintDialog(*this);
}

void frmSpreadPreview::runPageSetup() {
    if (openPageSetup)
        openPageSetup(*this);
    // The layout may have new pages and the view a new zoom.
    updateArrows();
    UpdatePageCount();
}

void frmSpreadPreview::placeChildren() {
    if (!m_toolbar || !fpSpreadPreview1)
        return;
    // The strip is never taller than the dialog, and the page area takes the rest, with a height
    // of at least 0.
    const int stripHeight = std::min(m_toolbar->rowHeight(0), height());
    m_toolbar->setGeometry(0, 0, width(), stripHeight);
    fpSpreadPreview1->setGeometry(0, stripHeight, width(), std::max(0, height() - stripHeight));
}

void frmSpreadPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // This runs after the base handler, so width() and height() already hold the new size.
    placeChildren();
}

} // namespace velorim::gui
