// Nothing the user typed is lost: commands take what is being typed, files change
// only as asked, changed sheets are offered for saving, and every step undoes.
#include "main_window_fixture.h"

#include "core/documents/sheet_file.h"
#include "core/model/columns.h"
#include "gui/sheet/sheet_document.h"
#include "gui/shell/language.h"
#include "support/file_size_limit.h"
#include "support/installed_languages.h"
#include "support/sheet_fill.h"
#include "support/test_files.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>
#include <QWheelEvent>

#include <functional>

using namespace velorim;
using namespace velorim::test;

namespace {

// The sheet a file holds, read as the program reads i
SheetData fileContents(SheetKind kind, const QString& path) {
    // LoadSheetFile is the loader the program itself uses, so the checks see what a later Open
    // would show. A failed read marks the test failed with the path and still returns whatever
    // data the result holds.
    const SheetLoadResult read = LoadSheetFile(kind, path);
    EXPECT_TRUE(read.ok) << path.toStdString();
    return read.data;
}

} // namespace

// Adds helpers that drive the main window as a user would: typing in a grid cell without
// committing it, saving under a name in the test folder, committing text through an input method,
// and turning the mouse wheel. The helpers fill the fixture's fake dialogs before acting, because
// the window asks them for file names instead of showing real dialogs.
class NoLostWorkTest : public MainWindowTest {
protected:
    // Finds a menu action among the window's children by its object name, such as "mnuUndo".
    QAction* action(const char* name) const { return child<QAction>(name); }

    // Clicks a cell and types into it without pressing Enter: the editor stays open.
    void startTypingInCell(SheetKind kind, int col, int row, const QString& text) {
        gui::WorksheetGrid* view = grid(kind);
        view->setFocus(Qt::MouseFocusReason);
        // Tests count rows and columns from 1, the model from 0, so row 1 of column c becomes
        // model index (0, c - 1).
        view->setCurrentIndex(view->model()->index(row - 1, col - 1));
        type(text);
        // The assertion proves the text sits in an open editor and not yet in the model, so each
        // test starts with a value only the editor holds.
        ASSERT_TRUE(view->isEditing());
    }

    // Saves the current sheet as the named file through File > Save As.
    QString saveAs(const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        // The fake dialog answers the next file request with this path; Ctrl+Shift+S then saves
        // there without a real dialog.
        dialogs.results = {FakeFileDialogs::chosen(path)};
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Every caller gets the path back even if the file is missing, so the failure is reported
        // here with the name.
        EXPECT_TRUE(QFileInfo::exists(path)) << name;
        return path;
    }

    // Clicks into a box, empties it and enters the text as an input method commits
    // it: how a Japanese or Korean builder's characters arrive.
    void commitInto(const char* box, const QString& text) {
        // Emptying the box through typeInto first makes the committed string replace the old text
        // instead of being added to it.
        typeInto(box, QString());
        // A QInputMethodEvent carrying only a commit string delivers finished characters with no
        // key presses.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(child<QWidget>(box), &commit);
        // Lets the box's change signals reach the sheet before the caller checks it.
        QCoreApplication::processEvents();
    }

    void wheelOver(QWidget* widget, int notches) {
        // Local and global positions both point at the widget's centre, so each event lands on the
        // widget itself.
        const QPointF centre = QPointF(widget->rect().center());
        for (int i = 0; i < notches; ++i) {
            // An angle delta of -120 on the vertical axis is one notch toward the user; in the
            // wheel test three notches take the row count from 5 to 8.
            QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        }
    }
};

