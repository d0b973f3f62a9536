// One sheet's document without a window: each kind of step, undone and redone,
// gives back the values, the out-of-date marks, the file and the changed mark.
#include "gui/sheet/sheet_document.h"

#include "core/calc/sheet_calculation.h"
#include "core/documents/document_controller.h"
#include "core/documents/sheet_file.h"
#include "core/settings/settings_store.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/sheet_fill.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>

using namespace velorim;
using namespace velorim::test;
using velorim::gui::SheetDocument;

namespace {

// Fixture for one length-matching document: three documents and a controller are built, the second
// sheet gets two rows and its fields, and it is calculated and saved to irons.cm2, so each test
// starts from a sheet that is up to date and equal to its file.
class SheetDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Worksheet& sheet = document().sheet();
        sheet.selectSetRows(2);
        sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
        sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
        sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
        sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
        sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
        fillRow(sheet, 1, {"5", "2870", "", "1.5", "2.5", "200", "0.5"});
        fillRow(sheet, 2, {"6", "2830", "", "1.5", "2.5", "200", "0.5"});
        // The typed fields and rows become one recorded "Typing" step here, before the calculation
        // records its own step.
        document().flush(QStringLiteral("Typing"));
        calculate(CalcCommand::Calculate);
        // Saved, so that "changed" has a file to differ from.
        dialogs.results = {FakeFileDialogs::chosen(folder.filePath(QStringLiteral("irons.cm2")))};
        // The save takes its path from the dialog result queued on the line before; without that
        // queued result there is no file to save to.
        ASSERT_TRUE(commands.SaveSheetAs(SheetKind::MoiMatchingByLength));
        ASSERT_FALSE(document().isModified());
    }

    // documents[1] is the MoiMatchingByLength document, the kind every save and open in these
    // tests names.
    SheetDocument& document() { return *documents[1]; }
    Worksheet& sheet() { return document().sheet(); }
    void calculate(CalcCommand command) {
        // Wrapping the calculation in record makes it one step on the undo stack, which the
        // one-step check in the tests counts on.
        document().record(QStringLiteral("Calculate"), [&] {
            runCalculation(sheet(), command, prompter);
            return true;
        });
    }

    // Members are built in declaration order, so folder exists before settings takes a path inside
    // it, and documents exist before commands is given their pointers.
    QTemporaryDir folder;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    SettingsStore settings{folder.filePath(QStringLiteral("settings"))};
    std::array<SheetDocument*, 3> documents{new SheetDocument(SheetKind::AssembledClubMoi),
                                            new SheetDocument(SheetKind::MoiMatchingByLength),
                                            new SheetDocument(SheetKind::ComponentMoiMatching)};
    DocumentController commands{{documents[0], documents[1], documents[2]}, dialogs, prompter, settings,
                                folder.path()};

    // The three documents were made with new in the member initializer, so each is deleted here.
    void TearDown() override {
        for (SheetDocument* document : documents)
            delete document;
    }
};

} // namespace

