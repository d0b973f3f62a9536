/*
 * Exercises the MOI-matching-by-length calculations through a Worksheet. Each test writes the
 * header and rows as text, runs DoCalculations or LengthAdjust with a FakePrompter that collects
 * any messages, and reads the result columns back as text. DoCalculations sets each row's length
 * change and fills columns 8 to 12, while LengthAdjust takes a change already in column 9 and
 * recomputes the adjusted MOI, error and club length. Input checks show both in the messages
 * raised and in which rows got results: a failing row stops the run, earlier rows keep their
 * results and later ones stay empty.
 */
#include "core/calc/length_matching.h"

#include "core/calc/messages.h"
#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"
#include "support/fake_prompter.h"
#include "support/sheet_fill.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velorim;
using velorim::test::FakePrompter;
using velorim::test::fillRow;
using velorim::test::rowTexts;

namespace {

// The header of the worked example: favourite 2800, headless club 700, shaft 44,
// tip length 2, tip weight 3.
void fillExampleHeader(Worksheet& sheet, const char* favorite = "2800") {
    // The favourite is taken as text so a test can leave it empty or give it in the calculation
    // unit, as 0.2065.
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QString::fromLatin1(favorite));
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
}

// Results (columns 8 to 12) of one row after Calculate.
QStringList calculateRow(std::initializer_list<const char*> cells, const char* favorite = "2800") {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillExampleHeader(sheet, favorite);
    fillRow(sheet, 1, cells);
    FakePrompter prompter;
    DoCalculations(sheet, prompter);
    // A case meant to succeed must raise no message; if one does, joining them with '|' shows
    // every message raised.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
    // These five columns hold, in order, adjusted MOI, length change, error percent, club length
    // and butt trim, as the LengthAdjust tests read them one by one.
    return rowTexts(sheet, 1, LengthCol::AdjustedMoi, LengthCol::ButtTrim);
}

} // namespace

// The 45-inch club (shaft 44, plus HTS 2.5, less HSD 1.5) shortened by 0.57 gives 44.43, and the
// butt trim 0.07 is that 0.57 less the 0.5 tip trim; the error 0.02 matches (2800 − 2799.4) / 2800
// as a percent.
TEST(DoCalculations, WorkedExamples) {
    // Columns: club no, MOI, MOI headless, HSD, HTS, head weight, tip trim.
    EXPECT_EQ(calculateRow({"1", "2870", "", "1.5", "2.5", "200", "0.5"}),
              (QStringList{"2799.4", "0.57", "0.02", "44.43", "0.07"}));
    // Already below the favourite: qualifies at no shortening, the butt trim is minus the tip trim.
    EXPECT_EQ(calculateRow({"1", "2790", "", "1.5", "2.5", "200", "0.5"}),
              (QStringList{"2789.81", "0.00", "0.36", "45", "-0.5"}));
}

// Every case goes through calculateRow, so none may raise a message: a missing input, or a row
// needing more than 8 inches, leaves the results empty without any prompt.
TEST(DoCalculations, EdgeCases) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> cells;
        const char* favorite;
        QStringList expected;
    };
    const QStringList untouched{"", "", "", "", ""};
    // With HSD −1.5 the sign is used as given: 44 + 2.5 + 1.5 = 48 inches, less the same 0.57, is
    // 47.43.
    const Case cases[] = {
        {"empty tip trim: the butt takes the whole shortening",
         {"1", "2870", "", "1.5", "2.5", "200", ""},
         "2800",
         {"2799.4", "0.57", "0.02", "44.43", "0.57"}},
        {"favourite in the calculation unit: four decimals",
         {"1", "2870", "", "1.5", "2.5", "200", "0.5"},
         "0.2065",
         {"0.2065", "0.57", "0.01", "44.43", "0.07"}},
        {"needs more than 8 inches: left alone",
         {"1", "9000", "", "1.5", "2.5", "200", ""},
         "2800",
         untouched},
        {"no club MOI", {"1", "", "", "1.5", "2.5", "200", ""}, "2800", untouched},
        {"no HSD", {"1", "2870", "", "", "2.5", "200", ""}, "2800", untouched},
        {"no HTS", {"1", "2870", "", "1.5", "", "200", ""}, "2800", untouched},
        {"no head weight", {"1", "2870", "", "1.5", "2.5", "", ""}, "2800", untouched},
        {"negative HSD passes the test",
         {"1", "2870", "", "-1.5", "2.5", "200", ""},
         "2800",
         {"2799.4", "0.57", "0.02", "47.43", "0.57"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculateRow(c.cells, c.favorite), c.expected) << c.name;
}

// An empty favourite counts as not positive: exactly that one message is raised and nothing is
// written, though the row matches the first worked example.
TEST(DoCalculations, FavoriteMoiMustBePositive) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillExampleHeader(sheet, "");
    fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5"});
    FakePrompter prompter;
    DoCalculations(sheet, prompter);
    EXPECT_EQ(prompter.messages, QStringList{messages::favoriteMoiNotPositive()});
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), QString());
}

