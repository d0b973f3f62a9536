// The main window: start state, the typical request on the length sheet, the
// calculations of each tab, the headless boxes, document commands and title.
#include "main_window_fixture.h"

#include "core/documents/sheet_file.h"
#include "core/printing/preview_zoom.h"
#include "gui/sheet/sheet_document.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/message_box_prompter.h"
#include "support/sheet_fill.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>

using namespace velorim;
using namespace velorim::test;

namespace {

// Per tab index, the four header boxes of that tab: club set, favorite club, favorite MOI and
// description. Tests index it with tabIndex(kind), and column 0, the club set box, is the one
// OpenPutsEachKindOnItsOwnTab types into and reads back.
const char* const kBoxNames[3][4] = {
    {"tab0ClubSet", "tab0FClub", "tab0FMOI", "tab0Description"},
    {"tab1ClubSet", "tab1FClub", "tab1FMOI", "tab1Description"},
    {"tab2ClubSet", "tab2FClub", "tab2FMOI", "tab2Description"},
};
// The set-rows combo box of each tab, indexed the same way as kBoxNames.
const char* const kClubsNames[] = {"tab0Clubs", "tab1Clubs", "tab2Clubs"};

// The description boxes are QPlainTextEdit and the other header boxes are QLineEdit, so this tries
// a line edit first and otherwise reads the box as plain text. Each caller can then compare any
// box with "" the same way.
QString boxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

} // namespace

// An empty subclass, so that these tests run under their own name on the shared main-window
// fixture.
class FrmMainTest : public MainWindowTest {};