TEST_F(SheetDocumentTest, EachStepUndoesAndRedoesWhole) {
    // A second file whose one row ("9", "2700") differs from irons.cm2, so the Open case has
    // something different to load.
    const QString other = folder.filePath(QStringLiteral("other.cm2"));
    {
        Worksheet source(SheetKind::MoiMatchingByLength);
        fillRow(source, 1, {"9", "2700"});
        ASSERT_TRUE(WriteSheetFile(source, other).ok);
    }
    // prepare runs before the snapshot, so whatever it records is not the step that is undone and
    // redone.
    struct Case {
        const char* what;
        std::function<void()> step;
        bool changed;     // the sheet differs from its file after the step
        bool staleAfter;  // results out of date after the step
        std::function<void()> prepare = [] {};
    };
    const Case cases[] = {
        {"typing in a box",
         [&] {
             sheet().setHeaderField(HeaderField::ClubSet, QStringLiteral("Irons"));
             document().flush(QStringLiteral("Typing"));
         },
         true, false},
        {"a club MOI",
         [&] {
             sheet().setCellText(LengthCol::ClubMoi, 2, QStringLiteral("2805"));
             document().flush(QStringLiteral("Cell Edit"));
         },
         true, true},
        {"the favourite MOI",
         [&] {
             sheet().setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2790"));
             document().flush(QStringLiteral("Typing"));
         },
         true, true},
        {"a typed Length +/-",
         [&] {
             // Marking the row stale along with the typed value is expected to leave the sheet
             // equal to its file (changed false) while its results are out of date.
             sheet().setCellText(LengthCol::LengthChange, 1, QStringLiteral("1.00"));
             sheet().markRowStale(1, LengthCol::LengthChange);
             document().flush(QStringLiteral("Cell Edit"));
         },
         false, true},
        // Optimize does not write Butt Trim anew: it stays out of date.
        {"Optimize", [&] { calculate(CalcCommand::Optimize); }, false, true,
         [&] {
             sheet().setCellText(LengthCol::LengthChange, 1, QStringLiteral("1.00"));
             sheet().markRowStale(1, LengthCol::LengthChange);
             document().flush(QStringLiteral("Cell Edit"));
         }},
        {"Set Rows",
         [&] {
             document().record(QStringLiteral("Set Rows"), [&] {
                 sheet().selectSetRows(1);
                 return true;
             });
         },
         true, false},
        {"New",
         [&] {
             // The queued yes answers the question New puts to the fake prompter.
             prompter.answers = {true};
             document().record(QStringLiteral("New"), [&] { return commands.New(SheetKind::MoiMatchingByLength); },
                               true);
         },
         false, false},
        {"Open",
         [&] {
             document().record(
                 QStringLiteral("Open"),
                 [&] { return commands.OpenPath(SheetKind::MoiMatchingByLength, other); }, true);
         },
         false, false},
    };
    // Each case snapshots data, file state, changed mark and undo index, takes its step, then
    // checks that undo gives back the snapshot and redo gives back the state after the step.
    for (const Case& c : cases) {
        c.prepare();
        const SheetData before = sheet().data();
        const DocumentSheet::FileState fileBefore = document().fileState();
        const bool changedBefore = document().isModified();
        const int index = document().undoStack()->index();
        c.step();
        // Exactly one new entry on the undo stack: a step that pushed two would need two undos to
        // go back.
        ASSERT_EQ(document().undoStack()->index(), index + 1) << c.what << ": one step";
        const SheetData after = sheet().data();
        const DocumentSheet::FileState fileAfter = document().fileState();
        EXPECT_EQ(document().isModified(), c.changed) << c.what;
        EXPECT_EQ(sheet().hasStaleResults(), c.staleAfter) << c.what;

        document().undoStack()->undo();
        EXPECT_EQ(sheet().data(), before) << c.what;
        EXPECT_EQ(document().fileState(), fileBefore) << c.what;
        EXPECT_EQ(document().isModified(), changedBefore) << c.what;
        document().undoStack()->redo();
        EXPECT_EQ(sheet().data(), after) << c.what;
        EXPECT_EQ(document().fileState(), fileAfter) << c.what;
        EXPECT_EQ(document().isModified(), c.changed) << c.what;
        EXPECT_EQ(sheet().hasStaleResults(), c.staleAfter) << c.what;

        // Back to the file each time, so each case starts from a saved sheet.
        if (document().isModified()) {
            ASSERT_TRUE(commands.SaveSheet(SheetKind::MoiMatchingByLength)) << c.what;
        }
        calculate(CalcCommand::Calculate);
    }
}

// The signal fires only when the changed mark flips, and the mark is worked out from what would be
// saved, not from the edit history.
TEST_F(SheetDocumentTest, TheChangedSignalFollowsTheBytes) {
    QSignalSpy spy(&document(), &SheetDocument::modifiedChanged);
    calculate(CalcCommand::Calculate);
    EXPECT_EQ(spy.count(), 0) << "a calculation changes nothing that is saved";
    // No flush is needed; setting the field alone is expected to emit the signal.
    sheet().setHeaderField(HeaderField::Description, QStringLiteral("x"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.last().at(0).toBool());
    // An empty description equals the saved one, so the mark flips back to false.
    sheet().setHeaderField(HeaderField::Description, QString());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.last().at(0).toBool()) << "typed back to what the file holds";
}