// Each command runs while the cell editor still holds "2795"; the file must hold the committed
// value in its two-decimal form, "2795.00", and the editor must be closed afterwards.
TEST_F(NoLostWorkTest, EveryCommandTakesTheCellStillBeingTyped) {
    struct Case {
        const char* what;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"Ctrl+S", [this] { press(Qt::Key_S, Qt::ControlModifier); }},
        {"File > Save", [this] { action("mnuSave")->trigger(); }},
        {"File > Save As", [this] { action("mnuSaveAs")->trigger(); }},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("typed.cm1"));
        // Removing the file first keeps a case from passing on a file the previous case wrote.
        QFile::remove(path);
        startTypingInCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2795"));
        // The sheet has no file yet, so Ctrl+S, Save and Save As all take this queued dialog
        // answer.
        dialogs.results = {FakeFileDialogs::chosen(path)};
        c.command();
        ASSERT_TRUE(QFileInfo::exists(path)) << c.what;
        // AssembledCol values count from 1 and cells from 0, hence the minus one.
        EXPECT_EQ(fileContents(SheetKind::AssembledClubMoi, path).rows[0].cells[AssembledCol::ClubMoi - 1],
                  "2795.00")
            << c.what;
        EXPECT_FALSE(grid(SheetKind::AssembledClubMoi)->isEditing()) << c.what;
        // Back to a sheet without a file for the next case.
        prompter.answers = {true};
        // New takes the queued yes answer, so the next case starts on an unnamed sheet.
        action("mnuNew")->trigger();
    }
}

// Two ways of leaving an open cell editor without Enter: switching tabs and clicking Calculate.
TEST_F(NoLostWorkTest, CalculateAndATabSwitchTakeTheCellStillBeingTyped) {
    typeInto("tab0FMOI", QStringLiteral("2800"));
    startTypingInCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2795"));
    // Moving from tab 0 to tab 1 must commit the editor, so the sheet holds "2795.00" though Enter
    // was never pressed.
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(AssembledCol::ClubMoi, 1), "2795.00");

    showTab(SheetKind::AssembledClubMoi);
    // A full row gives Calculate its inputs; only the Club MOI cell is then reopened with "2810".
    fillRow(window->sheet(SheetKind::AssembledClubMoi), 1, {"5", "2795", "38.5", "0"});
    startTypingInCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2810"));
    // A button that takes no focus still calculates what the user sees.
    child<QPushButton>("Command1")->setFocusPolicy(Qt::NoFocus);
    // With NoFocus the click does not take focus from the editor, so the commit cannot come from
    // the editor losing focus; the button itself must take the editor's text.
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(AssembledCol::ClubMoi, 1), "2810.00");
    // A Grams cell that is no longer empty shows the row was calculated, not only committed.
    EXPECT_NE(shown(SheetKind::AssembledClubMoi, AssembledCol::Grams, 1), "");
}

// The shaft length box still has the focus with an out-of-range value when Save As is pressed, and
// no box has been left yet.
TEST_F(NoLostWorkTest, AHeadlessBoxBeingEditedIsCheckedBeforeACommandRuns) {
    showTab(SheetKind::MoiMatchingByLength);
    typeInto("tab1ShaftLength", QStringLiteral("99999999"));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The command stops at the check: one message, no Save As dialog, the box set to 30, the lower
    // end of the range named, and the focus back in the box.
    EXPECT_EQ(prompter.messages, QStringList{"Shaft length must be between 30 to 50 inches."});
    EXPECT_TRUE(dialogs.saveRequests.isEmpty()) << "Save As must not run";
    EXPECT_EQ(child<QLineEdit>("tab1ShaftLength")->text(), "30");
    EXPECT_TRUE(child<QLineEdit>("tab1ShaftLength")->hasFocus());
}

// Values set straight on the sheet never pass a box's own check, as when a file brings them; both
// buttons must still refuse the length.
TEST_F(NoLostWorkTest, CalculateAndOptimizeRefuseHeadlessValuesFromAFile) {
    showTab(SheetKind::MoiMatchingByLength);
    Worksheet& sheet = window->sheet(SheetKind::MoiMatchingByLength);
    fillRow(sheet, 1, {"1", "2870", "", "1.5", "2.5", "200", "0.5", "", "0.5"});
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    for (const char* button : {"Command2", "Command5"}) {
        // Out of the box the last round left with the focus, with a good value.
        sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
        // Moving the focus to the grid means no box is being edited, so any message can only come
        // from the button's own check.
        grid(SheetKind::MoiMatchingByLength)->setFocus();
        // As a file may bring them: no box was ever left with these values.
        sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
        sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("99999999"));
        sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
        sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
        // Cleared on each round so the two buttons are judged apart.
        prompter.messages.clear();
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        EXPECT_EQ(prompter.messages, QStringList{"Shaft length must be between 30 to 50 inches."}) << button;
        // An empty Adjusted MOI cell shows nothing was calculated from the refused length.
        EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), "") << button;
        // Nothing is put in its place: the box shows what is at fault, selected.
        auto* box = child<QLineEdit>("tab1ShaftLength");
        EXPECT_EQ(box->text(), "99999999") << button;
        EXPECT_TRUE(box->hasFocus()) << button;
        // The whole text is selected, so the next keystrokes replace it.
        EXPECT_EQ(box->selectedText(), "99999999") << button;
    }
}

