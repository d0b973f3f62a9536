#include "core/calc/sheet_calculation.h"

#include "core/documents/document_sheet.h"
#include "core/documents/sheet_json.h"
#include "core/model/worksheet.h"
#include "support/fake_prompter.h"
#include "support/refused_sheets.h"
#include "support/sheet_fill.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velorim;
using velorim::test::FakePrompter;
using velorim::test::fillRow;

namespace {

std::unique_ptr<Worksheet> sheetOf(const QByteArray& json) {
    QString error;
    std::unique_ptr<Worksheet> sheet = sheetFromJson(json, &error);
    EXPECT_TRUE(sheet) << error.toStdString();
    return sheet;
}

// A full length sheet of twelve clubs with the worked example's header.
void fillTwelveClubs(Worksheet& sheet, const char* favoriteMoi) {
    sheet.selectSetRows(12);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QString::fromLatin1(favoriteMoi));
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
    for (int row = 1; row <= 12; ++row)
        fillRow(sheet, row, {"", "2870", "", "1.5", "2.5", "200", "0.5"});
}

} // namespace

TEST(SheetCalculation, TheCheckRefusesBeforeAnythingIsWritten) {
    for (const test::RefusedSheet& c : test::refusedSheets()) {
        std::unique_ptr<Worksheet> sheet = sheetOf(c.json);
        ASSERT_TRUE(sheet) << c.what;
        const CalcCommand command = c.optimize ? CalcCommand::Optimize : CalcCommand::Calculate;
        const std::optional<CalcRefusal> refusal = checkCalculation(*sheet, command);
        EXPECT_EQ(refusal ? refusal->message : QString(), c.message) << c.what;

        const SheetData before = sheet->data();
        FakePrompter prompter;
        const CalcOutcome outcome = runCalculation(*sheet, command, prompter);
        if (c.message.isEmpty())
            continue;
        EXPECT_EQ(prompter.messages, QStringList{c.message}) << c.what;
        EXPECT_EQ(sheet->data(), before) << c.what << ": nothing replaced, nothing written";
        EXPECT_TRUE(outcome.summary.startsWith(QStringLiteral("Nothing calculated"))) << c.what;
    }
}

TEST(SheetCalculation, ARefusalSaysWhereTheValueIs) {
    struct Case {
        const char* what;
        QByteArray json;
        bool optimize;
        CalcRefusal::Place place;
        HeadlessField field;
        int row;
    };
    const Case cases[] = {
        {"favourite", test::lengthSheetJson("", "700", "44", "2", "3"), false, CalcRefusal::Place::FavoriteClubMoi,
         HeadlessField::HeadlessClubMoi, 0},
        {"tip weight", test::lengthSheetJson("2800", "700", "44", "2", "9"), false, CalcRefusal::Place::Headless,
         HeadlessField::TipWeight, 0},
        {"length change", test::lengthSheetJson("2800", "700", "44", "2", "3", "-12"), true,
         CalcRefusal::Place::Cell, HeadlessField::HeadlessClubMoi, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Worksheet> sheet = sheetOf(c.json);
        const auto refusal = checkCalculation(*sheet, c.optimize ? CalcCommand::Optimize : CalcCommand::Calculate);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->place, c.place) << c.what;
        if (c.place == CalcRefusal::Place::Headless) {
            EXPECT_EQ(refusal->field, c.field) << c.what;
        }
        if (c.place == CalcRefusal::Place::Cell) {
            EXPECT_EQ(refusal->row, c.row) << c.what;
            EXPECT_EQ(refusal->col, LengthCol::LengthChange) << c.what;
        }
    }
}

TEST(SheetCalculation, EachRunSaysWhatItDidInOneLine) {
    struct Case {
        const char* what;
        const char* favoriteMoi;
        int rowsWithInputs; // the others are left empty
        bool optimize;
        const char* summary;
    };
    const Case cases[] = {
        {"every club matched", "2800", 12, false, "12 of 12 clubs matched."},
        {"some rows empty", "2800", 8, false, "8 of 12 clubs matched."},
        {"a favourite no cut reaches", "1000", 12, false,
         "No club matched: no length change within 8 inches reaches the favorite MOI."},
        {"no row filled in", "2800", 0, false, "No club matched: no row has every value the calculation needs."},
        {"Optimize", "2800", 5, true, "5 of 12 clubs re-checked with their Length +/-."},
    };
    for (const Case& c : cases) {
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        fillTwelveClubs(sheet, c.favoriteMoi);
        for (int row = c.rowsWithInputs + 1; row <= 12; ++row)
            sheet.setCellText(LengthCol::ClubMoi, row, QString());
        FakePrompter prompter;
        const CalcOutcome outcome =
            runCalculation(sheet, c.optimize ? CalcCommand::Optimize : CalcCommand::Calculate, prompter);
        EXPECT_EQ(outcome.summary, QString::fromLatin1(c.summary)) << c.what;
        EXPECT_TRUE(prompter.messages.isEmpty()) << c.what;
    }
}

