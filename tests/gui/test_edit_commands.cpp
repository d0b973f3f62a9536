// Cut, Copy, Paste, Delete and Select All from the Edit menu, the keyboard and the
// grid's own menu: on the grid with its rules and undo steps, in a box as a box does.
#include "main_window_fixture.h"
#include "support/sheet_fill.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>

using namespace velorim;
using namespace velorim::test;

namespace {

class EditCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that the window and its sheets exist before set rows are
        // chosen and the first two rows are filled; the third set row stays empty.
        MainWindowTest::SetUp();
        Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
        chooseSetRows("tab0Clubs", 3);
        fillRow(sheet, 1, {"7i", "2700.00", "37.00", "10.00"});
        fillRow(sheet, 2, {"8i", "2710.00", "36.50", "10.00"});
        // Pending events run before the clipboard is cleared, so every test starts with nothing to
        // paste; the grid's menu test relies on Paste being disabled for that reason.
        QCoreApplication::processEvents();
        QApplication::clipboard()->clear();
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    Worksheet& sheet() const { return window->sheet(SheetKind::AssembledClubMoi); }
    // Selects the block of cells (1-based, inclusive) with the grid focused.
    void select(int firstCol, int firstRow, int lastCol, int lastRow) {
        gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
        // Focus goes to the grid first, since the Edit menu commands act on whichever widget holds
        // the focus, as the box test below shows.
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(firstRow - 1, firstCol - 1));
        // Indices turn from 1-based to the model's 0-based rows and columns, so select(1, 2, 1, 2)
        // makes index(1, 0) current; ClearAndSelect drops any earlier selection.
        view->selectionModel()->select(QItemSelection(view->model()->index(firstRow - 1, firstCol - 1),
                                                      view->model()->index(lastRow - 1, lastCol - 1)),
                                       QItemSelectionModel::ClearAndSelect);
    }
};

} // namespace

TEST_F(EditCommandsTest, TheEditMenuWorksOnTheGridWithUndoSteps) {
    select(1, 1, 2, 2);
    action("mnuCopy")->trigger();
    // Copy writes the block as tab-separated columns, and every row ends with a newline, the last
    // one too.
    EXPECT_EQ(QApplication::clipboard()->text(), "7i\t2700.00\n8i\t2710.00\n");

    action("mnuCut")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "7i\t2700.00\n8i\t2710.00\n");
    // Cut leaves the same text on the clipboard and empties only the two selected columns of each
    // row.
    EXPECT_EQ(rowTexts(sheet(), 1, 1, 2), QStringList({"", ""}));
    EXPECT_EQ(action("mnuUndo")->text(), "&Undo Cut");

    select(1, 2, 1, 2);
    // With one cell selected, Paste spreads the whole 2 by 2 clipboard block from that cell, so it
    // fills rows 2 and 3.
    action("mnuPaste")->trigger();
    EXPECT_EQ(rowTexts(sheet(), 2, 1, 2), QStringList({"7i", "2700.00"}));
    EXPECT_EQ(rowTexts(sheet(), 3, 1, 2), QStringList({"8i", "2710.00"}));
    EXPECT_EQ(action("mnuUndo")->text(), "&Undo Paste");
    action("mnuUndo")->trigger();
    // Two undos take back the Paste and then the Cut, newest first, so row 1 is whole again.
    action("mnuUndo")->trigger();
    EXPECT_EQ(rowTexts(sheet(), 1, 1, 4), QStringList({"7i", "2700.00", "37.00", "10.00"}));

    select(3, 1, 3, 1);
    action("mnuDelete")->trigger();
    // An emptied club length goes to its lowest value, as a typed Delete does.
    EXPECT_EQ(sheet().cellText(AssembledCol::ClubLength, 1), "25.00");
    EXPECT_EQ(action("mnuUndo")->text(), "&Undo Delete");

    action("mnuSelectAll")->trigger();
    // Select All takes all three set rows, the empty third one too, and not only the filled ones.
    EXPECT_EQ(grid(SheetKind::AssembledClubMoi)->selectionModel()->selectedIndexes().size(),
              3 * sheet().columnCount());
    // Both shortcuts are expected to be the platform's standard key sequences.
    EXPECT_EQ(action("mnuCut")->shortcut(), QKeySequence(QKeySequence::Cut));
    EXPECT_EQ(action("mnuSelectAll")->shortcut(), QKeySequence(QKeySequence::SelectAll));
}

