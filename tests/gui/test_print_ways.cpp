// The three ways a print goes (an installed printer, Printer Setup's Print to File,
// and the PDF file offered when no printer is installed) give the same pages for
// every range choice, read back page by page; the paper chosen in the page setup
// reaches the preview, every PDF and the chart's print preview.
#include "main_window_fixture.h"
#include "print_job_fixture.h"

#include "gui/plot/frm_print_view.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/printing/system_paper.h"
#include "support/test_paths.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using namespace velorim;
using namespace velorim::test;
using gui::frmPagesetup;
using gui::frmSpreadPreview;
using gui::PrintDestination;
using gui::PrintDlg;

namespace {

// Prints one sheet's preview in three ways and with every range choice, reading each PDF back with
// pdfinfo and pdfText, and checks how the chosen paper reaches the preview, Export PDF and the
// chart's preview. printThrough sets up the PrintJobTest fixture's job destination, printer output
// file and queued answers for one way, then runs PrintDlg::PrintSpread with a range button clicked
// and returns the file the pages went to. PaperTest drives frmPagesetup on a preview directly,
// while PaperFromMainWindowTest goes through the main window's print action. The fake file dialogs
// and the prompter answer from queues, so each answer is appended before the call that consumes
// it.
QString pdfInfo(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    // Waits up to 30 seconds; what was written by then is read, and an empty reply makes the
    // regexes below return empty strings.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page size pdfinfo gives, "612 x 792" for Letter.
QString pageSizeOf(const QString& path) {
    // Without a page range pdfinfo prints a single "Page size" line, for the first page only.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+ x [0-9.]+) pts")).match(pdfInfo(path));
    return match.captured(1);
}

QString titleOf(const QString& path) {
    // The metadata title, up to the end of its line; empty when pdfinfo gives none.
    return QRegularExpression(QStringLiteral("Title: +([^\n]*)\n")).match(pdfInfo(path)).captured(1);
}

QStringList pdfPages(const QString& path) {
    QStringList pages = pdfText(path).split(u'\f');
    // A trailing form feed leaves an empty last element: "a\fb\f" splits into three, and two pages
    // remain.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

enum class Way { Printer, PrintToFile, NoPrinter };

const char* wayName(Way way) {
    switch (way) {
    case Way::Printer:
        return "printer";
    case Way::PrintToFile:
        return "Print to File";
    case Way::NoPrinter:
        return "no printer";
    }
    return "";
}

class PrintWaysTest : public PrintJobTest {
protected:
    // Prints with the range choice `range` (0 All, 1 Selected Cells, 2 Current Page,
    // 3 Pages 2 to 3) the way given; the path of the PDF file the pages went to.
    QString printThrough(Way way, int range, frmSpreadPreview& preview) {
        // Named from the way and the range, as "1-3.pdf" for Print to File with pages 2 to 3, so
        // no print overwrites another.
        const QString target =
            folder.filePath(QStringLiteral("%1-%2.pdf").arg(static_cast<int>(way)).arg(range));
        // What Qt's own print dialog leaves on the printer for Print to File.
        const QString qtsFile = folder.filePath(QStringLiteral("print.pdf"));
        switch (way) {
        case Way::Printer:
            // Forced to the printer, with the printer's output file set to target, so the pages
            // land there and no file dialog is asked.
            job.destination = [](const QPrinter&) { return PrintDestination::Printer; };
            printer.setOutputFileName(target);
            break;
        case Way::PrintToFile:
            // No forced destination: the printer's output file makes it Print to File, and the
            // queued answer is the file the pages must go to instead of qtsFile.
            job.destination = {};
            printer.setOutputFileName(qtsFile);
            dialogs.results.append(FakeFileDialogs::chosen(target));
            break;
        case Way::NoPrinter:
            job.destination = {};
            // With no output file and no destination, the prompter's true answer accepts the offer
            // to save a PDF, and the file dialog then answers with target.
            printer.setOutputFileName(QString());
            prompter.answers = {true};
            dialogs.results.append(FakeFileDialogs::chosen(target));
            break;
        }
        // The count before this print, so that the check after it counts only this print's
        // requests.
        const qsizetype asked = dialogs.saveRequests.size();
        PrintDlg dialog(preview);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Clicked with the mouse, so the radio button is checked as a user's click checks it.
        QTest::mouseClick(dialog.Option1[range], Qt::LeftButton);
        if (range == 3) {
            dialog.Text1[0]->setText(QStringLiteral("2"));
            dialog.Text1[1]->setText(QStringLiteral("3"));
        }
        EXPECT_TRUE(dialog.PrintSpread()) << wayName(way) << " " << range;
        // The file dialogs ask for the file, offering the sheet's name, except on a printer.
        EXPECT_EQ(dialogs.saveRequests.size() - asked, way == Way::Printer ? 0 : 1) << wayName(way);
        if (way != Way::Printer) {
            EXPECT_EQ(dialogs.saveRequests.last().fileName, "irons.pdf");
            EXPECT_FALSE(QFile::exists(qtsFile)) << "nothing goes silently to Qt's print.pdf";
        }
        return target;
    }
};

} // namespace

TEST_F(PrintWaysTest, EveryRangeGivesTheSamePagesOnEveryWay) {
    // The page count is settled before the preview opens and the footer numbers below are relied
    // on.
    ASSERT_TRUE(settlePages(3));
    // The checks at the end read it as columns 3 to 12 and rows 2 to 11: printedCell(3, 2) and
    // printedCell(12, 11) fall inside, while column 2 and row 12 fall outside.
    job.selectedBlock = {3, 12, 2, 11};
    auto preview = openPreview();
    // Page 2 is current, so Current Page expects the footer "Page 2 of 3".
    preview->previewArea()->setCurrentPage(2);
    SheetPrintSettings blockSettings = settings;
    blockSettings.printBlock = job.selectedBlock;
    // Laid out on Letter with the block, to know how many pages Selected Cells gives and how its
    // footers count.
    const render::SheetPrintLayout block(sheet, blockSettings, render::pageSizeOf(PaperSize::Letter), face,
                                         true);
    struct Case {
        const char* range;
        int pages;
        QStringList footers;
    };
    const Case cases[] = {
        {"All", 3, {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}},
        {"Selected Cells", block.pageCount(), {QStringLiteral("Page 1 of %1").arg(block.pageCount())}},
        {"Current Page", 1, {"Page 2 of 3"}},
        {"Pages 2 to 3", 2, {"Page 2 of 3", "Page 3 of 3"}},
    };
    // The index serves both the cases table and the dialog's radio buttons, so both keep the
    // dialog's order.
    for (int range = 0; range < 4; ++range) {
        const Case& c = cases[range];
        QList<QStringList> printed;
        for (Way way : {Way::Printer, Way::PrintToFile, Way::NoPrinter}) {
            const QString pdf = printThrough(way, range, *preview);
            printed.append(pdfPages(pdf));
            EXPECT_EQ(printed.last().size(), c.pages) << c.range << " " << wayName(way);
            EXPECT_EQ(titleOf(pdf), "MOI Matching by Length - irons.cm2") << c.range << " " << wayName(way);
            EXPECT_EQ(pageSizeOf(pdf), "612 x 792") << c.range << " " << wayName(way);
        }
        // Page by page, the three ways print the same.
        EXPECT_EQ(printed[1], printed[0]) << c.range;
        EXPECT_EQ(printed[2], printed[0]) << c.range;
        for (const QString& footer : c.footers)
            EXPECT_TRUE(printed[0].join(u'\f').contains(footer)) << c.range << ": " << footer.toStdString();
        if (range == 1) {
            const QString text = printed[0].join(u'\f');
            EXPECT_TRUE(text.contains(printedCell(3, 2)));
            EXPECT_TRUE(text.contains(printedCell(12, 11)));
            EXPECT_FALSE(text.contains(printedCell(2, 5))) << "a column outside the block";
            EXPECT_FALSE(text.contains(printedCell(5, 12))) << "a row outside the block";
        }
    }
    // Four: only the no-printer way asks, once per range choice.
    EXPECT_TRUE(
        prompter.messages.count(QStringLiteral("No printer is installed, so the sheet cannot be printed.\r\n"
                                               "Save the pages as a PDF file instead?")) == 4);
}

TEST_F(PrintWaysTest, CancellingTheFileOfPrintToFilePrintsNothing) {
    job.destination = {};
    // Set up as for Print to File, but no file answer is queued, so the save request comes back
    // without a file.
    printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
    auto preview = openPreview();
    PrintDlg dialog(*preview);
    EXPECT_FALSE(dialog.PrintSpread());
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    // The save dialog starts in the test's folder.
    EXPECT_EQ(dialogs.saveRequests.first().startFolder, folder.path());
    // Nothing is written there, not even Qt's print.pdf.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

class PaperTest : public PrintJobTest {
protected:
    void choosePaper(frmSpreadPreview& preview, const QString& paper) {
        // The page setup works on the preview's area and the fixture's settings, so OK writes into
        // settings.
        frmPagesetup setup(*preview.previewArea(), settings, prompter, &preview);
        setup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
        const int index = setup.paperSize->findText(paper);
        ASSERT_GE(index, 0) << paper.toStdString();
        setup.paperSize->setCurrentIndex(index);
        QTest::mouseClick(setup.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        EXPECT_EQ(setup.result(), QDialog::Accepted);
    }
};

TEST_F(PaperTest, ThePageSetupsPaperIsThePreviewsAndThePrintedPdfsPageSize) {
    auto preview = openPreview();
    struct Case {
        const char* paper;
        PaperSize size;
        const char* portrait;
        QSizeF twips;
    };
    // A twip is 1/1440 inch and a point 1/72: Letter, 8.5 by 11 inches, is 12240 x 15840 twips and
    // 612 x 792 points.
    const Case cases[] = {
        {"A5", PaperSize::A5, "420 x 595", QSizeF(8391, 11906)},
        {"Legal", PaperSize::Legal, "612 x 1008", QSizeF(12240, 20160)},
        {"A4", PaperSize::A4, "595 x 842", QSizeF(11906, 16838)},
        {"Letter", PaperSize::Letter, "612 x 792", QSizeF(12240, 15840)},
    };
    for (const Case& c : cases) {
        choosePaper(*preview, QString::fromLatin1(c.paper));
        EXPECT_EQ(settings.paper, c.size) << c.paper;
        // The preview's page size is in twips.
        const QSizeF page = preview->previewArea()->layout().pageSize();
        // (Qt measures A sizes in hundredths of an inch: a few twips off the millimetres.)
        EXPECT_NEAR(page.width(), c.twips.width(), 6) << c.paper;
        EXPECT_NEAR(page.height(), c.twips.height(), 6) << c.paper;
        // Removing the last print makes sure the size read next comes from this print.
        QFile::remove(printed());
        PrintDlg dialog(*preview);
        ASSERT_TRUE(dialog.PrintSpread()) << c.paper;
        EXPECT_EQ(pageSizeOf(printed()), QString::fromLatin1(c.portrait)) << c.paper;
    }
    // Landscape turns the chosen paper.
    settings.orientation = PageOrientation::Landscape;
    choosePaper(*preview, QStringLiteral("Legal"));
    QFile::remove(printed());
    PrintDlg dialog(*preview);
    ASSERT_TRUE(dialog.PrintSpread());
    EXPECT_EQ(pageSizeOf(printed()), "1008 x 612");
}

TEST_F(PaperTest, ASheetWithoutAChoiceShowsTheSystemsPaperAndCancelKeepsIt) {
    settings.paper.reset();
    auto preview = openPreview();
    EXPECT_EQ(preview->previewArea()->paperSize(), gui::systemPaper());
    frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
    // With no paper chosen, the combo shows the system paper's name.
    EXPECT_EQ(setup.paperSize->currentText(), paperName(gui::systemPaper()));
    QStringList offered;
    for (int i = 0; i < setup.paperSize->count(); ++i)
        offered.append(setup.paperSize->itemText(i));
    EXPECT_EQ(offered, (QStringList{"Letter", "Legal", "A4", "A5"}));
    setup.paperSize->setCurrentIndex(setup.paperSize->findText(QStringLiteral("A5")));
    // Rejecting leaves settings.paper unset even though the combo was changed.
    setup.reject();
    EXPECT_FALSE(settings.paper.has_value());
}

TEST_F(PaperTest, APaperWithoutRoomForTheTableIsRefusedAndNothingChanges) {
    settings.marginLeft = settings.marginRight = 2160; // 1.5 inches each side
    auto preview = openPreview();
    frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
    setup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    // Every margin box gets the same wide value, which with A5 leaves no room for the table.
    for (QLineEdit* box : setup.pagemargin)
        box->setText(QStringLiteral("2.40"));
    setup.paperSize->setCurrentIndex(setup.paperSize->findText(QStringLiteral("A5")));
    QTest::mouseClick(setup.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.first().endsWith("The page setup was not changed."));
    // The refused choice leaves the sheet's paper at Letter.
    EXPECT_EQ(settings.paper, PaperSize::Letter);
}

class PaperFromMainWindowTest : public MainWindowTest {
protected:
    // Chooses the paper in the page setup of the current sheet's print preview.
    void choosePaper(const char* paper) {
        // Runs while the print action below runs, so choosePaper's paper is still alive; the timer
        // captures it by value because it fires later, inside the page setup's modal loop.
        window->onPreviewOpened = [&](frmSpreadPreview& preview) {
            // A zero-delay timer fires once runPageSetup's modal loop starts, when the page setup
            // is the active modal widget.
            QTimer::singleShot(0, [paper] {
                auto* setup = qobject_cast<frmPagesetup*>(QApplication::activeModalWidget());
                ASSERT_NE(setup, nullptr);
                setup->paperSize->setCurrentIndex(setup->paperSize->findText(QString::fromLatin1(paper)));
                QTest::mouseClick(setup->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            });
            preview.runPageSetup();
            // Rejecting the preview lets the print action return.
            preview.reject();
        };
        child<QAction>("mnuPrint")->trigger();
    }
};

TEST_F(PaperFromMainWindowTest, ExportPdfAndTheChartsPreviewUseTheSheetsPaperAndOfferItsName) {
    showTab(SheetKind::AssembledClubMoi);
    choosePaper("Legal");
    EXPECT_EQ(window->printSettings(SheetKind::AssembledClubMoi).paper, PaperSize::Legal);
    // The paper belongs to one sheet: another sheet keeps having none.
    EXPECT_FALSE(window->printSettings(SheetKind::ComponentMoiMatching).paper.has_value());

    // Export PDF: Legal, offered under the tab caption (the sheet has no file yet).
    const QString sheetPdf = folder.filePath("sheet.pdf");
    dialogs.results.append(FakeFileDialogs::chosen(sheetPdf));
    child<QAction>("mnuExportPdf")->trigger();
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests.last().fileName, "Assembled Club MOI.pdf");
    EXPECT_EQ(pageSizeOf(sheetPdf), "612 x 1008");
    EXPECT_EQ(titleOf(sheetPdf), "Assembled Club MOI");

    // The chart's print preview lays its landscape page on Legal too.
    window->plotPrinter = [] { return std::unique_ptr<QPrinter>(); };
    const QString chartPdf = folder.filePath("chart.pdf");
    // The outer timer fires in the plot window's loop after the click below; the inner one, queued
    // before Command7 is clicked, fires in the preview's loop that Command7 opens.
    QTimer::singleShot(0, [&] {
        QWidget* plot = QApplication::activeModalWidget();
        ASSERT_NE(plot, nullptr);
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<gui::frmPrintView*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            // Legal turned landscape, in points: 1008 wide and 612 tall.
            const QSizeF paper = preview->pageLayout().fullRect(QPageLayout::Point).size();
            EXPECT_NEAR(paper.width(), 1008, 1);
            EXPECT_NEAR(paper.height(), 612, 1);
            dialogs.results.append(FakeFileDialogs::chosen(chartPdf));
            preview->findChild<QPushButton*>(QStringLiteral("cmdSavePdf"))->click();
            preview->close();
        });
        plot->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
        plot->close();
    });
    child<QPushButton>("tab0Plot")->click();
    // Two requests: the Export PDF above and the chart's save.
    ASSERT_EQ(dialogs.saveRequests.size(), 2);
    EXPECT_EQ(dialogs.saveRequests.last().fileName, "Assembled Club MOI.pdf");
    EXPECT_EQ(pageSizeOf(chartPdf), "1008 x 612");
}

TEST_F(PaperFromMainWindowTest, APdfIsOfferedUnderTheSheetsFileName) {
    showTab(SheetKind::MoiMatchingByLength);
    // The open dialog answers with the data file, so the sheet takes its name.
    dialogs.results = {FakeFileDialogs::chosen(dataPath(QStringLiteral("length_sheet.cm2")))};
    child<QAction>("mnuOpen")->trigger();
    ASSERT_TRUE(prompter.messages.isEmpty());
    // No answer is queued for the save dialog, yet the request still records the name it offered.
    child<QAction>("mnuExportPdf")->trigger(); // cancelled
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests.last().fileName, "length_sheet.pdf");
}
