// The print dialog and the page setup over the worksheet print preview: their
// defaults, the page boxes, what Print carries into the sheet's settings and prints
// (read back from the PDF), the offer of a PDF file without a printer, and the page
// setup's margins, orientation and zoom, refusals included.
#include "main_window_fixture.h"
#include "print_job_fixture.h"

#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using namespace velorim;
using namespace velorim::test;
using gui::frmPagesetup;
using gui::frmSpreadPreview;
using gui::PrintDlg;

namespace {

// Selects the box's text and types over it, as a user does.
void typeIn(QLineEdit* box, const QString& text) {
    // Focus comes first so the key clicks reach this box, and selecting all makes the typed text
    // replace what was there: typing "5" over "1" leaves "5", not "15" or "51".
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

// Adds to the print job fixture a way to open the print dialog over a preview and to reach its
// buttons by object name.
class PrintDlgTest : public PrintJobTest {
protected:
    // Builds the dialog on the given preview and waits until it is exposed, so later clicks land
    // on a visible window; the caller owns the dialog through the returned pointer.
    std::unique_ptr<PrintDlg> openDialog(frmSpreadPreview& preview) {
        auto dialog = std::make_unique<PrintDlg>(preview);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    // Looks a push button up by object name, such as cmdPrint, cmdCancel or cmdPrinterSetup; the
    // tests below depend on these names.
    QPushButton* button(QDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(PrintDlgTest, OpensWithAllSelectedEveryOptionTickedAndTheBoxesAtOne) {
    // The settings hold grid lines off and a Pages range, yet the test expects every box ticked
    // and the first range chosen, so the dialog does not open on what is stored.
    settings.printGridLines = false;
    settings.rangeKind = PrintRangeKind::Pages; // an earlier print's choices are not shown again
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    EXPECT_EQ(dialog->windowTitle(), "Print");
    // Four range choices; across these tests index 0 is All, 1 Selected Cells, 2 Current Page and
    // 3 Pages.
    ASSERT_EQ(dialog->Option1.size(), 4);
    EXPECT_TRUE(dialog->Option1[0]->isChecked());
    const char* captions[] = {"Column Headers",  "Row Headers", "Grid Lines", "Border",
                              "Data Cells Only", "Color",       "Shadows"};
    ASSERT_EQ(dialog->Check1.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dialog->Check1[i]->text(), captions[i]);
        EXPECT_TRUE(dialog->Check1[i]->isChecked());
    }
    // Both page boxes start at "1" and stay disabled while the range is not Pages.
    for (QLineEdit* box : dialog->Text1) {
        EXPECT_EQ(box->text(), "1");
        EXPECT_FALSE(box->isEnabled());
    }
    // Being the default button is what lets Return print, as the Enter test further down relies
    // on.
    EXPECT_TRUE(button(*dialog, "cmdPrint")->isDefault());
}

TEST_F(PrintDlgTest, PagesEnablesTheBoxesAndOtherChoicesDisableThemKeepingTheirText) {
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    // Choosing Pages enables both boxes and moves focus into the first; going back to All disables
    // them but keeps "5", so the text survives a change of mind.
    QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
    EXPECT_TRUE(dialog->Text1[0]->isEnabled());
    EXPECT_TRUE(dialog->Text1[1]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1[0]);
    typeIn(dialog->Text1[0], "5");
    QTest::mouseClick(dialog->Option1[0], Qt::LeftButton);
    EXPECT_FALSE(dialog->Text1[0]->isEnabled());
    EXPECT_EQ(dialog->Text1[0]->text(), "5");
}

TEST_F(PrintDlgTest, APageBoxThatReadsAsNoNumberShowsOneAgainAtTheKeyRelease) {
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Text that reads as no number ("a", "3x") is replaced by 1 when the key is released, while
    // "12" and "2.5" stay as typed; a decimal is kept here and only rounded when printing, as the
    // half-to-even test shows.
    const Case cases[] = {{"a", "1"}, {"12", "12"}, {"2.5", "2.5"}, {"3x", "1"}};
    for (const Case& c : cases) {
        typeIn(dialog->Text1[1], QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->Text1[1]->text(), c.shown) << c.typed;
    }
    // Emptying the box shows 1 at once.
    dialog->Text1[1]->setFocus();
    // Ctrl+A selects the whole text and Backspace then empties the box, which counts as no number,
    // so 1 shows again.
    QTest::keyClick(dialog->Text1[1], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->Text1[1], Qt::Key_Backspace);
    EXPECT_EQ(dialog->Text1[1]->text(), "1");
}

TEST_F(PrintDlgTest, CancelLeavesTheSettingsAsTheyWere) {
    auto preview = openPreview();
    // A copy taken before the dialog opens, compared field by field after Cancel.
    const SheetPrintSettings before = settings;
    auto dialog = openDialog(*preview);
    // Grid Lines, the third box, is unticked, and a Pages range of 2 is typed; none of it may
    // reach the settings once Cancel is pressed.
    dialog->Check1[2]->setChecked(false);
    QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
    typeIn(dialog->Text1[0], "2");
    QTest::mouseClick(button(*dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(settings.printGridLines, before.printGridLines);
    EXPECT_EQ(settings.rangeKind, before.rangeKind);
    EXPECT_EQ(settings.firstPage, before.firstPage);
    // No PDF at the printed path shows that Cancel sent nothing to the printer.
    EXPECT_FALSE(QFile::exists(printed()));
}

TEST_F(PrintDlgTest, PrintStoresTheChoicesAndPrintsPagesTwoToThreeOnly) {
    // With the sheet settled to five pages, printing pages 2 to 3 must leave out pages 1, 4 and 5.
    ASSERT_TRUE(settlePages(5));
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    dialog->Check1[2]->setChecked(false);
    QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
    typeIn(dialog->Text1[0], "2");
    typeIn(dialog->Text1[1], "3");
    QTest::mouseClick(button(*dialog, "cmdPrint"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The prompts are joined into the failure text, so an unexpected message shows what it said.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(' ').toStdString();
    EXPECT_FALSE(settings.printGridLines);
    EXPECT_TRUE(settings.printShadows);
    EXPECT_TRUE(settings.printColumnHeaders);
    EXPECT_EQ(settings.rangeKind, PrintRangeKind::Pages);
    EXPECT_EQ(settings.firstPage, 2);
    EXPECT_EQ(settings.lastPage, 3);
    const QString text = pdfText(printed());
    // Each printed page ends in a form feed in the extracted text, so two form feeds mean exactly
    // two pages were printed.
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_TRUE(text.contains("Page 2 of 5"));
    EXPECT_TRUE(text.contains("Page 3 of 5"));
    EXPECT_FALSE(text.contains("Page 1 of 5"));
    EXPECT_FALSE(text.contains("Page 4 of 5"));
    // The next preview of the sheet shows what the print left in its settings.
    preview->previewArea()->relayout();
}

TEST_F(PrintDlgTest, PageBoxesRoundHalfToEvenAndHoldTheSpanToThePagesThereAre) {
    // Three pages. "2.5" rounds to 2 and "3.5" to 4, half to even, so pages 2 and 3 print; "0" is
    // stored as 0 yet prints only page 1; "99999" is stored as 32767 while printing stops at page
    // 3 of 3.
    ASSERT_TRUE(settlePages(3));
    auto preview = openPreview();
    struct Case {
        const char* from;
        const char* to;
        int first, last;
        const char* pages;
    };
    const Case cases[] = {
        {"2.5", "3.5", 2, 4, "Page 2 of 3|Page 3 of 3"},
        {"0", "1", 0, 1, "Page 1 of 3"},
        {"3", "99999", 3, 32767, "Page 3 of 3"},
    };
    for (const Case& c : cases) {
        // Removed before each round so the PDF read afterwards holds this round's print only.
        QFile::remove(printed());
        auto dialog = openDialog(*preview);
        QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
        typeIn(dialog->Text1[0], QString::fromLatin1(c.from));
        typeIn(dialog->Text1[1], QString::fromLatin1(c.to));
        // PrintSpread is called directly instead of clicking Print; its return tells whether the
        // print went out.
        ASSERT_TRUE(dialog->PrintSpread()) << c.from;
        EXPECT_TRUE(prompter.messages.isEmpty());
        EXPECT_EQ(settings.firstPage, c.first);
        EXPECT_EQ(settings.lastPage, c.last);
        const QString text = pdfText(printed());
        const QStringList wanted = QString::fromLatin1(c.pages).split(u'|');
        EXPECT_EQ(text.count(u'\f'), wanted.size()) << c.from;
        for (const QString& page : wanted)
            EXPECT_TRUE(text.contains(page)) << page.toStdString();
    }
}

TEST_F(PrintDlgTest, ASpanStartingPastTheLastPagePrintsNothingAndSaysWhy) {
    // With two pages, any first page from 3 up prints nothing, shows a single message and leaves
    // both the dialog and the preview open for another try.
    ASSERT_TRUE(settlePages(2));
    auto preview = openPreview();
    for (const char* from : {"3", "5", "99999"}) {
        // Cleared each round so the equality below sees only this round's message.
        prompter.messages.clear();
        auto dialog = openDialog(*preview);
        QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
        typeIn(dialog->Text1[0], QString::fromLatin1(from));
        typeIn(dialog->Text1[1], QStringLiteral("99999"));
        QTest::mouseClick(button(*dialog, "cmdPrint"), Qt::LeftButton);
        // The page named in the message is the typed value capped at 32767, so 99999 is reported
        // as 32767, the same cap the stored last page gets.
        const int first = std::min(QString::fromLatin1(from).toInt(), 32767);
        EXPECT_EQ(prompter.messages,
                  QStringList{
                      QStringLiteral("Nothing was printed: the printout has 2 pages, so there is no page %1.")
                          .arg(first)});
        EXPECT_TRUE(dialog->isVisible()) << from;
        EXPECT_TRUE(preview->isVisible()) << from;
        EXPECT_FALSE(QFile::exists(printed())) << from;
    }
}

TEST_F(PrintDlgTest, FromAfterToPrintsNothingAndSaysWhy) {
    // A first page of 3 after a last page of 2 is refused with a message, and the dialog stays
    // open so the boxes can be mended.
    ASSERT_TRUE(settlePages(3));
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    QTest::mouseClick(dialog->Option1[3], Qt::LeftButton);
    typeIn(dialog->Text1[0], "3");
    typeIn(dialog->Text1[1], "2");
    QTest::mouseClick(button(*dialog, "cmdPrint"), Qt::LeftButton);
    EXPECT_EQ(prompter.messages,
              QStringList{"Nothing was printed: the first page (3) comes after the last page (2)."});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(printed()));
    // A pasted text that is no number is refused too.
    dialog->Text1[1]->setText("x");
    // setText sends no key release, so the box keeps "x" instead of showing 1, and PrintSpread
    // itself must refuse it.
    EXPECT_FALSE(dialog->PrintSpread());
    EXPECT_EQ(prompter.messages.last(), "Nothing was printed: a page box does not hold a page number.");
}

TEST_F(PrintDlgTest, CurrentPageAndSelectedCellsPrintWhatTheyName) {
    ASSERT_TRUE(settlePages(3));
    // Read by the checks below as columns 2 to 3 and rows 5 to 6.
    job.selectedBlock = {2, 3, 5, 6};
    auto preview = openPreview();
    // The current page is set in the preview before the dialog opens; Current Page then prints
    // that page alone, page 2 of 3.
    preview->previewArea()->setCurrentPage(2);
    auto dialog = openDialog(*preview);
    QTest::mouseClick(dialog->Option1[2], Qt::LeftButton);
    ASSERT_TRUE(dialog->PrintSpread());
    EXPECT_EQ(settings.rangeKind, PrintRangeKind::CurrentPage);
    QString text = pdfText(printed());
    EXPECT_EQ(text.count(u'\f'), 1);
    EXPECT_TRUE(text.contains("Page 2 of 3"));

    // Removed so the second print is read on its own.
    QFile::remove(printed());
    auto again = openDialog(*preview);
    // Selected Cells copies the job's block into the settings and prints its four cells.
    QTest::mouseClick(again->Option1[1], Qt::LeftButton);
    ASSERT_TRUE(again->PrintSpread());
    EXPECT_EQ(settings.rangeKind, PrintRangeKind::SelectedCells);
    EXPECT_EQ(settings.printBlock, (PrintBlock{2, 3, 5, 6}));
    text = pdfText(printed());
    for (int col = 2; col <= 3; ++col)
        for (int row = 5; row <= 6; ++row)
            EXPECT_TRUE(text.contains(printedCell(col, row)));
    // Column 4 row 5 and column 2 row 7 lie just past the block's right and bottom edges, so their
    // absence shows the print stops at the block.
    EXPECT_FALSE(text.contains(printedCell(4, 5)));
    EXPECT_FALSE(text.contains(printedCell(2, 7)));
}

TEST_F(PrintDlgTest, EnterPrintsEverythingAndClosesTheDialogAndThePreview) {
    auto preview = openPreview();
    // Clicking the toolbar's print slot opens the dialog modally and blocks; this zero timer runs
    // inside that modal loop and presses Return on the active modal widget, which triggers the
    // default cmdPrint.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QTest::mouseClick(preview->toolbar()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      preview->toolbar()->slotRect(frmSpreadPreview::PrintSlot).center());
    // Printing from the toolbar closes the preview as accepted and stores an All range.
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(preview->result(), QDialog::Accepted);
    EXPECT_EQ(settings.rangeKind, PrintRangeKind::All);
    const QString text = pdfText(printed());
    // The title and club set lines come from the fixture's job and are read back from the PDF.
    EXPECT_TRUE(text.contains("MOI Matching by Length - irons.cm2"));
    EXPECT_TRUE(text.contains("Club Set: Tour irons"));
}

TEST_F(PrintDlgTest, WithoutAPrinterPrintOffersAPdfFile) {
    // Qt's printer prints to PDF, into no file, where no printer is installed.
    job.destination = {};
    // With no destination and no output file name, the dialog must ask whether to save a PDF
    // instead.
    printer.setOutputFileName(QString());
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    // Queued answers to yes/no prompts: a No here makes PrintSpread return false without asking
    // for a file.
    prompter.answers = {false};
    EXPECT_FALSE(dialog->PrintSpread());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.first(), "No printer is installed, so the sheet cannot be printed.\r\n"
                                         "Save the pages as a PDF file instead?");
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());

    prompter.answers = {true};
    const QString path = folder.filePath("instead.pdf");
    // The path the next save dialog returns; the request must start in the fixture folder and
    // suggest irons.pdf, and that folder is remembered afterwards.
    dialogs.results.append(FakeFileDialogs::chosen(path));
    EXPECT_TRUE(dialog->PrintSpread());
    EXPECT_EQ(dialogs.saveRequests.first().startFolder, folder.path());
    EXPECT_EQ(dialogs.saveRequests.first().fileName, "irons.pdf");
    EXPECT_EQ(remembered, folder.path());
    EXPECT_TRUE(pdfText(path).contains("Page 1 of 1"));
}

TEST_F(PrintDlgTest, PrinterSetupChoosesThePaperThePreviewThenShows) {
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    // The function on job.choosePrinter decides what Printer Setup brings back: here A4 paper and
    // acceptance.
    job.choosePrinter = [](QPrinter& chosen, QWidget*) {
        chosen.setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    EXPECT_EQ(preview->previewArea()->paper().id(), QPageSize::A4);
    EXPECT_EQ(settings.paper, PaperSize::A4); // the sheet's paper, as if chosen in the page setup
    // A4 is 8.27 inches wide, about 11909 twips at 1440 per inch, so the preview's page size is
    // measured in twips; 2 twips of slack allow for rounding.
    EXPECT_NEAR(preview->previewArea()->layout().pageSize().width(), 8.27 * 1440, 2);
    // Cancelling the printer choice changes nothing.
    job.choosePrinter = [](QPrinter&, QWidget*) { return false; };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    EXPECT_EQ(preview->previewArea()->paper().id(), QPageSize::A4);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintDlgTest, PrinterSetupsOrientationIsTheOneThePageSetupShowsAndThePrintHas) {
    struct Case {
        PageOrientation sheet;
        QPageLayout::Orientation chosen;
        PageOrientation taken;
        const char* printed; // the PDF's page size
    };
    // Letter is 612 by 792 points, so "792 x 612" in pdfinfo's output means the PDF was printed
    // landscape; each case checks the printer choice wins over the sheet's earlier orientation.
    const Case cases[] = {
        {PageOrientation::Portrait, QPageLayout::Landscape, PageOrientation::Landscape, "792 x 612"},
        {PageOrientation::Landscape, QPageLayout::Portrait, PageOrientation::Portrait, "612 x 792"},
        {PageOrientation::Landscape, QPageLayout::Landscape, PageOrientation::Landscape, "792 x 612"},
    };
    for (const Case& c : cases) {
        settings.orientation = c.sheet;
        auto preview = openPreview();
        auto dialog = openDialog(*preview);
        QPageLayout::Orientation offered = QPageLayout::Portrait;
        // Captured by reference so offered is read after the click and c is this round's case.
        job.choosePrinter = [&](QPrinter& chosen, QWidget*) {
            offered = chosen.pageLayout().orientation();
            chosen.setPageOrientation(c.chosen);
            return true;
        };
        QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
        // The printer dialog opened on the sheet's orientation.
        EXPECT_EQ(offered == QPageLayout::Landscape, c.sheet == PageOrientation::Landscape);
        EXPECT_EQ(settings.orientation, c.taken);
        const QSizeF page = preview->previewArea()->layout().pageSize();
        EXPECT_EQ(page.width() > page.height(), c.taken == PageOrientation::Landscape);
        {
            // A page setup built over the same settings and destroyed at the end of the block; its
            // second orientation button stands for Landscape.
            frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
            EXPECT_EQ(setup.porientation[1]->isChecked(), c.taken == PageOrientation::Landscape);
        }
        QFile::remove(printed());
        ASSERT_TRUE(dialog->PrintSpread());
        // pdfinfo reports the PDF's page size in points, and the check looks for this case's size
        // in that output.
        EXPECT_TRUE(
            popplerOutput(QStringLiteral("pdfinfo"), {printed()}).contains(QString::fromLatin1(c.printed)))
            << c.printed;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u' ').toStdString();
}

TEST_F(PrintDlgTest, APrinterSetupChoiceTheSheetCannotTakeIsRefusedAndSaysSo) {
    // Margins that leave room down Letter upright, but not across it.
    settings.marginTop = settings.marginBottom = 5600;
    auto preview = openPreview();
    // An empty room problem confirms the upright layout fits before Printer Setup is used.
    ASSERT_TRUE(preview->previewArea()->layoutFor(settings).roomProblem().isEmpty());
    auto dialog = openDialog(*preview);
    job.choosePrinter = [](QPrinter& chosen, QWidget*) {
        chosen.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].endsWith(
        "\r\nThe paper and orientation chosen in Printer Setup were not taken."))
        << prompter.messages[0].toStdString();
    // After the refusal both paper and orientation stay as the sheet had them.
    EXPECT_EQ(settings.orientation, PageOrientation::Portrait);
    EXPECT_EQ(settings.paper, PaperSize::Letter);

    // A paper the sheet has no layout for: the sheet keeps its paper, takes the orientation, and says so.
    settings.marginTop = settings.marginBottom = kDefaultMarginTwips;
    job.choosePrinter = [](QPrinter& chosen, QWidget*) {
        // B5 is none of the four papers the sheet knows, so only the landscape half of this choice
        // is taken, giving a 15840 by 12240 twip page, Letter turned.
        chosen.setPageSize(QPageSize(QPageSize::B5));
        chosen.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1], "The sheet prints on Letter, Legal, A4 or A5 paper only, so it stays on "
                                    "Letter: the paper \"B5\" chosen in Printer Setup is not used.");
    EXPECT_EQ(settings.paper, PaperSize::Letter);
    EXPECT_EQ(settings.orientation, PageOrientation::Landscape);
    EXPECT_EQ(preview->previewArea()->layout().pageSize(), QSizeF(15840, 12240));
}

TEST_F(PrintDlgTest, MarginsChangedInPrinterSetupBecomeTheSheetsAndUntouchedOnesStayExact) {
    // At 20 twips per point these are 36, 50.05, 90 and 0 points; only the right margin is not
    // whole.
    settings.marginLeft = 720;
    settings.marginRight = 1001; // not a whole number of points: kept as it is unless changed
    settings.marginTop = 1800;
    settings.marginBottom = 0;
    auto preview = openPreview();
    auto dialog = openDialog(*preview);

    // The dialog's page properties open on the sheet's margins; a paper chosen
    // there leaves them as they were, though Qt's dialog gives them back in
    // whole points.
    QMarginsF offered;
    job.choosePrinter = [&](QPrinter& chosen, QWidget*) {
        offered = chosen.pageLayout().margins(QPageLayout::Point);
        chosen.setPageSize(QPageSize(QPageSize::A4));
        // QMarginsF runs left, top, right, bottom; these are the offered margins with the right
        // one rounded to 50, which must count as untouched and keep 1001 exactly.
        chosen.setPageMargins(QMarginsF(36, 90, 50, 0), QPageLayout::Point);
        return true;
    };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    EXPECT_NEAR(offered.left(), 36, 0.01);
    EXPECT_NEAR(offered.right(), 50.05, 0.01);
    EXPECT_NEAR(offered.top(), 90, 0.01);
    EXPECT_NEAR(offered.bottom(), 0, 0.01);
    EXPECT_EQ(settings.paper, PaperSize::A4);
    EXPECT_EQ(std::vector<int>(
                  {settings.marginLeft, settings.marginRight, settings.marginTop, settings.marginBottom}),
              std::vector<int>({720, 1001, 1800, 0}));

    // Margins typed there are the sheet's, as if typed in the page setup; the
    // side left alone keeps its own.
    job.choosePrinter = [](QPrinter& chosen, QWidget*) {
        // 72 pt is 1440 twips, 36 pt is 720 and 18 pt is 360; the right margin of 50 pt matches
        // what was last handed back, so it keeps its own 1001.
        chosen.setPageMargins(QMarginsF(72, 36, 50, 18), QPageLayout::Point);
        return true;
    };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    EXPECT_EQ(std::vector<int>(
                  {settings.marginLeft, settings.marginRight, settings.marginTop, settings.marginBottom}),
              std::vector<int>({1440, 1001, 720, 360}));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u' ').toStdString();
    {
        // The page setup shows 1440 twips as 1.00 inch and 720 as 0.50, the margins just taken.
        frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
        EXPECT_EQ(setup.pagemargin[0]->text(), "1.00");
        EXPECT_EQ(setup.pagemargin[2]->text(), "0.50");
    }

    // Margins that leave no room are refused, and nothing chosen there is taken.
    job.choosePrinter = [](QPrinter& chosen, QWidget*) {
        chosen.setPageOrientation(QPageLayout::Landscape);
        // 280 points top and bottom on landscape paper is refused as a whole, so the Landscape
        // chosen in the same step is dropped too.
        chosen.setPageMargins(QMarginsF(72, 280, 72, 280), QPageLayout::Point);
        return true;
    };
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    // No message had been shown before (checked above), so this refusal is the only one.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].endsWith(
        "\r\nThe paper, orientation and margins chosen in Printer Setup were not taken."))
        << prompter.messages[0].toStdString();
    EXPECT_EQ(settings.orientation, PageOrientation::Portrait);
    EXPECT_EQ(std::vector<int>(
                  {settings.marginLeft, settings.marginRight, settings.marginTop, settings.marginBottom}),
              std::vector<int>({1440, 1001, 720, 360}));
}

TEST_F(PrintDlgTest, QtsPrinterDialogAcceptedUntouchedChangesNoMargin) {
    // Qt's own dialog, which gives margins back in whole points.
    settings.marginLeft = 1001;
    settings.marginRight = 7;
    settings.marginTop = 1799;
    settings.marginBottom = 0;
    auto preview = openPreview();
    auto dialog = openDialog(*preview);
    // With no function set, Qt's own QPrintDialog opens modally during the click.
    job.choosePrinter = nullptr;
    bool seen = false;
    QString acceptText;
    // The timer fires every 20 ms during that modal loop until it finds the printer dialog,
    // records its Ok button's text and accepts it untouched; it is started before the click
    // because the click blocks.
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [&seen, &acceptText] {
        if (auto* printerDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            // It only chooses the printer: its button does not say Print.
            if (auto* buttons = printerDialog->findChild<QDialogButtonBox*>())
                acceptText = buttons->button(QDialogButtonBox::Ok)->text();
            printerDialog->accept();
        }
    });
    accept.start(20);
    QTest::mouseClick(button(*dialog, "cmdPrinterSetup"), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(acceptText, "OK");
    // 1001, 7 and 1799 twips are not whole points, so a dialog that hands back rounded points must
    // not turn an untouched accept into new margins.
    EXPECT_EQ(std::vector<int>(
                  {settings.marginLeft, settings.marginRight, settings.marginTop, settings.marginBottom}),
              std::vector<int>({1001, 7, 1799, 0}));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u' ').toStdString();
}