TEST_F(EditCommandsTest, InABoxTheCommandsWorkOnTheBox) {
    typeInto("tab0ClubSet", "Irons");
    // With the box focused, Select All and Copy take the box's text and leave the grid's selection
    // alone.
    action("mnuSelectAll")->trigger();
    action("mnuCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Irons");
    action("mnuCut")->trigger();
    EXPECT_EQ(child<QLineEdit>("tab0ClubSet")->text(), "");
    action("mnuPaste")->trigger();
    // Paste leaves the clipboard as it was, so two pastes append the text twice.
    action("mnuPaste")->trigger();
    EXPECT_EQ(child<QLineEdit>("tab0ClubSet")->text(), "IronsIrons");
    EXPECT_EQ(sheet().header().clubSet, "IronsIrons") << "the box writes into the sheet as typing does";
    EXPECT_EQ(rowTexts(sheet(), 1, 1, 2), QStringList({"7i", "2700.00"})) << "the grid is untouched";
}

TEST_F(EditCommandsTest, DeleteOnAListOrButtonLeavesTheCellsAlone) {
    select(1, 1, 4, 2);
    // The grid still has a two-row selection, but the focus is on the set-rows list, so neither
    // the Delete key nor Cut may touch those cells.
    child<QComboBox>("tab0Clubs")->setFocus();
    press(Qt::Key_Delete);
    action("mnuCut")->trigger();
    EXPECT_EQ(rowTexts(sheet(), 1, 1, 4), QStringList({"7i", "2700.00", "37.00", "10.00"}));
    // The keyboard's Delete in the grid itself clears, through the same command.
    grid(SheetKind::AssembledClubMoi)->setFocus();
    // The selection made above still covers row 1, so Delete clears its club number.
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet().cellText(AssembledCol::ClubNo, 1), "");
}

TEST_F(EditCommandsTest, TheGridsOwnMenuOffersTheSameCommands) {
    select(2, 1, 2, 1);
    // The menu is built on demand, with the window as its parent, and is held here so that it is
    // freed at the end of the test or when it is rebuilt.
    std::unique_ptr<QMenu> menu(grid(SheetKind::AssembledClubMoi)->createContextMenu(window.get()));
    QStringList names;
    for (QAction* entry : menu->actions())
        if (!entry->isSeparator())
            names.append(entry->objectName());
    EXPECT_EQ(names, QStringList({"gridCut", "gridCopy", "gridPaste", "gridDelete", "gridSelectAll"}));
    EXPECT_FALSE(menu->findChild<QAction*>("gridPaste")->isEnabled()) << "nothing to paste yet";
    menu->findChild<QAction*>("gridCut")->trigger();
    // A single cell is copied as one row that ends in a newline.
    EXPECT_EQ(QApplication::clipboard()->text(), "2700.00\n");
    EXPECT_EQ(sheet().cellText(AssembledCol::ClubMoi, 1), "");
    // The main menu's Undo reverses a cut made from the grid's own menu, so both menus feed one
    // undo stack.
    action("mnuUndo")->trigger();
    EXPECT_EQ(sheet().cellText(AssembledCol::ClubMoi, 1), "2700.00");

    select(2, 3, 2, 3);
    // The menu is rebuilt after the Cut, so that Paste now reflects a clipboard that holds text.
    menu.reset(grid(SheetKind::AssembledClubMoi)->createContextMenu(window.get()));
    menu->findChild<QAction*>("gridPaste")->trigger();
    EXPECT_EQ(sheet().cellText(AssembledCol::ClubMoi, 3), "2700.00");
}
