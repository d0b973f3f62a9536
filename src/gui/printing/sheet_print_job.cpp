#include "gui/printing/sheet_print_job.h"

#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "render/sheet_print/sheet_print_layout.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace velorim::gui {

bool printerAvailable(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return true;
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool exportSheetPdf(SheetPrintJob& job, const QList<int>& pages, QWidget*) {
    const FileDialogResult chosen =
        job.dialogs.showSave({job.startFolder ? job.startFolder() : QString(),
                              QStringLiteral("PDF File (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    if (chosen.path.isEmpty()) {
        if (job.rememberFolder && !chosen.currentFolder.isEmpty())
            job.rememberFolder(chosen);
        return false;
    }
    const QPageSize paper = job.printer.pageLayout().pageSize();
    const render::SheetPrintLayout layout(job.sheet, job.settings, paper, job.fontFace);
    QList<int> printed = pages;
    if (printed.isEmpty()) {
        for (int page = 1; page <= layout.pageCount(); ++page)
            printed.append(page);
    }
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = render::writeSheetPdf(layout, printed, chosen.path, &error);
    QApplication::restoreOverrideCursor();
    if (!written) {
        job.prompter.message(error);
        return false;
    }
    if (job.rememberFolder)
        job.rememberFolder(chosen);
    return true;
}

} // namespace velorim::gui