class PageSetupTest : public PrintJobTest {
protected:
    // Opens the page setup over the preview's area with the fixture's settings and prompter,
    // waiting until it is exposed.
    std::unique_ptr<frmPagesetup> openSetup(frmSpreadPreview& preview) {
        auto setup = std::make_unique<frmPagesetup>(*preview.previewArea(), settings, prompter, &preview);
        setup->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(setup.get()));
        return setup;
    }
    static void ok(frmPagesetup& setup) {
        QTest::mouseClick(setup.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    }
};

TEST_F(PageSetupTest, ShowsWhatIsInForceAndOkWithoutChangesKeepsIt) {
    settings.marginLeft = 720;
    // 720, 1000, 1800 and 0 twips show as 0.50, 0.69, 1.25 and 0.00 inches.
    settings.marginRight = 1000; // 0.69 inch
    settings.marginTop = 1800;
    settings.marginBottom = 0;
    settings.orientation = PageOrientation::Landscape;
    auto preview = openPreview();
    auto setup = openSetup(*preview);
    EXPECT_EQ(setup->windowTitle(), "Print Setup");
    QStringList shown;
    for (QLineEdit* box : setup->pagemargin)
        shown.append(box->text());
    EXPECT_EQ(shown, QStringList({"0.50", "0.69", "1.25", "0.00"}));
    EXPECT_TRUE(setup->porientation[1]->isChecked());
    // Fourteen zoom entries: Page Height is current and the last is Six Pages.
    ASSERT_EQ(setup->Combo1->count(), 14);
    EXPECT_EQ(setup->Combo1->currentText(), "Page Height");
    EXPECT_EQ(setup->Combo1->itemText(13), "Six Pages");
    ok(*setup);
    EXPECT_EQ(setup->result(), QDialog::Accepted);
    EXPECT_EQ(settings.marginLeft, 720);
    // OK stores what the box showed: 0.69 × 1440 = 993.6, rounded to 994, not the 1000 held
    // before.
    EXPECT_EQ(settings.marginRight, 994); // what the box showed
    EXPECT_EQ(settings.marginTop, 1800);
    EXPECT_EQ(settings.marginBottom, 0);
    EXPECT_EQ(settings.orientation, PageOrientation::Landscape);
}

