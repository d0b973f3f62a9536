#pragma once
// The column tables of the three worksheets: what each column holds, how it is
// entered, shown and shaded. Columns are numbered from 1.

#include "core/model/sheet_kind.h"

#include <QString>
#include <span>

namespace velorim {

namespace AssembledCol {
enum : int { ClubNo = 1, ClubMoi, ClubLength, WeightPort, Grams };
}
namespace LengthCol {
enum : int {
    ClubNo = 1,
    ClubMoi,
    ClubMoiHeadless,
    Hsd,
    Hts,
    HeadWeight,
    TipTrim,
    AdjustedMoi,
    LengthChange,
    ErrorPercent,
    ClubLength,
    ButtTrim
};
}
namespace ComponentCol {
enum : int {
    ClubNo = 1,
    ClubLength,
    BalancePoint,
    ClubWeight,
    ClubMoi,
    WeightPort,
    GramChange,
    SwingWeight,
    CopGripEnd,
    CopSoleEnd
};
}

enum class ColumnRole {
    Label,  // typed text, no number (ClubNo)
    Input,  // typed number
    Result, // written by a calculation
};

enum class Shading { None, Grey, Green };

struct ColumnSpec {
    const char* identifier; // "ClubNo", "ClubMoi", ...
    const char* header;     // the English caption, runs of blanks kept; names the column in files
    const char* unit;       // "text", "kg-cm^2", "inch", "gram", "percent"
    ColumnRole role;
    bool numericEntry; // an entry cell that takes only numbers
    double minimum;    // entry range of numeric entry cells
    double maximum;
    int decimals; // 2 for cells shown with two decimals, -1 for plain text
    Shading shading;
    double widthChars; // width in characters of the grid font; 0 keeps the default
};

std::span<const ColumnSpec> columnTable(SheetKind kind);
int columnCount(SheetKind kind);
// 1-based; the caller keeps col inside 1..columnCount(kind).
const ColumnSpec& columnSpec(SheetKind kind, int col);

// The caption shown over the column in the grid, on the printed page and in the
// messages that name it, in the user's language; runs of blanks kept.
QString columnCaption(const ColumnSpec& spec);

} // namespace velorim