// Covers the state right after the window loads: tab 0 is current, the title has no file, each
// sheet has one empty row, each set-rows combo offers twelve counts with 1 chosen, and no message
// has been shown.
TEST_F(FrmMainTest, StartsOnTheFirstTabWithOneEmptyRowPerSheet) {
    auto* tabs = child<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(title(), "Velorim");
    EXPECT_TRUE(window->blFormLoaded);
    // The designed 696 x 460, as wide again as the grid font needs for every column
    // and as tall again as the status bar, is the least it takes; the first run opens
    // tall enough for twelve clubs.
    EXPECT_EQ(window->minimumSize().height(), 460 + window->statusBar()->sizeHint().height());
    // The width is held exactly at the minimum, while the height is only required to be at least
    // the minimum.
    EXPECT_EQ(window->width(), window->minimumSize().width());
    EXPECT_GE(window->height(), window->minimumSize().height());
    EXPECT_GE(window->width(), 696);
    // Both title-bar buttons must stay on, so the window can be maximised and minimised even
    // though it has a designed minimum size.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Each sheet kind finds its tab only through tabIndex(kind), so the checks follow that mapping
    // rather than assuming a tab order.
    for (SheetKind kind : kAllSheetKinds) {
        const int k = tabIndex(kind);
        EXPECT_EQ(tabs->tabText(k), tabCaption(kind));
        EXPECT_EQ(window->sheet(kind).rowCount(), 1);
        EXPECT_EQ(grid(kind)->model()->rowCount(), 1);
        // Sheet columns are numbered from 1 up to columnCount(), and shown(kind, col, row) reads
        // the text the grid displays.
        for (int col = 1; col <= window->sheet(kind).columnCount(); ++col)
            EXPECT_EQ(shown(kind, col, 1), "");
        auto* clubs = child<QComboBox>(kClubsNames[k]);
        EXPECT_EQ(clubs->currentText(), "1");
        // A fixed list of 1 to 12 clubs that cannot be edited, so a row count outside that range
        // cannot be typed in.
        EXPECT_EQ(clubs->count(), 12);
        EXPECT_FALSE(clubs->isEditable());
        for (const char* name : kBoxNames[k])
            EXPECT_EQ(boxText(child<QWidget>(name)), "") << name;
    }
    // The four headless boxes exist only on tab 1, so they are checked outside the per-tab loop.
    for (const char* name : {"tab1HeadlessMOI", "tab1ShaftLength", "tab1TipWeight", "tab1TipLength"})
        EXPECT_EQ(child<QLineEdit>(name)->text(), "") << name;
    // Loading must not raise any message or question.
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Checks the object names, captions, enabled state and bold font that the other tests rely on when
// they look controls up by name.
TEST_F(FrmMainTest, ControlsCarryTheirNamesAndCaptions) {
    struct Named {
        const char* name;
        const char* caption;
        bool enabled;
    };
    // Command1, Command2 and Command3 are the Calculate buttons of tabs 0, 1 and 2. Command4 and
    // Command5 are the Plot and Optimize buttons of tab 1, and tab0Plot and tab2Plot are the Plot
    // buttons of the other two tabs.
    const Named buttons[] = {
        {"Command1", "&Calculate", true}, {"tab0Plot", "&Plot", true},      {"Command4", "&Plot", true},
        {"Command5", "&Optimize", true},  {"Command2", "&Calculate", true}, {"tab2Plot", "&Plot", true},
        {"Command3", "&Calculate", true},
    };
    for (const Named& b : buttons) {
        auto* button = child<QPushButton>(b.name);
        // ASSERT stops the test here, so a missing button is reported instead of being
        // dereferenced on the next line.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(b.caption)) << b.name;
        EXPECT_EQ(button->isEnabled(), b.enabled) << b.name;
        EXPECT_TRUE(button->font().bold()) << b.name;
    }
    // Menu actions are found by object name, and each must be enabled from the start.
    const Named items[] = {
        {"mnuNew", "&New", true},
        {"mnuOpen", "&Open", true},
        {"mnuSave", "&Save", true},
        {"mnuSaveAs", "&Save As", true},
        {"mnuPrint", "&Print Preview", true},
        {"mnuExportPdf", "&Export PDF...", true},
        {"mnuExit", "E&xit", true},
        {"mnuContent", "&Content", true},
        {"mnuAbout", "&About", true},
    };
    for (const Named& item : items) {
        auto* action = child<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption)) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
    }
    // The shortcut that TitleFollowsTheCurrentSheetsFile presses for Save As.
    EXPECT_EQ(child<QAction>("mnuSaveAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // F1 is how HelpContentOpensTheHelpWindowFromTheTabControl opens the help.
    EXPECT_EQ(child<QAction>("mnuContent")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(child<QGroupBox>("Frame1")->title(), "Headless Club MOI");
    struct Tip {
        const char* box;
        const char* tip;
    };
    // The tooltips state the ranges that HeadlessBoxesKeepTheFocusUntilTheirValueIsGood enforces,
    // so changing a limit means changing both.
    for (const Tip& t :
         {Tip{"tab1HeadlessMOI", ">  0"}, Tip{"tab1ShaftLength", "Between 30 to 50 inches"},
          Tip{"tab1TipLength", "Between 1 to 3 inches"}, Tip{"tab1TipWeight", "Between 1 to 5 grams"}})
        EXPECT_EQ(child<QLineEdit>(t.box)->toolTip(), QString::fromLatin1(t.tip));
    // Greater than Qt::ScrollBarAsNeeded means the policy is either always off or always on, but
    // never as needed.
    EXPECT_GT(child<QPlainTextEdit>("tab0Description")->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Runs the whole typical session on tab 1: choose six clubs, fill the header and headless boxes,
// type two rows (one of them out of range), calculate, save, empty the sheet and open it again.
TEST_F(FrmMainTest, TypicalRequestOnTheLengthSheet) {
    // Switches tabs by clicking the middle of tab 1 on the tab bar, as a user would, instead of
    // calling setCurrentIndex.
    QTest::mouseClick(child<QTabWidget>("SSTab1")->tabBar(), Qt::LeftButton, {},
                      child<QTabWidget>("SSTab1")->tabBar()->tabRect(1).center());
    ASSERT_EQ(window->currentKind(), SheetKind::MoiMatchingByLength);
    Worksheet& sheet = window->sheet(SheetKind::MoiMatchingByLength);

    auto* clubs = child<QComboBox>("tab1Clubs");
    // Choosing a count resizes the worksheet and the grid together, which the next three checks
    // confirm.
    chooseSetRows("tab1Clubs", 6);
    EXPECT_EQ(clubs->currentText(), "6");
    EXPECT_EQ(sheet.rowCount(), 6);
    EXPECT_EQ(grid(SheetKind::MoiMatchingByLength)->model()->rowCount(), 6);

    typeInto("tab1ClubSet", QStringLiteral("Blades"));
    typeInto("tab1FMOI", QStringLiteral("2800"));
    typeInto("tab1HeadlessMOI", QStringLiteral("700"));
    typeInto("tab1ShaftLength", QStringLiteral("44"));
    typeInto("tab1TipWeight", QStringLiteral("3"));
    typeInto("tab1TipLength", QStringLiteral("2"));
    // The headless boxes are checked when they lose focus, so the Tab key is what triggers the
    // check of the last box.
    press(Qt::Key_Tab); // leaves the last box: all four values are good
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();

    // The message handler records what the grid shows in row 1, column 6 at the moment the message
    // appears. This shows that the replacement 200.00 is already in the cell when the message box
    // opens, not only after it closes.
    QString shownAtMessage;
    prompter.onMessage = [&](const QString&) {
        shownAtMessage = shown(SheetKind::MoiMatchingByLength, 6, 1);
    };
    // Row 1 has a head weight of 150, below the 200 limit, and raises the only message. Row 2 has
    // exactly 200, which is on the limit and accepted.
    const char* const rows[2][5] = {{"2870", "1.5", "2.5", "150", "0.5"},
                                    {"2790", "1.5", "2.5", "200", "0.5"}};
    const int columns[] = {LengthCol::ClubMoi, LengthCol::Hsd, LengthCol::Hts, LengthCol::HeadWeight,
                           LengthCol::TipTrim};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            typeIntoCell(SheetKind::MoiMatchingByLength, columns[c], r + 1, QString::fromLatin1(rows[r][c]));
    // One message for the whole typing session, and the bad weight is replaced by the lower limit,
    // shown with two decimals.
    EXPECT_EQ(prompter.messages, QStringList{"The Head Weight must be between 200 to 500 grams."});
    EXPECT_EQ(shownAtMessage, "200.00");
    EXPECT_EQ(sheet.cellText(LengthCol::HeadWeight, 1), "200.00");

    // Command2 is tab 1's Calculate button.
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    // The result columns of row 1 for the inputs above. These are the same figures the tab 1 case
    // of CalculateWritesTheWorkedExamples expects.
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::AdjustedMoi, 1), "2799.4");
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::LengthChange, 1), "0.57");
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::ErrorPercent, 1), "0.02");
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::ClubLength, 1), "44.43");
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::ButtTrim, 1), "0.07");
    // Row 2 differs from row 1 only in its head weight, and gives its own adjusted MOI.
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::AdjustedMoi, 2), "2789.81");
    // Calculating adds no message to the one raised for the head weight.
    EXPECT_EQ(prompter.messages.size(), 1);

    // File > Save on a sheet without a file asks where to save it.
    const QString path = folder.filePath(QStringLiteral("blades.cm2"));
    // The fake dialog answers the next request with this path. Because the sheet has no file yet,
    // Ctrl+S has to ask for one.
    dialogs.results = {FakeFileDialogs::chosen(path)};
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    // A sheet without a file starts the save dialog in the fixture's folder, with the extension of
    // the length sheet.
    EXPECT_EQ(dialogs.saveRequests[0].startFolder, folder.path());
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "cm2");
    EXPECT_TRUE(QFileInfo::exists(path));
    // Once saved, the title shows the file name after the program name.
    EXPECT_EQ(title(), "Velorim - blades.cm2");

    // Emptied, then opened again from the file.
    prompter.answers = {true};
    // The prompter answers yes to the New confirmation, so the sheet goes back to one row and a
    // set size of 1.
    window->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(clubs->currentText(), "1");
    dialogs.results = {FakeFileDialogs::chosen(path)};
    // After a save, the open dialog starts in the folder of the saved file.
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.openRequests.size(), 1);
    EXPECT_EQ(dialogs.openRequests[0].startFolder, QFileInfo(path).absolutePath());
    EXPECT_EQ(title(), "Velorim - blades.cm2");
    // The inputs come back; results are not kept in the file.
    const QStringList row1[] = {{"2870.00", "", "1.50", "2.50", "200.00", "0.5"}, {"", "", "", "", ""}};
    // The inputs come back in the formatting they were stored with. Typed numbers such as 2870
    // return as 2870.00, while the tip trim keeps 0.5 as typed.
    EXPECT_EQ(rowTexts(sheet, 1, LengthCol::ClubMoi, LengthCol::TipTrim), row1[0]);
    // The result columns of the reopened row are empty because only inputs were written to the
    // file.
    EXPECT_EQ(rowTexts(sheet, 1, LengthCol::AdjustedMoi, LengthCol::ButtTrim), row1[1]);
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::Hsd, 2), "1.50");
    // The set size of six clubs is restored along with the rows.
    EXPECT_EQ(clubs->currentText(), "6");
    EXPECT_EQ(child<QLineEdit>("tab1FMOI")->text(), "2800");
    EXPECT_EQ(child<QLineEdit>("tab1ClubSet")->text(), "Blades");
    EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), "2");
}

