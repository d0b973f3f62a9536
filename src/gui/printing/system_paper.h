#pragma once
// The paper a sheet prints on: the one its page setup chose, or the system's.

#include "core/printing/paper.h"
#include "core/printing/sheet_print_settings.h"

namespace velorim::gui {

// The default printer's paper when there is a default printer with one of the
// program's papers, else the locale's.
PaperSize systemPaper();

// The sheet's paper: its own when the page setup chose one, else the system's.
inline PaperSize sheetPaper(const SheetPrintSettings& settings) {
    return settings.paper ? *settings.paper : systemPaper();
}

} // namespace velorim::gui
