// What the user types is taken as typed or refused with a word: cells, the
// favourite box, stale results, and a page walked with the keyboard alone.
#include "main_window_fixture.h"

#include "core/model/columns.h"
#include "gui/sheet/worksheet_table_model.h"
#include "support/sheet_fill.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace velorim;
using namespace velorim::test;

class EntryTest : public MainWindowTest {
protected:
    // Gives the tests the grid's model, where the stale state and the font and tip roles of a cell
    // can be read.
    gui::WorksheetTableModel* tableModel(SheetKind kind) const { return grid(kind)->tableModel(); }
};

// Each case puts a starting text into row 1 of a cell, types into that cell, and then checks both
// the message and the text that is left behind.
TEST_F(EntryTest, EveryTypedTextIsTakenOrRefusedWithAWord) {
    struct Case {
        SheetKind kind;
        int col;
        const char* before; // the cell's text before typing
        const char* typed;
        const char* shown;   // the cell afterwards
        const char* message; // the message, or the start of it; "" for none
    };
    // Both weight port columns, on two different sheets, refuse a negative value with this same
    // message.
    const char* port = "The maximun is 50 inches.";
    // A refusal mostly leaves the earlier text as it was, but some replace it with a bound: a Hsd
    // of -2 becomes 0.50 and a weight port of -1 becomes 0.00. Blank input empties the cell, and
    // padding is trimmed, so " 38.5 " shows 38.50. For Club MOI, 131072 is taken, while 99999999
    // is refused because it would be read back changed.
    const Case cases[] = {
        // A comma is no decimal point here (the tests run in the C locale).
        {SheetKind::MoiMatchingByLength, LengthCol::TipTrim, "0.25", "0,5", "0.25",
         "\"0,5\" is not a number. Tip Trim (inch) takes a number from 0 to 99999999, or nothing; write "
         "decimals with a point (0.5)."},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "2800.00", "1e30", "2800.00",
         "1e30 is too large or too small. Club MOI (kg-cm^2) takes a number from 0 to 99999999, or nothing."},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "", "123456789", "",
         "123456789 is too large or too small."},
        // Taken, the file would give it back as 100000000.00.
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "2800.00", "99999999", "2800.00",
         "99999999 cannot be saved exactly: the file would give it back as 100000000.00. Club MOI (kg-cm^2) "
         "keeps every number from 0.00 to 131072.00 exactly."},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "", "131072", "131072.00", ""},
        {SheetKind::MoiMatchingByLength, LengthCol::TipTrim, "0.50", "123456.78", "0.50",
         "123456.78 cannot be saved exactly: the file would give it back as 123456.8. Tip Trim (inch)"},
        {SheetKind::MoiMatchingByLength, LengthCol::Hsd, "", "-2", "0.50",
         "The Shafting depth must be between 0.5 to 5 inches."},
        {SheetKind::ComponentMoiMatching, ComponentCol::WeightPort, "", "-1", "0.00", port},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, "", "-1", "0.00", port},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubMoi, "2790.00", "2x7a", "2790.00",
         "\"2x7a\" is not a number. Club MOI (kg-cm^2) takes"},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "", " 38.5 ", "38.50", ""},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "2800.00", "   ", "", ""},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "", "-0.25", "-0.25", ""},
    };
    for (const Case& c : cases) {
        showTab(c.kind);
        // The starting text is set on the sheet directly rather than typed, so that it raises no
        // message of its own.
        window->sheet(c.kind).setCellText(c.col, 1, QString::fromLatin1(c.before));
        // Earlier cases' messages are cleared, so only the messages from this typing are counted.
        prompter.messages.clear();
        typeIntoCell(c.kind, c.col, 1, QString::fromLatin1(c.typed));
        const QString expected = QString::fromLatin1(c.message);
        if (expected.isEmpty()) {
            EXPECT_TRUE(prompter.messages.isEmpty()) << c.typed;
        } else {
            // ASSERT stops the test when the count is not one, so that messages[0] is only read
            // when exactly one message exists.
            ASSERT_EQ(prompter.messages.size(), 1) << c.typed;
            // A prefix match lets a case give only the start of a long message, as the Tip Trim
            // and port cases do.
            EXPECT_TRUE(prompter.messages[0].startsWith(expected)) << prompter.messages[0].toStdString();
        }
        EXPECT_EQ(window->sheet(c.kind).cellText(c.col, 1), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(EntryTest, ResultCellsTakeNoTyping) {
    window->sheet(SheetKind::AssembledClubMoi).setCellText(AssembledCol::Grams, 1, QStringLiteral("1.5"));
    // Grams is a result column, so the typed 99 is dropped without a message and the 1.5 set above
    // remains.
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::Grams, 1, QStringLiteral("99"));
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(AssembledCol::Grams, 1), "1.5");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(EntryTest, TheFavoriteMoiBoxRefusesWhatIsNoNumber) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // The refused texts are a comma decimal and letter O in place of zeros; an empty box is
    // accepted.
    const Case cases[] = {{"2,750", false}, {"28OO", false}, {"2800", true}, {"0.2065", true}, {"", true}};
    for (const Case& c : cases) {
        prompter.messages.clear();
        typeInto("tab0FMOI", QString::fromLatin1(c.typed));
        // Tab tries to leave the box: a refusal keeps the focus there, an accepted text lets it
        // move on.
        press(Qt::Key_Tab);
        auto* box = child<QLineEdit>("tab0FMOI");
        EXPECT_EQ(box->hasFocus(), !c.accepted) << c.typed;
        // In both cases the typed text stays, and nothing is put in its place.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "the text stays to be mended: " << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(prompter.messages.isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(
                prompter.messages,
                QStringList{QStringLiteral("\"%1\" is not a number. Favorite Club MOI takes the favourite "
                                           "club's MOI as one number, for example 2750 or 0.2065, with a "
                                           "point for decimals.")
                                .arg(QString::fromLatin1(c.typed))});
        }
    }
    // A click on Calculate while the box is refused calculates nothing.
    fillRow(window->sheet(SheetKind::AssembledClubMoi), 1, {"5", "2795", "38.5", "0"});
    // The box again holds a refused text, so clicking Calculate gives exactly one message and
    // writes no Grams result for the filled row.
    typeInto("tab0FMOI", QStringLiteral("2,750"));
    prompter.messages.clear();
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(AssembledCol::Grams, 1), "");
}