// For each tab, enters one worked example through the real boxes and grid, clicks that tab's
// Calculate button, and compares the shown results, which must also fit their columns.
TEST_F(FrmMainTest, CalculateWritesTheWorkedExamples) {
    struct Entry {
        int col;
        const char* text;
    };
    struct Case {
        SheetKind kind;
        const char* button;
        std::vector<std::pair<const char*, const char*>> boxes;
        std::vector<Entry> cells;
        std::vector<Entry> expected;
    };
    // One case per tab: the header boxes to type, the input cells of row 1, and the result cells
    // expected after Calculate. The tab 1 case also fills all four headless boxes, because its
    // Calculate refuses without them.
    const Case cases[] = {
        {SheetKind::AssembledClubMoi,
         "Command1",
         {{"tab0FMOI", "2800"}},
         {{AssembledCol::ClubMoi, "2750"}, {AssembledCol::ClubLength, "45"}, {AssembledCol::WeightPort, "0"}},
         {{AssembledCol::Grams, "3.8"}}},
        {SheetKind::MoiMatchingByLength,
         "Command2",
         {{"tab1FMOI", "2800"},
          {"tab1HeadlessMOI", "700"},
          {"tab1ShaftLength", "44"},
          {"tab1TipLength", "2"},
          {"tab1TipWeight", "3"}},
         {{LengthCol::ClubMoi, "2870"},
          {LengthCol::Hsd, "1.5"},
          {LengthCol::Hts, "2.5"},
          {LengthCol::HeadWeight, "200"},
          {LengthCol::TipTrim, "0.5"}},
         {{LengthCol::AdjustedMoi, "2799.4"},
          {LengthCol::LengthChange, "0.57"},
          {LengthCol::ErrorPercent, "0.02"},
          {LengthCol::ClubLength, "44.43"},
          {LengthCol::ButtTrim, "0.07"}}},
        {SheetKind::ComponentMoiMatching,
         "Command3",
         {{"tab2FMOI", "2800"}},
         {{ComponentCol::ClubLength, "45"},
          {ComponentCol::BalancePoint, "35.5"},
          {ComponentCol::ClubWeight, "286"},
          {ComponentCol::ClubMoi, "2750"},
          {ComponentCol::WeightPort, "4"}},
         {{ComponentCol::GramChange, "4.61"},
          {ComponentCol::SwingWeight, "D:1.94"},
          {ComponentCol::CopGripEnd, "42.02"},
          {ComponentCol::CopSoleEnd, "2.98"}}},
    };
    // The cases run one after another on the same window, each on its own tab.
    for (const Case& c : cases) {
        showTab(c.kind);
        for (const auto& [box, text] : c.boxes)
            typeInto(box, QString::fromLatin1(text));
        for (const Entry& cell : c.cells)
            typeIntoCell(c.kind, cell.col, 1, QString::fromLatin1(cell.text));
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        // Sheet columns are numbered from 1 while grid columns start at 0, hence cell.col - 1
        // below. The text must also be at least 4 pixels narrower than the column.
        for (const Entry& cell : c.expected) {
            EXPECT_EQ(shown(c.kind, cell.col, 1), QString::fromLatin1(cell.text))
                << c.button << " col " << cell.col;
            // The result is shown whole, not cut by its column.
            EXPECT_LT(grid(c.kind)->fontMetrics().horizontalAdvance(QString::fromLatin1(cell.text)),
                      grid(c.kind)->columnWidth(cell.col - 1) - 4)
                << c.button << " col " << cell.col;
        }
    }
    // None of the three calculations may raise a message.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
}

