// A worksheet page as the user meets it: what Calculate and Optimize refuse and
// say, out-of-date results on screen, through undo and on paper, and what counts
// as a change to save.
#include "core/documents/sheet_file.h"
#include "core/documents/sheet_json.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/sheet/sheet_document.h"
#include "gui/sheet/worksheet_table_model.h"
#include "main_window_fixture.h"
#include "support/pdf_read.h"
#include "support/refused_sheets.h"
#include "support/sheet_fill.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoStack>

using namespace velorim;
using namespace velorim::test;

namespace {

// Drives the main window through the test fixture to check what the user meets on a worksheet
// page: Calculate and Optimize refusals and their messages, the summary line under the sheet,
// out-of-date result marks through undo, redo, printing and PDF export, and when the title says
// there is something to save. The fixture's child lookup, typing and tab switching are wrapped in
// short helpers, and calculatedLengthSheet builds the calculated length sheet several tests start
// from. prompter.messages records every message shown, so tests clear it before the step they
// judge. A title of just "Velorim", or "Velorim - name" with no more, is read as nothing to save.
class WorksheetPageTest : public MainWindowTest {
protected:
    QAction* action(const char* name) const { return child<QAction>(name); }
    // Returns the window's own length sheet by reference, so every read sees the live state after
    // each click or keystroke.
    Worksheet& length() const { return window->sheet(SheetKind::MoiMatchingByLength); }
    gui::WorksheetTableModel* model(SheetKind kind) const { return grid(kind)->tableModel(); }
    // Queued events are processed first, so earlier typing and focus changes are handled before
    // the button receives the click.
    void click(const char* button) {
        QCoreApplication::processEvents();
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // The calculation summary line is this label's text; an empty string means no line is shown.
    QString status() const { return child<QLabel>("lblCalculationSummary")->text(); }

    // The length tab as the worked example leaves it: header typed, two clubs
    // typed, Calculate pressed.
    void calculatedLengthSheet() {
        showTab(SheetKind::MoiMatchingByLength);
        typeInto("tab1FMOI", "2800");
        typeInto("tab1HeadlessMOI", "700");
        typeInto("tab1ShaftLength", "44");
        typeInto("tab1TipLength", "2");
        typeInto("tab1TipWeight", "3");
        chooseSetRows("tab1Clubs", 2);
        // Lets the new row count settle before rows are filled.
        QCoreApplication::processEvents();
        // The two clubs differ only in their first two entries (5 against 6, 2870 against 2830);
        // the third entry stays blank in both.
        fillRow(length(), 1, {"5", "2870", "", "1.5", "2.5", "200", "0.5"});
        fillRow(length(), 2, {"6", "2830", "", "1.5", "2.5", "200", "0.5"});
        click("Command2");
        // Guards that the starting state is what the tests assume: row 2 has an adjusted MOI, and
        // no result is out of date.
        ASSERT_FALSE(length().cellText(LengthCol::AdjustedMoi, 2).isEmpty());
        ASSERT_FALSE(length().hasStaleResults());
        // Later expectations then count only messages raised after this setup.
        prompter.messages.clear();
    }
};

} // namespace

TEST_F(WorksheetPageTest, CalculateOnAFreshLengthTabAsksForTheFavouriteFirstAndInventsNothing) {
    showTab(SheetKind::MoiMatchingByLength);
    // Snapshot of the untouched sheet, compared after the presses to show no default was filled
    // in.
    const SheetData fresh = length().data();
    // Each of five presses must give exactly one and the same message, so repeating neither
    // changes the wording nor makes the refusal go away.
    for (int press = 1; press <= 5; ++press) {
        prompter.messages.clear();
        click("Command2");
        EXPECT_EQ(prompter.messages, QStringList{"The favorite club MOI must be greater than '0'."}) << press;
    }
    EXPECT_EQ(length().data(), fresh) << "no box filled in";
    for (const char* box : {"tab1HeadlessMOI", "tab1ShaftLength", "tab1TipLength", "tab1TipWeight"})
        EXPECT_EQ(child<QLineEdit>(box)->text(), "") << box;
    EXPECT_EQ(title(), "Velorim") << "nothing to save";
    // The refusal moves focus to the favourite box, the one the user must fill.
    EXPECT_TRUE(child<QLineEdit>("tab1FMOI")->hasFocus());
    // The refusal also goes to the summary line, prefixed "Nothing calculated: ".
    EXPECT_EQ(status(), "Nothing calculated: The favorite club MOI must be greater than '0'.");
}

TEST_F(WorksheetPageTest, TheWindowRefusesEachSheetWithTheMessageTheToolGives) {
    // Each case carries sheet JSON, whether to press Optimize, the expected message (empty when
    // the sheet should be accepted) and a label for failures.
    for (const RefusedSheet& c : refusedSheets()) {
        QString error;
        const std::unique_ptr<Worksheet> loaded = sheetFromJson(c.json, &error);
        // A case that no longer parses fails here with the parser's error rather than being tested
        // as an empty sheet.
        ASSERT_TRUE(loaded) << error.toStdString();
        const SheetKind kind = loaded->kind();
        // The box the last refusal focused is left as the user would leave it.
        grid(kind)->setFocus();
        showTab(kind);
        Worksheet& sheet = window->sheet(kind);
        applySheetData(sheet, loaded->data());
        // With focus in the grid rather than a header box, leaving a box on the click cannot add
        // that box's own message to the one judged.
        grid(kind)->setFocus();
        QCoreApplication::processEvents();
        const SheetData before = sheet.data();
        prompter.messages.clear();
        // Indexed by tabIndex, so the tab order must stay the order of these three buttons;
        // Command5 is Optimize.
        const char* const calculate[] = {"Command1", "Command2", "Command3"};
        click(c.optimize ? "Command5" : calculate[tabIndex(kind)]);
        // An accepted sheet may write results, so only the silence is checked and the
        // unchanged-data check is skipped.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.messages.isEmpty())
                << c.what << ": " << prompter.messages.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(prompter.messages, QStringList{c.message}) << c.what;
        EXPECT_EQ(sheet.data(), before) << c.what << ": nothing replaced, nothing written";
    }
}

TEST_F(WorksheetPageTest, AHeadlessValueFromAFileIsRefusedWhereItStands) {
    // A .cm2 whose tip length is 0: Calculate says so every time, and calculates nothing.
    Worksheet source(SheetKind::MoiMatchingByLength);
    source.setHeaderField(HeaderField::FavoriteClubMoi, "2800");
    source.setHeadlessField(HeadlessField::HeadlessClubMoi, "700");
    source.setHeadlessField(HeadlessField::ShaftLength, "44");
    source.setHeadlessField(HeadlessField::TipLength, "0");
    source.setHeadlessField(HeadlessField::TipWeight, "3");
    fillRow(source, 1, {"5", "2870", "", "1.5", "2.5", "200", "0.5"});
    const QString path = folder.filePath("tip0.cm2");
    ASSERT_TRUE(WriteSheetFile(source, path).ok);
    window->openPath(SheetKind::MoiMatchingByLength, path);
    // Whatever the box shows after opening, kept to prove the refusal neither rewrites nor clears
    // it.
    const QString tipLength = child<QLineEdit>("tab1TipLength")->text();
    for (int press = 1; press <= 2; ++press) {
        prompter.messages.clear();
        grid(SheetKind::MoiMatchingByLength)->setFocus();
        click("Command2");
        EXPECT_EQ(prompter.messages, QStringList{"The Shaft Tip length must be between 1 to 3 inches."})
            << press;
        EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), tipLength) << press;
        EXPECT_EQ(length().cellText(LengthCol::ButtTrim, 1), "") << press;
        // The box's whole text is selected, so the next keystroke replaces it.
        EXPECT_EQ(child<QLineEdit>("tab1TipLength")->selectedText(), tipLength) << press;
        // Leaving the box untouched is no entry: nothing is put in its place.
    }
    grid(SheetKind::MoiMatchingByLength)->setFocus();
    EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), tipLength);
    // Messages were cleared at the start of the second press, so one message means moving focus
    // away from the untouched box added none.
    EXPECT_EQ(prompter.messages.size(), 1);
    // Neither the opening nor the refusals marked the sheet changed.
    EXPECT_EQ(title(), "Velorim - tip0.cm2");
}

