#pragma once
// Calculate and Optimize as the window and the command-line tool run them: one
// check of the header values first, then the calculation of the sheet's kind,
// and a line saying what the run did.

#include "core/calc/calc_run.h"
#include "core/model/worksheet.h"

#include <QString>
#include <optional>

namespace velorim {

class Prompter;

enum class CalcCommand { Calculate, Optimize };

// Why a calculation was not started: the message of the value at fault and where
// it is, so the window can put the focus there.
struct CalcRefusal {
    enum class Place { FavoriteClubMoi, Headless, Cell };
    QString message;
    Place place = Place::FavoriteClubMoi;
    HeadlessField field = HeadlessField::HeadlessClubMoi; // Place::Headless
    int col = 0;                                          // Place::Cell
    int row = 0;
};

// Whether the command may run on the sheet as it is: the favourite MOI first,
// then (length sheet) each headless value against its box's range, then (Optimize)
// each typed length change against its range. Changes nothing.
std::optional<CalcRefusal> checkCalculation(const Worksheet& sheet, CalcCommand command);

// Optimize exists on the length sheet only.
bool commandApplies(SheetKind kind, CalcCommand command);

struct CalcOutcome {
    std::optional<CalcRefusal> refusal; // set: nothing was calculated
    CalcRun run;
    // One line for the status bar: how many clubs were matched, or why none.
    QString summary;
};

// Runs the check, then the calculation. A refusal is told through the prompter
// with its message, and the sheet is left as it was.
CalcOutcome runCalculation(Worksheet& sheet, CalcCommand command, Prompter& prompter);

} // namespace velorim
