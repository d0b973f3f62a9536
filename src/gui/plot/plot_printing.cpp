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
        info = QPrinterInfo::printerInfo(names.first());
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace velorim::gui
