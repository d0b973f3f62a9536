// The worksheet print preview: its opening state, the toolbar's arrows and page count
// as pages turn (by the arrows and inside the page view), the zoom choices, the close-up,
// resizing and closing; and File > Print Preview and Export PDF in the main window.
#include "main_window_fixture.h"
#include "print_job_fixture.h"

#include "gui/printing/frm_pagesetup.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

using namespace velorim;
using namespace velorim::test;
using gui::frmSpreadPreview;

namespace {

// These are the expected enabled states of the Previous and Next buttons.
struct ArrowState {
    bool previous;
    bool next;
};

// where is added to any failure message so it names the step that went wrong.
void expectArrows(const frmSpreadPreview& preview, ArrowState state, const char* where) {
    EXPECT_EQ(preview.toolbar()->isButtonEnabled(frmSpreadPreview::PreviousSlot), state.previous) << where;
    EXPECT_EQ(preview.toolbar()->isButtonEnabled(frmSpreadPreview::NextSlot), state.next) << where;
}

// This reads the page-count slot's text, for example "Page 2 of 3".
QString label(const frmSpreadPreview& preview) {
    return preview.toolbar()->slotText(frmSpreadPreview::PageCountSlot);
}

} // namespace

// PrintJobTest supplies settlePages, openPreview, clickSlot, previewZoomIndex and pdfText, which
// the tests below use without qualification.
class PreviewTest : public PrintJobTest {};

TEST_F(PreviewTest, OpensWithItsToolbarOnPageOneAtTheZoomInForce) {
    // The test stops right away if the sheet cannot be brought to the requested page count.
    ASSERT_TRUE(settlePages(1));
    auto preview = openPreview();
    EXPECT_EQ(preview->windowTitle(), "Print Preview");
    EXPECT_FALSE(preview->windowFlags() & Qt::WindowMinimizeButtonHint);
    gui::PreviewToolbar* strip = preview->toolbar();
    // The slots are 1-based, so caption i-1 belongs to slot i: Next is 2, Previous 4, Zoom 6,
    // Print 8, Setup 10, the page count 14 and Close 16. The odd slots and slot 12 are blank.
    ASSERT_EQ(strip->columnCount(), 17);
    const char* captions[] = {"", "Next", "", "Previous",    "", "Zoom",  "", "Print", "", "Setup",
                              "", "",     "", "Page 1 of 1", "", "Close", ""};
    for (int slot = 1; slot <= 17; ++slot)
        EXPECT_EQ(strip->slotText(slot), QString::fromLatin1(captions[slot - 1])) << slot;
    // A one-page table: both arrows greyed, without tips; the other buttons show theirs.
    expectArrows(*preview, {false, false}, "one page");
    EXPECT_TRUE(strip->slotItem(frmSpreadPreview::NextSlot)->toolTip().isEmpty());
    // Zoom, Print, Setup and Close stay enabled, and each one's tooltip repeats its caption.
    for (int slot : {6, 8, 10, 16}) {
        EXPECT_TRUE(strip->isButtonEnabled(slot));
        EXPECT_EQ(strip->slotItem(slot)->toolTip(), strip->slotText(slot));
    }
    // The page-count slot's tooltip shows the same text as its label.
    EXPECT_EQ(strip->slotItem(14)->toolTip(), "Page 1 of 1");
    EXPECT_EQ(preview->previewArea()->viewMode(), PreviewViewMode::PageHeight);
    EXPECT_EQ(preview->previewArea()->pagesInView(), 1);
    EXPECT_EQ(preview->previewArea()->objectName(), "fpSpreadPreview1");
}

