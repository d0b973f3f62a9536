// The grids of the main window: headers, shading, tips, typing with its range
// checks, clearing and copying and pasting blocks.
#include "main_window_fixture.h"

#include "core/model/twips.h"
#include "gui/sheet/worksheet_table_model.h"
#include "support/bracket_translator.h"

#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

using namespace velorim;
using namespace velorim::test;

// The helpers take 1-based columns and rows, as the sheet and its column constants do, and
// subtract one to reach model indices.
class WorksheetGridTest : public MainWindowTest {
protected:
    QAbstractItemModel* model(SheetKind kind) const { return grid(kind)->model(); }
    // The grid takes focus first so that the key presses sent later reach it. The current index
    // goes on the first corner, and ClearAndSelect replaces any earlier selection with the
    // inclusive block between the two corners.
    void selectBlock(SheetKind kind, int firstCol, int firstRow, int lastCol, int lastRow) {
        gui::WorksheetGrid* view = grid(kind);
        view->setFocus();
        view->setCurrentIndex(model(kind)->index(firstRow - 1, firstCol - 1));
        view->selectionModel()->select(QItemSelection(model(kind)->index(firstRow - 1, firstCol - 1),
                                                      model(kind)->index(lastRow - 1, lastCol - 1)),
                                       QItemSelectionModel::ClearAndSelect);
    }
    // Changes the row count through the sheet itself rather than through the combo box.
    void setRows(SheetKind kind, int rows) { window->sheet(kind).selectSetRows(rows); }
};

// Each column's header text, its width from the column table, its wrapped words and its longest
// content are checked. Then, on each sheet, the header height and the absence of sideways
// scrolling are checked.
TEST_F(WorksheetGridTest, HeadersComeFromTheColumnTable) {
    for (SheetKind kind : kAllSheetKinds) {
        QHeaderView* header = grid(kind)->horizontalHeader();
        // The listed width is in characters; multiplied by the grid font's average character
        // width, it gives the lowest acceptable pixel width.
        const double charWidth = gui::averageCharWidth(grid(kind)->font());
        const QFontMetrics metrics = header->fontMetrics();
        for (int col = 1; col <= columnCount(kind); ++col) {
            const ColumnSpec& spec = columnSpec(kind, col);
            const QString text = QString::fromLatin1(spec.header);
            EXPECT_EQ(model(kind)->headerData(col - 1, Qt::Horizontal).toString(), text);
            const int width = header->sectionSize(col - 1);
            EXPECT_GE(width, spec.widthChars * charWidth) << spec.identifier;
            // Headers wrap between words; no word is cut, not even in bold (the current column).
            QFont bold = header->font();
            bold.setBold(true);
            // SkipEmptyParts keeps a doubled space from producing an empty word, which would
            // always pass.
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                EXPECT_LE(QFontMetrics(bold).horizontalAdvance(word), width) << spec.identifier;
            // The longest text the column holds shows whole.
            EXPECT_GE(width, grid(kind)->cellTextPixels(gui::longestCellText(kind, col))) << spec.identifier;
        }
        // The header row holds two lines and more; the grid needs no scrolling sideways.
        EXPECT_GE(header->height(), 2 * metrics.height()) << kindName(kind).toStdString();
        // At the designed size a full sheet shows every column; it scrolls downwards only.
        window->sheet(kind).selectSetRows(12);
        showTab(kind);
        QCoreApplication::processEvents();
        EXPECT_LE(header->length(), grid(kind)->viewport()->width()) << kindName(kind).toStdString();
        EXPECT_FALSE(grid(kind)->horizontalScrollBar()->isVisible()) << kindName(kind).toStdString();
        EXPECT_EQ(model(kind)->headerData(0, Qt::Vertical).toString(), "1");
    }
    // Listed widths keep their proportions: 18 characters against 12 on the first sheet.
    QHeaderView* first = grid(SheetKind::AssembledClubMoi)->horizontalHeader();
    EXPECT_GT(first->sectionSize(AssembledCol::WeightPort - 1),
              first->sectionSize(AssembledCol::ClubLength - 1));
}