TEST_F(WorksheetPageTest, EmptyHeadlessBoxesCanBeTabbedThroughInSilence) {
    showTab(SheetKind::MoiMatchingByLength);
    child<QWidget>("tab1Description")->setFocus();
    // Six Tabs from the description walk through the empty headless boxes without entering a
    // value.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Tab);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();
    // Passing through empty boxes stores nothing, so the headless data stays default-constructed.
    EXPECT_EQ(length().headless(), HeadlessClubData{});
    EXPECT_EQ(title(), "Velorim");
    // A value is still judged when the box is left.
    typeInto("tab1ShaftLength", "60");
    press(Qt::Key_Tab);
    EXPECT_EQ(prompter.messages, QStringList{"Shaft length must be between 30 to 50 inches."});
}

TEST_F(WorksheetPageTest, EveryCalculateSaysInTheStatusBarWhatItDid) {
    calculatedLengthSheet();
    EXPECT_EQ(status(), "2 of 2 clubs matched.");

    // A favourite no club reaches: nothing written, and the line says why.
    chooseSetRows("tab1Clubs", 12);
    for (int row = 1; row <= 12; ++row)
        fillRow(length(), row, {"", "2870", "", "1.5", "2.5", "200", "0.5"});
    typeInto("tab1FMOI", "1000");
    click("Command2");
    // Failing to match is not an error: no message appears, only the summary line explains.
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(status(), "No club matched: no length change within 8 inches reaches the favorite MOI.");

    // The changes of the first Calculate, and none, against a favourite no club reaches.
    click("Command5");
    EXPECT_EQ(
        status(),
        "0 of 12 clubs match with their Length +/-; 12 do not match: row 1, row 2, row 3, row 4 and 8 more.");
    showTab(SheetKind::AssembledClubMoi);
    // Each tab keeps its own line: switching away shows that tab's line, here none, and switching
    // back restores this one.
    EXPECT_EQ(status(), "") << "the line belongs to the tab it was said on";
    showTab(SheetKind::MoiMatchingByLength);
    EXPECT_EQ(
        status(),
        "0 of 12 clubs match with their Length +/-; 12 do not match: row 1, row 2, row 3, row 4 and 8 more.");
}

