/*
 * Checks CalculateBPM on the component matching sheet, and swingWeightText, the text it writes for
 * swing weight points. Each CalculateBPM test builds a fresh worksheet through calculate(), which
 * sets the favourite club MOI, selects one set row per row given, fills the rows from the first
 * column on, runs the calculation with a fake prompter that records every message, and reads back
 * the four result columns. Expected results are exact strings, so formatting and rounding are
 * tested too; rows the calculation left alone compare equal to kUntouched.
 */
#include "core/calc/component_matching.h"

#include "core/calc/messages.h"
#include "core/model/columns.h"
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

// Results (columns 7 to 10) of each row after Calculate.
QList<QStringList> calculate(const char* favorite,
                             std::initializer_list<std::initializer_list<const char*>> rows,
                             FakePrompter& prompter) {
    Worksheet sheet(SheetKind::ComponentMoiMatching);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QString::fromLatin1(favorite));
    sheet.selectSetRows(static_cast<int>(rows.size()));
    int row = 1;
    for (const auto& cells : rows)
        fillRow(sheet, row++, cells);
    CalculateBPM(sheet, prompter);
    QList<QStringList> results;
    // Every row of the sheet is read back, so results[0] is row 1 and indexes line up with the
    // rows given.
    for (int r = 1; r <= sheet.rowCount(); ++r)
        results.append(rowTexts(sheet, r, ComponentCol::GramChange, ComponentCol::CopSoleEnd));
    return results;
}

// Four empty strings: the result columns of a row the calculation did not write.
const QStringList kUntouched{"", "", "", ""};

} // namespace

TEST(CalculateBPM, WorkedExampleAndEdges) {
    FakePrompter prompter;
    // Columns: club no, length, balance point, weight, MOI, weight port.
    const QList<QStringList> results =
        calculate("2800",
                  {
                      {"1", "45", "35.5", "286", "2750", "4"},
                      {"2", "45", "35.5", "286", "2750", "40"}, // L - P exactly 5
                      {"3", "45", "35.5", "286", "2800", "4"},  // already matched
                      {"4", "45", "35.5", "286", "2750", "-2"}, // negative port
                      {"5", "", "35.5", "286", "2750", "4"},
                      {"6", "45", "", "286", "2750", "4"},
                      {"7", "45", "35.5", "", "2750", "4"},
                      {"8", "45", "35.5", "286", "", "4"},
                  },
                  prompter);
    // None of these rows raises a message: a blank input cell skips its row silently, and a
    // negative port is accepted.
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(results[0], (QStringList{"4.61", "D:1.94", "42.02", "2.98"}));
    // Port 40 on length 45 leaves exactly 5, the smallest gap accepted, so the row is calculated;
    // only its gram change differs from row 1.
    EXPECT_EQ(results[1], (QStringList{"310.26", "D:1.94", "42.02", "2.98"}));
    // A club MOI equal to the favourite needs no change, so the gram change is 0, while the
    // balance columns still differ from row 1.
    EXPECT_EQ(results[2], (QStringList{"0", "D:1.94", "42.78", "2.22"}));
    EXPECT_EQ(results[3], (QStringList{"3.51", "D:1.94", "42.02", "2.98"}));
    // Rows 5 to 8 each blank one input, and every one of them stays untouched.
    for (int row = 4; row < 8; ++row)
        EXPECT_EQ(results[row], kUntouched) << "row " << row + 1;
}

TEST(CalculateBPM, ClubMoiAlreadyInTheCalculationUnit) {
    FakePrompter prompter;
    // 2800 is converted, 0.2 is taken as it is.
    const auto results = calculate("2800", {{"1", "45", "35.5", "286", "0.2", "4"}}, prompter);
    EXPECT_EQ(results[0][0], QStringLiteral("8.15"));
}

