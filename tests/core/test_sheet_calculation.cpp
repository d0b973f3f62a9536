#include "core/calc/sheet_calculation.h"

#include "core/documents/document_sheet.h"
#include "core/documents/sheet_json.h"
#include "core/model/worksheet.h"
#include "support/fake_prompter.h"
#include "support/refused_sheets.h"
#include "support/sheet_fill.h"
#include "support/test_paths.h"

#include <QFile>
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

// A JSON sheet of tests/data.
QByteArray fixture(const char* name) {
    QFile file(test::dataPath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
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

// A sheet, the command run over it, and what the run says of it.
struct LineCase {
    const char* what;
    QByteArray json;
    bool optimize;
    const char* summary;
    QList<int> unmatched;
    QList<int> outOfRange;
};

void expectLines(std::initializer_list<LineCase> cases) {
    for (const LineCase& c : cases) {
        std::unique_ptr<Worksheet> sheet = sheetOf(c.json);
        ASSERT_TRUE(sheet) << c.what;
        FakePrompter prompter;
        const CalcOutcome outcome =
            runCalculation(*sheet, c.optimize ? CalcCommand::Optimize : CalcCommand::Calculate, prompter);
        EXPECT_EQ(outcome.summary, QString::fromLatin1(c.summary)) << c.what;
        EXPECT_EQ(outcome.run.unmatched, c.unmatched) << c.what;
        EXPECT_EQ(outcome.run.outOfRange, c.outOfRange) << c.what;
        EXPECT_EQ(outcome.run.matched.size() + outcome.run.unmatched.size(), outcome.run.clubs) << c.what;
    }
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
        int rowsWithInputs; // the others lack their club MOI
        bool optimize;
        const char* summary;
    };
    const Case cases[] = {
        {"every club matched", "2800", 12, false, "12 of 12 clubs matched."},
        {"some rows lack a value", "2800", 8, false,
         "8 of 12 clubs matched; 4 could not be matched: row 9, row 10, row 11, row 12."},
        {"a favourite no cut reaches", "1000", 12, false,
         "No club matched: no length change within 8 inches reaches the favorite MOI."},
        {"clubs already below the favourite, named in a short list", "3000", 12, false,
         "0 of 12 clubs matched; 12 could not be matched: row 1, row 2, row 3, row 4 and 8 more."},
        {"no row filled in", "2800", 0, false,
         "No club matched: no row has every value the calculation needs."},
        {"Optimize of changes never calculated", "2800", 5, true,
         "0 of 12 clubs match with their Length +/-; 12 do not match: row 1, row 2, row 3, row 4 and 8 "
         "more."},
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

TEST(SheetCalculation, TheLineCountsOnlyTheClubsThatReachTheFavouriteAndNamesTheOthers) {
    // Length sheets with the worked example's header and a club in each row: its
    // number and its MOI.
    auto lengthSheet = [](std::initializer_list<std::pair<const char*, const char*>> clubs) {
        QByteArray rows;
        for (const auto& [number, moi] : clubs)
            rows += QByteArray(rows.isEmpty() ? "" : ", ") + R"([")" + number + R"(", ")" + moi +
                    R"(", "", "1.5", "2.5", "200", "0.5"])";
        return R"({"kind": "MoiMatchingByLength", "header": {"favoriteClubMoi": "2800", "setRows": )" +
               QByteArray::number(static_cast<int>(clubs.size())) +
               R"(}, "headless": {"headlessClubMoi": "700", "shaftLength": "44", "tipLength": "2",
               "tipWeight": "3"}, "rows": [)" +
               rows + "]}";
    };
    expectLines({
        {"twelve assembled clubs", fixture("plot_set.json"), false, "12 of 12 clubs matched.", {}, {}},
        {"a weight port refused",
         fixture("assembled_example.json"),
         false,
         "3 of 4 clubs matched; 1 could not be matched: 8.",
         {4},
         {}},
        {"a club already below the favourite, with no change",
         fixture("length_example.json"),
         false,
         "1 of 2 clubs matched; 1 could not be matched: 6.",
         {2},
         {}},
        {"a club at the favourite matches, clubs below it do not",
         fixture("printed_set.json"),
         false,
         "7 of 12 clubs matched; 5 could not be matched: PW, GW, SW, LW, UW.",
         {8, 9, 10, 11, 12},
         {}},
        // One step of the search changes this club's MOI by about 1.22 kg-cm^2.
        {"below the favourite by less than a step, and by more",
         lengthSheet({{"3", "2870"}, {"4", "2799"}, {"5", "2798.5"}}),
         false,
         "2 of 3 clubs matched; 1 could not be matched: 5.",
         {3},
         {}},
        {"a club whose shortening would exceed the search",
         lengthSheet({{"3", "2870"}, {"4", "4500"}}),
         false,
         "1 of 2 clubs matched; 1 could not be matched: 4.",
         {2},
         {}},
        {"an empty row is no club",
         fixture("component_example.json"),
         false,
         "2 of 2 clubs matched.",
         {},
         {}},
        {"two swing weights past the scale",
         fixture("component_out_of_range.json"),
         false,
         "3 of 3 clubs matched; 2 swing weights are out of range: 2, 3.",
         {},
         {2, 3}},
        {"one swing weight past the scale, a weight port refused",
         R"({"kind": "ComponentMoiMatching", "header": {"favoriteClubMoi": "2800", "setRows": 3},
            "rows": [["1", "45", "35.5", "286", "2750", "4"], ["2", "45", "35.5", "286", "2750", "41"],
                     ["3", "45", "14", "286", "2750", "4"]]})",
         false,
         "2 of 3 clubs matched; 1 could not be matched: 2; 1 swing weight is out of range: 3.",
         {2},
         {3}},
        {"every weight port refused",
         R"({"kind": "AssembledClubMoi", "header": {"favoriteClubMoi": "2800", "setRows": 2},
            "rows": [["5", "2750", "45", "41"], ["6", "2850", "45", "-1"]]})",
         false,
         "No club matched: the weight port of every club was refused.",
         {1, 2},
         {}},
        {"Optimize of hand-edited changes",
         fixture("length_edited.json"),
         true,
         "0 of 2 clubs match with their Length +/-; 2 do not match: 5, 6.",
         {1, 2},
         {}},
        {"Optimize of changes a step either side of the crossing, and two steps",
         R"({"kind": "MoiMatchingByLength", "header": {"favoriteClubMoi": "2800", "setRows": 4},
            "headless": {"headlessClubMoi": "700", "shaftLength": "44", "tipLength": "2", "tipWeight": "3"},
            "rows": [["a", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.55"],
                     ["b", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.56"],
                     ["c", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.57"],
                     ["d", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.58"]]})",
         true,
         "2 of 4 clubs match with their Length +/-; 2 do not match: a, d.",
         {1, 4},
         {}},
    });
}

TEST(SheetCalculation, OptimizeRightAfterCalculateJudgesEachClubAlike) {
    std::unique_ptr<Worksheet> sheet = sheetOf(fixture("printed_set.json"));
    FakePrompter prompter;
    const CalcRun calculated = runCalculation(*sheet, CalcCommand::Calculate, prompter).run;
    const CalcOutcome optimized = runCalculation(*sheet, CalcCommand::Optimize, prompter);
    EXPECT_EQ(optimized.run.matched, calculated.matched);
    EXPECT_EQ(optimized.run.unmatched, calculated.unmatched);
    EXPECT_EQ(optimized.summary,
              "7 of 12 clubs match with their Length +/-; 5 do not match: PW, GW, SW, LW, UW.");
}

TEST(SheetCalculation, ALongListNamesTheFirstClubsAndCountsTheRest) {
    struct Case {
        int unmatched;
        const char* list;
    };
    const Case cases[] = {
        {5, "1, 2, 3, 4, 5"},
        {6, "1, 2, 3, 4 and 2 more"},
        {11, "1, 2, 3, 4 and 7 more"},
    };
    for (const Case& c : cases) {
        // Clubs that lack their head weight cannot be matched; the last club can.
        Worksheet sheet(SheetKind::MoiMatchingByLength);
        fillTwelveClubs(sheet, "2800");
        for (int row = 1; row <= 12; ++row)
            sheet.setCellText(LengthCol::ClubNo, row, QString::number(row));
        for (int row = 1; row <= c.unmatched; ++row)
            sheet.setCellText(LengthCol::HeadWeight, row, QString());
        FakePrompter prompter;
        EXPECT_EQ(runCalculation(sheet, CalcCommand::Calculate, prompter).summary,
                  QStringLiteral("%1 of 12 clubs matched; %2 could not be matched: %3.")
                      .arg(12 - c.unmatched)
                      .arg(c.unmatched)
                      .arg(QString::fromLatin1(c.list)));
    }
}

TEST(SheetCalculation, ASheetOfOneClubSaysItInTheSingular) {
    const QByteArray lengthHeader = R"("kind": "MoiMatchingByLength", "header": {"favoriteClubMoi": "2800"},
        "headless": {"headlessClubMoi": "700", "shaftLength": "44", "tipLength": "2", "tipWeight": "3"})";
    expectLines({
        {"assembled",
         R"({"kind": "AssembledClubMoi", "header": {"favoriteClubMoi": "2800"},
            "rows": [["7i", "2700", "37", "10"]]})",
         false,
         "The club matched.",
         {},
         {}},
        {"assembled, weight port refused",
         R"({"kind": "AssembledClubMoi", "header": {"favoriteClubMoi": "2800"},
            "rows": [["7i", "2700", "37", "33"]]})",
         false,
         "The club could not be matched.",
         {1},
         {}},
        {"length, already below the favourite",
         "{" + lengthHeader + R"(, "rows": [["6", "2790", "", "1.5", "2.5", "200", "0.5"]]})",
         false,
         "The club could not be matched.",
         {1},
         {}},
        {"length, Optimize at the change Calculate found",
         "{" + lengthHeader + R"(, "rows": [["5", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.57"]]})",
         true,
         "The club matches with its Length +/-.",
         {},
         {}},
        {"length, Optimize at a rounder change",
         "{" + lengthHeader + R"(, "rows": [["5", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.5"]]})",
         true,
         "The club does not match with its Length +/-.",
         {1},
         {}},
        {"component, swing weight past the scale",
         R"({"kind": "ComponentMoiMatching",
            "header": {"favoriteClubMoi": "2800"}, "rows": [["1", "45", "14", "286", "2750", "4"]]})",
         false,
         "The club matched; its swing weight is out of range.",
         {},
         {1}},
    });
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

    sheet.selectSetRows(1);
    sheet.setCellText(AssembledCol::ClubMoi, 1, QStringLiteral("1e999"));
    EXPECT_EQ(runCalculation(sheet, CalcCommand::Calculate, prompter).summary,
              QStringLiteral("Stopped by an input error: the club could not be matched."));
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