TEST_F(EntryTest, ANumberBoxRefusesWhatTheFileWouldChange) {
    struct Case {
        SheetKind kind;
        const char* box;
        const char* typed;
        const char* message;
    };
    // The first box refuses a whole number beyond what its stored form keeps exactly, and the
    // second refuses too many decimals for a number this large.
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, "tab0FMOI", "99999999",
         "99999999 cannot be saved exactly. Favorite Club MOI keeps about seven significant digits: every "
         "whole number up to 10000000 is kept exactly."},
        {SheetKind::MoiMatchingByLength, "tab1ShaftLength", "45.123456789",
         "45.123456789 cannot be saved exactly. Shaft Length keeps about seven significant digits: with 9 "
         "decimals, every number up to 0.01 is kept exactly."},
    };
    for (const Case& c : cases) {
        showTab(c.kind);
        prompter.messages.clear();
        typeInto(c.box, QString::fromLatin1(c.typed));
        press(Qt::Key_Tab);
        auto* box = child<QLineEdit>(c.box);
        EXPECT_EQ(prompter.messages, QStringList{QString::fromLatin1(c.message)}) << c.box;
        // Nothing put in its place: the text stays, to be mended.
        EXPECT_TRUE(box->hasFocus()) << c.box;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << c.box;
        // Leaving again without mending it is refused again.
        prompter.messages.clear();
        // Leaving a second time, with nothing mended, is refused again with exactly one new
        // message.
        press(Qt::Key_Tab);
        EXPECT_EQ(prompter.messages.size(), 1) << c.box;
        EXPECT_TRUE(box->hasFocus()) << c.box;
        // A value the file keeps lets the box go.
        prompter.messages.clear();
        // 45.5 is kept exactly by both boxes, so it frees the focus with no message.
        typeInto(c.box, QStringLiteral("45.5"));
        press(Qt::Key_Tab);
        EXPECT_TRUE(prompter.messages.isEmpty()) << c.box;
        EXPECT_FALSE(box->hasFocus()) << c.box;
    }
    // A command waits for the box as for any refusal: Save As does not run.
    showTab(SheetKind::AssembledClubMoi);
    // 12345678 is above the 10000000 limit named in the message, so the box refuses it when
    // Ctrl+Shift+S tries to take the focus away, and no save request reaches the dialogs.
    typeInto("tab0FMOI", QStringLiteral("12345678"));
    prompter.messages.clear();
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
}