// After New the sheet has no file: Ctrl+S must open a second save dialog, and with that dialog
// cancelled the old file keeps its bytes.
TEST_F(NoLostWorkTest, NewDetachesTheSheetFromItsFile) {
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    const QString path = saveAs("irons.cm1");
    const QByteArray saved = readBytes(path);
    prompter.answers = {true};
    action("mnuNew")->trigger();
    // A title without a file name marks a sheet that belongs to no file.
    EXPECT_EQ(title(), "Velorim");
    dialogs.results = {}; // the save dialog is cancelled
    press(Qt::Key_S, Qt::ControlModifier);
    // The first request came from saveAs before New; this second one shows Save asked for a name.
    EXPECT_EQ(dialogs.saveRequests.size(), 2) << "Save asks for a name";
    EXPECT_EQ(readBytes(path), saved);
}

// After a second Save As, Ctrl+S writes to the second file and leaves the first one untouched.
TEST_F(NoLostWorkTest, SaveAsMovesTheSheetToTheNewFile) {
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    const QString first = saveAs("firscm1");
    const QByteArray firstBytes = readBytes(first);
    const QString second = saveAs("second.cm1");
    EXPECT_EQ(title(), "Velorim - second.cm1");
    typeInto("tab0ClubSet", QStringLiteral("Irons, reshafted"));
    press(Qt::Key_S, Qt::ControlModifier);
    // Both requests came from the two saveAs calls; Ctrl+S adds none because the sheet now belongs
    // to second.cm1.
    EXPECT_EQ(dialogs.saveRequests.size(), 2) << "no dialog for Save";
    EXPECT_EQ(readBytes(first), firstBytes);
    EXPECT_EQ(fileContents(SheetKind::AssembledClubMoi, second).header.clubSet, "Irons, reshafted");
}

// The asterisk belongs to the shown sheet only, and it follows the undo history back to the saved
// state.
TEST_F(NoLostWorkTest, TheTitleMarksUnsavedChanges) {
    EXPECT_EQ(title(), "Velorim");
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    // Lets the change signal reach the title before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(title(), "Velorim*");
    showTab(SheetKind::ComponentMoiMatching);
    EXPECT_EQ(title(), "Velorim") << "the shown sheet's own mark";
    showTab(SheetKind::AssembledClubMoi);
    saveAs("irons.cm1");
    EXPECT_EQ(title(), "Velorim - irons.cm1");
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2795"));
    EXPECT_EQ(title(), "Velorim - irons.cm1*");
    // Undo back to what was saved: nothing left to save.
    press(Qt::Key_Escape);
    // One Undo returns the sheet to the state that was saved, so the asterisk goes; Redo brings
    // the change and the asterisk back.
    action("mnuUndo")->trigger();
    EXPECT_EQ(title(), "Velorim - irons.cm1");
    action("mnuRedo")->trigger();
    EXPECT_EQ(title(), "Velorim - irons.cm1*");
}