TEST_F(PreviewTest, ArrowsStepThroughThreePagesAndGreyAtEachEnd) {
    ASSERT_TRUE(settlePages(3));
    auto preview = openPreview();
    expectArrows(*preview, {false, true}, "opening");
    EXPECT_EQ(label(*preview), "Page 1 of 3");
    clickSlot(*preview, frmSpreadPreview::NextSlot);
    expectArrows(*preview, {true, true}, "page 2");
    EXPECT_EQ(label(*preview), "Page 2 of 3");
    clickSlot(*preview, frmSpreadPreview::NextSlot);
    expectArrows(*preview, {true, false}, "page 3");
    EXPECT_EQ(label(*preview), "Page 3 of 3");
    // A greyed arrow ignores clicks.
    clickSlot(*preview, frmSpreadPreview::NextSlot);
    // The click on the greyed Next arrow leaves the view on page 3.
    EXPECT_EQ(preview->previewArea()->currentPage(), 3);
    clickSlot(*preview, frmSpreadPreview::PreviousSlot);
    clickSlot(*preview, frmSpreadPreview::PreviousSlot);
    expectArrows(*preview, {false, true}, "back on page 1");
    EXPECT_EQ(label(*preview), "Page 1 of 3");
}

TEST_F(PreviewTest, TwoPagesInViewStepTwoAtATime) {
    ASSERT_TRUE(settlePages(5));
    // The zoom index must be set before openPreview so the preview opens with that choice.
    previewZoomIndex = 10; // "Two Pages"
    auto preview = openPreview();
    EXPECT_EQ(preview->previewArea()->pagesInView(), 2);
    // With two pages in view, each Next moves by two, 1 to 3 to 5; with 5 pages there is nothing
    // after page 5, so Next greys out.
    clickSlot(*preview, frmSpreadPreview::NextSlot);
    EXPECT_EQ(preview->previewArea()->currentPage(), 3);
    expectArrows(*preview, {true, true}, "page 3");
    clickSlot(*preview, frmSpreadPreview::NextSlot);
    EXPECT_EQ(preview->previewArea()->currentPage(), 5);
    expectArrows(*preview, {true, false}, "page 5");
    EXPECT_EQ(label(*preview), "Page 5 of 5");
}