TEST(CalculateBPM, WeightPortLeavingLessThanFiveInches) {
    FakePrompter prompter;
    const auto results = calculate("2800",
                                   {
                                       {"1", "45", "35.5", "286", "2750", "40.01"},
                                       {"2", "45", "35.5", "286", "2750", "4"},
                                       {"3", "45", "35.5", "286", "2750", "44"},
                                   },
                                   prompter);
    // 45 minus 40.01 leaves 4.99 and port 44 leaves 1, both under five, so rows 1 and 3 get
    // nothing; unlike an input error, they do not stop row 2 from being calculated.
    EXPECT_EQ(results[0], kUntouched);
    EXPECT_EQ(results[1][0], QStringLiteral("4.61"));
    EXPECT_EQ(results[2], kUntouched);
    // Each refused row gives its own message with its row number, in row order.
    EXPECT_EQ(prompter.messages,
              (QStringList{messages::weightPortIncorrect(1), messages::weightPortIncorrect(3)}));
}

TEST(CalculateBPM, OutOfRangeSwingWeightStillWritesTheRest) {
    FakePrompter prompter;
    // A light club with a low balance point gives negative points.
    const auto results = calculate("2800", {{"1", "45", "20", "200", "2750", "4"}}, prompter);
    // Points outside the letter range change only the swing weight text; the other three results
    // are still written.
    EXPECT_EQ(results[0][1], QStringLiteral("Out Of Range"));
    EXPECT_FALSE(results[0][0].isEmpty());
    EXPECT_FALSE(results[0][2].isEmpty());
    EXPECT_FALSE(results[0][3].isEmpty());
}

TEST(CalculateBPM, FailuresReportAndStop) {
    FakePrompter prompter;
    // An empty favourite MOI is reported once and no row is calculated.
    EXPECT_EQ(calculate("", {{"1", "45", "35.5", "286", "2750", "4"}}, prompter)[0], kUntouched);
    EXPECT_EQ(prompter.messages, QStringList{messages::favoriteMoiNotPositive()});

    prompter.messages.clear();
    const auto results = calculate("2800",
                                   {
                                       {"1", "45", "35.5", "286", "2750", "4"},
                                       {"2", "1e39", "35.5", "286", "2750", "4"}, // too large for a single
                                       {"3", "45", "35.5", "286", "2750", "4"},
                                   },
                                   prompter);
    // 1e39 is beyond the largest float, about 3.4e38, so row 2 cannot be read; row 1 keeps its
    // results, and the run stops there, leaving row 3 untouched though its input is valid, with
    // one message for the whole run.
    EXPECT_EQ(results[0][0], QStringLiteral("4.61"));
    EXPECT_EQ(results[1], kUntouched);
    EXPECT_EQ(results[2], kUntouched);
    EXPECT_EQ(prompter.messages, QStringList{messages::parameterInputError()});
}

// Each letter from A to E covers ten points, and the text shows the points above the letter's
// start with two decimals: 31.94 falls in D (30 to 40) and shows 1.94. Points below 0, from 50 up,
// or NaN give "Out Of Range".
TEST(SwingWeightText, LettersAndPoints) {
    struct Case {
        float points;
        const char* expected;
    };
    const Case cases[] = {
        {0.0f, "A:0.00"},
        {9.5f, "A:9.50"},
        {std::nextafter(10.0f, 0.0f), "A:10.00"}, // letter chosen before formatting
        {10.0f, "B:0.00"},
        {21.125f, "C:1.13"}, // halves go away from zero
        {31.94f, "D:1.94"},
        {49.99f, "E:9.99"},
        {50.0f, "Out Of Range"},
        {-0.01f, "Out Of Range"},
        {NAN, "Out Of Range"},
    };
    // Just under 10 picks A from the raw value, and only then does rounding to two decimals turn
    // it into 10.00; 21.125 shows the half case, 1.125 becoming 1.13.
    for (const Case& c : cases)
        EXPECT_EQ(swingWeightText(c.points), QString::fromLatin1(c.expected)) << c.points;
}
