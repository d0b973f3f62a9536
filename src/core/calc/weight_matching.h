#pragma once
// MOI matching by weight on the "Assembled Club MOI" sheet: grams to add or
// remove at each club's weight port.

#include "core/calc/calc_run.h"

namespace velorim {

class Worksheet;
class Prompter;

CalcRun GetWeightAdjustment(Worksheet& sheet, Prompter& prompter);

} // namespace velorim