// Clicks every Calculate button and tab 1's Optimize with no favorite MOI, and expects only the
// favorite MOI message from each.
TEST_F(FrmMainTest, CalculateWithoutFavoriteMoiOnlyReports) {
    // The headless fields are set directly on the worksheet so that Command2 and Command5 do not
    // stop at the headless check first.
    Worksheet& lengthSheet = window->sheet(SheetKind::MoiMatchingByLength);
    for (auto [field, text] : {std::pair{HeadlessField::HeadlessClubMoi, "700"},
                               {HeadlessField::ShaftLength, "44"},
                               {HeadlessField::TipLength, "2"},
                               {HeadlessField::TipWeight, "3"}})
        lengthSheet.setHeadlessField(field, QString::fromLatin1(text));
    // Messages are cleared before each click, so each button must raise exactly one message.
    for (const char* button : {"Command1", "Command2", "Command5", "Command3"}) {
        prompter.messages.clear();
        auto* b = child<QPushButton>(button);
        // The button's page is found by its index in the tab widget, and that index is cast
        // straight to SheetKind. This relies on the tab order matching the enum.
        showTab(static_cast<SheetKind>(child<QTabWidget>("SSTab1")->indexOf(b->parentWidget())));
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(prompter.messages, QStringList{"The favorite club MOI must be greater than '0'."})
            << button;
    }
}

