#pragma once
// The chart's print preview: the page with its title, shown scaled down, printed
// on the current printer in landscape, or saved as a PDF file.

#include "gui/plot/plot_printing.h"

#include <QDialog>
#include <QImage>
#include <QPageLayout>

#include <optional>

class QLineEdit;
class QPushButton;

namespace velorim {
class Prompter;
}

namespace velorim::render {
class ChartSurface;
}

namespace velorim::gui {

// The preview's own messages in English, as the help quotes them; a failure's
// description follows the middle two.
inline constexpr const char* kNoPrinterQuestion = QT_TRANSLATE_NOOP(
    "velorim::gui::frmPrintView", "No printer is installed. Save the page as a PDF file instead?");
inline constexpr const char* kPdfNotSaved = "The PDF file could not be saved: ";
inline constexpr const char* kPageNotPrinted = "The page could not be printed: ";
inline constexpr const char* kPaperUnknown =
    QT_TRANSLATE_NOOP("velorim::gui::frmPrintView", "The paper size of the printer is not known.");

// The page preview box: the page at the preview's scale, centred; blank only
// while no page could be drawn.
class PagePreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PagePreviewBox(QWidget* parent = nullptr);
    void setPage(const QImage& page);
    const QImage& page() const { return m_page; }
    // Where the page shows in the box.
    QRect pageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_page;
};

class frmPrintView : public QDialog {
    Q_OBJECT
public:
    // The chart is the plot window's print buffer; it outlives this window.
    frmPrintView(const render::ChartSurface& chart, const QString& title, Prompter& prompter,
                 PlotPrinting printing, QWidget* parent = nullptr);

    // The page is laid out on the sheet's paper in landscape: within the current
    // printer's margins, or the PDF page's when no printer is installed.
    QPageLayout pageLayout() const;

    // Prepares the preview box for the paper and returns the page scale,
    // preview inches to paper inches; 0 when the paper is unknown.
    double PreparePreviewPage();

private:
    // The sheet's paper, in landscape.
    void preparePrinter(QPrinter& printer) const;
    void cmdPrintPreview_Click();
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdClose_Click();
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    const render::ChartSurface& m_chart;
    mutable std::optional<QPageLayout> m_layout; // the printer does not change while the window is open
    Prompter& m_prompter;
    PlotPrinting m_printing;
    bool m_drawnOnOpening = false;

    QLineEdit* txtTitle = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrintPreview = nullptr;
    QPushButton* cmdSavePdf = nullptr;
    PagePreviewBox* Picture1 = nullptr;
};

} // namespace velorim::gui
