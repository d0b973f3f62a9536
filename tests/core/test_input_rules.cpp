/*
 * Exercises the input rules for the three worksheet kinds, using a FakePrompter that records each
 * message instead of showing it. checkEditedCell is driven by typing into row 1 of a fresh
 * Worksheet and reading the cell back afterwards. validateHeadlessField is called twice per case
 * to show that the value it writes back is then accepted. readCellEntry and entryRefusal are
 * checked together, and the unkept...Refusal helpers must return an empty QString for any value
 * they keep.
 */
#include "core/calc/input_rules.h"

#include "core/model/columns.h"
#include "core/model/worksheet.h"
#include "support/fake_prompter.h"

#include <gtest/gtest.h>

using namespace velorim;
using velorim::test::FakePrompter;

// An out-of-range value is replaced by the nearer bound, written with two decimals, while an
// accepted value keeps its text as typed: "50.01" becomes "50.00" and "24" becomes "25.00", but
// "50" stays "50".
TEST(CheckEditedCell, ClampsToTheNearerBoundThenExplains) {
    struct Case {
        SheetKind kind;
        int column;
        // Raw text placed in row 1 of the column before the check runs.
        const char* typed;
        const char* shown;   // the cell after the check
        const char* message; // "" when accepted
    };
    // Messages shared by several cases; each case expects either no message or exactly one.
    const char* length25 = "The Club Length must be between 25 to 50 inches.";
    const char* port = "The maximun is 50 inches.";
    const char* head = "The Head Weight must be between 200 to 500 grams.";
    const char* hsd = "The Shafting depth must be between 0.5 to 5 inches.";
    const char* weight = "The Club Weight must be between 200 to 500 grams.";
    const char* lengthChange = "The Length +/- must be between -10 to 10 inches.";
    // A cleared cell reads as zero, so it is clamped only where zero is outside the range: Head
    // Weight "" becomes "200.00", while Length +/- "" stays empty because 0 lies within -10 to 10.
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "50", "50", ""},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "50.01", "50.00", length25},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "24", "25.00", length25},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, "-1", "0.00", port},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, "51", "50.00", port},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "-7", "-7", ""}, // no rule
        {SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, "150", "200.00", head},
        {SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, "600", "500.00", head},
        {SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, "", "200.00", head}, // cleared reads 0
        {SheetKind::MoiMatchingByLength, LengthCol::Hsd, "0.2", "0.50", hsd},
        {SheetKind::MoiMatchingByLength, LengthCol::Hsd, "6", "5.00", hsd},
        {SheetKind::MoiMatchingByLength, LengthCol::Hts, "9", "8.00",
         "The Hosel To Sole length must be between 2 to 8 inches."},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "10", "10", ""},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "-10", "-10", ""},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "", "", ""},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "10.01", "10.00", lengthChange},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "99999999", "10.00", lengthChange},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "-99999999", "-10.00", lengthChange},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubLength, "34", "35.00",
         "The Club Length must be between 35 to 50 inches."},
        {SheetKind::ComponentMoiMatching, ComponentCol::BalancePoint, "41", "40.00",
         "The Balance Point must be between 25 to 40 inches."},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubWeight, "200", "200", ""},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubWeight, "500", "500", ""},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubWeight, "501", "500.00", weight},
        {SheetKind::ComponentMoiMatching, ComponentCol::WeightPort, "-1", "0.00", port},
    };
    // Each case gets its own Worksheet and FakePrompter, so no cell text or message carries over
    // from the previous case.
    for (const Case& c : cases) {
        Worksheet sheet(c.kind);
        // The check takes only the sheet, column and row, and reads the typed text back from the
        // sheet itself.
        sheet.setCellText(c.column, 1, QString::fromLatin1(c.typed));
        FakePrompter prompter;
        QString shownDuringMessage;
        // Records the cell at the moment a message is raised, proving the clamped value is already
        // written before the user is told.
        prompter.onMessage = [&](const QString&) { shownDuringMessage = sheet.cellText(c.column, 1); };
        checkEditedCell(sheet, c.column, 1, prompter);
        const QString message = QString::fromLatin1(c.message);
        EXPECT_EQ(sheet.cellText(c.column, 1), QString::fromLatin1(c.shown)) << c.typed;
        // A refusal must produce exactly one message, and an accepted value none.
        EXPECT_EQ(prompter.messages, message.isEmpty() ? QStringList{} : QStringList{message}) << c.typed;
        if (!message.isEmpty()) {
            EXPECT_EQ(shownDuringMessage, QString::fromLatin1(c.shown)) << "clamped before the message";
        }
    }
}