// Shrinking the set drops rows from the grid, but growing it again brings row 1 back with its
// text.
TEST_F(FrmMainTest, SetRowsKeepsTheRowsThatStay) {
    chooseSetRows("tab0Clubs", 3);
    // Only row 1 gets text, so the test shows that a row which stays keeps its contents.
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 1, QStringLiteral("7i"));
    chooseSetRows("tab0Clubs", 1);
    EXPECT_EQ(grid(SheetKind::AssembledClubMoi)->model()->rowCount(), 1);
    chooseSetRows("tab0Clubs", 3);
    EXPECT_EQ(grid(SheetKind::AssembledClubMoi)->model()->rowCount(), 3);
    EXPECT_EQ(shown(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 1), "7i");
}

// For each bad value typed into a headless box, Tab must raise one message, replace the value with
// a good one and keep the focus in the box. A second Tab then leaves the box quietly.
TEST_F(FrmMainTest, HeadlessBoxesKeepTheFocusUntilTheirValueIsGood) {
    struct Case {
        const char* box;
        const char* typed;
        const char* message;
        const char* replacement;
    };
    // Cases include zero (not greater than 0), values above and below the shaft range, a tip
    // length below 1, and text that is not a number. The replacement is 235 for the headless MOI
    // and the lower limit for the others.
    const Case cases[] = {
        {"tab1HeadlessMOI", "0", "The Headless MOI must be greater than '0'.", "235"},
        {"tab1ShaftLength", "60", "Shaft length must be between 30 to 50 inches.", "30"},
        {"tab1ShaftLength", "29.9", "Shaft length must be between 30 to 50 inches.", "30"},
        {"tab1TipLength", "0.5", "The Shaft Tip length must be between 1 to 3 inches.", "1"},
        {"tab1TipWeight", "abc", "The Shaft tip weight length must be between 1 to 5 grams.", "1"},
    };
    showTab(SheetKind::MoiMatchingByLength);
    // Good values in every box, so that only the box under test refuses.
    Worksheet& sheet = window->sheet(SheetKind::MoiMatchingByLength);
    // The values follow the HeadlessField order used in CalculateWithoutFavoriteMoiOnlyReports:
    // headless MOI, shaft length, tip length, tip weight. The cast from 0 to 3 relies on that
    // order.
    const char* const good[] = {"700", "44", "2", "3"};
    for (int i = 0; i < 4; ++i)
        sheet.setHeadlessField(static_cast<HeadlessField>(i), QString::fromLatin1(good[i]));
    for (const Case& c : cases) {
        prompter.messages.clear();
        typeInto(c.box, QString::fromLatin1(c.typed));
        auto* box = child<QLineEdit>(c.box);
        // This placeholder text stays in place if no message arrives, so a missing message shows
        // up as a clear mismatch below.
        QString textAtMessage = QStringLiteral("(no message)");
        // Captures the box text at the moment the message is shown, which must still be the bad
        // value that was typed.
        prompter.onMessage = [&](const QString&) { textAtMessage = box->text(); };
        press(Qt::Key_Tab);
        EXPECT_EQ(prompter.messages, QStringList{QString::fromLatin1(c.message)}) << c.box;
        // The message appears before the bad value is replaced.
        EXPECT_EQ(textAtMessage, QString::fromLatin1(c.typed)) << c.box;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.replacement)) << c.box;
        // The focus stays in the box after the refusal.
        EXPECT_EQ(QApplication::focusWidget(), box) << c.box;
        // The handler captures this iteration's locals by reference, so it is dropped before they
        // go out of scope.
        prompter.onMessage = nullptr;

        // The replacement is good: the second try leaves the box.
        press(Qt::Key_Tab);
        EXPECT_EQ(prompter.messages.size(), 1) << c.box;
        EXPECT_NE(QApplication::focusWidget(), box) << c.box;
    }
    // Values on the limits are good.
    prompter.messages.clear();
    // The limits are inclusive (50 inches, 1 inch, 5 grams), and 0.01 is already greater than 0.
    // The message and replacement fields are not used here.
    for (const Case& c : {Case{"tab1ShaftLength", "50", "", ""}, Case{"tab1TipLength", "1", "", ""},
                          Case{"tab1TipWeight", "5", "", ""}, Case{"tab1HeadlessMOI", "0.01", "", ""}}) {
        typeInto(c.box, QString::fromLatin1(c.typed));
        press(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), child<QLineEdit>(c.box)) << c.box;
    }
    // Not one of the four values on a limit may raise a message.
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// With tip length 9, anything that would take the focus out of the box is refused: a click on
// Calculate or Optimize, a click on another tab, or Ctrl+Tab. Once the replacement 1 stands, the
// same click calculates.
TEST_F(FrmMainTest, AClickThatLeavesABadHeadlessBoxDoesNotAct) {
    showTab(SheetKind::MoiMatchingByLength);
    Worksheet& sheet = window->sheet(SheetKind::MoiMatchingByLength);
    // The tip length box is left unset here; the loop below types the bad value into it.
    typeInto("tab1FMOI", QStringLiteral("2800"));
    typeInto("tab1HeadlessMOI", QStringLiteral("700"));
    typeInto("tab1ShaftLength", QStringLiteral("44"));
    typeInto("tab1TipWeight", QStringLiteral("3"));
    const char* const row[] = {"2870", "", "1.5", "2.5", "200", "0.5"};
    // The six columns from ClubMoi to TipTrim take row's entries in order, indexed from ClubMoi.
    // The second column is left empty.
    for (int col = LengthCol::ClubMoi; col <= LengthCol::TipTrim; ++col)
        sheet.setCellText(col, 1, QString::fromLatin1(row[col - LengthCol::ClubMoi]));

    for (const char* button : {"Command2", "Command5"}) {
        prompter.messages.clear();
        // Nine is above the 1 to 3 inch range.
        typeInto("tab1TipLength", QStringLiteral("9"));
        // The click moves the focus off the box, which starts the check. The click itself must
        // then do nothing.
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        EXPECT_EQ(prompter.messages, QStringList{"The Shaft Tip length must be between 1 to 3 inches."})
            << button;
        // The bad value is replaced with the lower limit, 1.
        EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), "1");
        EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("tab1TipLength"));
        // No result was written, so the button did not calculate.
        EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), "") << button;
    }

    // A click on another tab is refused the same way.
    typeInto("tab1TipLength", QStringLiteral("9"));
    auto* tabs = child<QTabWidget>("SSTab1");
    // Clicking tab 0's label must leave tab 1 current.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), "1");

    // So is leaving the page with the keyboard.
    typeInto("tab1TipLength", QStringLiteral("9"));
    // Ctrl+Tab is QTabWidget's keyboard switch to the next tab. The processEvents call lets any
    // queued tab change run before the check.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("tab1TipLength")->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("tab1TipLength"));

    // With a good value the same click calculates (tip length 1 here).
    QCoreApplication::processEvents();
    prompter.messages.clear();
    // The tip length is now 1, the replacement, so every headless value is good and Calculate
    // writes a result.
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_NE(sheet.cellText(LengthCol::AdjustedMoi, 1), "");
}

