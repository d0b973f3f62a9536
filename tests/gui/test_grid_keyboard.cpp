// The grid from the keyboard: coming in after New, stepping over results, a
// current cell that can be seen on every cell colour, and columns that use the room.
#include "main_window_fixture.h"
#include "render/sheet_print/grid_look.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPalette>

using namespace velorim;
using namespace velorim::test;

namespace {

// Adds nothing to MainWindowTest; it only gives these keyboard cases a suite of their own.
class GridKeyboardTest : public MainWindowTest {};

} // namespace

TEST_F(GridKeyboardTest, TabIntoTheGridAfterNewLandsOnTheFirstInputCellAndLosesNoKey) {
    prompter.answers = {true};
    child<QAction>("mnuNew")->trigger();
    gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
    // After New no cell is current, so landing on model index (0, 0) below comes from entering the
    // grid by Tab and not from an earlier selection.
    ASSERT_FALSE(view->currentIndex().isValid());
    // Focus starts on the widget named tab0Plot with a Tab reason, so the single Tab press that
    // follows has to carry focus into the grid.
    child<QWidget>("tab0Plot")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(view->currentIndex(), view->model()->index(0, 0));
    // Typing at once after entry checks that no key is lost. Model index (0, 0) is sheet column 1,
    // row 1, because sheet rows and columns count from 1 and model indexes from 0.
    type("7i");
    press(Qt::Key_Return);
    // Lets the committed edit reach the sheet before the sheet is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(AssembledCol::ClubNo, 1), "7i");
}

TEST_F(GridKeyboardTest, TabStepsOverResultColumnsButStopsOnLengthChange) {
    showTab(SheetKind::MoiMatchingByLength);
    gui::WorksheetGrid* view = grid(SheetKind::MoiMatchingByLength);
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(0, 0));
    QList<int> visited;
    // At most eight presses, one for each expected column. If Tab leaves the grid sooner, the loop
    // stops and the shorter list fails the comparison.
    for (int i = 0; i < 8 && view->hasFocus(); ++i) {
        visited.append(view->currentIndex().column() + 1);
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QList<int>({LengthCol::ClubNo, LengthCol::ClubMoi, LengthCol::ClubMoiHeadless, LengthCol::Hsd,
                                   LengthCol::Hts, LengthCol::HeadWeight, LengthCol::TipTrim, LengthCol::LengthChange}));
    // Past Length +/-, the last cell typing reaches: Tab leaves the grid.
    EXPECT_FALSE(view->hasFocus());
    // Shift+Tab from the second input cell comes back to the first.
    view->setFocus(Qt::TabFocusReason);
    // The LengthCol values count from 1, so subtracting 1 gives the model column.
    view->setCurrentIndex(view->model()->index(0, LengthCol::ClubMoi - 1));
    press(Qt::Key_Backtab);
    EXPECT_EQ(view->currentIndex().column(), LengthCol::ClubNo - 1);
}

TEST_F(GridKeyboardTest, TheCurrentCellsFrameStandsOutOnEveryCellColour) {
    // Each palette is built from one colour, and Qt derives Base and Highlight from it. The frame
    // is held to 3:1 here, against four backgrounds.
    for (const QPalette& palette : {QPalette(Qt::white), QPalette(QColor(30, 30, 30))}) {
        const QColor backgrounds[] = {palette.color(QPalette::Base), palette.color(QPalette::Highlight),
                                      render::shadingColor(Shading::Grey), render::shadingColor(Shading::Green)};
        for (const QColor& background : backgrounds)
            EXPECT_GE(render::contrastRatio(render::focusFrameColor(background), background), 3.0)
                << background.name().toStdString();
    }
    // On screen: the frame is drawn around the current cell of the focused grid.
    showTab(SheetKind::MoiMatchingByLength);
    gui::WorksheetGrid* view = grid(SheetKind::MoiMatchingByLength);
    view->setFocus(Qt::TabFocusReason);
    // The frame expected below is the one for Grey shading, so this cell must be drawn on that
    // shading.
    view->setCurrentIndex(view->model()->index(0, LengthCol::AdjustedMoi - 1));
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(view->currentIndex());
    // The viewport is grabbed as an image so the drawn frame can be read back pixel by pixel.
    const QImage shot = view->viewport()->grab().toImage();
    const QColor frame = render::focusFrameColor(render::shadingColor(Shading::Grey));
    // One pixel inside the top edge and one inside the left edge, each at the middle of its side,
    // must show the exact frame colour.
    EXPECT_EQ(QColor(shot.pixel(cell.center().x(), cell.top() + 1)), frame);
    EXPECT_EQ(QColor(shot.pixel(cell.left() + 1, cell.center().y())), frame);
}

TEST_F(GridKeyboardTest, AWiderWindowGivesItsRoomToTheColumns) {
    gui::WorksheetGrid* view = grid(SheetKind::AssembledClubMoi);
    QList<int> before;
    for (int col = 0; col < view->model()->columnCount(); ++col)
        before.append(view->horizontalHeader()->sectionSize(col));
    // 400 pixels wider. Every column must grow, and the widths must add up to exactly the viewport
    // width, with no gap and no overflow.
    window->resize(window->width() + 400, window->height());
    QCoreApplication::processEvents();
    int total = 0;
    for (int col = 0; col < view->model()->columnCount(); ++col) {
        EXPECT_GT(view->horizontalHeader()->sectionSize(col), before[col]) << col;
        total += view->horizontalHeader()->sectionSize(col);
    }
    EXPECT_EQ(total, view->viewport()->width());
}
