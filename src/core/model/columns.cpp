#include "core/model/columns.h"

namespace velorim {

namespace {

constexpr double kBig = 99999999.0;
constexpr double kBigCents = 99999999.99;

constexpr ColumnSpec label(const char* id, const char* header, double width = 0) {
    return {id, header, "text", ColumnRole::Label, false, 0, 0, -1, Shading::None, width};
}
constexpr ColumnSpec input(const char* id, const char* header, const char* unit, double min, double max,
                           double width = 0) {
    return {id, header, unit, ColumnRole::Input, true, min, max, 2, Shading::None, width};
}
constexpr ColumnSpec result(const char* id, const char* header, const char* unit, double width = 0) {
    return {id, header, unit, ColumnRole::Result, false, 0, 0, -1, Shading::Grey, width};
}

constexpr ColumnSpec kAssembled[] = {
    label("ClubNo", "Club No."),
    input("ClubMoi", "Club MOI (kg-cm^2)", "kg-cm^2", 0, kBig, 13.58),
    input("ClubLength", "Club Length (inch)", "inch", -kBig, kBig, 12),
    input("WeightPort", "Weight Port (inch)", "inch", -kBig, kBig, 18),
    result("Grams", "Grams (+/-)", "gram", 14.83),
};

constexpr ColumnSpec kLength[] = {
    label("ClubNo", "Club No.", 5),
    input("ClubMoi", "Club MOI (kg-cm^2)", "kg-cm^2", 0, kBig, 10),
    input("ClubMoiHeadless", "Club MOI Headless (kg-cm^2)", "kg-cm^2", 0, kBig),
    input("Hsd", "HSD (inch)", "inch", 0, kBig, 5.87),
    input("Hts", "HTS (inch)", "inch", 0, kBig, 5.87),
    input("HeadWeight", "Head Weight (gram)", "gram", 0, kBig),
    input("TipTrim", "Tip Trim (inch)", "inch", 0, kBig, 6.87),
    result("AdjustedMoi", "Adjusted MOI (kg-cm^2)", "kg-cm^2"),
    // The user may edit the length change before optimising, so it is an entry cell too.
    {"LengthChange", "Length+/- (inch)", "inch", ColumnRole::Result, true, -kBigCents, kBigCents, 2,
     Shading::Green, 5},
    result("ErrorPercent", "Errors (%)", "percent", 5.12),
    result("ClubLength", "Club Length (inch)", "inch", 5.62),
    result("ButtTrim", "Butt Trim (inch)", "inch", 6.5),
};

constexpr ColumnSpec kComponent[] = {
    label("ClubNo", "Club No."),
    input("ClubLength", "Club Length (inch)", "inch", 0, kBig, 6.87),
    input("BalancePoint", "Balance Point     (inch)", "inch", 0, kBig, 7.87),
    input("ClubWeight", "Club Weight (gram)", "gram", 0, kBig, 6.87),
    input("ClubMoi", "Club MOI (kg-cm^2)", "kg-cm^2", 0, kBigCents),
    input("WeightPort", "Weight Port (inch)", "inch", 0, kBig, 6),
    result("GramChange", "Gram+/-", "gram", 6.12),
    result("SwingWeight", "Swing Weight", "text", 6.5),
    result("CopGripEnd", "COP     (grip end)", "inch", 6.37),
    result("CopSoleEnd", "COP     (sole end)", "inch", 7.25),
};

} // namespace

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

const ColumnSpec& columnSpec(SheetKind kind, int col) {
    return columnTable(kind)[static_cast<std::size_t>(col - 1)];
}

} // namespace velorim
