/*
 * Shows the plot page scaled into a preview box, prints it on the current printer, or writes it to
 * a PDF file, all using one page layout. pageLayout asks the printing callbacks for a printer once
 * and keeps the result, so the preview, the printed page and the PDF share its paper and margins.
 * PreparePreviewPage sizes a blank image to the paper at the box's scale, and
 * cmdPrintPreview_Click paints the page onto it. showEvent and resizeEvent call
 * cmdPrintPreview_Click once the window is open or has changed size. Print falls back to Save PDF
 * when no printer is found and the user agrees.
 */
#include "gui/plot/frm_print_view.h"

#include "core/model/twips.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/shell/shell_fonts.h"
#include "render/chart/chart_surface.h"
#include "render/chart/plot_page.h"
#include "render/page_size.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velorim::gui {

namespace {

constexpr int kWindowWidth = 10080; // wide enough for the Save PDF button
constexpr int kWindowHeight = 7020;
// Sizes in twips, converted by px; the gap between the button row and the page box is the
// preview's top less the row's top and height.
constexpr int kButtonTop = 180;
constexpr int kButtonWidth = 1155;
constexpr int kButtonHeight = 495;
constexpr int kMargin = 120;
constexpr int kPreviewTop = 840;
constexpr int kTitleWidth = 4695;

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(shellBoldFont());
    b->setAutoDefault(false);
    // At least as large as the outline draws it; wider where the caption needs it.
    b->setMinimumSize(std::max(px(kButtonWidth), b->sizeHint().width()), px(kButtonHeight));
    return b;
}

} // namespace

PagePreviewBox::PagePreviewBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The box takes the application's Base colour, so the page's own fill and the area around it
    // match.
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Base));
    setPalette(palette);
}

void PagePreviewBox::setPage(const QImage& page) {
    m_page = page;
    update();
}

QRect PagePreviewBox::pageRect() const {
    // Centred on the box; a page larger than the box gets a negative corner and is clipped on
    // every side.
    QRect place(QPoint(0, 0), m_page.size());
    place.moveCenter(rect().center());
    return place;
}

void PagePreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_page.isNull())
        return;
    const QRect place = pageRect();
    painter.drawImage(place.topLeft(), m_page);
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one pixel because a one-pixel pen draws a rectangle one pixel wider and taller
    // than its size, which would put the outline past the page.
    painter.drawRect(place.adjusted(0, 0, -1, -1));
}

frmPrintView::frmPrintView(const render::ChartSurface& chart, const QString& title, Prompter& prompter,
                           PlotPrinting printing, QWidget* parent)
    : QDialog(parent), m_chart(chart), m_prompter(prompter), m_printing(std::move(printing)) {
    setObjectName(QStringLiteral("frmPrintView"));
    setWindowTitle(tr("Velorim - Print Preview"));
    setModal(true);
    setFont(shellFont());

    txtTitle = new QLineEdit(title, this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setAccessibleName(tr("Page title"));
    cmdClose = button(this, "cmdClose", tr("Close"));
    cmdPrint = button(this, "cmdPrint", tr("Print"));
    cmdPrintPreview = button(this, "cmdPrintPreview", tr("Preview"));
    cmdSavePdf = button(this, "cmdSavePdf", tr("Save PDF..."));
    Picture1 = new PagePreviewBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Page preview"));

    connect(cmdClose, &QPushButton::clicked, this, &frmPrintView::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintView::cmdPrint_Click);
    connect(cmdPrintPreview, &QPushButton::clicked, this, &frmPrintView::cmdPrintPreview_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmPrintView::cmdSavePdf_Click);

    // The title box and the buttons in a row over the page.
    txtTitle->setMinimumWidth(px(kTitleWidth));
    auto* top = new QHBoxLayout;
    top->addWidget(txtTitle, 0, Qt::AlignVCenter);
    top->addStretch();
    for (QPushButton* b : {cmdClose, cmdPrint, cmdPrintPreview, cmdSavePdf})
        top->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(px(kMargin), px(kButtonTop), px(kMargin), px(kMargin));
    // 840 - 180 - 495 = 165 twips between the row and the page.
    page->setSpacing(px(kPreviewTop - kButtonTop - kButtonHeight));
    page->addLayout(top);
    page->addWidget(Picture1, 1);

    // Half the outline's size is the least, unless the button row needs more width.
    setMinimumSize(std::max(px(kWindowWidth) / 2, page->minimumSize().width()), px(kWindowHeight) / 2);
    resize(std::max(px(kWindowWidth), page->minimumSize().width()), px(kWindowHeight));
}

void frmPrintView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The page shows on opening. Drawn once the window is up, so that the box has its
    // size and a message about the paper stands over the window it speaks of.
    if (!m_drawnOnOpening) {
        m_drawnOnOpening = true;
        // Queued, so the drawing runs after show has finished. The checks skip it if the window
        // was closed in between or a page was already drawn.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && Picture1->page().isNull())
                    cmdPrintPreview_Click();
            },
            Qt::QueuedConnection);
    }
}

void frmPrintView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A page on show follows the window's size.
    if (!Picture1->page().isNull())
        cmdPrintPreview_Click();
}