// Each case closes the window over one changed sheet and answers the save question differently;
// only Discard lets it close, and Save with no queued dialog result gets no file name, so the
// close stops.
TEST_F(NoLostWorkTest, ClosingAsksForEachChangedSheet) {
    const QString question = "The sheet 'Assembled Club MOI' has changes that are not saved. Save them?";
    struct Case {
        const char* what;
        SaveChoice answer;
        bool closes;
        int saveDialogs;
    };
    const Case cases[] = {
        {"Cancel", SaveChoice::Cancel, false, 0},
        {"Save, dialog cancelled", SaveChoice::Save, false, 1},
        {"Discard", SaveChoice::Discard, true, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs again so each case starts from the fixture's starting state instead of the
        // previous case's window.
        SetUp();
        typeInto("tab0ClubSet", QStringLiteral("Irons"));
        prompter.saveAnswers = {c.answer};
        // close() takes the same path as the window's close box.
        window->close(); // the close box
        EXPECT_EQ(prompter.messages, QStringList{question}) << c.what;
        EXPECT_EQ(window->isVisible(), !c.closes) << c.what;
        EXPECT_EQ(dialogs.saveRequests.size(), c.saveDialogs) << c.what;
        prompter.messages.clear();
        dialogs.saveRequests.clear();
    }
}

TEST_F(NoLostWorkTest, ExitSavesWhenAskedAndNamesEachSheet) {
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    showTab(SheetKind::ComponentMoiMatching);
    typeInto("tab2ClubSet", QStringLiteral("Woods"));
    const QString irons = folder.filePath(QStringLiteral("irons.cm1"));
    const QString woods = folder.filePath(QStringLiteral("woods.cm3"));
    // Dialog answers are taken in order, so the first name goes to the first sheet asked about,
    // Assembled Club MOI.
    dialogs.results = {FakeFileDialogs::chosen(irons), FakeFileDialogs::chosen(woods)};
    prompter.saveAnswers = {SaveChoice::Save, SaveChoice::Save};
    // Exit asks once per changed sheet, naming each, and writes each to its own file before the
    // window goes.
    action("mnuExit")->trigger();
    EXPECT_EQ(prompter.messages,
              (QStringList{"The sheet 'Assembled Club MOI' has changes that are not saved. Save them?",
                           "The sheet 'Component MOI Matching' has changes that are not saved. Save them?"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fileContents(SheetKind::AssembledClubMoi, irons).header.clubSet, "Irons");
    EXPECT_EQ(fileContents(SheetKind::ComponentMoiMatching, woods).header.clubSet, "Woods");
}

// Open shows its dialog first and only then asks about unsaved changes, naming the file chosen;
// Cancel keeps the typed text and Discard reads the file.
TEST_F(NoLostWorkTest, OpenOnAChangedSheetAsksBeforeReading) {
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    const QString path = saveAs("irons.cm1");
    typeInto("tab0ClubSet", QStringLiteral("Irons, changed"));
    QCoreApplication::processEvents();

    // The question follows the dialog: the chosen file tells which tab it is about.
    prompter.saveAnswers = {SaveChoice::Cancel};
    dialogs.results = {FakeFileDialogs::chosen(path)};
    press(Qt::Key_O, Qt::ControlModifier);
    // Exactly one question, and it names irons.cm1, the file the dialog returned.
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("(irons.cm1) has changes"))
        << prompter.messages[0].toStdString();
    EXPECT_EQ(dialogs.openRequests.size(), 1);
    // Cancel leaves the sheet as typed; the file is not read.
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).header().clubSet, "Irons, changed");

    prompter.saveAnswers = {SaveChoice::Discard};
    dialogs.results = {FakeFileDialogs::chosen(path)};
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.openRequests.size(), 2);
    // Discard reads the saved text back, and the title loses its asterisk.
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).header().clubSet, "Irons");
    EXPECT_EQ(title(), "Velorim - irons.cm1");
}