TEST_F(EntryTest, ARefusedBoxKeepsTheFocusAgainstTheSetRowsList) {
    showTab(SheetKind::MoiMatchingByLength);
    // 9 is outside the tip length range of 1 to 3 inches.
    typeInto("tab1TipLength", QStringLiteral("9"));
    auto* clubs = child<QComboBox>("tab1Clubs");
    // The click on the list is what makes the box give up its focus, and so it triggers the check.
    QTest::mouseClick(clubs, Qt::LeftButton);
    EXPECT_EQ(prompter.messages, QStringList{"The Shaft Tip length must be between 1 to 3 inches."});
    EXPECT_TRUE(child<QLineEdit>("tab1TipLength")->hasFocus());
    // Unlike the boxes above, this refusal replaces the text with the lowest bound, 1, while the
    // box keeps the focus.
    EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), "1");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list did not open";
}

TEST_F(EntryTest, ResultsShowStaleUntilTheNextCalculate) {
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    typeInto("tab0FMOI", QStringLiteral("2800"));
    chooseSetRows("tab0Clubs", 2);
    fillRow(sheet, 1, {"5", "2795", "38.5", "0"});
    fillRow(sheet, 2, {"6", "2810", "38", "0"});
    // Calculate fills Grams for both rows, which gives a fresh starting point with nothing stale.
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    gui::WorksheetTableModel* model = tableModel(SheetKind::AssembledClubMoi);
    ASSERT_NE(sheet.cellText(AssembledCol::Grams, 1), "");
    EXPECT_FALSE(model->isStale(AssembledCol::Grams, 1));

    // A row's input makes that row's result stale, shown grey and italic with a tip.
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2790"));
    // Only the edited row's result goes stale, and row 2 stays fresh.
    EXPECT_TRUE(model->isStale(AssembledCol::Grams, 1));
    EXPECT_FALSE(model->isStale(AssembledCol::Grams, 2));
    // The model's index is 0-based, so row 1 of Grams is index(0, Grams - 1).
    const QModelIndex grams = model->index(0, AssembledCol::Grams - 1);
    EXPECT_TRUE(grams.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(grams.data(Qt::ToolTipRole).toString(), "changed since the last Calculate");

    // The favourite's MOI makes every result stale; a run that fails leaves them so.
    typeInto("tab0FMOI", QStringLiteral("0"));
    // Pending events run before the check, so the change to the favourite's MOI has reached the
    // model.
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->isStale(AssembledCol::Grams, 2));
    // With the favourite's MOI at 0 the run fails, and both rows keep their stale marks.
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(model->isStale(AssembledCol::Grams, 1));
    EXPECT_TRUE(model->isStale(AssembledCol::Grams, 2));

    // The club set's name is no input of the calculation.
    typeInto("tab0FMOI", QStringLiteral("2800"));
    // A run that succeeds clears the stale marks of both rows.
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(model->isStale(AssembledCol::Grams, 1));
    EXPECT_FALSE(model->isStale(AssembledCol::Grams, 2));
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    EXPECT_FALSE(model->isStale(AssembledCol::Grams, 1));
}

