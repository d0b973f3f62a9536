// Printing through the system's print service, as on a paper printer: a private
// cupsd with PDF printer queues takes the jobs that Qt's CUPS support sends, and
// the PDF each queue receives is read back and compared with Export PDF (or the
// chart's Save PDF) of the same settings, page by page: the page count, the paper
// and its orientation, and the text. The job's title and copies reach the service,
// the orientation chosen in Printer Setup is the one printed, and the printer
// chosen there takes the sheet's and the chart's prints.
#include "main_window_fixture.h"

#include "core/model/sheet_kind.h"
#include "core/plot/plot_series.h"
#include "gui/plot/frm_print_view.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/print_dlg.h"
#include "gui/printing/sheet_preview_area.h"
#include "gui/printing/sheet_print_job.h"
#include "gui/sheet/worksheet_page.h"
#include "render/page_size.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "support/pdf_read.h"
#include "support/print_service.h"
#include "support/when_modal.h"

#include <QComboBox>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace velorim;
using namespace velorim::test;
using gui::frmSpreadPreview;
using gui::PrintDlg;

namespace {

// Prints the sheets and charts of the main window into a private print service and checks that
// what each queue receives matches a PDF made without the service. pagesOf reads a PDF back
// through poppler's tools into page sizes, text and the direction the words run, so that a
// landscape page fed upright still compares equal to an exported landscape page. Each case resets
// the sheet's print settings, prints through the print dialog or the chart's preview, and waits
// for the new job with jobOn. It then builds the expected pages from Export PDF, a block layout or
// the chart's saved PDF, and compares them with expectSamePages.
PrintService* const kService = [] {
    // Created during static initialisation, so it is registered before any test runs; gtest takes
    // ownership of the environment, and every fixture reaches it through service().
    auto* service = new PrintService;
    ::testing::AddGlobalTestEnvironment(service);
    return service;
}();

// A page as the reader holds it: its size in points, turned a quarter when its
// words run up or down the paper (a landscape page on paper fed upright), and the
// text on it.
struct PageSeen {
    // Width and height in PDF points as pdfinfo reports them, swapped when most words on the page
    // run sideways.
    QSizeF size;
    // The page's text from pdfText; empty when pdfText yields fewer pages than pdfinfo counts.
    QString text;
};

// The page count comes from pdfinfo's size lines alone; texts and word boxes are then attached by
// index, so anything past that count is never read.
QList<PageSeen> pagesOf(const QString& pdf) {
    QList<PageSeen> pages;
    // Compiled once; captures 2 and 3 are width and height, and pages are taken in output order,
    // so the page number in capture 1 is not used.
    static const QRegularExpression sizeLine(
        QStringLiteral("Page +([0-9]+) size: +([0-9.]+) x ([0-9.]+) pts"));
    const QString info =
        popplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                  QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    for (QRegularExpressionMatchIterator it = sizeLine.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pages.append({QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()), QString()});
    }
    // pdftotext ends each page with a form feed, so the split can leave one trailing element; the
    // loop below never reaches it.
    QStringList texts = pdfText(pdf).split(u'\f');
    // Which way the words run, page by page: a word of a few letters standing
    // taller than wide runs up or down the paper.
    const QString boxes =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Splitting at "<page " leaves the document head before the first page as element 0, hence
    // pageBoxes[i + 1] for page i.
    const QStringList pageBoxes = boxes.split(QStringLiteral("<page "));
    // Only words of three or more characters are measured, so short words such as single digits,
    // which can stand taller than wide even upright, cast no vote.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]{3,})</word>"));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        pages[i].text = i < texts.size() ? texts[i] : QString();
        int upright = 0;
        int sideways = 0;
        if (i + 1 < pageBoxes.size()) {
            for (QRegularExpressionMatchIterator it = word.globalMatch(pageBoxes[i + 1]); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const double width = m.captured(3).toDouble() - m.captured(1).toDouble();
                const double height = m.captured(4).toDouble() - m.captured(2).toDouble();
                // Each word votes: a word 20 wide and 8 tall votes upright, the same word turned a
                // quarter (8 wide, 20 tall) votes sideways; ties and pages without measured words
                // keep pdfinfo's size.
                ++(height > width ? sideways : upright);
            }
        }
        // For example, a 612 x 792 page whose words run up the paper becomes 792 x 612, the size
        // an exported landscape Letter page reports.
        if (sideways > upright)
            pages[i].size.transpose();
    }
    return pages;
}