// Each sheet keeps its own file, and the title shows the file of the current tab only.
TEST_F(FrmMainTest, TitleFollowsTheCurrentSheetsFile) {
    // A file for tab 0, written by Save As from an example sheet.
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    // The favorite MOI set here must come back in the tab 0 box after the file is opened again.
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    const QString path = folder.filePath(QStringLiteral("irons.cm1"));
    dialogs.results = {FakeFileDialogs::chosen(path)};
    // Ctrl+Shift+S is Save As, which asks for a path even without a previous save.
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(title(), "Velorim - irons.cm1");

    // Opening the same file again keeps the same title and fills the header box from the file.
    dialogs.results = {FakeFileDialogs::chosen(path)};
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(title(), "Velorim - irons.cm1");
    EXPECT_EQ(child<QLineEdit>("tab0FMOI")->text(), "2800");

    auto* tabs = child<QTabWidget>("SSTab1");
    // Visiting tabs in the order 0, 1, 2, 0 shows that tabs 1 and 2, which have no file, show the
    // bare title. Going back to tab 0 brings its file name back.
    const char* const titles[] = {"Velorim - irons.cm1", "Velorim", "Velorim", "Velorim - irons.cm1"};
    const int order[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(order[i]).center());
        EXPECT_EQ(title(), QString::fromLatin1(titles[i])) << i;
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Opening a file of any kind from any tab must switch to that kind's tab. It must ask only about
// unsaved changes on that tab, and leave the other tabs' typing alone.
TEST_F(FrmMainTest, OpenPutsEachKindOnItsOwnTab) {
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet source(kind);
        source.setHeaderField(HeaderField::ClubSet, QStringLiteral("from ") + fileType(kind));
        ASSERT_TRUE(WriteSheetFile(source, folder.filePath(QStringLiteral("set.") + fileType(kind))).ok);
    }
    auto* tabs = child<QTabWidget>("SSTab1");
    // Every pair of starting tab and file kind is tried, nine openings in all.
    for (SheetKind shown : kAllSheetKinds) {
        for (SheetKind kind : kAllSheetKinds) {
            const std::string what =
                fileType(kind).toStdString() + " from tab " + std::to_string(tabIndex(shown));
            // Every tab has typing of its own; only the file's own tab is asked about.
            for (SheetKind typed : kAllSheetKinds) {
                showTab(typed);
                typeInto(kBoxNames[tabIndex(typed)][0], QStringLiteral("typed"));
            }
            showTab(shown);
            QCoreApplication::processEvents();
            // After a kind's first opening its document has a file name, so the expected question
            // changes from the unnamed wording to the one that names the file.
            const QString file = window->documents().fileName(kind);
            const QString question =
                file.isEmpty()
                    ? QStringLiteral("The sheet '%1' has changes that are not saved. Save them?")
                          .arg(tabCaption(kind))
                    : QStringLiteral("The sheet '%1' (%2) has changes that are not saved. Save them?")
                          .arg(tabCaption(kind), file);
            // The undo index of the target document before opening, to check that the opening adds
            // exactly one step.
            const int steps = window->document(kind).undoStack()->index();
            prompter.messages.clear();
            // Discard answers the save question without saving, so the opening goes ahead.
            prompter.saveAnswers = {SaveChoice::Discard};
            dialogs.results = {
                FakeFileDialogs::chosen(folder.filePath(QStringLiteral("set.") + fileType(kind)))};

            press(Qt::Key_O, Qt::ControlModifier);

            // Exactly one question, about the file's own tab, whatever tab was current.
            EXPECT_EQ(prompter.messages, QStringList{question}) << what;
            EXPECT_EQ(tabs->currentIndex(), tabIndex(kind)) << what;
            EXPECT_EQ(title(), QStringLiteral("Velorim - set.") + fileType(kind)) << what;
            EXPECT_EQ(child<QLineEdit>(kBoxNames[tabIndex(kind)][0])->text(),
                      QStringLiteral("from ") + fileType(kind))
                << what;
            // One step on that tab, which Undo takes back with its file.
            EXPECT_EQ(window->document(kind).undoStack()->index(), steps + 1) << what;
            // The other two sheets still hold the typed club set, so the opening did not touch
            // them.
            for (SheetKind other : kAllSheetKinds) {
                if (other == kind)
                    continue;
                EXPECT_EQ(window->sheet(other).header().clubSet, "typed") << what;
            }
        }
    }
}

