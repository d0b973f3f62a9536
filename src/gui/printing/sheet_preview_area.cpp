/*
 * Draws the sheet's print layout as pages inside a scroll area, and turns the zoom, mode and
 * paging state into a page size, a content size and scroll ranges. Each setter clamps its value
 * and calls changed, which recomputes the scroll ranges from contentSize and repaints. paintEvent
 * then places each page using pagePixelSize and the scroll offsets, and asks the layout to paint
 * it. relayout rebuilds the layout from the live settings and pulls the current page back into
 * range, while wheel and keys page by the number of pages in view.
 */
#include "gui/printing/sheet_preview_area.h"

#include "core/model/twips.h"
#include "gui/printing/system_paper.h"
#include "render/page_size.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace velorim::gui {

namespace {

constexpr int kGap = 12;             // around and between pages, in pixels
constexpr int kCloseUpPercent = 150; // the Zoom button's close-up
const QColor kDesk(128, 128, 128);   // behind the pages

} // namespace

SheetPreviewArea::SheetPreviewArea(const Worksheet& sheet, const SheetPrintSettings& settings,
                                   const QString& fontFace, QWidget* parent)
    : QAbstractScrollArea(parent), m_sheet(sheet), m_settings(settings),
      m_systemPaper(settings.paper ? *settings.paper : systemPaper()),
      m_fontFace(fontFace) {
    setObjectName(QStringLiteral("fpSpreadPreview1"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    // The layout is built here so that m_layout holds a value from construction on; pageCount,
    // layout and paintEvent dereference it without checking.
    m_layout.emplace(layoutFor(m_settings));
}

QPageSize SheetPreviewArea::paper() const {
    return render::pageSizeOf(paperSize());
}

render::SheetPrintLayout SheetPreviewArea::layoutFor(const SheetPrintSettings& settings) const {
    // Falls back to the paper held at construction rather than asking the system again, so trying
    // settings with no paper keeps the paper the view already shows.
    return render::SheetPrintLayout(m_sheet, settings,
                                    render::pageSizeOf(settings.paper.value_or(m_systemPaper)), m_fontFace);
}

void SheetPreviewArea::relayout() {
    m_layout.emplace(layoutFor(m_settings));
    // A shorter layout pulls the page back: page 7 with 5 pages now becomes 5. changed runs before
    // the signal, so the scroll bars already fit the new layout when listeners react.
    const int page = std::clamp(m_currentPage, 1, pageCount());
    const bool moved = page != m_currentPage;
    m_currentPage = page;
    changed();
    if (moved)
        Q_EMIT currentPageChanged(m_currentPage);
}

void SheetPreviewArea::setCurrentPage(int page) {
    // max(1, …) keeps the clamp range valid when the layout has no pages.
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    // A new page is shown from its top.
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT currentPageChanged(m_currentPage);
}

int SheetPreviewArea::pagesInView() const {
    return across() * down();
}

int SheetPreviewArea::across() const {
    // The close-up and every mode other than MultiPage show a single page, whatever the across and
    // down counts are.
    return !m_zoomed && m_mode == PreviewViewMode::MultiPage ? m_across : 1;
}

int SheetPreviewArea::down() const {
    return !m_zoomed && m_mode == PreviewViewMode::MultiPage ? m_down : 1;
}

void SheetPreviewArea::setViewMode(PreviewViewMode mode) {
    m_mode = mode;
    changed();
}

void SheetPreviewArea::setPercent(int percent) {
    m_percent = std::clamp(percent, 1, 1000);
    changed();
}

void SheetPreviewArea::setPagesAcross(int across) {
    m_across = std::clamp(across, 1, 10);
    changed();
}

void SheetPreviewArea::setPagesDown(int down) {
    m_down = std::clamp(down, 1, 10);
    changed();
}

void SheetPreviewArea::setZoomed(bool zoomed) {
    m_zoomed = zoomed;
    changed();
}

void SheetPreviewArea::changed() {
    updateScrollBars();
    viewport()->update();
}

QSize SheetPreviewArea::pagePixelSize() const {
    const QSizeF page = m_layout->pageSize(); // twips
    // The page size is in twips; aspect is height over width, so Letter gives 11/8.5 ≈ 1.294.
    const double aspect = page.height() / page.width();
    auto atPercent = [&](int percent) {
        // Example: a Letter page 8.5 in wide at 96 logical dpi and the 150% close-up is 8.5 × 96 ×
        // 1.5 = 1224 px wide and about 1584 px high.
        const double width = twipsToInches(page.width()) * logicalDpiX() * percent / 100.0;
        return QSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(width * aspect)));
    };
    auto fitWidth = [&](int width) {
        // A floor of 16 px keeps a page drawable when the viewport is smaller than the gaps.
        width = std::max(width, 16);
        return QSize(width, static_cast<int>(std::lround(width * aspect)));
    };
    auto fitHeight = [&](int height) {
        height = std::max(height, 16);
        return QSize(static_cast<int>(std::lround(height / aspect)), height);
    };
    const QSize room = viewport()->size();
    if (m_zoomed)
        return atPercent(kCloseUpPercent);
    switch (m_mode) {
    case PreviewViewMode::Percent:
        return atPercent(m_percent);
    case PreviewViewMode::PageWidth:
        return fitWidth(room.width() - 2 * kGap);
    case PreviewViewMode::PageHeight:
        return fitHeight(room.height() - 2 * kGap);
    case PreviewViewMode::WholePage:
    case PreviewViewMode::MultiPage: {
        const int n = across();
        const int m = down();
        // Example: an 800×600 viewport with 2 across and 1 down gives slots of (800−36)/2 = 382
        // wide and (600−24)/1 = 576 high; Letter fits as 382×494 by width and 445×576 by height.
        const QSize byWidth = fitWidth((room.width() - (n + 1) * kGap) / n);
        const QSize byHeight = fitHeight((room.height() - (m + 1) * kGap) / m);
        // The shorter of the two fits both ways; in the example above that is 382×494.
        return byWidth.height() <= byHeight.height() ? byWidth : byHeight;
    }
    }
    // Reached only for a mode value that the switch does not name.
    return atPercent(100);
}