TEST_F(WorksheetPageTest, TheLineNamesTheClubsThatCouldNotBeMatchedUntilTheSheetChanges) {
    const QString path = folder.filePath("irons.cm2");
    calculatedLengthSheet();
    dialogs.results = {FakeFileDialogs::chosen(path)};
    action("mnuSaveAs")->trigger();
    ASSERT_TRUE(QFile::exists(path));
    // Row 2's club MOI of 2790 is already below the favourite of 2800, so that club, number 6, is
    // the one named as unmatched.
    const QString line = "1 of 2 clubs matched; 1 could not be matched: 6.";
    const QString aged = "The sheet changed after this calculation: " + line;

    // Each case pairs an action with the summary line expected after it: input edits and undo
    // prefix the line as aged, Save As and a cancelled Open leave it as it was, and Open and New
    // clear it.
    struct Case {
        const char* what;
        std::function<void()> act;
        QString line;
    };
    const Case cases[] = {
        {"a typed cell",
         [this] { typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, 1, "201"); }, aged},
        {"the favourite MOI typed", [this] { typeInto("tab1FMOI", "2805"); }, aged},
        {"a row more",
         [this] {
             child<QWidget>("tab1Clubs")->setFocus();
             press(Qt::Key_Down);
         },
         aged},
        {"Undo of the Calculate", [this] { action("mnuUndo")->trigger(); }, aged},
        {"Save As, no change",
         [this] {
             dialogs.results = {FakeFileDialogs::chosen(folder.filePath("copy.cm2"))};
             action("mnuSaveAs")->trigger();
         },
         line},
        {"an Open cancelled",
         [this] {
             // Unsaved changes are discarded but no file is queued for the dialog, so nothing is
             // opened.
             prompter.saveAnswers = {SaveChoice::Discard};
             action("mnuOpen")->trigger();
         },
         line},
        {"Open",
         [&] {
             prompter.saveAnswers = {SaveChoice::Discard};
             dialogs.results = {FakeFileDialogs::chosen(path)};
             action("mnuOpen")->trigger();
         },
         ""},
        {"New",
         [this] {
             prompter.answers = {true};
             action("mnuNew")->trigger();
         },
         ""},
    };
    for (const Case& c : cases) {
        // A club below the favourite already: no shortening brings it there.
        typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, 2, "2790");
        click("Command2");
        ASSERT_EQ(status(), line) << c.what;
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(status(), c.line) << c.what;
    }

    // A refusal's line goes with the change that may put it right.
    click("Command2");
    ASSERT_TRUE(status().startsWith("Nothing calculated: ")) << status().toStdString();
    typeInto("tab1FMOI", "2800");
    // Typing into the box the refusal was about clears the refusal's line.
    EXPECT_EQ(status(), "");
}

