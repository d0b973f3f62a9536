#pragma once
// What the worksheet printing windows work on: one sheet with its print settings,
// the face its grid shows, the block selected in its grid, the printer the prints go
// to, and the program's messages and file dialogs. The main window fills it in.
// Also where a print goes: the printer, a PDF file chosen as the printer ("Print to
// File"), or, with no printer, a PDF file offered instead; all three take the pages
// of one layout.

#include "core/model/worksheet.h"
#include "core/printing/sheet_print_settings.h"

#include <QList>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace velorim {
class FileDialogs;
struct FileDialogResult;
class Prompter;
} // namespace velorim

namespace velorim::render {
class SheetPrintLayout;
}

namespace velorim::gui {

enum class PrintDestination {
    Printer,   // an installed printer
    File,      // Printer Setup's "Print to File": a PDF file the user names
    NoPrinter, // no printer installed: a PDF file is offered instead
};

// Where pages sent to `printer` go.
PrintDestination printDestination(const QPrinter& printer);

struct SheetPrintJob {
    Worksheet& sheet;
    SheetPrintSettings& settings;
    QString fontFace;
    PrintBlock selectedBlock; // the grid's selected block when printing started
    QPrinter& printer;
    Prompter& prompter;
    FileDialogs& dialogs;
    // The folder the file dialogs start in, and remembering the one they end in.
    std::function<QString()> startFolder;
    std::function<void(const FileDialogResult&)> rememberFolder;
    // Lets the user pick the printer; true when one was chosen. Tests script it.
    std::function<bool(QPrinter&, QWidget*)> choosePrinter;
    // The name a PDF file of the sheet is offered under (proposedPdfName).
    QString pdfFileName = {};
    // Where the printer's pages go; printDestination when empty. Tests let a PDF
    // printer stand for an installed one.
    std::function<PrintDestination(const QPrinter&)> destination = {};
};

// The sheet laid out for printing on its paper under its settings: the selected
// block for Selected Cells, else the whole sheet.
render::SheetPrintLayout printLayout(const SheetPrintJob& job);

// Sends the pages of `layout` where the job's printer points: to the printer, or
// to a PDF file the user names (Print to File, or the offer made when no printer
// is installed). False when nothing was printed: the prompter has said why, or the
// user said no.
bool printPages(SheetPrintJob& job, const render::SheetPrintLayout& layout, const QList<int>& pages,
                QWidget* parent);

// Asks for a PDF file in the remembered folder, offering the sheet's name, and
// writes the whole sheet there (all pages when `pages` is empty) on its paper.
// False when the user cancelled or the write failed (the prompter has said why).
bool exportSheetPdf(SheetPrintJob& job, const QList<int>& pages, QWidget* parent);

} // namespace velorim::gui