// A distinct number in every cell: the club number in column 1, "row.col" elsewhere.
QString cellText(int col, int row) {
    // For example cellText(3, 7) is "7.03" and cellText(12, 10) is "10.12"; padding the column to
    // two digits keeps "1.10" apart from "1.01".
    return col == 1 ? QString::number(row)
                    : QStringLiteral("%1.%2").arg(row).arg(col, 2, 10, QLatin1Char('0'));
}

// Object names of each sheet page's plot button, looked up with findChild on that page when a
// chart case starts.
const char* plotButton(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return "tab0Plot";
    case SheetKind::MoiMatchingByLength:
        return "Command4";
    case SheetKind::ComponentMoiMatching:
        return "tab2Plot";
    }
    return "";
}

enum class Way {
    PrintDialog, // the sheet, from its print preview through the print dialog
    ChartPrint,  // the chart, from its print preview
};

// Each value indexes dialog.Option1, the range radio buttons, so the order must match the
// dialog's.
enum Range { All = 0, SelectedCells = 1, CurrentPage = 2, PagesTwoToThree = 3 }; // as the dialog lists them

class PrintServiceTest : public MainWindowTest {
protected:
    void SetUp() override {
        VELORIM_REQUIRE_PRINT_SERVICE();
        MainWindowTest::SetUp();
    }

    PrintService& service() const { return *kService; }

    // Twelve clubs, every cell a number, and a club set name for the header.
    void fillSheet(SheetKind kind) {
        Worksheet& sheet = window->sheet(kind);
        sheet.selectSetRows(kMaxSetRows);
        // Rows and columns count from 1; every cell gets text, so every printed page carries some,
        // which expectSamePages requires of the expected pages.
        for (int row = 1; row <= sheet.rowCount(); ++row)
            for (int col = 1; col <= sheet.columnCount(); ++col)
                sheet.setCellText(col, row, cellText(col, row));
        sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Tour irons"));
    }

    // The layouts built in this fixture take the face of the sheet's grid, the font its pages are
    // drawn with.
    QString gridFace(SheetKind kind) const { return window->page(kind).grid()->font().family(); }

    // A top margin that lays the sheet out on at least three pages.
    void spreadOverThreePages(SheetKind kind) {
        SheetPrintSettings& settings = window->printSettings(kind);
        // Raises marginTop from its current value in 100-twip steps up to 14000, laying the sheet
        // out afresh each time; the first margin giving three or more pages without a room problem
        // is kept, and if none does the settings stay as they were and the case goes on with a
        // recorded failure.
        for (int top = settings.marginTop; top <= 14000; top += 100) {
            SheetPrintSettings tried = settings;
            tried.marginTop = top;
            const render::SheetPrintLayout layout(window->sheet(kind), tried,
                                                  render::pageSizeOf(*tried.paper), gridFace(kind));
            // A non-empty roomProblem means the table does not fit the page with that margin, so
            // the margin is skipped.
            if (layout.roomProblem().isEmpty() && layout.pageCount() >= 3) {
                settings = tried;
                return;
            }
        }
        ADD_FAILURE() << "no top margin lays the sheet out on three pages";
    }

    // File > Export PDF of the sheet as it stands.
    QString exportPdf(const QString& name) {
        const QString path = folder.filePath(name);
        // The answer is queued before the action fires, because the save dialog is asked for while
        // the action runs and the file is checked right after it.
        dialogs.results.append(FakeFileDialogs::chosen(path));
        child<QAction>("mnuExportPdf")->trigger();
        // On failure the prompter's messages show why nothing was written.
        EXPECT_TRUE(QFileInfo::exists(path)) << prompter.messages.join(u' ').toStdString();
        return path;
    }

    // Waits for the job the print just sent to `queue`.
    PrintedJob jobOn(const char* queue, const QList<int>& before) {
        PrintedJob job;
        // Passing the jobs that were already finished keeps an earlier job on the same queue from
        // being taken for this print.
        EXPECT_TRUE(service().waitForJob(QString::fromLatin1(queue), before, &job))
            << "no job reached " << queue << "\n"
            << service().errorLog().toStdString();
        return job;
    }