// The grid must take up all the growth: 200 px wider and 150 px taller windows give a grid exactly
// 200 and 150 px larger. The surrounding boxes must not overlap, and Command2 must stay aligned
// with the grid's right edge.
TEST_F(WorksheetGridTest, TheGridAndBoxesGrowWithTheWindow) {
    const QSize designed = window->size();
    showTab(SheetKind::MoiMatchingByLength);
    QCoreApplication::processEvents();
    const int gridWidth = grid(SheetKind::MoiMatchingByLength)->width();
    const int gridHeight = grid(SheetKind::MoiMatchingByLength)->height();
    window->resize(designed + QSize(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid(SheetKind::MoiMatchingByLength)->width(), gridWidth + 200);
    EXPECT_EQ(grid(SheetKind::MoiMatchingByLength)->height(), gridHeight + 150);
    const QRect frame = child<QWidget>("Frame1")->geometry();
    EXPECT_LT(child<QWidget>("tab1ClubSet")->geometry().right(), frame.left()) << "no overlap";
    EXPECT_EQ(child<QWidget>("Command2")->geometry().right(),
              grid(SheetKind::MoiMatchingByLength)->geometry().right());
    // It never shrinks below the designed size.
    window->resize(designed - QSize(400, 400));
    EXPECT_EQ(window->size(), window->minimumSize());
}

// A shaded result cell has a grey or green background with white text. An invalid QColor in a case
// means the cell must return no BackgroundRole data at all.
TEST_F(WorksheetGridTest, ResultColumnsAreShaded) {
    struct Case {
        SheetKind kind;
        int col;
        QColor background; // invalid: not shaded
    };
    const QColor grey(118, 118, 118), green(0, 128, 0);
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::Grams, grey},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, {}},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, green},
        {SheetKind::MoiMatchingByLength, LengthCol::ButtTrim, grey},
        {SheetKind::MoiMatchingByLength, LengthCol::ClubNo, {}},
        {SheetKind::ComponentMoiMatching, ComponentCol::SwingWeight, grey},
    };
    for (const Case& c : cases) {
        const QModelIndex cell = model(c.kind)->index(0, c.col - 1);
        const QVariant background = cell.data(Qt::BackgroundRole);
        if (!c.background.isValid()) {
            EXPECT_FALSE(background.isValid()) << c.col;
            continue;
        }
        EXPECT_EQ(background.value<QBrush>().color(), c.background) << c.col;
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white)) << c.col;
    }
}

// The tip comes from ToolTipRole on input cells, and a result cell such as Club MOI has none. The
// second half sends the grid the help event that Qt sends when the pointer rests on the cell.
TEST_F(WorksheetGridTest, TipsShowTheRangeOverTheirCells) {
    const QModelIndex hsd = model(SheetKind::MoiMatchingByLength)->index(0, LengthCol::Hsd - 1);
    EXPECT_EQ(hsd.data(Qt::ToolTipRole).toString(),
              "Shafting depth:\nBetween 0.5 to 5 inches\nAnd < Club Length.");
    const QModelIndex moi = model(SheetKind::MoiMatchingByLength)->index(0, LengthCol::ClubMoi - 1);
    EXPECT_FALSE(moi.data(Qt::ToolTipRole).isValid());

    // Resting the pointer on the cell shows the tip.
    showTab(SheetKind::MoiMatchingByLength);
    gui::WorksheetGrid* view = grid(SheetKind::MoiMatchingByLength);
    const QPoint at = view->visualRect(hsd).center();
    // A ToolTip event carries both the viewport position and the global position, which
    // mapToGlobal supplies.
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Shafting depth:\nBetween 0.5 to 5 inches\nAnd < Club Length.");
    // Hiding the tip keeps it from staying visible into later tests.
    QToolTip::hideText();
}

