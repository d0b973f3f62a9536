#pragma once
// What the chart's print preview needs from the program besides the chart: the
// current printer, the sheet's paper, the save dialog for PDF files with the name
// it offers, and the remembered folder.

#include "core/printing/paper.h"
#include "gui/printing/system_paper.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

#include <QPrinter>

namespace velorim {
class FileDialogs;
struct FileDialogResult;
} // namespace velorim

namespace velorim::gui {

struct PlotPrinting {
    FileDialogs* dialogs = nullptr;
    std::function<QString()> lastFolder;
    std::function<void(const FileDialogResult&)> rememberFolder;
    // The printer the page goes to, or null when none is installed.
    std::function<std::unique_ptr<QPrinter>()> currentPrinter;
    // The paper of the sheet's page setup; the page lies on it in landscape.
    PaperSize paper = systemPaper();
    // The name Save PDF offers (proposedPdfName).
    QString pdfFileName = {};
};

// The system's default printer (or the first one installed), or null.
std::unique_ptr<QPrinter> defaultSystemPrinter();

// The printer the program prints on: the installed printer `chosen` names (the one
// Printer Setup chose), else the system's default; null when none is installed.
std::unique_ptr<QPrinter> currentPrinter(const QPrinter& chosen);

} // namespace velorim::gui