    static void expectSamePages(const QList<PageSeen>& printed, const QList<PageSeen>& expected) {
        // ASSERT_EQ returns from this helper alone on a count mismatch, so pages are compared only
        // when both lists have the same length.
        ASSERT_EQ(printed.size(), expected.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            // A tolerance of 1.5 points on each side absorbs rounding between pdfinfo's sizes of
            // the two PDFs.
            EXPECT_NEAR(printed[i].size.width(), expected[i].size.width(), 1.5) << "page " << i + 1;
            EXPECT_NEAR(printed[i].size.height(), expected[i].size.height(), 1.5) << "page " << i + 1;
            // Requiring text on the expected page keeps an empty export from passing by matching
            // an empty print.
            EXPECT_FALSE(expected[i].text.trimmed().isEmpty()) << "page " << i + 1;
            EXPECT_EQ(printed[i].text, expected[i].text) << "page " << i + 1;
        }
    }
};

struct Case {
    const char* what;
    Way way;
    SheetKind kind;
    PaperSize paper;
    PageOrientation orientation; // the page setup's; the chart's page is always landscape
    int sideMargins;             // twips
    Range range;
    int copies;                // chosen in Printer Setup
    bool turnedInPrinterSetup; // Printer Setup chooses the other orientation
};

} // namespace

