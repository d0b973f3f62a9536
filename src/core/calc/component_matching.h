#pragma once
// Component MOI matching on the "Component MOI Matching" sheet: grams at the
// weight port, swing weight and the two centre-of-percussion values.

#include "core/calc/calc_run.h"

#include <QString>

namespace velorim {

class Worksheet;
class Prompter;

// "A:" to "E:" followed by the points with two decimals, or "Out Of Range".
QString swingWeightText(float points);

CalcRun CalculateBPM(Worksheet& sheet, Prompter& prompter);

} // namespace velorim
