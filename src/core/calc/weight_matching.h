#pragma once
// MOI matching by weight on the "Assembled Club MOI" sheet: grams to add or
// remove at each club's weight port.

namespace velorim {

class Worksheet;
class Prompter;

void GetWeightAdjustment(Worksheet& sheet, Prompter& prompter);

} // namespace velorim
