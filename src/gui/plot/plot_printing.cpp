/*
 * Finds the printer the plot page goes to. It tries the one Printer Setup chose, then the system
 * default, then the first installed printer. Each result is a new high-resolution printer built
 * from the printer's info, or null when none is installed.
 */
#include "gui/plot/plot_printing.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace velorim::gui {

std::unique_ptr<QPrinter> defaultSystemPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty())
            return nullptr;
        // With no default set, the first installed printer is used.
        info = QPrinterInfo::printerInfo(names.first());
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> currentPrinter(const QPrinter& chosen) {
    // Print to File, or no printer at all, leaves the system's default.
    if (chosen.outputFormat() == QPrinter::NativeFormat && !chosen.printerName().isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(chosen.printerName());
        // A name that is no longer installed falls through to the default.
        if (!info.isNull())
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    return defaultSystemPrinter();
}

} // namespace velorim::gui