// New asks for confirmation. On no it changes nothing; on yes it empties the header boxes, the
// rows and the title's file name, but keeps the headless values.
TEST_F(FrmMainTest, NewAsksAndEmptiesOnlyOnYes) {
    showTab(SheetKind::MoiMatchingByLength);
    auto* clubs = child<QComboBox>("tab1Clubs");
    chooseSetRows("tab1Clubs", 4);
    typeInto("tab1ClubSet", QStringLiteral("Blades"));
    typeInto("tab1Description", QStringLiteral("Notes"));
    typeInto("tab1FClub", QStringLiteral("7"));
    typeInto("tab1FMOI", QStringLiteral("2800"));
    typeInto("tab1ShaftLength", QStringLiteral("44"));
    typeIntoCell(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, 2, QStringLiteral("2870"));
    // A snapshot of the sheet's data, to show that answering no leaves it exactly as it was.
    const SheetData before = window->sheet(SheetKind::MoiMatchingByLength).data();
    const QString confirmation =
        QStringLiteral("This will erase all the datas for the 'MOI Matching by Length', continue?");

    // No to the confirmation.
    prompter.answers = {false};
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(prompter.messages, QStringList{confirmation});
    EXPECT_EQ(window->sheet(SheetKind::MoiMatchingByLength).data(), before);
    EXPECT_EQ(child<QLineEdit>("tab1ClubSet")->text(), "Blades");

    prompter.answers = {true};
    press(Qt::Key_N, Qt::ControlModifier);
    // The second New asks the same question again before emptying.
    EXPECT_EQ(prompter.messages.size(), 2);
    for (const char* name : kBoxNames[1])
        EXPECT_EQ(boxText(child<QWidget>(name)), "") << name;
    EXPECT_EQ(clubs->currentText(), "1");
    EXPECT_EQ(grid(SheetKind::MoiMatchingByLength)->model()->rowCount(), 1);
    EXPECT_EQ(shown(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, 1), "");
    // New does not clear the headless boxes.
    EXPECT_EQ(child<QLineEdit>("tab1ShaftLength")->text(), "44");
    EXPECT_EQ(title(), "Velorim");
}