// The check changes only the sheet it is given: the same out-of-range weight port on another sheet
// stays "-1".
TEST(CheckEditedCell, TouchesOnlyTheEditedSheet) {
    Worksheet assembled(SheetKind::AssembledClubMoi);
    Worksheet component(SheetKind::ComponentMoiMatching);
    assembled.setCellText(AssembledCol::WeightPort, 1, QStringLiteral("-1"));
    component.setCellText(ComponentCol::WeightPort, 1, QStringLiteral("-1"));
    FakePrompter prompter;
    checkEditedCell(component, ComponentCol::WeightPort, 1, prompter);
    EXPECT_EQ(component.cellText(ComponentCol::WeightPort, 1), QStringLiteral("0.00"));
    EXPECT_EQ(assembled.cellText(AssembledCol::WeightPort, 1), QStringLiteral("-1"));
}

// A refused headless field is not clamped but reset to a fixed value for that field: ShaftLength
// "60" and "29" both become "30", and HeadlessClubMoi "" becomes "235".
TEST(ValidateHeadlessField, RefusesReplacesAndKeepsFocus) {
    struct Case {
        HeadlessField field;
        const char* typed;
        bool accepted;
        const char* after;
        const char* message;
    };
    const Case cases[] = {
        {HeadlessField::HeadlessClubMoi, "", false, "235", "The Headless MOI must be greater than '0'."},
        {HeadlessField::HeadlessClubMoi, "0.01", true, "0.01", ""},
        {HeadlessField::ShaftLength, "60", false, "30", "Shaft length must be between 30 to 50 inches."},
        {HeadlessField::ShaftLength, "29", false, "30", "Shaft length must be between 30 to 50 inches."},
        {HeadlessField::ShaftLength, "50", true, "50", ""},
        {HeadlessField::TipLength, "3.5", false, "1", "The Shaft Tip length must be between 1 to 3 inches."},
        {HeadlessField::TipLength, "1", true, "1", ""},
        {HeadlessField::TipWeight, "0", false, "1",
         "The Shaft tip weight length must be between 1 to 5 grams."},
        {HeadlessField::TipWeight, "5", true, "5", ""},
    };
    for (const Case& c : cases) {
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        sheet.setHeadlessField(c.field, QString::fromLatin1(c.typed));
        FakePrompter prompter;
        // The result is false on refusal; an accepted field keeps the text exactly as typed.
        EXPECT_EQ(validateHeadlessField(sheet, c.field, prompter), c.accepted) << c.typed;
        EXPECT_EQ(sheet.headlessField(c.field), QString::fromLatin1(c.after)) << c.typed;
        const QString message = QString::fromLatin1(c.message);
        EXPECT_EQ(prompter.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // The replacement is always acceptable, so the next try lets the user go.
        EXPECT_TRUE(validateHeadlessField(sheet, c.field, prompter));
    }
}

// A tip carries a show flag, text whose lines are joined by \r\n, and a width in twips; columns
// with no tip, such as the weight port or Tip Trim, report show as false.
TEST(CellTip, TipsAndTheirWidth) {
    const CellTip balance = cellTip(SheetKind::ComponentMoiMatching, ComponentCol::BalancePoint, 7);
    EXPECT_TRUE(balance.show);
    EXPECT_EQ(balance.text,
              QStringLiteral("Balance Point:\r\nBetween 25 to 35 inches\r\nAnd < Club Length."));
    EXPECT_EQ(balance.widthTwips, 2000);
    EXPECT_EQ(cellTip(SheetKind::MoiMatchingByLength, LengthCol::Hts, 1).text,
              QStringLiteral("Hosel To Sole:\r\nBetween 2 to 8 inches"));
    EXPECT_EQ(cellTip(SheetKind::AssembledClubMoi, AssembledCol::ClubLength, 1).text,
              QStringLiteral("Club Length:\r\nBetween 25 to 50 inches\r\nAnd < Club Length."));
    EXPECT_FALSE(cellTip(SheetKind::AssembledClubMoi, AssembledCol::WeightPort, 1).show);
    EXPECT_FALSE(cellTip(SheetKind::MoiMatchingByLength, LengthCol::TipTrim, 1).show);
}

// Unkept means the number lies inside the column's range but the file would return it changed, so
// the message names the returned value and the span kept exactly. OutOfRange reports the column's
// allowed range instead. For example 131072.01 comes back as 131072.02, while " 131071.996 " is
// taken because it rounds to 131072.00, the top of the exact span.
TEST(ReadCellEntry, RefusesANumberTheFileWouldGiveBackChanged) {
    using Outcome = CellEntry::Outcome;
    struct Case {
        SheetKind kind;
        int column;
        const char* typed;
        Outcome outcome;
        const char* refusal; // "" when taken
    };
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "99999999", Outcome::Unkept,
         "99999999 cannot be saved exactly: the file would give it back as 100000000.00. Club MOI (kg-cm^2) "
         "keeps every number from 0.00 to 131072.00 exactly."},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "131072", Outcome::Number, ""},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, " 131071.996 ", Outcome::Number,
         ""}, // 131072.00
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "131072.01", Outcome::Unkept,
         "131072.01 cannot be saved exactly: the file would give it back as 131072.02. Club MOI (kg-cm^2) "
         "keeps every number from 0.00 to 131072.00 exactly."},
        // Beyond the column's range the range is what the message tells.
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "123456789", Outcome::OutOfRange,
         "123456789 is too large or too small. Club MOI (kg-cm^2) takes a number from 0 to 99999999, or "
         "nothing."},
        {SheetKind::MoiMatchingByLength, LengthCol::TipTrim, "123456.78", Outcome::Unkept,
         "123456.78 cannot be saved exactly: the file would give it back as 123456.8. Tip Trim (inch) keeps "
         "every number from 0.00 to 100000.00 exactly."},
        {SheetKind::MoiMatchingByLength, LengthCol::TipTrim, "100000", Outcome::Number, ""},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubMoi, "99999999.99", Outcome::Unkept,
         "99999999.99 cannot be saved exactly: the file would give it back as 100000000.00. Club MOI "
         "(kg-cm^2) keeps every number from 0.00 to 131072.00 exactly."},
        // A range rule replaces these, so they are never saved as typed.
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "-99999999", Outcome::Number, ""},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "99999999", Outcome::Number, ""},
        // Not kept in the file at all.
        {SheetKind::MoiMatchingByLength, LengthCol::ClubMoiHeadless, "99999999", Outcome::Number, ""},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        const CellEntry entry = readCellEntry(c.kind, c.column, typed, false);
        EXPECT_EQ(entry.outcome, c.outcome) << c.typed;
        // entryRefusal is asked for only when the entry reports refused(); a taken number has no
        // refusal text to compare.
        if (entry.refused()) {
            EXPECT_EQ(entryRefusal(c.kind, c.column, typed, entry), QString::fromLatin1(c.refusal));
        }
    }
}

