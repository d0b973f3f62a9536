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
// A swing weight cell as the windows and the printout show it: "Out Of Range" in
// the user's language. The cell, its copy and its file keep the English.
QString shownSwingWeightText(const QString& cellText);

CalcRun CalculateBPM(Worksheet& sheet, Prompter& prompter);

} // namespace velorim