TEST_F(WorksheetPageTest, CalculateAloneLeavesNothingToSave) {
    const QString path = folder.filePath("irons.cm2");
    calculatedLengthSheet();
    dialogs.results = {FakeFileDialogs::chosen(path)};
    action("mnuSaveAs")->trigger();
    ASSERT_EQ(title(), "Velorim - irons.cm2");
    // Calculate and Optimize after the save only write results; the title proves the sheet still
    // counts as saved.
    click("Command2");
    click("Command5");
    EXPECT_EQ(title(), "Velorim - irons.cm2") << "results are not in the file";

    // Undo of New gives back the sheet as its file holds it: nothing to save.
    prompter.answers = {true};
    action("mnuNew")->trigger();
    EXPECT_EQ(title(), "Velorim");
    // Undo of New brings back the saved sheet together with its file name in the title.
    action("mnuUndo")->trigger();
    EXPECT_EQ(title(), "Velorim - irons.cm2");

    // Exit asks nothing for sheets that equal their files.
    prompter.messages.clear();
    // close() returning true with no message shows no save question was asked.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('|').toStdString();
}

TEST_F(WorksheetPageTest, UndoAndRedoKeepTheOutOfDateMarks) {
    struct Case {
        const char* what;
        // Each change edits an input of row 1 only, so row 2's results stay current throughout.
        std::function<void()> change; // an edit of row 1's inputs after the first Calculate
    };
    const Case cases[] = {
        {"a typed cell",
         [this] { typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, 1, "2860"); }},
        {"Delete",
         [this] {
             grid(SheetKind::MoiMatchingByLength)->setFocus();
             grid(SheetKind::MoiMatchingByLength)
                 ->setCurrentIndex(
                     grid(SheetKind::MoiMatchingByLength)->model()->index(0, LengthCol::TipTrim - 1));
             press(Qt::Key_Delete);
         }},
        {"a paste",
         [this] {
             grid(SheetKind::MoiMatchingByLength)
                 ->setCurrentIndex(
                     grid(SheetKind::MoiMatchingByLength)->model()->index(0, LengthCol::HeadWeight - 1));
             grid(SheetKind::MoiMatchingByLength)->pasteText("210");
         }},
    };
    for (const Case& c : cases) {
        calculatedLengthSheet();
        c.change();
        QCoreApplication::processEvents();
        // The edit marks row 1's adjusted MOI out of date before the second Calculate clears it.
        ASSERT_TRUE(model(SheetKind::MoiMatchingByLength)->isStale(LengthCol::AdjustedMoi, 1)) << c.what;
        click("Command2");
        ASSERT_FALSE(length().hasStaleResults()) << c.what;

        // Undo of the second Calculate: the new input with the old, out-of-date results.
        action("mnuUndo")->trigger();
        EXPECT_TRUE(model(SheetKind::MoiMatchingByLength)->isStale(LengthCol::AdjustedMoi, 1)) << c.what;
        EXPECT_FALSE(model(SheetKind::MoiMatchingByLength)->isStale(LengthCol::AdjustedMoi, 2)) << c.what;
        // Undo of the edit: the old input with its own results, current again.
        action("mnuUndo")->trigger();
        EXPECT_FALSE(length().hasStaleResults()) << c.what;
        // Redo of the edit: out of date again; redo of Calculate: current.
        action("mnuRedo")->trigger();
        EXPECT_TRUE(model(SheetKind::MoiMatchingByLength)->isStale(LengthCol::AdjustedMoi, 1)) << c.what;
        action("mnuRedo")->trigger();
        EXPECT_FALSE(length().hasStaleResults()) << c.what;
        prompter.answers = {true};
        // New, with its question answered yes, resets the sheet so the next case starts from
        // calculatedLengthSheet again.
        action("mnuNew")->trigger();
    }
}