// The wheel over the Clubs box does nothing while another box has the focus; with the focus it
// changes the row count, and rows it drops come back with Undo.
TEST_F(NoLostWorkTest, TheWheelTurnsSetRowsOnlyWithTheFocus) {
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    chooseSetRows("tab0Clubs", 5);
    fillRow(sheet, 5, {"9", "2800"});
    auto* clubs = child<QComboBox>("tab0Clubs");
    child<QLineEdit>("tab0ClubSet")->setFocus();
    wheelOver(clubs, 3);
    // Row count, the box and row 5's value are unchanged: the three notches were ignored.
    EXPECT_EQ(sheet.rowCount(), 5);
    EXPECT_EQ(clubs->currentText(), "5");
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubMoi, 5), "2800");

    // With the focus the wheel chooses, and the rows it dropped come back with Undo.
    clubs->setFocus();
    wheelOver(clubs, 3);
    // Three notches down from 5 give 8 rows.
    EXPECT_EQ(sheet.rowCount(), 8);
    chooseSetRows("tab0Clubs", 2);
    // Choosing 2 drops rows 3 to 8, the filled row 5 among them.
    EXPECT_EQ(sheet.rowCount(), 2);
    for (int i = 0; i < 2; ++i) // Home went to 1, then Down to 2
        action("mnuUndo")->trigger();
    // Two Undo steps restore all 8 rows with row 5's value and the box's choice, so the dropped
    // rows were kept in the history.
    EXPECT_EQ(sheet.rowCount(), 8);
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubMoi, 5), "2800");
    EXPECT_EQ(clubs->currentText(), "8");
}

// An out-of-range Length +/- is brought to the nearest end of -10 to 10, and the grid already
// shows that value while the message is up.
TEST_F(NoLostWorkTest, LengthChangeTakesTenInchesEitherWay) {
    showTab(SheetKind::MoiMatchingByLength);
    QString shownAtMessage;
    // onMessage runs as the prompter receives the message, so it records what the grid shows at
    // that moment.
    prompter.onMessage = [&](const QString&) {
        shownAtMessage = shown(SheetKind::MoiMatchingByLength, LengthCol::LengthChange, 1);
    };
    typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::LengthChange, 1, QStringLiteral("99999999"));
    EXPECT_EQ(prompter.messages, QStringList{"The Length +/- must be between -10 to 10 inches."});
    // 99999999 is above 10, so the cell reads the upper end, 10.00, while the message is on
    // screen.
    EXPECT_EQ(shownAtMessage, "10.00");
    prompter.messages.clear();
    typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::LengthChange, 1, QStringLiteral("-7.5"));
    EXPECT_TRUE(prompter.messages.isEmpty());
    // -7.5 is in range: no message, and the value is kept with two decimals.
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::LengthChange, 1), "-7.50");
}

// Seven kinds of step, each of which must change the sheet, push exactly one entry on its undo
// stack, and undo and redo both the data and the title.
TEST_F(NoLostWorkTest, EachKindOfStepUndoesAndRedoes) {
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    typeInto("tab0FMOI", QStringLiteral("2800"));
    chooseSetRows("tab0Clubs", 2);
    fillRow(sheet, 1, {"5", "2795", "38.5", "0"});
    fillRow(sheet, 2, {"6", "2805", "38", "0"});
    // The saved file gives the Open step something to read.
    const QString path = saveAs("secm1");

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"cell edit",
         [this] {
             typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, QStringLiteral("2790"));
         }},
        {"paste",
         [this] {
             gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
             view->setCurrentIndex(view->model()->index(0, AssembledCol::ClubMoi - 1));
             // Tab splits cells and newline splits rows, so from row 1's Club MOI cell 2811 and 39
             // go to row 1 and 2822 and 40 to row 2.
             view->pasteText(QStringLiteral("2811\t39\n2822\t40\n"));
         }},
        {"Delete",
         [this] {
             gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
             view->setFocus();
             // Model row 1 is sheet row 2, whose Club MOI cell Delete then empties.
             view->setCurrentIndex(view->model()->index(1, AssembledCol::ClubMoi - 1));
             press(Qt::Key_Delete);
         }},
        {"Set Rows", [this] { chooseSetRows("tab0Clubs", 1); }},
        {"Calculate", [this] { QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton); }},
        {"New",
         [this] {
             prompter.answers = {true};
             action("mnuNew")->trigger();
         }},
        {"Open",
         [this, path] {
             // Earlier steps leave the sheet changed, so Open asks about unsaved changes; Discard
             // lets it read the file.
             prompter.saveAnswers = {SaveChoice::Discard};
             dialogs.results = {FakeFileDialogs::chosen(path)};
             action("mnuOpen")->trigger();
         }},
    };
    // The stack of the Assembled Club MOI document; its index counts the commands before the
    // current position.
    QUndoStack* stack = window->document(SheetKind::AssembledClubMoi).undoStack();
    for (const Step& step : steps) {
        // Pending events are handled first so the before copy holds everything the previous step
        // queued.
        QCoreApplication::processEvents();
        const SheetData before = sheet.data();
        // The file the sheet belongs to comes back with it (New, Open).
        const QString titleBefore = window->windowTitle();
        const int index = stack->index();
        step.act();
        QCoreApplication::processEvents();
        const SheetData after = sheet.data();
        const QString titleAfter = window->windowTitle();
        // A step that changed nothing would make the undo and redo checks pass trivially, so the
        // test stops there.
        ASSERT_NE(after, before) << step.what;
        // One more than before: a step that pushed two commands, or none, fails here.
        EXPECT_EQ(stack->index(), index + 1) << step.what << ": one step";
        action("mnuUndo")->trigger();
        EXPECT_EQ(sheet.data(), before) << step.what;
        EXPECT_EQ(window->windowTitle(), titleBefore) << step.what;
        action("mnuRedo")->trigger();
        EXPECT_EQ(sheet.data(), after) << step.what;
        EXPECT_EQ(window->windowTitle(), titleAfter) << step.what;
    }
}