TEST(SheetCalculation, ASheetOfOneClubSaysItInTheSingular) {
    std::unique_ptr<Worksheet> sheet = sheetOf(R"({"kind": "AssembledClubMoi", "header": {"favoriteClubMoi": "2800"},
        "rows": [["7i", "2700", "37", "10"]]})");
    FakePrompter prompter;
    EXPECT_EQ(runCalculation(*sheet, CalcCommand::Calculate, prompter).summary, QStringLiteral("The club matched."));
}

TEST(SheetCalculation, AnInputErrorStopsTheRunAndSaysSo) {
    // An assembled club whose measured MOI is beyond any number: the run stops quietly
    // in the weight sheet, after the rows before it.
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.selectSetRows(2);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    fillRow(sheet, 1, {"7i", "2700", "37", "10"});
    fillRow(sheet, 2, {"8i", "1e999", "36.5", "10"});
    FakePrompter prompter;
    const CalcOutcome outcome = runCalculation(sheet, CalcCommand::Calculate, prompter);
    EXPECT_TRUE(outcome.run.stopped);
    EXPECT_EQ(outcome.summary, QStringLiteral("Stopped by an input error: 1 of 2 clubs matched before it."));
}

TEST(StaleResults, FollowTheInputsOfEachResult) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillTwelveClubs(sheet, "2800");
    FakePrompter prompter;
    runCalculation(sheet, CalcCommand::Calculate, prompter);
    ASSERT_FALSE(sheet.cellText(LengthCol::AdjustedMoi, 2).isEmpty());
    EXPECT_FALSE(sheet.hasStaleResults());

    // An input of row 2: that row's results, and no others.
    sheet.setCellText(LengthCol::ClubMoi, 2, QStringLiteral("2805"));
    for (int col : {LengthCol::AdjustedMoi, LengthCol::LengthChange, LengthCol::ErrorPercent, LengthCol::ClubLength,
                    LengthCol::ButtTrim})
        EXPECT_TRUE(sheet.isStale(col, 2)) << col;
    EXPECT_FALSE(sheet.isStale(LengthCol::AdjustedMoi, 1));
    EXPECT_FALSE(sheet.isStale(LengthCol::ClubMoi, 2)) << "inputs are never stale";

    // Retyping a text as it was is no change.
    sheet.setCellText(LengthCol::ClubMoi, 3, sheet.cellText(LengthCol::ClubMoi, 3));
    EXPECT_FALSE(sheet.isStale(LengthCol::AdjustedMoi, 3));

    // The favourite MOI and the headless values feed every result.
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("4"));
    EXPECT_TRUE(sheet.isStale(LengthCol::AdjustedMoi, 12));

    // A calculation writes them anew; the snapshot of the sheet holds the marks.
    const SheetData staleState = sheet.data();
    runCalculation(sheet, CalcCommand::Calculate, prompter);
    EXPECT_FALSE(sheet.hasStaleResults());
    sheet.replaceData(staleState);
    EXPECT_TRUE(sheet.isStale(LengthCol::AdjustedMoi, 12));

    // Rows that go take their marks with them.
    sheet.selectSetRows(1);
    sheet.selectSetRows(12);
    EXPECT_FALSE(sheet.isStale(LengthCol::AdjustedMoi, 12));
    EXPECT_TRUE(sheet.isStale(LengthCol::AdjustedMoi, 1));
}

TEST(DocumentSheet, ChangedIsWhatTheSheetWouldSave) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    DocumentSheet document(sheet);
    EXPECT_FALSE(document.isModified());
    fillTwelveClubs(sheet, "2800");
    EXPECT_TRUE(document.isModified());
    document.setFile(QStringLiteral("irons.cm2"), QStringLiteral("/tmp/irons.cm2"));
    EXPECT_FALSE(document.isModified());

    struct Case {
        const char* what;
        std::function<void()> act;
        bool changed;
    };
    const Case cases[] = {
        {"Calculate writes results only",
         [&] {
             FakePrompter prompter;
             runCalculation(sheet, CalcCommand::Calculate, prompter);
         },
         false},
        {"a typed Length +/-", [&] { sheet.setCellText(LengthCol::LengthChange, 3, QStringLiteral("1.00")); },
         false},
        {"a club MOI", [&] { sheet.setCellText(LengthCol::ClubMoi, 3, QStringLiteral("2871")); }, true},
        {"the description", [&] { sheet.setHeaderField(HeaderField::Description, QStringLiteral("x")); }, true},
        {"a headless value", [&] { sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2.5")); },
         true},
    };
    for (const Case& c : cases) {
        const SheetData saved = sheet.data();
        c.act();
        EXPECT_EQ(document.isModified(), c.changed) << c.what;
        // Back to the saved values is unchanged again, whatever happened between.
        sheet.replaceData(saved);
        EXPECT_FALSE(document.isModified()) << c.what;
    }
}
