/*
 * Sends a sheet's laid-out pages to the printer or writes them as a PDF file, using the job's file
 * dialogs and prompter. printLayout builds the layout from the job's sheet and settings on the
 * sheet's paper. printPages picks the destination through the job's destination hook or
 * printDestination, then either prints through QPrinter or falls to savePagesAsPdf, which
 * exportSheetPdf also uses. Failures reach the user through the prompter and end as false.
 */
#include "gui/printing/sheet_print_job.h"

#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/printing/system_paper.h"
#include "render/page_size.h"
#include "render/sheet_print/sheet_print_layout.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace velorim::gui {

namespace {

// Asks for the PDF file and writes the pages of `layout` into it.
bool savePagesAsPdf(SheetPrintJob& job, const render::SheetPrintLayout& layout, const QList<int>& pages) {
    // The filter is the translated label followed by "|*.pdf"; "pdf" is the default suffix and
    // pdfFileName is the name offered.
    const FileDialogResult chosen = job.dialogs.showSave(
        {job.startFolder ? job.startFolder() : QString(),
         //: A file type in the save dialog; keep "(*.pdf)".
         QCoreApplication::translate("SheetPrintJob", "PDF File (*.pdf)") + QStringLiteral("|*.pdf"),
         QStringLiteral("pdf"), job.pdfFileName});
    // An empty path means the dialog was cancelled; the folder it ended in is still remembered
    // when it reports one.
    if (chosen.path.isEmpty()) {
        if (job.rememberFolder && !chosen.currentFolder.isEmpty())
            job.rememberFolder(chosen);
        return false;
    }
    QString error;
    // The busy cursor is restored before any error message, so the message is not shown under a
    // wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = render::writeSheetPdf(layout, pages, chosen.path, &error);
    QApplication::restoreOverrideCursor();
    if (!written) {
        job.prompter.message(error);
        return false;
    }
    if (job.rememberFolder)
        job.rememberFolder(chosen);
    return true;
}

} // namespace

PrintDestination printDestination(const QPrinter& printer) {
    // Qt's printers print to PDF when the user chose "Print to File", and when no
    // printer is installed at all; only the first names a file.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty() ? PrintDestination::NoPrinter : PrintDestination::File;
    // A printer not set to PDF output still counts as NoPrinter when the system lists no printers.
    return QPrinterInfo::availablePrinterNames().isEmpty() ? PrintDestination::NoPrinter
                                                           : PrintDestination::Printer;
}

render::SheetPrintLayout printLayout(const SheetPrintJob& job) {
    return render::SheetPrintLayout(job.sheet, job.settings, render::pageSizeOf(sheetPaper(job.settings)),
                                    job.fontFace, job.settings.rangeKind == PrintRangeKind::SelectedCells);
}

bool printPages(SheetPrintJob& job, const render::SheetPrintLayout& layout, const QList<int>& pages,
                QWidget*) {
    // The job's destination hook, when set, decides in place of printDestination.
    switch (job.destination ? job.destination(job.printer) : printDestination(job.printer)) {
    case PrintDestination::File:
        return savePagesAsPdf(job, layout, pages);
    case PrintDestination::NoPrinter:
        if (!job.prompter.confirm(QCoreApplication::translate(
                "SheetPrintJob", "No printer is installed, so the sheet cannot be printed.\r\n"
                                 "Save the pages as a PDF file instead?")))
            return false;
        return savePagesAsPdf(job, layout, pages);
    case PrintDestination::Printer:
        break;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A full-page printer measures from the paper's corner rather than the printable area, so the
    // layout's own margins place the content.
    job.printer.setFullPage(true);
    job.printer.setDocName(layout.title());
    QString error;
    const bool printed = render::printSheetPages(layout, pages, job.printer, &error);
    QApplication::restoreOverrideCursor();
    if (!printed) {
        job.prompter.message(error);
        return false;
    }
    return true;
}

bool exportSheetPdf(SheetPrintJob& job, const QList<int>& pages, QWidget*) {
    // Unlike printLayout, this passes no Selected Cells flag.
    const render::SheetPrintLayout layout(job.sheet, job.settings,
                                          render::pageSizeOf(sheetPaper(job.settings)), job.fontFace);
    QList<int> printed = pages;
    // An empty list means every page, 1 to pageCount.
    if (printed.isEmpty()) {
        for (int page = 1; page <= layout.pageCount(); ++page)
            printed.append(page);
    }
    return savePagesAsPdf(job, layout, printed);
}

} // namespace velorim::gui