// Undo acts only on the shown sheet's history, and the Undo action follows the tab shown.
TEST_F(NoLostWorkTest, EachSheetHasItsOwnHistory) {
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    showTab(SheetKind::ComponentMoiMatching);
    typeInto("tab2ClubSet", QStringLiteral("Woods"));
    QCoreApplication::processEvents();
    action("mnuUndo")->trigger();
    EXPECT_EQ(window->sheet(SheetKind::ComponentMoiMatching).header().clubSet, "");
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).header().clubSet, "Irons");
    // The Component MOI Matching sheet's single step is undone, so Undo is disabled there.
    EXPECT_FALSE(action("mnuUndo")->isEnabled());
    showTab(SheetKind::AssembledClubMoi);
    EXPECT_TRUE(action("mnuUndo")->isEnabled());
    // Back on the first tab, Undo is enabled and its text names the step waiting there.
    EXPECT_EQ(action("mnuUndo")->text(), "&Undo Typing");
}

TEST_F(NoLostWorkTest, AFileSizeLimitStopsASaveWithItsMessageAndKeepsEverything) {
    // What "ulimit -f" does to the program's writes: they fail as on a full disk,
    // and the program goes on.
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    struct Case {
        const char* action;
        const char* name;
    };
    // Export to PDF and Save As, each over a file that already exists.
    const Case cases[] = {{"mnuExportPdf", "irons.pdf"}, {"mnuSaveAs", "irons.cm1"}};
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        // Known earlier content shows whether the failed write left the file as it was.
        ASSERT_TRUE(writeBytes(path, "the file as it was"));
        prompter.messages.clear();
        {
            // The braces end the limit's lifetime right after the command, so the checks and the
            // next case run without it.
            const FileSizeLimit limit(8);
            dialogs.results = {FakeFileDialogs::chosen(path)};
            action(c.action)->trigger();
        }
        EXPECT_EQ(
            prompter.messages,
            QStringList{QStringLiteral("The file %1 could not be written: the file is larger than the system "
                                       "allows here (the disk may be full).")
                            .arg(path)})
            << c.action;
        // The failed write neither cut short nor replaced the existing file.
        EXPECT_EQ(readBytes(path), QByteArray("the file as it was")) << c.action;
    }
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).headerField(HeaderField::ClubSet), "Irons");
    // The sheet keeps its typed text and stays marked unsaved.
    EXPECT_EQ(title(), "Velorim*");
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // Listing hidden files too shows nothing was left beside the two files written before the
    // limit.
    EXPECT_EQ(left, (QStringList{"irons.cm1", "irons.pdf"}));
}