TEST_F(PrintServiceTest, WhatTheQueueReceivesIsWhatExportPdfWrites) {
    // Eight cases go through the print dialog, and four chart cases cover one paper each.
    const Case cases[] = {
        {"Letter portrait, all pages", Way::PrintDialog, SheetKind::AssembledClubMoi, PaperSize::Letter,
         PageOrientation::Portrait, 720, All, 1, false},
        {"Legal landscape, pages 2 to 3", Way::PrintDialog, SheetKind::MoiMatchingByLength, PaperSize::Legal,
         PageOrientation::Landscape, 720, PagesTwoToThree, 1, false},
        {"A4 portrait, selected cells, wide margins", Way::PrintDialog, SheetKind::ComponentMoiMatching,
         PaperSize::A4, PageOrientation::Portrait, 1440, SelectedCells, 1, false},
        {"A5 landscape, current page, narrow margins", Way::PrintDialog, SheetKind::AssembledClubMoi,
         PaperSize::A5, PageOrientation::Landscape, 360, CurrentPage, 1, false},
        {"A4 landscape, two copies", Way::PrintDialog, SheetKind::MoiMatchingByLength, PaperSize::A4,
         PageOrientation::Landscape, 720, All, 2, false},
        {"Legal portrait turned to landscape in Printer Setup", Way::PrintDialog,
         SheetKind::ComponentMoiMatching, PaperSize::Legal, PageOrientation::Portrait, 720, All, 1, true},
        {"Letter landscape turned to portrait in Printer Setup", Way::PrintDialog,
         SheetKind::MoiMatchingByLength, PaperSize::Letter, PageOrientation::Landscape, 720, All, 1, true},
        {"A5 portrait, all pages", Way::PrintDialog, SheetKind::ComponentMoiMatching, PaperSize::A5,
         PageOrientation::Portrait, 720, All, 1, false},
        {"chart on Letter", Way::ChartPrint, SheetKind::AssembledClubMoi, PaperSize::Letter,
         PageOrientation::Landscape, 0, All, 1, false},
        {"chart on A4", Way::ChartPrint, SheetKind::MoiMatchingByLength, PaperSize::A4,
         PageOrientation::Landscape, 0, All, 1, false},
        {"chart on Legal", Way::ChartPrint, SheetKind::ComponentMoiMatching, PaperSize::Legal,
         PageOrientation::Landscape, 0, All, 1, false},
        {"chart on A5", Way::ChartPrint, SheetKind::AssembledClubMoi, PaperSize::A5,
         PageOrientation::Landscape, 0, All, 1, false},
    };
    // Numbers each case's files so every PDF in the folder is its own.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        showTab(c.kind);
        fillSheet(c.kind);
        SheetPrintSettings& settings = window->printSettings(c.kind);
        // Sheet kinds recur across cases, so the settings are reset each time; otherwise a margin
        // from spreadOverThreePages or an orientation from Printer Setup would carry into the next
        // case on that sheet.
        settings = SheetPrintSettings{};
        settings.paper = c.paper;
        settings.orientation = c.orientation;
        settings.marginLeft = settings.marginRight = c.sideMargins;
        // Snapshot of the queue before printing, handed to jobOn.
        const QList<int> before = service().finishedJobs(QString::fromLatin1(kTestQueue));

        if (c.way == Way::ChartPrint) {
            const QString saved = folder.filePath(QStringLiteral("chart-%1.pdf").arg(n));
            // The outer handler runs when the plot window opens modally from the click below; the
            // preview opened inside it triggers the inner handler, where the same page is saved as
            // PDF and then printed. Both are registered before the click, since the windows open
            // while it runs.
            whenModalShows([&](QWidget* plot) {
                whenModalShows([&](QWidget* preview) {
                    dialogs.results.append(FakeFileDialogs::chosen(saved));
                    preview->findChild<QPushButton*>(QStringLiteral("cmdSavePdf"))->click();
                    preview->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
                    preview->close();
                });
                plot->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
                plot->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
                plot->close();
            });
            window->page(c.kind).findChild<QPushButton*>(QString::fromLatin1(plotButton(c.kind)))->click();
            const PrintedJob job = jobOn(kTestQueue, before);
            // The job's title reaching the service is the sheet's tab caption.
            EXPECT_EQ(job.title, tabCaption(c.kind));
            EXPECT_EQ(job.copies, 1);
            // The paper reaches the service as a media option, such as "media=A4".
            EXPECT_TRUE(job.options.contains(QStringLiteral("media=") + paperName(c.paper)))
                << job.options.toStdString();
            const QList<PageSeen> expected = pagesOf(saved);
            // The chart saves exactly one page, wider than tall.
            ASSERT_EQ(expected.size(), 1);
            EXPECT_GT(expected[0].size.width(), expected[0].size.height()) << "a landscape page";
            expectSamePages(pagesOf(job.pdf), expected);
            EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u' ').toStdString();
            continue;
        }

        // Current Page and Pages 2 to 3 need a third page; All and Selected Cells print the sheet
        // as filled.
        if (c.range != All && c.range != SelectedCells)
            spreadOverThreePages(c.kind);
        if (c.range == SelectedCells) {
            QAbstractItemModel* model = grid(c.kind)->model();
            // Model indices count from 0: an 8-row by 4-column block from (1, 2) to (8, 5).
            grid(c.kind)->selectionModel()->select(QItemSelection(model->index(1, 2), model->index(8, 5)),
                                                   QItemSelectionModel::ClearAndSelect);
        }
        // Runs while mnuPrint's action runs, with the preview open; the preview is rejected at the
        // end so that the action returns.
        window->onPreviewOpened = [&](frmSpreadPreview& preview) {
            if (c.range == CurrentPage)
                preview.previewArea()->setCurrentPage(2);
            // Takes the place of the printer chooser that Printer Setup opens: sets the copies,
            // turns the orientation when the case asks, and accepts.
            preview.job().choosePrinter = [&](QPrinter& printer, QWidget*) {
                printer.setCopyCount(c.copies);
                if (c.turnedInPrinterSetup)
                    printer.setPageOrientation(printer.pageLayout().orientation() == QPageLayout::Portrait
                                                   ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
                return true;
            };
            PrintDlg dialog(preview);
            dialog.show();
            // Printer Setup is pressed only when the case changes something there, so the other
            // cases print with the job's printer as it stands.
            if (c.copies != 1 || c.turnedInPrinterSetup)
                dialog.findChild<QPushButton*>(QStringLiteral("cmdPrinterSetup"))->click();
            dialog.Option1[c.range]->click();
            if (c.range == PagesTwoToThree) {
                // Text1[0] holds the first page of the range and Text1[1] the last.
                dialog.Text1[0]->setText(QStringLiteral("2"));
                dialog.Text1[1]->setText(QStringLiteral("3"));
            }
            dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
            // The dialog is accepted when the print went out; otherwise the prompter's messages
            // tell why.
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << prompter.messages.join(u' ').toStdString();
            preview.reject();
        };
        child<QAction>("mnuPrint")->trigger();
        // The handler captures this iteration's case by reference, so it is cleared before the
        // loop moves on.
        window->onPreviewOpened = {};
        const PrintedJob job = jobOn(kTestQueue, before);

        if (c.turnedInPrinterSetup) {
            // settings refers to the window's own settings, so this shows what Printer Setup wrote
            // back.
            EXPECT_NE(settings.orientation, c.orientation) << "the sheet takes Printer Setup's orientation";
        }
        // What the print should be: Export PDF of the sheet under the settings it printed with.
        QList<PageSeen> exported;
        // The selected-cells print is compared with a PDF written straight from a layout built
        // with the last argument true over the settings it printed with, with every page from 1 to
        // pageCount listed.
        if (c.range == SelectedCells) {
            const QString path = folder.filePath(QStringLiteral("block-%1.pdf").arg(n));
            const render::SheetPrintLayout block(window->sheet(c.kind), settings,
                                                 render::pageSizeOf(*settings.paper), gridFace(c.kind), true);
            QList<int> all;
            for (int page = 1; page <= block.pageCount(); ++page)
                all.append(page);
            QString error;
            ASSERT_TRUE(render::writeSheetPdf(block, all, path, &error)) << error.toStdString();
            exported = pagesOf(path);
        } else {
            exported = pagesOf(exportPdf(QStringLiteral("export-%1.pdf").arg(n)));
        }
        QList<PageSeen> expected;
        // Each copy repeats the whole range: two copies of a three-page export expect six pages,
        // ordered 1, 2, 3, 1, 2, 3.
        for (int copy = 0; copy < c.copies; ++copy) {
            if (c.range == PagesTwoToThree)
                expected += exported.mid(1, 2);
            else if (c.range == CurrentPage)
                expected += exported.mid(1, 1);
            else
                expected += exported;
        }
        ASSERT_FALSE(exported.isEmpty());
        // When Printer Setup turned the page, settings hold the turned orientation, so this also
        // checks that Export PDF follows it.
        const bool landscape = settings.orientation == PageOrientation::Landscape;
        EXPECT_EQ(exported[0].size.width() > exported[0].size.height(), landscape);
        expectSamePages(pagesOf(job.pdf), expected);
        EXPECT_EQ(job.title, tabCaption(c.kind));
        EXPECT_EQ(job.copies, c.copies);
        EXPECT_TRUE(job.options.contains(QStringLiteral("media=") + paperName(c.paper)))
            << job.options.toStdString();
        EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u' ').toStdString();
    }
}