QSize SheetPreviewArea::contentSize() const {
    const QSize page = pagePixelSize();
    // Each page has a gap before it, between it and the next, and after the last one in each
    // direction.
    return QSize(across() * page.width() + (across() + 1) * kGap,
                 down() * page.height() + (down() + 1) * kGap);
}

void SheetPreviewArea::updateScrollBars() {
    const QSize content = contentSize();
    const QSize room = viewport()->size();
    // A range of zero hides the scrolling when the content fits.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
}

void SheetPreviewArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The fitted modes depend on the viewport size, so the ranges are recomputed on every resize.
    updateScrollBars();
}

void SheetPreviewArea::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kDesk);
    const QSize page = pagePixelSize();
    const QSize content = contentSize();
    // Centred where the view is larger than the pages, scrolled where it is smaller.
    const int left = content.width() < viewport()->width() ? (viewport()->width() - content.width()) / 2
                                                           : -horizontalScrollBar()->value();
    const int top = content.height() < viewport()->height() ? (viewport()->height() - content.height()) / 2
                                                            : -verticalScrollBar()->value();
    for (int r = 0; r < down(); ++r) {
        for (int c = 0; c < across(); ++c) {
            // Pages fill the block in reading order from the current page; for example, current
            // page 3 with 2 across puts page 5 at row 1, column 0.
            const int number = m_currentPage + r * across() + c;
            // Slots past the last page are left as desk.
            if (number > pageCount())
                continue;
            const QRect target(left + kGap + c * (page.width() + kGap),
                               top + kGap + r * (page.height() + kGap), page.width(), page.height());
            // Pages scrolled wholly out of view are not painted.
            if (!target.intersects(viewport()->rect()))
                continue;
            // A shadow offset by 3 px is drawn first, so the page covers all of it except its
            // right and bottom edges.
            painter.fillRect(target.translated(3, 3), QColor(64, 64, 64));
            painter.setRenderHint(QPainter::Antialiasing, true);
            m_layout->paintPage(painter, number, QRectF(target));
        }
    }
}

void SheetPreviewArea::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    QScrollBar* bar = verticalScrollBar();
    // The wheel scrolls the page while there is more of it, then turns the page.
    if (steps < 0 && bar->value() >= bar->maximum() && m_currentPage + pagesInView() <= pageCount()) {
        setCurrentPage(m_currentPage + pagesInView());
        event->accept();
        return;
    }
    if (steps > 0 && bar->value() <= bar->minimum() && m_currentPage > 1) {
        // setCurrentPage clamps to 1, so page 2 with 4 in view goes back to 1. It also resets the
        // bar to 0, so the bar is then set to its maximum to show the earlier block from its
        // bottom.
        setCurrentPage(m_currentPage - pagesInView());
        bar->setValue(bar->maximum());
        event->accept();
        return;
    }
    // Otherwise the wheel scrolls within the block as usual.
    QAbstractScrollArea::wheelEvent(event);
}

void SheetPreviewArea::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        // Page Down moves only when a further block exists; page 5 of 6 with 2 in view stays.
        if (m_currentPage + pagesInView() <= pageCount())
            setCurrentPage(m_currentPage + pagesInView());
        break;
    case Qt::Key_PageUp:
        // Page Up relies on setCurrentPage to stop at page 1.
        setCurrentPage(m_currentPage - pagesInView());
        break;
    case Qt::Key_Home:
        setCurrentPage(1);
        break;
    case Qt::Key_End:
        setCurrentPage(pageCount());
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ApplyPreviewZoom(SheetPreviewArea& area, int index) {
    if (!isZoomIndex(index))
        return;
    const ZoomChoice& choice = kZoomChoices[static_cast<std::size_t>(index)];
    // Percent and the across and down counts are set only for their own modes; other modes leave
    // them as they were.
    area.setViewMode(choice.mode);
    if (choice.mode == PreviewViewMode::Percent)
        area.setPercent(choice.percent);
    if (choice.mode == PreviewViewMode::MultiPage) {
        area.setPagesAcross(choice.across);
        area.setPagesDown(choice.down);
    }
}

} // namespace velorim::gui