// Text the file's Western European characters cannot hold brings a question before Save; No writes
// nothing, Yes writes a "?" for each such character, and Latin letters pass without a question.
TEST_F(NoLostWorkTest, ATextTheFileWouldChangeIsSavedOnlyWhenTheUserSaysSo) {
    // Four characters the file cannot hold, which is why the expected file text is four question
    // marks.
    const QString kana = QStringLiteral("\u30A2\u30A4\u30A2\u30F3");
    const QString path = folder.filePath(QStringLiteral("irons.cm1"));
    commitInto("tab0ClubSet", kana);
    ASSERT_EQ(window->sheet(SheetKind::AssembledClubMoi).header().clubSet, kana);

    // No: nothing written, the box as typed, the sheet still unsaved.
    dialogs.results = {FakeFileDialogs::chosen(path)};
    prompter.answers = {false};
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(
        prompter.messages,
        QStringList{QStringLiteral("The Club Set box cannot be saved as typed: worksheet files keep only "
                                   "Western European characters, and \"") +
                    kana +
                    QStringLiteral("\" would come back as \"????\".\r\nSave anyway, with \"?\" for "
                                   "each character the file cannot keep? Choose No to save nothing and "
                                   "change the text first.")});
    // No writes nothing at all, not even an empty file.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(child<QLineEdit>("tab0ClubSet")->text(), kana);
    EXPECT_EQ(title(), "Velorim*");

    // Yes: "?" in the file, the typed text still in the box.
    dialogs.results = {FakeFileDialogs::chosen(path)};
    prompter.answers = {true};
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileContents(SheetKind::AssembledClubMoi, path).header.clubSet, "????");
    EXPECT_EQ(child<QLineEdit>("tab0ClubSet")->text(), kana);
    EXPECT_EQ(title(), "Velorim - irons.cm1");

    // Latin letters are saved without a question.
    prompter.messages.clear();
    typeInto("tab0ClubSet", QStringLiteral("Irons"));
    // Accented letters and the sign after them go through without a question, as the empty message
    // list checks.
    commitInto("tab0FClub", QStringLiteral("7 Fer \u00E9t\u00E9 \u20AC"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
    EXPECT_EQ(fileContents(SheetKind::AssembledClubMoi, path).header.favoriteClub,
              QStringLiteral("7 Fer \u00E9t\u00E9 \u20AC"));

    // On a sheet with a file, No to Save and to Exit's save leaves the file as it was.
    const QByteArray saved = readBytes(path);
    commitInto("tab0FClub", QStringLiteral("7\u756A"));
    // The two No answers go to the question at Ctrl+S and to the same question asked again when
    // closing tries to save; with the save-changes question that makes three messages, and the
    // window stays open.
    prompter.answers = {false, false};
    press(Qt::Key_S, Qt::ControlModifier);
    prompter.saveAnswers = {SaveChoice::Save};
    window->close();
    EXPECT_EQ(prompter.messages.size(), 3) << prompter.messages.join(u'|').toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(readBytes(path), saved);
    EXPECT_EQ(title(), "Velorim - irons.cm1*");
}

TEST_F(NoLostWorkTest, TheQuestionAboutTextsTheFileWouldChangeSpeaksTheWindowsLanguage) {
    // German is installed for this test only; every text of the question comes from it.
    ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), QStringLiteral("de")));
    commitInto("tab0ClubSet", QStringLiteral("\u30A2\u30A4\u30A2\u30F3"));
    dialogs.results = {FakeFileDialogs::chosen(folder.filePath(QStringLiteral("eisen.cm1")))};
    press(Qt::Key_S, Qt::ControlModifier);
    // Languages are removed right after the save, so the checks run untranslated.
    removeLanguages();
    EXPECT_EQ(
        prompter.messages,
        QStringList{QStringLiteral(
            "Das Feld Schl\u00E4gersatz l\u00E4sst sich nicht wie eingegeben speichern: "
            "Arbeitsblattdateien behalten nur westeurop\u00E4ische Zeichen, und die Datei g\u00E4be "
            "\"\u30A2\u30A4\u30A2\u30F3\" als \"????\" zur\u00FCck.\r\nTrotzdem speichern, mit \"?\" "
            "f\u00FCr jedes Zeichen, das die Datei nicht behalten kann? W\u00E4hlen Sie Nein, um nichts zu "
            "speichern und den Text erst zu \u00E4ndern.")});
    // No file was written while the question was asked in German.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("eisen.cm1"))));
}
