#pragma once
// MOI matching by length on the "MOI Matching by Length" sheet: the search for
// each club's shortening, and the re-evaluation of edited length changes.

#include "core/calc/calc_run.h"

namespace velorim {

class Worksheet;
class Prompter;

// What the length model needs of one club and the shaft it is built on.
struct ClubLengthModel {
    double shaftLength = 0;      // L, inch
    double tipWeightPerInch = 0; // w, calculation units
    double headlessMoi = 0;      // Ihl, calculation unit
    double headRadius = 0;       // R
    double headMass = 0;         // m
};

// Sum of the tip slices removed when the club is shortened by d inches: from
// x = L - d up to L in steps of 0.01 added one after another.
double tipSliceSum(const ClubLengthModel& club, double d);

// The club's MOI in the calculation unit after shortening it by d inches
// (negative d makes it longer). Infinite or NaN when the arithmetic fails;
// NaN too when the slices cannot advance (a shaft length beyond any real club).
double adjustedMoiAt(const ClubLengthModel& club, double d);

// Whether `moi`, the club's MOI at the length change d, is as close to the
// favourite as steps of 0.01 inch can bring it: no further from it than one
// step either way changes the MOI. The tolerance of matching by length.
bool withinOneStep(const ClubLengthModel& club, double d, double moi, double favoriteMoi);

CalcRun DoCalculations(Worksheet& sheet, Prompter& prompter);
CalcRun LengthAdjust(Worksheet& sheet, Prompter& prompter);

} // namespace velorim
