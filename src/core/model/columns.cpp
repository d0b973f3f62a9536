/*
 * Holds one constant column table per worksheet and hands it out by sheet kind. A column's place
 * in its table is its 1-based number minus one, so each table's order must match the AssembledCol,
 * LengthCol or ComponentCol enum for that sheet. The helpers label, input and result fill in the
 * fields that follow from a column's role. columnSpec and columnCount read the same tables that
 * columnTable returns. Captions are only marked for translation in the "Columns" context here, and
 * are translated when columnCaption is called.
 */
#include "core/model/columns.h"

#include <QCoreApplication>

namespace velorim {

namespace {

// Upper end of most numeric entry ranges. Its negative is the lower end where a column accepts
// negative values, as Club Length and Weight Port do on the assembled sheet.
constexpr double kBig = 99999999.0;
// Bound with two decimals, used for the length change entry and the component Club MOI.
constexpr double kBigCents = 99999999.99;

// A label column has the "text" unit and no numeric entry. Its range is 0..0, decimals are -1 so
// it shows plain text, and it is unshaded.
constexpr ColumnSpec label(const char* id, const char* header, double width = 0) {
    return {id, header, "text", ColumnRole::Label, false, 0, 0, -1, Shading::None, width};
}
// An input column takes numbers within min..max, is shown with two decimals and is unshaded.
constexpr ColumnSpec input(const char* id, const char* header, const char* unit, double min, double max,
                           double width = 0) {
    return {id, header, unit, ColumnRole::Input, true, min, max, 2, Shading::None, width};
}
// A result column is not an entry cell, shows plain text and is shaded grey. LengthChange below is
// spelled out in full because it is a result that also takes entry, with two decimals and green
// shading.
constexpr ColumnSpec result(const char* id, const char* header, const char* unit, double width = 0) {
    return {id, header, unit, ColumnRole::Result, false, 0, 0, -1, Shading::Grey, width};
}

// Index 0 is ClubNo (= 1), so Grams (AssembledCol::Grams = 5) sits at index 4. Inserting or moving
// an entry shifts the number of every column after it.
constexpr ColumnSpec kAssembled[] = {
    label("ClubNo", QT_TRANSLATE_NOOP("Columns", "Club No.")),
    input("ClubMoi", QT_TRANSLATE_NOOP("Columns", "Club MOI (kg-cm^2)"), "kg-cm^2", 0, kBig, 13.58),
    input("ClubLength", QT_TRANSLATE_NOOP("Columns", "Club Length (inch)"), "inch", -kBig, kBig, 12),
    input("WeightPort", QT_TRANSLATE_NOOP("Columns", "Weight Port (inch)"), "inch", -kBig, kBig, 18),
    result("Grams", QT_TRANSLATE_NOOP("Columns", "Grams (+/-)"), "gram", 14.83),
};

constexpr ColumnSpec kLength[] = {
    label("ClubNo", QT_TRANSLATE_NOOP("Columns", "Club No."), 5),
    input("ClubMoi", QT_TRANSLATE_NOOP("Columns", "Club MOI (kg-cm^2)"), "kg-cm^2", 0, kBig, 10),
    input("ClubMoiHeadless", QT_TRANSLATE_NOOP("Columns", "Club MOI Headless (kg-cm^2)"), "kg-cm^2", 0, kBig),
    input("Hsd", QT_TRANSLATE_NOOP("Columns", "HSD (inch)"), "inch", 0, kBig, 5.87),
    input("Hts", QT_TRANSLATE_NOOP("Columns", "HTS (inch)"), "inch", 0, kBig, 5.87),
    input("HeadWeight", QT_TRANSLATE_NOOP("Columns", "Head Weight (gram)"), "gram", 0, kBig),
    input("TipTrim", QT_TRANSLATE_NOOP("Columns", "Tip Trim (inch)"), "inch", 0, kBig, 6.87),
    result("AdjustedMoi", QT_TRANSLATE_NOOP("Columns", "Adjusted MOI (kg-cm^2)"), "kg-cm^2"),
    // The user may edit the length change before optimising, so it is an entry cell too.
    {"LengthChange", QT_TRANSLATE_NOOP("Columns", "Length+/- (inch)"), "inch", ColumnRole::Result, true,
     -kBigCents, kBigCents, 2, Shading::Green, 5},
    result("ErrorPercent", QT_TRANSLATE_NOOP("Columns", "Errors (%)"), "percent", 5.12),
    result("ClubLength", QT_TRANSLATE_NOOP("Columns", "Club Length (inch)"), "inch", 5.62),
    result("ButtTrim", QT_TRANSLATE_NOOP("Columns", "Butt Trim (inch)"), "inch", 6.5),
};

// The runs of blanks in "Balance Point     (inch)" and the COP captions belong to the caption. The
// header says the caption also names the column in files, so editing it changes that name.
constexpr ColumnSpec kComponent[] = {
    label("ClubNo", QT_TRANSLATE_NOOP("Columns", "Club No.")),
    input("ClubLength", QT_TRANSLATE_NOOP("Columns", "Club Length (inch)"), "inch", 0, kBig, 6.87),
    input("BalancePoint", QT_TRANSLATE_NOOP("Columns", "Balance Point     (inch)"), "inch", 0, kBig, 7.87),
    input("ClubWeight", QT_TRANSLATE_NOOP("Columns", "Club Weight (gram)"), "gram", 0, kBig, 6.87),
    input("ClubMoi", QT_TRANSLATE_NOOP("Columns", "Club MOI (kg-cm^2)"), "kg-cm^2", 0, kBigCents),
    input("WeightPort", QT_TRANSLATE_NOOP("Columns", "Weight Port (inch)"), "inch", 0, kBig, 6),
    result("GramChange", QT_TRANSLATE_NOOP("Columns", "Gram+/-"), "gram", 6.12),
    result("SwingWeight", QT_TRANSLATE_NOOP("Columns", "Swing Weight"), "text", 6.5),
    result("CopGripEnd", QT_TRANSLATE_NOOP("Columns", "COP     (grip end)"), "inch", 6.37),
    result("CopSoleEnd", QT_TRANSLATE_NOOP("Columns", "COP     (sole end)"), "inch", 7.25),
};

} // namespace

// The span points into a static table and stays valid for the whole program. A kind value outside
// the enum gives an empty span.
std::span<const ColumnSpec> columnTable(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return kAssembled;
    case SheetKind::MoiMatchingByLength:
        return kLength;
    case SheetKind::ComponentMoiMatching:
        return kComponent;
    }
    return {};
}

int columnCount(SheetKind kind) {
    return static_cast<int>(columnTable(kind).size());
}

// The header's English caption is the source text looked up in the "Columns" context. Without a
// translation, Qt returns the English caption unchanged.
QString columnCaption(const ColumnSpec& spec) {
    return QCoreApplication::translate("Columns", spec.header);
}

// There is no bounds check. Column 1 reads index 0, and any column outside 1..columnCount(kind)
// reads past the table.
const ColumnSpec& columnSpec(SheetKind kind, int col) {
    return columnTable(kind)[static_cast<std::size_t>(col - 1)];
}

} // namespace velorim