TEST_F(PageSetupTest, OkStoresMarginsOrientationAndZoomAndThePreviewFollows) {
    auto preview = openPreview();
    gui::SheetPreviewArea& area = *preview->previewArea();
    auto setup = openSetup(*preview);
    // Digits typed fill the inch format, so "225" reads 2.25 even before the box is left, and 2.25
    // × 1440 = 3240 twips.
    typeIn(setup->pagemargin[2], "225");
    EXPECT_EQ(setup->pagemargin[2]->text(), "2.25");
    setup->porientation[1]->click();
    // Index 12 puts four pages in view, and the preview, turned to landscape, lays out a 15840 by
    // 12240 twip page.
    setup->Combo1->setCurrentIndex(12); // "Four Pages"
    ok(*setup);
    EXPECT_EQ(settings.marginTop, 3240);
    EXPECT_EQ(settings.orientation, PageOrientation::Landscape);
    EXPECT_EQ(previewZoomIndex, 12);
    EXPECT_EQ(area.pagesInView(), 4);
    EXPECT_EQ(area.layout().pageSize(), QSizeF(15840, 12240));
}

TEST_F(PageSetupTest, CancelChangesNothingTheZoomIncluded) {
    auto preview = openPreview();
    const SheetPrintSettings before = settings;
    auto setup = openSetup(*preview);
    // "200" goes into every margin; with orientation and zoom changed too, Cancel must leave the
    // zoom at Page Height along with the settings.
    for (QLineEdit* box : setup->pagemargin)
        typeIn(box, "200");
    setup->porientation[1]->click();
    setup->Combo1->setCurrentIndex(0);
    QTest::mouseClick(setup->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(settings.marginLeft, before.marginLeft);
    EXPECT_EQ(settings.marginTop, before.marginTop);
    EXPECT_EQ(settings.orientation, before.orientation);
    EXPECT_EQ(previewZoomIndex, kPageHeightZoomIndex);
    EXPECT_EQ(preview->previewArea()->viewMode(), PreviewViewMode::PageHeight);
}

TEST_F(PageSetupTest, MarginsWithoutRoomOrUnfinishedAreRefusedAndNothingChanges) {
    auto preview = openPreview();
    const SheetPrintSettings before = settings;
    auto setup = openSetup(*preview);
    // Left and right margins of 4.00 inches each are refused for width, the dialog stays open and
    // neither margins nor zoom change.
    typeIn(setup->pagemargin[0], "400");
    typeIn(setup->pagemargin[1], "400");
    setup->Combo1->setCurrentIndex(0);
    ok(*setup);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.first(),
              "The margins leave too little room across the paper for the widest column of the sheet.\r\n"
              "The page setup was not changed.");
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(settings.marginLeft, before.marginLeft);
    EXPECT_EQ(previewZoomIndex, kPageHeightZoomIndex);
    EXPECT_EQ(preview->previewArea()->viewMode(), PreviewViewMode::PageHeight);

    // A box emptied, or with a digit missing between two others, holds no number of inches.
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> enter;
    } unfinished[] = {
        {"emptied",
         [](QLineEdit* box) {
             box->setFocus();
             box->selectAll();
             QTest::keyClick(box, Qt::Key_Delete);
         }},
        {"a gap",
         [](QLineEdit* box) {
             typeIn(box, "1");
             box->setCursorPosition(3);
             QTest::keyClicks(box, "5");
         }},
    };
    // The right box is made valid at 0.50 so the only refusal left concerns the left margin.
    typeIn(setup->pagemargin[1], "050");
    for (const auto& c : unfinished) {
        prompter.messages.clear();
        c.enter(setup->pagemargin[0]);
        // displayText is kept so the box's contents after the refusal can be compared with what
        // was typed.
        const QString shown = setup->pagemargin[0]->displayText();
        ok(*setup);
        EXPECT_EQ(prompter.messages,
                  QStringList{"The left margin must be a number of inches such as 0.50.\r\n"
                              "The page setup was not changed."})
            << c.what;
        EXPECT_TRUE(setup->isVisible()) << c.what;
        EXPECT_EQ(settings.marginLeft, before.marginLeft) << c.what;
        // Nothing typed is lost: the box keeps it for mending.
        EXPECT_EQ(setup->pagemargin[0]->displayText(), shown) << c.what;
        // Focus goes back to the refused box so it can be mended at once.
        EXPECT_TRUE(setup->pagemargin[0]->hasFocus()) << c.what;
    }
}

