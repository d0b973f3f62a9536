#pragma once
// What one Calculate or Optimize did over a sheet's rows, for the line the
// window shows afterwards.

namespace velorim {

struct CalcRun {
    int rows = 0;         // rows of the sheet
    int withInputs = 0;   // rows that had every value the calculation reads
    int written = 0;      // rows whose results were written
    bool stopped = false; // an arithmetic failure ended the run early
};

} // namespace velorim
