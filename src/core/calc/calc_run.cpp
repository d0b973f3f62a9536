#include "core/calc/calc_run.h"

#include "core/model/columns.h"
#include "core/model/worksheet.h"

namespace velorim {

CalcRun CalcRun::over(const Worksheet& sheet) {
    CalcRun run;
    run.rows = sheet.rowCount();
    for (int row = 1; row <= run.rows; ++row) {
        if (holdsClub(sheet, row))
            ++run.clubs;
    }
    return run;
}

void CalcRun::passOver(const Worksheet& sheet, int row) {
    if (holdsClub(sheet, row))
        unmatched.append(row);
}

bool holdsClub(const Worksheet& sheet, int row) {
    for (int col = 1; col <= sheet.columnCount(); ++col) {
        // Results say nothing of a club: they may be left from rows emptied since.
        if (sheet.column(col).role != ColumnRole::Result && !sheet.cellText(col, row).trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace velorim