TEST_F(WorksheetGridTest, TypedNumbersAreCheckedOnceAfterTheGridShowsThem) {
    struct Case {
        SheetKind kind;
        int col;
        const char* typed;
        const char* shown;
        const char* message; // "" for none
    };
    const char* clubLength = "The Club Length must be between 25 to 50 inches.";
    const char* headWeight = "The Head Weight must be between 200 to 500 grams.";
    const char* maximum = "The maximun is 50 inches.";
    const char* depth = "The Shafting depth must be between 0.5 to 5 inches.";
    const Case cases[] = {
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "50", "50.00", ""},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "50.01", "50.00", clubLength},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubLength, "24", "25.00", clubLength},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, "-1", "0.00", maximum},
        {SheetKind::AssembledClubMoi, AssembledCol::WeightPort, "51", "50.00", maximum},
        {SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, "2750.456", "2750.46", ""},
        {SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, "150", "200.00", headWeight},
        {SheetKind::MoiMatchingByLength, LengthCol::HeadWeight, "600", "500.00", headWeight},
        {SheetKind::MoiMatchingByLength, LengthCol::Hsd, "0.2", "0.50", depth},
        {SheetKind::MoiMatchingByLength, LengthCol::Hsd, "6", "5.00", depth},
        {SheetKind::MoiMatchingByLength, LengthCol::LengthChange, "-0.25", "-0.25", ""},
        {SheetKind::ComponentMoiMatching, ComponentCol::WeightPort, "51", "50.00", maximum},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubWeight, "200", "200.00", ""},
        {SheetKind::ComponentMoiMatching, ComponentCol::ClubWeight, "500", "500.00", ""},
        {SheetKind::ComponentMoiMatching, ComponentCol::BalancePoint, "41", "40.00",
         "The Balance Point must be between 25 to 40 inches."},
        // Label cells take any text.
        {SheetKind::AssembledClubMoi, AssembledCol::ClubNo, "7 iron", "7 iron", ""},
    };
    for (const Case& c : cases) {
        showTab(c.kind);
        // Messages are cleared per case so that each case is checked against its own messages
        // only.
        prompter.messages.clear();
        QString shownAtMessage;
        // The callback records what the cell shows when the message appears, proving that the
        // corrected value is on screen before the user is told.
        prompter.onMessage = [&](const QString&) { shownAtMessage = shown(c.kind, c.col, 1); };
        typeIntoCell(c.kind, c.col, 1, QString::fromLatin1(c.typed));
        // An empty message in a case means that no message at all is expected.
        const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(prompter.messages, expected) << c.typed;
        EXPECT_EQ(shown(c.kind, c.col, 1), QString::fromLatin1(c.shown)) << c.typed;
        // Both the model's display and the worksheet's own text must hold the corrected value.
        EXPECT_EQ(window->sheet(c.kind).cellText(c.col, 1), QString::fromLatin1(c.shown)) << c.typed;
        if (*c.message) {
            EXPECT_EQ(shownAtMessage, QString::fromLatin1(c.shown)) << c.typed;
        }
    }
}

// 24 is raised to 25.00 with one message. Typing 25 then matches the cell's value, so no second
// message may appear.
TEST_F(WorksheetGridTest, EnteringTheSameValueAgainIsNoChange) {
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubLength, 1, QStringLiteral("24"));
    ASSERT_EQ(prompter.messages.size(), 1);
    typeIntoCell(SheetKind::AssembledClubMoi, AssembledCol::ClubLength, 1, QStringLiteral("25"));
    EXPECT_EQ(prompter.messages.size(), 1);
}

// Two rows of a block are cleared with one key press. Both raised head weights must be reported
// together in one message, with its lines joined by CR LF.
TEST_F(WorksheetGridTest, DeleteClearsTheSelectionAndTellsTheRaisedCellsInOneMessage) {
    setRows(SheetKind::MoiMatchingByLength, 2);
    Worksheet& sheet = window->sheet(SheetKind::MoiMatchingByLength);
    for (int row = 1; row <= 2; ++row) {
        sheet.setCellText(LengthCol::ClubMoi, row, QStringLiteral("2870.00"));
        sheet.setCellText(LengthCol::HeadWeight, row, QStringLiteral("250.00"));
    }
    showTab(SheetKind::MoiMatchingByLength);
    selectBlock(SheetKind::MoiMatchingByLength, LengthCol::ClubMoi, 1, LengthCol::HeadWeight, 2);
    press(Qt::Key_Delete);
    EXPECT_EQ(sheet.cellText(LengthCol::ClubMoi, 1), "");
    EXPECT_EQ(sheet.cellText(LengthCol::ClubMoi, 2), "");
    // An emptied head weight reads 0 and is raised to its lower limit.
    EXPECT_EQ(sheet.cellText(LengthCol::HeadWeight, 1), "200.00");
    EXPECT_EQ(sheet.cellText(LengthCol::HeadWeight, 2), "200.00");
    const QString head = QStringLiteral("The Head Weight must be between 200 to 500 grams.");
    EXPECT_EQ(prompter.messages, QStringList{"Some values were not taken as they stood:\r\n"
                                             "Row 1, Head Weight (gram): set to 200.00. " +
                                             head + "\r\nRow 2, Head Weight (gram): set to 200.00. " + head});
}

