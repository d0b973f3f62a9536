#pragma once
// Small helpers that fill a worksheet the way a user would type it.

#include "core/model/worksheet.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <initializer_list>

namespace velorim::test {

// Sets the cells of `row` from column 1 on; "" leaves a cell empty.
inline void fillRow(Worksheet& sheet, int row, std::initializer_list<const char*> cells) {
    int col = 1;
    for (const char* cell : cells)
        sheet.setCellText(col++, row, QString::fromUtf8(cell));
}

// The texts of columns first..last of `row`.
inline QStringList rowTexts(const Worksheet& sheet, int row, int first, int last) {
    QStringList texts;
    for (int col = first; col <= last; ++col)
        texts.append(sheet.cellText(col, row));
    return texts;
}

} // namespace velorim::test