TEST_F(EntryTest, OptimizeRefreshesWhatItWritesAndLeavesButtTrimStale) {
    showTab(SheetKind::MoiMatchingByLength);
    Worksheet& sheet = window->sheet(SheetKind::MoiMatchingByLength);
    // The header boxes on the length sheet are filled before row 1, so the clicks below have their
    // inputs.
    for (auto [box, text] : {std::pair{"tab1FMOI", "2800"},
                             {"tab1HeadlessMOI", "700"},
                             {"tab1ShaftLength", "44"},
                             {"tab1TipLength", "2"},
                             {"tab1TipWeight", "3"}})
        typeInto(box, QString::fromLatin1(text));
    fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5"});
    // Command2 is clicked before the typing below, so the changes checked afterwards come from
    // that edit.
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::LengthChange, 1, QStringLiteral("0.5"));
    gui::WorksheetTableModel* model = tableModel(SheetKind::MoiMatchingByLength);
    // A cell the user types into is input, not a result, so it is never marked stale.
    EXPECT_FALSE(model->isStale(LengthCol::LengthChange, 1)) << "typed by the user";
    EXPECT_TRUE(model->isStale(LengthCol::AdjustedMoi, 1));
    EXPECT_TRUE(model->isStale(LengthCol::ButtTrim, 1));
    // Command5 is the Optimize run: it refreshes the columns it writes, Adjusted MOI and Club
    // Length, and leaves Butt Trim as it was.
    QTest::mouseClick(child<QPushButton>("Command5"), Qt::LeftButton);
    EXPECT_FALSE(model->isStale(LengthCol::AdjustedMoi, 1));
    EXPECT_FALSE(model->isStale(LengthCol::ClubLength, 1));
    EXPECT_TRUE(model->isStale(LengthCol::ButtTrim, 1)) << "Optimize does not write it";
}

TEST_F(EntryTest, TheKeyboardAloneFillsAndCalculatesASheet) {
    // From the Club Set box down the page with Tab.
    auto* clubSet = child<QLineEdit>("tab0ClubSet");
    clubSet->setFocus();
    type(QStringLiteral("Irons"));
    // The expected Tab order from the Club Set box, ending in the grid.
    const char* const order[] = {"tab0Description", "tab0Clubs", "tab0FClub", "tab0FMOI",
                                 "Command1",        "tab0Plot",  "fpSpread1"};
    for (const char* name : order) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        // The favourite's MOI is typed on the way through, so that the Calculate at the end has a
        // value to work from.
        if (QString::fromLatin1(name) == u"tab0FMOI")
            type(QStringLiteral("2800"));
    }
    // In the grid: type, Tab across, Enter commits and goes down.
    gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
    // The current cell is set again after two set rows are chosen and the grid takes the focus, so
    // typing starts in row 1, column 1.
    view->setCurrentIndex(view->model()->index(0, 0));
    chooseSetRows("tab0Clubs", 2);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    // These are the four input cells of row 1, each left with Tab.
    for (const char* text : {"5", "2795", "38.5", "0"}) {
        type(QString::fromLatin1(text));
        press(Qt::Key_Tab);
    }
    // Tab steps over the Grams result, which takes no typing, and wraps to the next row.
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 0));
    type(QStringLiteral("6"));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    // cellText takes the column first, so this reads column 1 of row 2.
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(1, 2), "6");
    // Tab out of the last cell leaves the grid.
    view->setCurrentIndex(view->model()->index(1, AssembledCol::Grams - 1));
    press(Qt::Key_Tab);
    EXPECT_FALSE(view->hasFocus());
    // Calculate has its access key; Space on the focused button presses it.
    EXPECT_EQ(child<QPushButton>("Command1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    child<QPushButton>("Command1")->setFocus(Qt::TabFocusReason);
    // Space presses the focused Calculate button, and row 1 gets a Grams result.
    press(Qt::Key_Space);
    EXPECT_NE(window->sheet(SheetKind::AssembledClubMoi).cellText(AssembledCol::Grams, 1), "");
    // Any messages are joined with '|' so that a failure shows them all on one line.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
}

TEST_F(EntryTest, CtrlTabLeavesTheGridFromAnyCell) {
    gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 1));
    // Ctrl+Tab leaves the grid even from a middle cell, where a plain Tab would move on to the
    // next cell.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(view->hasFocus());
}