// The first half checks the copy format: cells split by tabs, rows by newlines, with a newline
// after the last row.
TEST_F(WorksheetGridTest, CopyAndPasteBlocksAsTabSeparatedText) {
    setRows(SheetKind::AssembledClubMoi, 3);
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    sheet.setCellText(AssembledCol::ClubNo, 1, QStringLiteral("4"));
    sheet.setCellText(AssembledCol::ClubMoi, 1, QStringLiteral("2750.00"));
    sheet.setCellText(AssembledCol::ClubNo, 2, QStringLiteral("5"));
    sheet.setCellText(AssembledCol::ClubMoi, 2, QStringLiteral("2760.00"));
    selectBlock(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 1, AssembledCol::ClubMoi, 2);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "4\t2750.00\n5\t2760.00\n");

    // Numbers pasted go through the checks of typed ones: "abc" is refused, 60 and
    // 20 are brought into range; a result cell and the rows past Set Rows (declined
    // here) are not pasted. All of it is told in one message.
    QApplication::clipboard()->setText(QStringLiteral("7\t2790.5\t60\n8\tabc\t20\t1\t9\n9\t1\n10\t2\n"));
    selectBlock(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 2, AssembledCol::ClubNo, 2);
    // The false answer declines the question about growing Set Rows. That question is the first of
    // the two messages checked below.
    prompter.answers = {false};
    press(Qt::Key_V, Qt::ControlModifier);
    // Row 1 lies above the paste and keeps its copied values. In row 3, the refused abc leaves
    // Club MOI at its empty value.
    const QStringList expected[] = {
        {"4", "2750.00", "", ""},
        {"7", "2790.50", "50.00", ""},
        {"8", "", "25.00", "1.00"},
    };
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(sheet.cellText(col, row), expected[row - 1][col - 1]) << row << "," << col;
    EXPECT_EQ(sheet.cellText(AssembledCol::Grams, 3), "");
    EXPECT_EQ(sheet.rowCount(), 3);
    const QString length = QStringLiteral("The Club Length must be between 25 to 50 inches.");
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0],
              "The pasted block reaches row 5, but Set Rows is 3. Set Rows to 5 so that the block fits?");
    EXPECT_EQ(prompter.messages[1].split(QStringLiteral("\r\n")),
              (QStringList{"Some values were not taken as they stood:",
                           "Row 2, Club Length (inch): set to 50.00. " + length,
                           "Row 3, Club MOI (kg-cm^2): \"abc\" is not a number. Club MOI (kg-cm^2) takes a "
                           "number from 0 to 99999999, or nothing. The cell keeps its value.",
                           "Row 3, Club Length (inch): set to 25.00. " + length,
                           "Row 3, Grams (+/-): a result, worked out by Calculate; not pasted.",
                           "2 rows of the block were not pasted: the sheet ends at row 3."}));
}

