/*
 * Tests GetWeightAdjustment on AssembledClubMoi sheets. gramsFor builds a sheet from a favourite
 * MOI and one row per case, then runs the calculation with a FakePrompter that records every
 * message instead of showing it. It returns each row's Grams cell. Each row is filled with "old"
 * in its fifth cell, so a row the calculation leaves alone still reads "old", while a written
 * result replaces it.
 */
#include "core/calc/weight_matching.h"

#include "core/calc/messages.h"
#include "core/model/columns.h"
#include "core/model/worksheet.h"
#include "support/fake_prompter.h"
#include "support/sheet_fill.h"

#include <gtest/gtest.h>

using namespace velorim;
using velorim::test::FakePrompter;
using velorim::test::fillRow;

namespace {

// Cell texts for one row's MOI, length and weight port, plus the Grams text expected after the
// run.
struct Row {
    const char* moi;
    const char* length;
    const char* port;
    const char* expectedGrams;
};

// Runs the calculation over one row per case with the given favourite MOI.
QStringList gramsFor(const char* favorite, std::initializer_list<Row> rows, FakePrompter& prompter) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QString::fromLatin1(favorite));
    // Rows must be selected before filling, and they are numbered from 1.
    sheet.selectSetRows(static_cast<int>(rows.size()));
    int row = 1;
    for (const Row& r : rows) {
        fillRow(sheet, row, {"", r.moi, r.length, r.port, "old"});
        ++row;
    }
    GetWeightAdjustment(sheet, prompter);
    QStringList grams;
    for (int i = 1; i <= sheet.rowCount(); ++i)
        grams.append(sheet.cellText(AssembledCol::Grams, i));
    return grams;
}

} // namespace

TEST(GetWeightAdjustment, WorkedExamplesAndEdges) {
    const std::initializer_list<Row> rows = {
        {"2750", "45", "0", "3.8"},   // adds weight
        {"2850", "45", "0", "-3.85"}, // removes weight
        {"2750", "44.5", "3.5", "4.57"},
        {"2800", "45", "0", "0"},          // already matched: the text "0"
        {"2800.0", "45", "", "0"},         // same value, other text; empty port reads 0
        {"", "45", "0", "old"},            // no MOI: skipped silently
        {"2750", "", "0", "old"},          // no length: skipped silently
        {"2750", "45", "39.99", "285.75"}, // just inside L - 5
        {"0.2", "45", "0", "6.71"},        // already in the calculation unit
    };
    FakePrompter prompter;
    const QStringList grams = gramsFor("2800", rows, prompter);
    QStringList expected;
    for (const Row& r : rows)
        expected.append(QString::fromLatin1(r.expectedGrams));
    EXPECT_EQ(grams, expected);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// A port equal to length - 5, a negative port and a port past the club's length are each refused.
// The row keeps "old", a message naming that row is sent, and the run goes on, so later valid rows
// still get 3.8.
TEST(GetWeightAdjustment, RefusedWeightPortsReportEachRowInOrder) {
    FakePrompter prompter;
    const QStringList grams = gramsFor("2800",
                                       {
                                           {"2750", "45", "40", "old"}, // P = L - 5
                                           {"2750", "45", "0", "3.8"},
                                           {"2750", "45", "-1", "old"}, // negative
                                           {"2750", "45", "0", "3.8"},
                                           {"2750", "45", "50", "old"}, // beyond the club
                                       },
                                       prompter);
    EXPECT_EQ(grams, (QStringList{"old", "3.8", "old", "3.8", "old"}));
    EXPECT_EQ(prompter.messages,
              (QStringList{messages::weightPortIncorrect(1), messages::weightPortIncorrect(3),
                           messages::weightPortIncorrect(5)}));
    // The message text uses "\r\n" between its two lines.
    EXPECT_EQ(messages::weightPortIncorrect(3),
              QStringLiteral("The Clubs(3) weight port input is incorrect.\r\n"
                             "It must be equal to '0' and not larger than club length - 5 inches."));
}

// An empty, zero, negative or non-numeric favourite stops the run before any row, with exactly one
// message.
TEST(GetWeightAdjustment, FavoriteMoiMustBePositive) {
    for (const char* favorite : {"", "0", "-5", "abc"}) {
        FakePrompter prompter;
        EXPECT_EQ(gramsFor(favorite, {{"2750", "45", "0", ""}}, prompter), QStringList{"old"}) << favorite;
        EXPECT_EQ(prompter.messages, QStringList{messages::favoriteMoiNotPositive()});
    }
}

TEST(GetWeightAdjustment, FavoriteAtOrBelowOneIsTheCalculationUnit) {
    FakePrompter prompter;
    // 1 is taken as it is; 1.5 is divided by 13558.16 like any kg-cm^2 entry.
    EXPECT_EQ(gramsFor("1", {{"2750", "45", "0", ""}}, prompter), QStringList{"820.66"});
    EXPECT_EQ(gramsFor("1.5", {{"1", "45", "0", ""}}, prompter), QStringList{"-1043.16"});
}

// A value that overflows ends the whole run at that row without any message. Rows already done
// keep their results, and later rows stay "old".
TEST(GetWeightAdjustment, ArithmeticFailureEndsTheRunQuietly) {
    FakePrompter prompter;
    const QStringList grams = gramsFor("2800",
                                       {
                                           {"2750", "45", "0", "3.8"},
                                           {"1e400", "45", "0", "old"}, // overflows
                                           {"2750", "45", "0", "old"},  // never reached
                                       },
                                       prompter);
    EXPECT_EQ(grams, (QStringList{"3.8", "old", "old"}));
    EXPECT_TRUE(prompter.messages.isEmpty());
}