TEST_F(PrintServiceTest, ThePrinterChosenInPrinterSetupTakesTheSheetAndTheChart) {
    showTab(SheetKind::AssembledClubMoi);
    fillSheet(SheetKind::AssembledClubMoi);
    window->printSettings(SheetKind::AssembledClubMoi).paper = PaperSize::A4;
    // Both queues are snapshotted, so that the second printer's new jobs can be found and the
    // default queue can be shown untouched at the end.
    const QList<int> before = service().finishedJobs(QString::fromLatin1(kSecondQueue));
    const QList<int> onDefault = service().finishedJobs(QString::fromLatin1(kTestQueue));
    window->onPreviewOpened = [&](frmSpreadPreview& preview) {
        PrintDlg dialog(preview);
        dialog.show();
        // Qt's own printer dialog, as the user sees it.
        whenModalShows([](QWidget* modal) {
            auto* chooser = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            // The pages to print are chosen in the print dialog's Page Range alone.
            EXPECT_FALSE(chooser->testOption(QAbstractPrintDialog::PrintPageRange));
            auto* printers = chooser->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            // The test queue's name must appear in Qt's printer list; its index selects it.
            const int second = printers->findText(QString::fromLatin1(kSecondQueue));
            ASSERT_GE(second, 0);
            printers->setCurrentIndex(second);
            chooser->accept();
        });
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrinterSetup"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        preview.reject();
    };
    child<QAction>("mnuPrint")->trigger();
    window->onPreviewOpened = {};
    const PrintedJob sheetJob = jobOn(kSecondQueue, before);
    EXPECT_EQ(sheetJob.title, "Assembled Club MOI");
    // Qt's dialog comes back with the printer's own paper, Letter: the sheet keeps its A4.
    EXPECT_EQ(window->printSettings(SheetKind::AssembledClubMoi).paper, PaperSize::A4);
    // The sheet's own paper, not the printer's Letter, is sent with the job.
    EXPECT_TRUE(sheetJob.options.contains(QStringLiteral("media=A4"))) << sheetJob.options.toStdString();

    // The chart's Print goes to the same printer.
    whenModalShows([&](QWidget* plot) {
        whenModalShows([&](QWidget* preview) {
            preview->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
            preview->close();
        });
        plot->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        plot->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
        plot->close();
    });
    child<QPushButton>("tab0Plot")->click();
    QList<int> seen = before;
    // The jobs now finished on the second queue include the sheet's, so only the chart's job is
    // new to jobOn.
    seen.append(service().finishedJobs(QString::fromLatin1(kSecondQueue)));
    const PrintedJob chartJob = jobOn(kSecondQueue, seen);
    EXPECT_EQ(chartJob.title, "Assembled Club MOI");
    EXPECT_EQ(pagesOf(chartJob.pdf).size(), 1);
    // The default queue's finished jobs are the same as before the first print.
    EXPECT_EQ(service().finishedJobs(QString::fromLatin1(kTestQueue)), onDefault) << "nothing on the default";
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u' ').toStdString();
}