QPageLayout frmPrintView::pageLayout() const {
    if (!m_layout) {
        // Prepared as for printing, so the preview's margins are the printer's own for this paper
        // in landscape. The first result is kept in m_layout for the window's life.
        std::unique_ptr<QPrinter> printer = m_printing.currentPrinter ? m_printing.currentPrinter() : nullptr;
        if (printer) {
            preparePrinter(*printer);
            m_layout = printer->pageLayout();
        } else {
            m_layout = render::plotPdfPageLayout(render::pageSizeOf(m_printing.paper));
        }
    }
    return *m_layout;
}

void frmPrintView::preparePrinter(QPrinter& printer) const {
    printer.setPageSize(render::pageSizeOf(m_printing.paper));
    printer.setPageOrientation(QPageLayout::Landscape);
}

double frmPrintView::PreparePreviewPage() {
    const QPageLayout layout = pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Inch).size();
    if (!layout.isValid() || paper.isEmpty()) {
        m_prompter.message(tr(kPaperUnknown));
        return 0;
    }
    // The whole sheet of paper fits the box: the smaller of the two ratios.
    const double dpi = Picture1->logicalDpiX();
    // Example: a box 800 by 600 pixels at 96 dpi and paper 11 by 8.5 inches give 800/96/11 = 0.758
    // and 600/96/8.5 = 0.735, so the scale is 0.735 and the image is 776 by 600 pixels.
    const double scale =
        std::min(Picture1->width() / dpi / paper.width(), Picture1->height() / dpi / paper.height());
    QImage page(
        QSize(static_cast<int>(paper.width() * scale * dpi), static_cast<int>(paper.height() * scale * dpi)),
        QImage::Format_RGB32);
    // The image carries the box's resolution (96 dpi is 3780 dots per meter), so fonts sized in
    // points on a painter over it come out as they would on the box.
    page.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    page.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    page.fill(QGuiApplication::palette().color(QPalette::Base));
    Picture1->setPage(page);
    return scale;
}

void frmPrintView::cmdPrintPreview_Click() {
    const double scale = PreparePreviewPage();
    // Written this way so that a NaN scale also stops here.
    if (!(scale > 0))
        return;
    const QPageLayout layout = pageLayout();
    // A copy of the shown page; painting on it detaches the shared image, and setPage then shows
    // the result.
    QImage page = Picture1->page();
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Pixels per paper inch on the preview, 0.735 × 96 ≈ 70.6 in the example above; DrawPlotPage
    // sizes everything from it.
    const double unitsPerInch = scale * Picture1->logicalDpiX();
    // Page coordinates start at the printable area's corner.
    painter.translate(layout.paintRect(QPageLayout::Inch).topLeft() * unitsPerInch);
    render::DrawPlotPage(painter, unitsPerInch, txtTitle->text(), m_chart,
                         layout.paintRect(QPageLayout::Inch).size());
    painter.end();
    Picture1->setPage(page);
}

void frmPrintView::cmdPrint_Click() {
    std::unique_ptr<QPrinter> printer = m_printing.currentPrinter ? m_printing.currentPrinter() : nullptr;
    if (!printer) {
        // Yes goes on to Save PDF; No, or Save PDF being cancelled, leaves nothing printed.
        if (m_prompter.confirm(tr(kNoPrinterQuestion)))
            cmdSavePdf_Click();
        return;
    }
    preparePrinter(*printer);
    // An empty title names the print job after the window instead.
    printer->setDocName(txtTitle->text().isEmpty() ? windowTitle() : txtTitle->text());
    QPainter painter;
    if (!painter.begin(printer.get())) {
        m_prompter.message(tr("The page could not be printed: the printer \"%1\" did not accept it.")
                               .arg(printer->printerName()));
        return;
    }
    // There is no translation here: on a printer not set to full page, Qt already puts the
    // painter's origin at the corner of the printable area.
    render::DrawPlotPage(painter, printer->resolution(), txtTitle->text(), m_chart,
                         printer->pageLayout().paintRect(QPageLayout::Inch).size());
    if (!painter.end())
        m_prompter.message(tr("The page could not be printed: the printer did not finish it."));
}

void frmPrintView::cmdSavePdf_Click() {
    FileDialogs* dialogs = m_printing.dialogs;
    // With no dialogs supplied, Save PDF does nothing at all.
    if (!dialogs)
        return;
    const QString start = m_printing.lastFolder ? m_printing.lastFolder() : QString();
    const FileDialogResult chosen = dialogs->showSave({start,
                                                       //: A file type in the save dialog; keep "(*.pdf)".
                                                       tr("PDF Files(*.pdf)") + QStringLiteral("|*.pdf"),
                                                       QStringLiteral("pdf"), m_printing.pdfFileName});
    // The folder is remembered even when the dialog is cancelled, as long as it reported one.
    if (m_printing.rememberFolder && !(chosen.currentFolder.isEmpty() && chosen.path.isEmpty()))
        m_printing.rememberFolder(chosen);
    if (chosen.path.isEmpty())
        return;
    // The PDF uses the same layout as the preview, so the file shows what the box showed.
    if (QString error;
        !render::writePlotPdfFile(chosen.path, pageLayout(), txtTitle->text(), m_chart, &error))
        m_prompter.message(tr("The PDF file could not be saved: %1").arg(error));
}

void frmPrintView::cmdClose_Click() {
    close();
}

} // namespace velorim::gui
