// The program's own words go through the installed translator, with their values
// still filled in; what names data in files stays English.
#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/calc/messages.h"
#include "core/calc/sheet_calculation.h"
#include "core/documents/sheet_json.h"
#include "core/model/columns.h"
#include "core/model/sheet_kind.h"
#include "core/model/worksheet.h"
#include "core/printing/print_header.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "support/bracket_translator.h"
#include "support/fake_prompter.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

using namespace velorim;

namespace {

// Every text of the test in brackets, so an untranslated one stands out.
class TranslatedTexts : public ::testing::Test {
private:
    // Held for the whole fixture, so each test in this file runs with it in place and any
    // translated text comes back wrapped in brackets.
    test::BracketTranslator m_translator;
};

} // namespace

// Each case compares one finished text. The last case is not bracketed, which shows that a swing
// weight inside its scale is passed through as a value and not sent for translation.
TEST_F(TranslatedTexts, KeyTextsAreTranslatedWithTheirValuesFilledIn) {
    const SheetKind component = SheetKind::ComponentMoiMatching;
    // "abc" is not a number, so the entry built here is what the refusal below describes.
    const CellEntry word = readCellEntry(SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "abc", false);
    const struct {
        const char* what;
        QString actual;
        QString expected;
    } cases[] = {
        {"calculation message", messages::weightPortIncorrect(3),
         "[The Clubs(3) weight port input is incorrect.\r\n"
         "It must be equal to '0' and not larger than club length - 5 inches.]"},
        {"column caption", columnCaption(columnSpec(component, ComponentCol::BalancePoint)),
         "[Balance Point     (inch)]"},
        {"refusal naming a column",
         entryRefusal(SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "abc", word),
         "[\"abc\" is not a number. [Club Length (inch)] takes a number from 25 to 50, or nothing.]"},
        {"print legend", render::staleLegendText(),
         "[Grey italic results are out of date: their inputs changed since the last Calculate.]"},
        {"tab caption", tabCaption(component), "[Component MOI Matching]"},
        {"swing weight past the scale, on screen and paper", shownSwingWeightText(swingWeightText(1000.0f)),
         "[Out Of Range]"},
        {"swing weight in its scale", shownSwingWeightText(QStringLiteral("C:4.00")), "C:4.00"},
    };
    // Comparing std::string copies makes gtest print both texts readably when they differ.
    for (const auto& c : cases)
        EXPECT_EQ(c.actual.toStdString(), c.expected.toStdString()) << c.what;
}

TEST_F(TranslatedTexts, CalculationSummaryAndPrintedLabelsAreTranslated) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    test::FakePrompter prompter;
    // A fresh sheet has no favorite club MOI, so the calculation refuses. The nested brackets show
    // that the reason and the summary around it are translated separately.
    const CalcOutcome outcome = runCalculation(sheet, CalcCommand::Calculate, prompter);
    EXPECT_EQ(outcome.summary.toStdString(),
              "[Nothing calculated: [The favorite club MOI must be greater than '0'.]]");

    // A line made of parts: each part, the list between the names and the end.
    QString error;
    // The rows are chosen so that, as the expected summary shows, row 2 cannot be matched and club
    // 3's swing weight falls outside the scale.
    const std::unique_ptr<Worksheet> clubs =
        sheetFromJson(R"({"kind": "ComponentMoiMatching", "header": {"favoriteClubMoi": "2800", "setRows": 3},
            "rows": [["1", "45", "35.5", "286", "2750", "4"], ["", "45", "35.5", "286", "2750", "41"],
                     ["3", "45", "14", "286", "2750", "4"]]})",
                      &error);
    // This stops the test here on a failed parse, because the next step dereferences the pointer.
    ASSERT_TRUE(clubs) << error.toStdString();
    // Each bracket layer is its own translated piece: the counts, the join between them, and the
    // closing period around the whole.
    EXPECT_EQ(runCalculation(*clubs, CalcCommand::Calculate, prompter).summary.toStdString(),
              "[[[[2 of 3 clubs matched]; [1 could not be matched: [row 2]]]; "
              "[1 swing weight is out of range: 3]].]");

    QStringList printed;
    // Only plain text is compared. The labels come back translated, and the blank values after ":
    // " stay empty.
    for (const HeaderLine& line : parseHeaderPieces(sheetPrintHeaderPieces(sheet, QString(), "Face")))
        printed.append(line.plainText());
    EXPECT_EQ(printed,
              QStringList({"[Assembled Club MOI]", "[Club Set: ]", "[Description: ]", "[Favorite MOI: ]"}));
}

TEST_F(TranslatedTexts, NamesOfDataStayEnglish) {
    const Worksheet sheet(SheetKind::MoiMatchingByLength);
    // The spec's raw header stays English. Translation happens only when columnCaption builds the
    // shown caption, as in the first test.
    EXPECT_STREQ(columnSpec(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi).header, "Club MOI (kg-cm^2)");
    // The kind written to JSON stays English, so saved files read the same under any translator.
    EXPECT_EQ(sheetToJson(sheet).value(u"kind").toString().toStdString(), "MoiMatchingByLength");
}