TEST_F(WorksheetPageTest, OutOfDateResultsPrintAsTheScreenShowsThemAfterAsking) {
    calculatedLengthSheet();
    typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, 2, "2805");
    // The row 2 result computed before the edit, looked for in the printed text and shown to
    // change after recalculation.
    const QString oldAdjusted = length().cellText(LengthCol::AdjustedMoi, 2);
    ASSERT_TRUE(model(SheetKind::MoiMatchingByLength)->isStale(LengthCol::AdjustedMoi, 2));
    const QString question =
        "Some results on the sheet 'MOI Matching by Length' are out of date: their inputs "
        "changed since the last Calculate. They print in grey italics. Calculate first?";
    const QString legend =
        "Grey italic results are out of date: their inputs changed since the last Calculate.";

    struct Case {
        const char* what;
        StaleChoice answer;
        bool written;
        bool legendPrinted;
    };
    // Cancel writes no file; printing as it is writes the old value in italics with a legend;
    // Calculate first recalculates, so neither appears.
    const Case cases[] = {
        {"Cancel", StaleChoice::Cancel, false, false},
        {"Print as it is", StaleChoice::AsItIs, true, true},
        {"Calculate first", StaleChoice::CalculateFirst, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A separate file per case, so an existing file cannot stand for one that was not written.
        const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(n++));
        prompter.messages.clear();
        prompter.staleAnswers = {c.answer};
        dialogs.results = {FakeFileDialogs::chosen(path)};
        action("mnuExportPdf")->trigger();
        EXPECT_EQ(prompter.messages, QStringList{question}) << c.what;
        EXPECT_EQ(QFile::exists(path), c.written) << c.what;
        if (!c.written)
            continue;
        const QString text = pdfText(path);
        EXPECT_EQ(text.contains(legend), c.legendPrinted) << c.what << text.toStdString();
        // The old value prints in an italic face, as the grid shows it.
        EXPECT_EQ(pdfFonts(path).contains("Oblique") || pdfFonts(path).contains("Italic"), c.legendPrinted)
            << c.what << pdfFonts(path).toStdString();
        if (c.legendPrinted) {
            EXPECT_TRUE(text.contains(oldAdjusted)) << c.what;
        }
    }
    // The last case recalculated, so the sheet is current and row 2's adjusted MOI differs from
    // the old one.
    EXPECT_FALSE(length().hasStaleResults());
    EXPECT_NE(length().cellText(LengthCol::AdjustedMoi, 2), oldAdjusted);

    // Nothing out of date: nothing asked.
    prompter.messages.clear();
    dialogs.results = {FakeFileDialogs::chosen(folder.filePath("current.pdf"))};
    action("mnuExportPdf")->trigger();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(WorksheetPageTest, PrintPreviewAsksTooAndCancelOpensNothing) {
    calculatedLengthSheet();
    typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::Hsd, 1, "1.6");
    bool opened = false;
    // The hook closes the preview at once, so the test is not held by an open window and can
    // record that it opened.
    window->onPreviewOpened = [&](gui::frmSpreadPreview& preview) {
        opened = true;
        preview.close();
    };
    prompter.staleAnswers = {StaleChoice::Cancel};
    action("mnuPrint")->trigger();
    EXPECT_FALSE(opened);
    // Cancel asks once and opens no preview.
    EXPECT_EQ(prompter.messages.size(), 1);
    prompter.staleAnswers = {StaleChoice::AsItIs};
    action("mnuPrint")->trigger();
    EXPECT_TRUE(opened);
}

TEST_F(WorksheetPageTest, ABoxOrCellSaysWhileItIsTypedWhenTheFileWouldChangeItsText) {
    const QString tip = QStringLiteral(
        "Worksheet files keep only Western European characters: this text would be saved as \"????\".");
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    sheet.setHeaderField(HeaderField::Description, QStringLiteral("\uD55C\uAE00 \u00E9t\u00E9"));
    sheet.setCellText(AssembledCol::ClubNo, 1, QStringLiteral("7\u756A"));
    // Setting the sheet's fields directly is enough: the box tooltip follows the data, not only
    // typing.
    EXPECT_EQ(child<QLineEdit>("tab0ClubSet")->toolTip(), tip);
    EXPECT_EQ(
        child<QWidget>("tab0Description")->toolTip(),
        QStringLiteral("Worksheet files keep only Western European characters: this text would be saved "
                       "as \"?? \u00E9t\u00E9\"."));
    // Grid cells give the same warning through the model's tooltip role; characters the file keeps
    // stay as typed.
    EXPECT_EQ(
        model(SheetKind::AssembledClubMoi)->index(0, AssembledCol::ClubNo - 1).data(Qt::ToolTipRole),
        QStringLiteral("Worksheet files keep only Western European characters: this text would be saved "
                       "as \"7?\"."));
    // A box with no such text carries no tooltip.
    EXPECT_TRUE(child<QLineEdit>("tab0FClub")->toolTip().isEmpty());

    // Mended, the box says nothing more; typing is never held up.
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    // Typing is stored straight away, and correcting the text clears the tooltip with no message.
    EXPECT_EQ(sheet.header().clubSet, "Irons");
    EXPECT_TRUE(child<QLineEdit>("tab0ClubSet")->toolTip().isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}