// Each case breaks a header parameter every row needs, so the one input-error message comes before
// row 1 is written, even with a second good row selected.
TEST(DoCalculations, ArithmeticFailuresStopTheRun) {
    struct Case {
        const char* name;
        const char* tipLength;
        const char* shaftLength;
        QStringList row1; // results of the good first row
    };
    const QStringList good{"2799.4", "0.57", "0.02", "44.43", "0.07"};
    const QStringList none{"", "", "", "", ""};
    // At 1e17 doubles are 16 apart, so a slice step of about a hundredth of an inch no longer
    // changes the position.
    const Case cases[] = {
        {"tip length 0, before any row", "0", "44", none},
        {"empty tip length", "", "44", none},
        {"a shaft too long for the slices to advance", "2", "1e17", none},
    };
    for (const Case& c : cases) {
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        fillExampleHeader(sheet);
        sheet.setHeadlessField(HeadlessField::TipLength, QString::fromLatin1(c.tipLength));
        sheet.setHeadlessField(HeadlessField::ShaftLength, QString::fromLatin1(c.shaftLength));
        sheet.selectSetRows(2);
        fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5"});
        fillRow(sheet, 2, {"2", "2870", "", "1.5", "2.5", "200", "0.5"});
        FakePrompter prompter;
        DoCalculations(sheet, prompter);
        EXPECT_EQ(prompter.messages, QStringList{messages::parameterInputError()}) << c.name;
        EXPECT_EQ(rowTexts(sheet, 1, LengthCol::AdjustedMoi, LengthCol::ButtTrim), c.row1) << c.name;
    }
}

// Row 2's MOI of 600 is below the headless club's 700; row 1 keeps its 2799.4, and row 3,
// identical to row 1, stays empty because the run stops at row 2.
TEST(DoCalculations, ClubBelowTheHeadlessMoiFailsAtItsRow) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillExampleHeader(sheet);
    sheet.selectSetRows(3);
    fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5"});
    fillRow(sheet, 2, {"2", "600", "", "1.5", "2.5", "200", "0.5"});
    fillRow(sheet, 3, {"3", "2870", "", "1.5", "2.5", "200", "0.5"});
    FakePrompter prompter;
    DoCalculations(sheet, prompter);
    EXPECT_EQ(prompter.messages, QStringList{messages::parameterInputError()});
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), QStringLiteral("2799.4"));
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 2), QString());
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 3), QString());
}

TEST(TipSliceSum, CountsSlicesByRepeatedAddition) {
    ClubLengthModel club;
    club.shaftLength = 44;
    club.tipWeightPerInch = 1;
    // No length taken: the one slice at x = L.
    EXPECT_DOUBLE_EQ(tipSliceSum(club, 0), (44.0 / 12) * (44.0 / 12) * 0.01);
    // A negative length gives exactly zero: no slice at all.
    EXPECT_EQ(tipSliceSum(club, -1), 0.0);
    // About 100 d + 1 slices of roughly (44/12)^2 / 100 each.
    EXPECT_NEAR(tipSliceSum(club, 1) / ((44.0 / 12) * (44.0 / 12) * 0.01), 100, 2);
    // Here adding a step leaves x unchanged, and the sum comes back NaN.
    club.shaftLength = 1e17;
    EXPECT_TRUE(std::isnan(tipSliceSum(club, 0)));
}

