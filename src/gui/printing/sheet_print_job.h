#pragma once
// What the worksheet printing windows work on: one sheet with its print settings,
// the face its grid shows, the block selected in its grid, the printer the prints go
// to, and the program's messages and file dialogs. The main window fills it in.

#include "core/model/worksheet.h"
#include "core/printing/sheet_print_settings.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace velorim {
class FileDialogs;
struct FileDialogResult;
class Prompter;
} // namespace velorim

namespace velorim::gui {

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
};

// True when prints can go somewhere: a PDF file set on the printer, or an installed printer.
bool printerAvailable(const QPrinter& printer);

// Asks for a PDF file in the remembered folder and writes the pages there (all of
// them when `pages` is empty), on the printer's paper. False when
// the user cancelled or the write failed (the prompter has said why).
bool exportSheetPdf(SheetPrintJob& job, const QList<int>& pages, QWidget* parent);

} // namespace velorim::gui