// Each helper returns refusal text for a value that would be stored inexactly, and an empty
// QString for a kept value. The input is trimmed before it is quoted, as " 45.123456789 " shows.
TEST(UnkeptBoxRefusal, NamesTheBoxAndTheLargestExactValue) {
    EXPECT_EQ(
        unkeptFavoriteMoiRefusal(QStringLiteral("99999999")),
        "99999999 cannot be saved exactly. Favorite Club MOI keeps about seven significant digits: every "
        "whole number up to 10000000 is kept exactly.");
    // For a fractional value, the message ties the number of decimals typed to the largest value
    // kept exactly at that precision: 8 decimals gives 0.1, and 9 decimals gives 0.01.
    EXPECT_EQ(
        unkeptFavoriteMoiRefusal(QStringLiteral("0.20654321")),
        "0.20654321 cannot be saved exactly. Favorite Club MOI keeps about seven significant digits: with "
        "8 decimals, every number up to 0.1 is kept exactly.");
    EXPECT_EQ(
        unkeptHeadlessRefusal(HeadlessField::ShaftLength, QStringLiteral(" 45.123456789 ")),
        "45.123456789 cannot be saved exactly. Shaft Length keeps about seven significant digits: with 9 "
        "decimals, every number up to 0.01 is kept exactly.");
    // A value far beyond whole-number precision, such as 1e300, gets the whole-number form of the
    // message.
    EXPECT_EQ(unkeptHeadlessRefusal(HeadlessField::HeadlessClubMoi, QStringLiteral("1e300")),
              "1e300 cannot be saved exactly. Headless Club MOI keeps about seven significant digits: every "
              "whole number up to 10000000 is kept exactly.");
    // Values up to 10000000 with few enough digits, and the empty string, get no refusal from
    // either helper.
    for (const char* kept : {"2800", "0.2065", "2750.50", "10000000", ""}) {
        EXPECT_EQ(unkeptFavoriteMoiRefusal(QString::fromLatin1(kept)), QString()) << kept;
        EXPECT_EQ(unkeptHeadlessRefusal(HeadlessField::TipWeight, QString::fromLatin1(kept)), QString())
            << kept;
    }
}
