/*
 * Picks the default printer's paper when it maps to one of the program's papers, else the locale's
 * paper.
 */
#include "gui/printing/system_paper.h"

#include "render/page_size.h"

#include <QPrinterInfo>

namespace velorim::gui {

PaperSize systemPaper() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    PaperSize paper{};
    if (!printer.isNull() && render::paperOfPageSize(printer.defaultPageSize(), &paper))
        return paper;
    return localePaper();
}

} // namespace velorim::gui