// The first paste is a two-row block starting at Club MOI row 1. Only the 99999999 cell is
// refused; the cells beside and below it are still pasted.
TEST_F(WorksheetGridTest, APastedNumberTheFileWouldChangeIsRefused) {
    setRows(SheetKind::AssembledClubMoi, 2);
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    sheet.setCellText(AssembledCol::ClubMoi, 1, QStringLiteral("2750.00"));
    const QString refusal = QStringLiteral(
        "99999999 cannot be saved exactly: the file would give it back as 100000000.00. Club MOI "
        "(kg-cm^2) keeps every number from 0.00 to 131072.00 exactly.");

    // In a block, with the other refusals: the cell keeps its value, the rest is pasted.
    QApplication::clipboard()->setText(QStringLiteral("99999999\t38\n2790\t37.5\n"));
    selectBlock(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 1, AssembledCol::ClubMoi, 1);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubMoi, 1), "2750.00");
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubLength, 1), "38.00");
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubMoi, 2), "2790.00");
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubLength, 2), "37.50");
    EXPECT_EQ(prompter.messages, QStringList{"Some values were not taken as they stood:\r\nRow 1, Club MOI "
                                             "(kg-cm^2): " +
                                             refusal + " The cell keeps its value."});

    // Alone, as a typed one is told.
    prompter.messages.clear();
    QApplication::clipboard()->setText(QStringLiteral("99999999"));
    selectBlock(SheetKind::AssembledClubMoi, AssembledCol::ClubMoi, 2, AssembledCol::ClubMoi, 2);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubMoi, 2), "2790.00");
    EXPECT_EQ(prompter.messages, QStringList{refusal});
}

TEST_F(WorksheetGridTest, OutOfRangeShowsInTheUsersLanguageAndCopiesAsTheSheetHoldsIt) {
    // With the test translator installed, the display and accessible roles show the translated
    // form, which is bracketed here. EditRole and the copied text keep the words the sheet stores.
    const test::BracketTranslator translator("ComponentMatching");
    const SheetKind kind = SheetKind::ComponentMoiMatching;
    setRows(kind, 2);
    Worksheet& sheet = window->sheet(kind);
    sheet.setCellText(ComponentCol::SwingWeight, 1, QStringLiteral("Out Of Range"));
    sheet.setCellText(ComponentCol::SwingWeight, 2, QStringLiteral("C:4.00"));
    const QModelIndex out = model(kind)->index(0, ComponentCol::SwingWeight - 1);
    const QModelIndex points = model(kind)->index(1, ComponentCol::SwingWeight - 1);
    EXPECT_EQ(out.data(Qt::DisplayRole).toString(), "[Out Of Range]");
    EXPECT_EQ(out.data(Qt::EditRole).toString(), "Out Of Range");
    EXPECT_EQ(out.data(Qt::AccessibleTextRole).toString(), "[Out Of Range]"); // a screen reader says it so too
    // A points value such as C:4.00 is shown as stored, untranslated.
    EXPECT_EQ(points.data(Qt::DisplayRole).toString(), "C:4.00");
    // The column is wide enough for the words as they are shown.
    EXPECT_EQ(gui::longestCellText(kind, ComponentCol::SwingWeight), "[Out Of Range]");
    selectBlock(kind, ComponentCol::SwingWeight, 1, ComponentCol::SwingWeight, 2);
    // The copy is called directly rather than through Ctrl+C.
    grid(kind)->copySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), "Out Of Range\nC:4.00\n");
}

// Fourteen lines are pasted from row 1 and the user agrees to grow Set Rows. It grows only to 12,
// the combo box follows, and the last two lines are reported as not pasted.
TEST_F(WorksheetGridTest, APasteLongerThanTheSheetGrowsSetRowsWhenAllowed) {
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n"));
    selectBlock(SheetKind::AssembledClubMoi, AssembledCol::ClubNo, 1, AssembledCol::ClubNo, 1);
    prompter.answers = {true};
    press(Qt::Key_V, Qt::ControlModifier);
    Worksheet& sheet = window->sheet(SheetKind::AssembledClubMoi);
    EXPECT_EQ(sheet.setRows(), 12);
    EXPECT_EQ(child<QComboBox>("tab0Clubs")->currentText(), "12");
    EXPECT_EQ(sheet.cellText(AssembledCol::ClubNo, 12), "12");
    // The first message is the question about growing, which is answered true above; only the
    // summary that follows is compared.
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1], "Some values were not taken as they stood:\r\n"
                                    "2 rows of the block were not pasted: the sheet ends at row 12.");
}