TEST_F(PreviewTest, PagingInsideThePageViewMovesTheLabelAndTheArrows) {
    ASSERT_TRUE(settlePages(3));
    auto preview = openPreview();
    gui::SheetPreviewArea* area = preview->previewArea();
    area->setFocus();
    QTest::keyClick(area, Qt::Key_PageDown);
    QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_EQ(area->currentPage(), 3);
    EXPECT_EQ(label(*preview), "Page 3 of 3");
    // Next does not stay enabled with no page left to show.
    expectArrows(*preview, {true, false}, "paged to the end");
    // PageDown on the last page stays on page 3.
    QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_EQ(area->currentPage(), 3);
    QTest::keyClick(area, Qt::Key_Home);
    expectArrows(*preview, {false, true}, "paged home");
    EXPECT_EQ(label(*preview), "Page 1 of 3");
    // The wheel turns the page once the page has been scrolled to its end.
    QWheelEvent down(QPointF(50, 50), area->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Each notch first scrolls within page 1 and turns the page only at its end; the limit of 40
    // stops the loop if the page never turns.
    for (int i = 0; i < 40 && area->currentPage() == 1; ++i)
        QApplication::sendEvent(area->viewport(), &down);
    EXPECT_EQ(area->currentPage(), 2);
    EXPECT_EQ(label(*preview), "Page 2 of 3");
}

TEST_F(PreviewTest, ZoomChoicesSetTheViewAndPagesInView) {
    ASSERT_TRUE(settlePages(5));
    auto preview = openPreview();
    gui::SheetPreviewArea& area = *preview->previewArea();
    // The page width at index 2 is the baseline; index 4 gives Percent at 50, and the width is
    // allowed to differ from half the baseline by 1 px for rounding.
    gui::ApplyPreviewZoom(area, 2);
    const QSize full = area.pagePixelSize();
    gui::ApplyPreviewZoom(area, 4);
    EXPECT_EQ(area.viewMode(), PreviewViewMode::Percent);
    EXPECT_EQ(area.percent(), 50);
    EXPECT_NEAR(area.pagePixelSize().width(), full.width() / 2.0, 1);
    // Index 12 gives a 2 by 2 grid, so 4 pages are in view.
    gui::ApplyPreviewZoom(area, 12);
    EXPECT_EQ(area.viewMode(), PreviewViewMode::MultiPage);
    EXPECT_EQ(area.pagesAcross(), 2);
    EXPECT_EQ(area.pagesDown(), 2);
    EXPECT_EQ(area.pagesInView(), 4);
    area.setCurrentPage(2);
    // Indexes 14 and -1 leave the 2 by 2 multi-page view as it was.
    for (int index : {14, -1}) {
        gui::ApplyPreviewZoom(area, index);
        EXPECT_EQ(area.viewMode(), PreviewViewMode::MultiPage);
        EXPECT_EQ(area.pagesInView(), 4);
    }
    // Index 7 fits the page to the viewport width; index 9 fits it in both width and height.
    gui::ApplyPreviewZoom(area, 7);
    EXPECT_EQ(area.viewMode(), PreviewViewMode::PageWidth);
    EXPECT_EQ(area.pagesInView(), 1);
    EXPECT_EQ(area.currentPage(), 2); // a zoom keeps the page
    EXPECT_LE(area.pagePixelSize().width(), area.viewport()->width());
    gui::ApplyPreviewZoom(area, 9);
    EXPECT_LE(area.pagePixelSize().height(), area.viewport()->height());
    EXPECT_LE(area.pagePixelSize().width(), area.viewport()->width());
}

TEST_F(PreviewTest, ZoomButtonSwitchesBetweenTheChoiceAndACloseUp) {
    ASSERT_TRUE(settlePages(1));
    auto preview = openPreview();
    gui::SheetPreviewArea& area = *preview->previewArea();
    // The fitted size is recorded so that the second Zoom click can be checked to restore exactly
    // that size.
    const QSize fitted = area.pagePixelSize();
    clickSlot(*preview, frmSpreadPreview::ZoomSlot);
    EXPECT_TRUE(area.isZoomed());
    EXPECT_GT(area.pagePixelSize().width(), fitted.width());
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0); // the close-up scrolls
    clickSlot(*preview, frmSpreadPreview::ZoomSlot);
    EXPECT_FALSE(area.isZoomed());
    EXPECT_EQ(area.pagePixelSize(), fitted);
}

TEST_F(PreviewTest, TheStripKeepsTheTopAndThePageViewFillsTheRest) {
    auto preview = openPreview();
    // The strip keeps a fixed 33 px height, cut down to the client height, and the page view fills
    // what remains, never less than 0. At 640x20 the strip is 640x20 and the view starts at y 20
    // with height 0.
    for (QSize size : {QSize(900, 700), QSize(400, 300), QSize(640, 20)}) {
        preview->resize(size);
        QApplication::processEvents();
        const QSize client = preview->size();
        EXPECT_EQ(preview->toolbar()->geometry(), QRect(0, 0, client.width(), std::min(33, client.height())));
        EXPECT_EQ(preview->previewArea()->geometry(),
                  QRect(0, std::min(33, client.height()), client.width(), std::max(0, client.height() - 33)));
    }
}

TEST_F(PreviewTest, CloseButtonAndCloseBoxCloseThePreview) {
    auto preview = openPreview();
    clickSlot(*preview, frmSpreadPreview::CloseSlot);
    EXPECT_FALSE(preview->isVisible());
    // The Close button ends the dialog as Rejected.
    EXPECT_EQ(preview->result(), QDialog::Rejected);
    auto again = openPreview();
    // The window's own close box also hides the preview.
    again->close();
    EXPECT_FALSE(again->isVisible());
}

TEST_F(PreviewTest, PrintAndSetupOpenTheirWindows) {
    auto preview = openPreview();
    int prints = 0;
    int setups = 0;
    // These hooks replace the real Print and Setup windows, so each click is only counted and no
    // window opens.
    preview->openPrintDialog = [&](frmSpreadPreview&) { ++prints; };
    preview->openPageSetup = [&](frmSpreadPreview&) { ++setups; };
    clickSlot(*preview, frmSpreadPreview::PrintSlot);
    clickSlot(*preview, frmSpreadPreview::SetupSlot);
    clickSlot(*preview, 12); // the empty slot does nothing
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(setups, 1);
    // Neither button closes the preview.
    EXPECT_TRUE(preview->isVisible());
}