TEST_F(PageSetupTest, WholeInchesTypedShortAreTakenAndShownInFull) {
    const struct {
        const char* typed;
        const char* shown; // once the box is left
        int twips;
    } cases[] = {
        {"1", "1.00", 1440},   {"2.", "2.00", 2880}, {"15", "1.50", 2160},
        {"125", "1.25", 1800}, {"0", "0.00", 0},
    };
    for (const auto& c : cases) {
        // Reset each round because the previous round's OK stored its own top margin.
        settings.marginTop = kDefaultMarginTwips;
        auto preview = openPreview();
        auto setup = openSetup(*preview);
        typeIn(setup->pagemargin[2], QString::fromLatin1(c.typed));
        setup->pagemargin[3]->setFocus(); // leaves the top box
        EXPECT_EQ(setup->pagemargin[2]->text(), QString::fromLatin1(c.shown)) << c.typed;
        typeIn(setup->pagemargin[2], QString::fromLatin1(c.typed));
        // Return accepts the dialog while the box still holds the short text, so the value must be
        // taken without the box being left first.
        QTest::keyClick(setup->pagemargin[2], Qt::Key_Return); // OK without leaving the box
        EXPECT_EQ(setup->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(settings.marginTop, c.twips) << c.typed;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
}

class PageSetupFromMainWindowTest : public MainWindowTest {};

TEST_F(PageSetupFromMainWindowTest, SetupChangesTheCurrentSheetOnly) {
    showTab(SheetKind::AssembledClubMoi);
    // The hook runs with the preview that the print menu opens; the zero timer fills the page
    // setup once runPageSetup blocks in its modal loop, and rejecting the preview afterwards
    // prints nothing.
    window->onPreviewOpened = [&](frmSpreadPreview& preview) {
        QTimer::singleShot(0, [] {
            auto* setup = qobject_cast<frmPagesetup*>(QApplication::activeModalWidget());
            ASSERT_NE(setup, nullptr);
            typeIn(setup->pagemargin[2], "125");
            setup->porientation[1]->click();
            QTest::mouseClick(setup->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        preview.runPageSetup();
        preview.reject();
    };
    child<QAction>("mnuPrint")->trigger();
    // "125" reads 1.25 inches, 1800 twips, stored on the assembled club sheet's settings.
    EXPECT_EQ(window->printSettings(SheetKind::AssembledClubMoi).marginTop, 1800);
    EXPECT_EQ(window->printSettings(SheetKind::AssembledClubMoi).orientation, PageOrientation::Landscape);
    // The other two sheets keep the default margin and portrait, so the setup reaches only the
    // sheet being shown.
    for (SheetKind other : {SheetKind::MoiMatchingByLength, SheetKind::ComponentMoiMatching}) {
        EXPECT_EQ(window->printSettings(other).marginTop, kDefaultMarginTwips);
        EXPECT_EQ(window->printSettings(other).orientation, PageOrientation::Portrait);
    }
    // The next preview of the sheet lays out under what the setup left.
    window->onPreviewOpened = [](frmSpreadPreview& preview) {
        // A page wider than tall shows the second preview lays out in the landscape the setup
        // stored.
        EXPECT_GT(preview.previewArea()->layout().pageSize().width(),
                  preview.previewArea()->layout().pageSize().height());
        preview.reject();
    };
    child<QAction>("mnuPrint")->trigger();
}
