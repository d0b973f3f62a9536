/*
 * Checks the Worksheet model on its own, without any window. It covers the rows and columns each
 * sheet kind starts with, how a new Set Rows choice keeps or clears rows, and that reads and
 * writes outside the sheet do nothing. It also checks how numbers become cell text in each column
 * and what the column tables record. Cells are addressed as (column, row), both counted from 1.
 */
#include "core/model/worksheet.h"

#include "core/model/columns.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace velorim;

// Every kind starts with one set row whose cell list is exactly as long as the kind's column
// count; the three counts below pin those widths.
TEST(Worksheet, StartsWithOneEmptyRowOfItsKindsColumns) {
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet sheet(kind);
        EXPECT_EQ(sheet.rowCount(), 1);
        EXPECT_EQ(sheet.setRows(), 1);
        EXPECT_EQ(sheet.data().rows[0].cells.size(), sheet.columnCount());
        EXPECT_EQ(sheet.cellText(1, 1), QString());
    }
    EXPECT_EQ(Worksheet(SheetKind::AssembledClubMoi).columnCount(), 5);
    EXPECT_EQ(Worksheet(SheetKind::MoiMatchingByLength).columnCount(), 12);
    EXPECT_EQ(Worksheet(SheetKind::ComponentMoiMatching).columnCount(), 10);
}

// Going from three rows to one and back shows that row 1 keeps its "5", while row 3, cut off and
// then restored, comes back empty instead of with its old "7".
TEST(Worksheet, SetRowsKeepsTheRowsThatStay) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setCellText(1, 1, QStringLiteral("5"));
    sheet.selectSetRows(3);
    sheet.setCellText(1, 3, QStringLiteral("7"));
    sheet.selectSetRows(1);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.cellText(1, 1), QStringLiteral("5"));
    sheet.selectSetRows(3);
    EXPECT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.cellText(1, 1), QStringLiteral("5"));
    EXPECT_EQ(sheet.cellText(1, 3), QString()); // dropped rows come back empty
}

// Column 6 lies past the five columns, row 2 past the single row, and index 0 before the first, so
// none of the three writes lands and row 1 stays five empty strings.
TEST(Worksheet, CellsOutsideTheSheetAreIgnored) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setCellText(6, 1, QStringLiteral("x"));
    sheet.setCellText(1, 2, QStringLiteral("x"));
    sheet.setCellText(0, 1, QStringLiteral("x"));
    EXPECT_EQ(sheet.cellText(6, 1), QString());
    EXPECT_EQ(sheet.cellText(1, 0), QString());
    EXPECT_EQ(sheet.data().rows[0].cells, QStringList(5));
}

// Entry columns and two-decimal result columns pad to two places (2790 reads "2790.00"), while a
// plain result column drops trailing zeros, so 2799.40 reads "2799.4".
TEST(Worksheet, NumbersShowInTheirColumnsForm) {
    Worksheet length(SheetKind::MoiMatchingByLength);
    length.setCellNumber(LengthCol::ClubMoi, 1, 2790);        // entry cell: two decimals
    length.setCellNumber(LengthCol::LengthChange, 1, 0);      // two-decimal result
    length.setCellNumber(LengthCol::AdjustedMoi, 1, 2799.40); // plain result
    length.setCellNumber(LengthCol::ButtTrim, 1, -0.25);
    EXPECT_EQ(length.cellText(LengthCol::ClubMoi, 1), QStringLiteral("2790.00"));
    EXPECT_EQ(length.cellText(LengthCol::LengthChange, 1), QStringLiteral("0.00"));
    EXPECT_EQ(length.cellText(LengthCol::AdjustedMoi, 1), QStringLiteral("2799.4"));
    EXPECT_EQ(length.cellText(LengthCol::ButtTrim, 1), QStringLiteral("-0.25"));

    Worksheet component(SheetKind::ComponentMoiMatching);
    // With Precision::Single the float still reads "42.02" and not the extra digits a float
    // carries once widened to double.
    component.setCellNumber(ComponentCol::CopGripEnd, 1, static_cast<float>(42.02), Precision::Single);
    EXPECT_EQ(component.cellText(ComponentCol::CopGripEnd, 1), QStringLiteral("42.02"));
}

// Spot-checks the per-kind tables through columnSpec: a header padded with spaces before its unit,
// a width in characters, the entry range limits, shading, the numericEntry flag, decimals and the
// label role of the club-number column.
TEST(Columns, TablesCarryTheirHeadersRangesAndShading) {
    const ColumnSpec& balance = columnSpec(SheetKind::ComponentMoiMatching, ComponentCol::BalancePoint);
    EXPECT_STREQ(balance.header, "Balance Point     (inch)");
    EXPECT_EQ(balance.widthChars, 7.87);
    const ColumnSpec& port = columnSpec(SheetKind::AssembledClubMoi, AssembledCol::WeightPort);
    EXPECT_EQ(port.minimum, -99999999.0);
    EXPECT_EQ(columnSpec(SheetKind::ComponentMoiMatching, ComponentCol::ClubMoi).maximum, 99999999.99);
    const ColumnSpec& change = columnSpec(SheetKind::MoiMatchingByLength, LengthCol::LengthChange);
    EXPECT_EQ(change.shading, Shading::Green);
    EXPECT_TRUE(change.numericEntry);
    EXPECT_EQ(change.decimals, 2);
    EXPECT_EQ(columnSpec(SheetKind::MoiMatchingByLength, LengthCol::ErrorPercent).shading, Shading::Grey);
    EXPECT_EQ(columnSpec(SheetKind::AssembledClubMoi, AssembledCol::ClubNo).role, ColumnRole::Label);
}