// The change typed in column 9 is used as it stands: 0.5 gives 44.5 inches, −0.25 lengthens the
// club to 45.25, and 0.57 reproduces Calculate's row; the error −0.29 matches (2800 − 2807.99) /
// 2800 as a percent.
TEST(LengthAdjust, WorkedExamples) {
    struct Case {
        const char* change;
        QStringList expected; // adjusted MOI, error, club length
    };
    const Case cases[] = {
        {"0.5", {"2807.99", "-0.29", "44.5"}},
        {"-0.25", {"2896.53", "-3.45", "45.25"}},
        {"0.57", {"2799.4", "0.02", "44.43"}},
    };
    for (const Case& c : cases) {
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        fillExampleHeader(sheet);
        // The twelfth cell reaches the butt-trim column, so 'keep' there shows LengthAdjust leaves
        // that column untouched.
        fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5", "", c.change, "", "", "keep"});
        FakePrompter prompter;
        LengthAdjust(sheet, prompter);
        EXPECT_TRUE(prompter.messages.isEmpty());
        EXPECT_EQ((QStringList{sheet.cellText(LengthCol::AdjustedMoi, 1),
                               sheet.cellText(LengthCol::ErrorPercent, 1),
                               sheet.cellText(LengthCol::ClubLength, 1)}),
                  c.expected)
            << c.change;
        EXPECT_EQ(sheet.cellText(LengthCol::LengthChange, 1), QString::fromLatin1(c.change));
        EXPECT_EQ(sheet.cellText(LengthCol::ButtTrim, 1), QStringLiteral("keep"));
    }
}

TEST(LengthAdjust, RightAfterCalculateRepeatsItsResults) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillExampleHeader(sheet, "0.2065"); // Calculate writes the calculation unit, Optimize kg-cm^2
    sheet.selectSetRows(2);
    fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5"});
    fillRow(sheet, 2, {"2", "2790", "", "1.5", "2.5", "200", "0.5"}); // then emptied below
    FakePrompter prompter;
    DoCalculations(sheet, prompter);
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), QStringLiteral("0.2065"));
    // Calculate had written 0.00 for row 2, which needed no shortening; the emptied cell must give
    // the same results as that 0.00.
    sheet.setCellText(LengthCol::LengthChange, 2, QString());
    LengthAdjust(sheet, prompter);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), QStringLiteral("2799.4"));
    // An empty length change is evaluated at no change: the club's MOI less one slice.
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 2), QStringLiteral("2789.81"));
    EXPECT_EQ(sheet.cellText(LengthCol::ClubLength, 2), QStringLiteral("45"));
}

TEST(LengthAdjust, FailuresAndSkips) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillExampleHeader(sheet);
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("0"));
    fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.5"});
    FakePrompter prompter;
    LengthAdjust(sheet, prompter);
    EXPECT_EQ(prompter.messages, QStringList{messages::parameterInputError()});
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), QString());

    // Tip length is still 0, yet only the favourite message comes, so the favourite is checked
    // first and stops the run.
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("0"));
    prompter.messages.clear();
    LengthAdjust(sheet, prompter);
    EXPECT_EQ(prompter.messages, QStringList{messages::favoriteMoiNotPositive()});
}

// The limit is on the change's size in either direction: the whole 45 inches passes, shortening or
// lengthening, and anything beyond is an input error.
TEST(LengthAdjust, AChangeLongerThanTheClubIsAnInputErrorFoundBeforeAnyWalk) {
    // The example club is 44 + (2.5 - 1.5) = 45 inches long.
    struct Case {
        const char* change;
        bool error;
    };
    const Case cases[] = {
        {"45", false}, {"-45", false}, {"45.01", true}, {"-45.01", true}, {"99999999", true}};
    for (const Case& c : cases) {
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        fillExampleHeader(sheet);
        sheet.selectSetRows(2);
        fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.5"});
        fillRow(sheet, 2, {"2", "2870", "", "1.5", "2.5", "200", "0.5", "", c.change});
        FakePrompter prompter;
        LengthAdjust(sheet, prompter);
        EXPECT_EQ(prompter.messages.contains(messages::parameterInputError()), c.error) << c.change;
        // Rows before the bad one keep their results; the bad row gets none.
        EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), QStringLiteral("2807.99")) << c.change;
        EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 2).isEmpty(), c.error) << c.change;
    }
}
