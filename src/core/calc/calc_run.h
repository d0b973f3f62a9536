#pragma once
// What one Calculate or Optimize did over a sheet's rows, for the line the
// window and the command-line tool show afterwards.

#include <QList>

namespace velorim {

class Worksheet;

struct CalcRun {
    int rows = 0;         // rows of the sheet
    int clubs = 0;        // rows that hold a club, reached by the run or not
    int withInputs = 0;   // rows that had every value the calculation reads
    int written = 0;      // rows whose results were written
    bool stopped = false; // an arithmetic failure ended the run early
    // The rows, in order, of the clubs whose results reach the favourite MOI as
    // closely as the calculation can tell them apart...
    QList<int> matched;
    // ...and of the clubs it reached and could not match: a value missing, a
    // weight port refused, no length change found, results off the favourite.
    QList<int> unmatched;
    // Rows whose swing weight is past the scale ("Out Of Range").
    QList<int> outOfRange;

    // A run over `sheet`, before any row: its rows and its clubs counted.
    static CalcRun over(const Worksheet& sheet);
    // The run passed over `row` for a value it lacks: a club that could not be
    // matched, unless nothing of a club is typed in the row.
    void passOver(const Worksheet& sheet, int row);
};

// Whether the row holds a club: text in its club number or in one of its input cells.
bool holdsClub(const Worksheet& sheet, int row);

} // namespace velorim
