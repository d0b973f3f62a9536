#pragma once
// The page view of the worksheet print preview: shows the sheet's printed pages
// under its current print settings, one page or a block of pages at a zoom, with
// scroll bars, a close-up switch and paging by wheel and keys.

#include "core/model/worksheet.h"
#include "core/printing/preview_zoom.h"
#include "core/printing/sheet_print_settings.h"
#include "render/sheet_print/sheet_print_layout.h"

#include <QAbstractScrollArea>
#include <QPageSize>

#include <optional>

namespace velorim::gui {

class SheetPreviewArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The sheet and its settings outlive the area; the area reads them at every
    // relayout. The pages are laid out on the sheet's paper, or the system's when its
    // page setup chose none.
    SheetPreviewArea(const Worksheet& sheet, const SheetPrintSettings& settings, const QString& fontFace,
                     QWidget* parent = nullptr);

    const Worksheet& sheet() const { return m_sheet; }
    const SheetPrintSettings& settings() const { return m_settings; }
    // The paper the pages are laid out on now.
    PaperSize paperSize() const { return m_settings.paper.value_or(m_systemPaper); }
    QPageSize paper() const;
    const QString& fontFace() const { return m_fontFace; }
    const render::SheetPrintLayout& layout() const { return *m_layout; }
    // The layout these settings would give, to try settings before taking them.
    render::SheetPrintLayout layoutFor(const SheetPrintSettings& settings) const;

    // Lays the pages out anew under the sheet's current settings; the current page
    // stays where it can.
    void relayout();

    int pageCount() const { return m_layout->pageCount(); }
    int currentPage() const { return m_currentPage; }
    // Held to 1..pageCount.
    void setCurrentPage(int page);
    int pagesInView() const;

    PreviewViewMode viewMode() const { return m_mode; }
    int percent() const { return m_percent; }
    int pagesAcross() const { return m_across; }
    int pagesDown() const { return m_down; }
    void setViewMode(PreviewViewMode mode);
    void setPercent(int percent);
    void setPagesAcross(int across);
    void setPagesDown(int down);

    // The close-up of the page on view, switched by the preview's Zoom button.
    bool isZoomed() const { return m_zoomed; }
    void setZoomed(bool zoomed);

    // The size one page is drawn at now, in pixels.
    QSize pagePixelSize() const;

Q_SIGNALS:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int across() const;
    int down() const;
    QSize contentSize() const;
    void updateScrollBars();
    void changed();

    const Worksheet& m_sheet;
    const SheetPrintSettings& m_settings;
    // The system's paper, asked for only when the sheet has none (a chosen paper stays chosen).
    PaperSize m_systemPaper;
    QString m_fontFace;
    std::optional<render::SheetPrintLayout> m_layout;
    int m_currentPage = 1;
    PreviewViewMode m_mode = PreviewViewMode::PageHeight;
    int m_percent = 100;
    int m_across = 1;
    int m_down = 1;
    bool m_zoomed = false;
};

// Puts zoom choice `index` into effect on the area; an index outside the choices
// changes nothing. The current page stays.
void ApplyPreviewZoom(SheetPreviewArea& area, int index);

} // namespace velorim::gui
