#pragma once
// A worksheet with its print settings (on Letter), a printer that prints into a PDF
// file and stands for an installed printer, and scripted messages and file dialogs:
// what the printing windows work on, without a main window. Helpers find settings
// that give a wanted number of pages and read a printed PDF back.

#include "core/printing/preview_zoom.h"
#include "core/printing/print_header.h"
#include "core/ui/file_dialogs.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_preview_area.h"
#include "gui/printing/sheet_print_job.h"
#include "render/page_size.h"
#include "render/ui_font.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/pdf_read.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace velorim::test {

// A distinct text for every cell: the club number in column 1, "row.col" elsewhere.
inline QString printedCell(int col, int row) {
    return col == 1 ? QString::number(row)
                    : QStringLiteral("%1.%2").arg(row).arg(col, 2, 10, QLatin1Char('0'));
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previewZoomIndex = kPageHeightZoomIndex;
        sheet.selectSetRows(kMaxSetRows);
        for (int row = 1; row <= sheet.rowCount(); ++row)
            for (int col = 1; col <= sheet.columnCount(); ++col)
                sheet.setCellText(col, row, printedCell(col, row));
        sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Tour irons"));
        setSheetPrintHeader(settings, sheet, QStringLiteral("irons.cm2"), face);
        settings.paper = PaperSize::Letter;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed());
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }

    QString printed() const { return folder.filePath(QStringLiteral("printed.pdf")); }

    // Margins that lay the sheet out on exactly `pages` pages of the printer's paper.
    bool settlePages(int pages) {
        // The widest sides split the columns over four pages across: with the length
        // sheet's tall header, the only way to five pages.
        for (int side : {720, 1440, 2160, 2880, 3600, 4680}) {
            for (int top = 720; top <= 13000; top += 50) {
                SheetPrintSettings tried = settings;
                tried.marginLeft = tried.marginRight = side;
                tried.marginTop = top;
                const render::SheetPrintLayout layout(sheet, tried, render::pageSizeOf(*tried.paper), face);
                if (layout.roomProblem().isEmpty() && layout.pageCount() == pages) {
                    settings = tried;
                    return true;
                }
            }
        }
        return false;
    }

    std::unique_ptr<gui::frmSpreadPreview> openPreview() {
        auto preview = std::make_unique<gui::frmSpreadPreview>(job);
        preview->setWindowState(Qt::WindowNoState);
        preview->resize(900, 700);
        preview->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        return preview;
    }

    static void clickSlot(gui::frmSpreadPreview& preview, int slot) {
        gui::PreviewToolbar* strip = preview.toolbar();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, strip->slotRect(slot).center());
    }

    QTemporaryDir folder;
    QString face = render::defaultUiFont().family();
    Worksheet sheet{SheetKind::MoiMatchingByLength};
    SheetPrintSettings settings;
    QPrinter printer{QPrinter::HighResolution};
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    QString remembered;
    gui::SheetPrintJob job{
        sheet,
        settings,
        face,
        PrintBlock{},
        printer,
        prompter,
        dialogs,
        [this] { return folder.path(); },
        [this](const FileDialogResult& chosen) { remembered = QFileInfo(chosen.path).absolutePath(); },
        {},
        QStringLiteral("irons.pdf"),
        [](const QPrinter&) { return gui::PrintDestination::Printer; }};
};

} // namespace velorim::test