class PreviewFromMainWindowTest : public MainWindowTest {
protected:
    // Opens File > Print Preview, runs `inside` over the open preview, then closes it.
    void preview(const std::function<void(frmSpreadPreview&)>& inside) {
        bool ran = false;
        // The hook runs while the preview is open; reject() then closes it so trigger() can
        // return, and ran shows that the hook was actually called.
        window->onPreviewOpened = [&](frmSpreadPreview& open) {
            inside(open);
            ran = true;
            open.reject();
        };
        // The mnuPrint action is what opens the preview.
        child<QAction>("mnuPrint")->trigger();
        EXPECT_TRUE(ran);
    }
};

TEST_F(PreviewFromMainWindowTest, PrintPreviewBuildsTheHeaderOfTheCurrentSheetEachTime) {
    showTab(SheetKind::MoiMatchingByLength);
    typeInto("tab1ClubSet", "Irons");
    child<QPlainTextEdit>("tab1Description")->setPlainText("first");
    preview([&](frmSpreadPreview& open) {
        // The addresses are compared, so the job must hold the current tab's sheet object itself,
        // not a copy.
        EXPECT_EQ(&open.job().sheet, &window->sheet(SheetKind::MoiMatchingByLength));
        EXPECT_EQ(open.previewArea()->viewMode(), PreviewViewMode::PageHeight);
        EXPECT_TRUE(open.isMaximized());
    });
    // settings is a reference; after the second preview it reads the new description, so each
    // preview rebuilds the header lines of the sheet being shown.
    const SheetPrintSettings& settings = window->printSettings(SheetKind::MoiMatchingByLength);
    EXPECT_EQ(settings.headerLines.first().plainText(), "MOI Matching by Length");
    EXPECT_EQ(settings.headerLines.at(2).plainText(), "Description: first");
    // The face written into the header is the one the grid shows.
    EXPECT_TRUE(settings.headerText.startsWith("/fn\"" +
                                               grid(SheetKind::MoiMatchingByLength)->font().family() + "\""));
    child<QPlainTextEdit>("tab1Description")->setPlainText("second");
    preview([](frmSpreadPreview&) {});
    EXPECT_EQ(settings.headerLines.at(2).plainText(), "Description: second");
    // Only the sheet that was previewed gets header text; another sheet's stays empty.
    EXPECT_TRUE(window->printSettings(SheetKind::AssembledClubMoi).headerText.isEmpty());
}

TEST_F(PreviewFromMainWindowTest, ExportPdfWritesTheCurrentSheetInTheRememberedFolder) {
    showTab(SheetKind::ComponentMoiMatching);
    typeInto("tab2ClubSet", "Wedges");
    const QString path = folder.filePath("wedges.pdf");
    // The queued result answers the save dialog with this path; the request records the start
    // folder and extension it was given.
    dialogs.results.append(FakeFileDialogs::chosen(path));
    child<QAction>("mnuExportPdf")->trigger();
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests.first().startFolder, folder.path());
    EXPECT_EQ(dialogs.saveRequests.first().defaultExtension, "pdf");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(' ').toStdString();
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Component MOI Matching")) << text.toStdString();
    EXPECT_TRUE(text.contains("Club Set: Wedges"));
    EXPECT_TRUE(text.contains("Page 1 of 1"));

    // Cancelling writes nothing; a write that fails says so.
    child<QAction>("mnuExportPdf")->trigger();
    dialogs.results.append(FakeFileDialogs::chosen(folder.filePath("missing/x.pdf")));
    child<QAction>("mnuExportPdf")->trigger();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.first().contains("could not be written: the folder"))
        << prompter.messages.first().toStdString();
}