// Exit hides the window without a save question once undo has brought the sheet back to its saved
// state.
TEST_F(FrmMainTest, ExitWithoutChangesEndsWithoutAQuestion) {
    typeInto("tab0FMOI", QStringLiteral("2800"));
    // Undone back to the state it was made in: nothing to lose.
    QCoreApplication::processEvents();
    // Undo takes back the typing into the favorite MOI box, so the document has nothing unsaved.
    window->findChild<QAction*>(QStringLiteral("mnuUndo"))->trigger();
    window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// F1 opens a help window with content and moves the focus from the typed box to the tab widget, or
// to its focus proxy if it has one. A second request reuses the same help window.
TEST_F(FrmMainTest, HelpContentOpensTheHelpWindowFromTheTabControl) {
    // The typing puts the focus in a header box, so the focus check below shows it moved.
    typeInto("tab0ClubSet", QStringLiteral("x"));
    press(Qt::Key_F1);
    gui::HelpViewer* help = window->helpViewer();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* tabs = child<QTabWidget>("SSTab1");
    EXPECT_EQ(window->focusWidget(), tabs->focusProxy() ? tabs->focusProxy() : tabs);
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    child<QAction>("mnuContent")->trigger();
    // The Content action returns the window already open instead of creating another.
    EXPECT_EQ(window->helpViewer(), help);
}

// The same refusal with real message boxes: the box opens in the middle of the
// focus change, and the click still calculates nothing.
TEST(FrmMainWithMessageBoxes, ABadHeadlessBoxStopsTheCalculateClick) {
    // This test builds its own window with the real MessageBoxPrompter instead of the fixture's
    // fake, so the refusal runs inside a real modal message box.
    QTemporaryDir folder;
    SettingsStore settings(folder.path());
    gui::MessageBoxPrompter prompter;
    FakeFileDialogs dialogs;
    gui::frmMain window(prompter, dialogs, settings, folder.path());
    window.show();
    window.activateWindow();
    // Real keyboard focus changes need an active window, so the test waits for it before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    Worksheet& sheet = window.sheet(SheetKind::MoiMatchingByLength);
    // The sheet is filled directly so that only the tip length typed below can be wrong.
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    const char* const headless[] = {"700", "44", "2", "3"};
    for (int i = 0; i < 4; ++i)
        sheet.setHeadlessField(static_cast<HeadlessField>(i), QString::fromLatin1(headless[i]));
    const char* const row[] = {"2870", "", "1.5", "2.5", "200", "0.5"};
    for (int col = LengthCol::ClubMoi; col <= LengthCol::TipTrim; ++col)
        sheet.setCellText(col, 1, QString::fromLatin1(row[col - LengthCol::ClubMoi]));

    // Reads and closes each message box as it opens.
    QStringList shown;
    // A real message box blocks in its own event loop, so this timer checks every 20 ms for a
    // modal QMessageBox, records its text and presses OK.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(20);
    // Waits for the timer to close any box, then makes the main window active again, because the
    // message box took activation away from it.
    auto settle = [&] {
        QTest::qWait(100);
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    };

    auto* tipLength = window.findChild<QLineEdit*>(QStringLiteral("tab1TipLength"));
    tipLength->setFocus();
    // Ctrl+A selects the current text, so typing 9 replaces it instead of adding to it.
    QTest::keyClick(tipLength, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tipLength, QStringLiteral("9"));
    auto* calculate = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    // The click takes the focus from the box, and the message box opens during that focus change.
    QTest::mouseClick(calculate, Qt::LeftButton);
    ASSERT_TRUE(settle());
    // Exactly one box, and the calculation did not run.
    EXPECT_EQ(shown, QStringList{"The Shaft Tip length must be between 1 to 3 inches."});
    EXPECT_EQ(tipLength->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), tipLength);
    EXPECT_EQ(sheet.cellText(LengthCol::AdjustedMoi, 1), "");

    // With the replacement 1 in the box, the same click now calculates and raises no second box.
    QTest::mouseClick(calculate, Qt::LeftButton);
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown.size(), 1);
    EXPECT_NE(sheet.cellText(LengthCol::AdjustedMoi, 1), "");
}

// Loading a main window sets the global preview zoom index back to the Page Height entry, even if
// another value was set earlier in the run.
TEST_F(FrmMainTest, LoadingGivesThePrintPreviewItsStartZoom) {
    // A zoom chosen earlier in the run is put back to "Page Height" when a main window loads.
    previewZoomIndex = 2;
    // A second window built on the fixture's prompter, dialogs and settings, only to run the load
    // step again.
    gui::frmMain another(prompter, dialogs, *settings, folder.path());
    another.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&another));
    EXPECT_TRUE(another.blFormLoaded);
    EXPECT_EQ(previewZoomIndex, kPageHeightZoomIndex);
}
