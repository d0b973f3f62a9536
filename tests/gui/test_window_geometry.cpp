// The windows open where they were left, and the first run shows twelve clubs.
#include "core/settings/settings_store.h"
#include "gui/sheet/worksheet_grid.h"
#include "gui/sheet/worksheet_page.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/window_geometry.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace velorim;
using namespace velorim::test;

namespace {

// Each test gets its own temporary folder, and the settings file lives inside it, so a window
// opened later in the same test reads what an earlier one stored, while separate tests never share
// stored geometry.
class WindowGeometryTest : public ::testing::Test {
protected:
    // Every other member depends on this folder, since the settings path is built from it, so a
    // test stops here if the folder could not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Builds a main window on the test's fakes, settings and folder, then shows it and waits until
    // it is exposed so that its geometry is real. EXPECT is used rather than ASSERT because
    // gtest's ASSERT macros only work in functions that return void.
    std::unique_ptr<gui::frmMain> start() {
        auto window = std::make_unique<gui::frmMain>(prompter, dialogs, settings, folder.path());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QTemporaryDir folder;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    // Members are built in the order they are declared, so the folder above exists before this
    // path is taken from it; moving this line above the folder would read a folder that has not
    // been built yet.
    SettingsStore settings{folder.filePath(QStringLiteral("settings"))};
};

} // namespace

// For each sheet, the test switches to its tab and sets the maximum row count, then checks that
// the grid needs neither scroll bar at the size the window first opens with.
TEST_F(WindowGeometryTest, TheFirstRunShowsTwelveClubsOnEveryTab) {
    std::unique_ptr<gui::frmMain> window = start();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (SheetKind kind : kAllSheetKinds) {
        tabs->setCurrentIndex(tabIndex(kind));
        window->sheet(kind).selectSetRows(kMaxSetRows);
        // Lets layout run so that the scroll bars' visibility reflects the new row count before it
        // is read.
        QCoreApplication::processEvents();
        gui::WorksheetGrid* grid = window->page(kind).grid();
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << tabIndex(kind);
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << tabIndex(kind);
    }
}

// The inner block destroys the first window before the second is started; both use the same
// settings, so the second window sees what the first one left behind.
TEST_F(WindowGeometryTest, TheMainAndHelpWindowsOpenWhereTheyWereLeft) {
    QRect mainPlace;
    QSize helpSize;
    {
        std::unique_ptr<gui::frmMain> window = start();
        // Growing the window by 150 x 60 makes the stored size differ from the designed one, so a
        // restore that did nothing would fail the check below.
        window->resize(window->width() + 150, window->height() + 60);
        window->findChild<QAction*>(QStringLiteral("mnuContent"))->trigger();
        gui::HelpViewer* help = window->helpViewer();
        ASSERT_NE(help, nullptr);
        // The first time, over the main window.
        EXPECT_TRUE(window->frameGeometry().contains(help->frameGeometry().center()));
        // An arbitrary 500 x 420 size, so that the help's restored size cannot match by accident.
        help->resize(500, 420);
        QCoreApplication::processEvents();
        mainPlace = window->geometry();
        helpSize = help->size();
        ASSERT_TRUE(window->close());
    }
    std::unique_ptr<gui::frmMain> window = start();
    // Only the size is compared; the position of the reopened main window is not checked here.
    EXPECT_EQ(window->geometry().size(), mainPlace.size());
    // In the second window the help is opened again, and its size must come back as 500 x 420.
    window->findChild<QAction*>(QStringLiteral("mnuContent"))->trigger();
    EXPECT_EQ(window->helpViewer()->size(), helpSize);
}

TEST_F(WindowGeometryTest, TheHelpOpensWholeOnTheScreenWhereTheMainWindowHangsOffIt) {
    // Centred over a main window that lies partly off the screen (dragged there,
    // or not yet placed by the window manager), the help would hang off it too.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // In the first case the window lies 600 x 400 up and to the left, so most of it is off the
    // screen. In the second only a 100 x 80 corner stays on the screen. The third, wholly on the
    // screen, is the control.
    const struct {
        const char* name;
        QPoint mainPlace;
    } cases[] = {
        {"off the top left", screen.topLeft() - QPoint(600, 400)},
        {"off the bottom right", screen.bottomRight() - QPoint(100, 80)},
        {"on the screen", screen.topLeft()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<gui::frmMain> window = start();
        // The move is followed by processEvents so that it has taken effect before the help is
        // placed relative to it.
        window->move(c.mainPlace);
        QCoreApplication::processEvents();
        window->findChild<QAction*>(QStringLiteral("mnuContent"))->trigger();
        gui::HelpViewer* help = window->helpViewer();
        ASSERT_NE(help, nullptr);
        const QRect frame = help->frameGeometry();
        // A help frame that fits the screen must lie wholly on it. One larger than the screen
        // cannot, so only its top-left corner is required to be on the screen.
        if (frame.width() <= screen.width() && frame.height() <= screen.height())
            EXPECT_TRUE(screen.contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
                << screen.width() << "x" << screen.height();
        else
            EXPECT_TRUE(screen.contains(frame.topLeft())) << frame.x() << "," << frame.y();
        help->close();
    }
}

TEST_F(WindowGeometryTest, AMaximisedWindowOpensMaximised) {
    {
        std::unique_ptr<gui::frmMain> window = start();
        window->showMaximized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->isMaximized());
        ASSERT_TRUE(window->close());
    }
    std::unique_ptr<gui::frmMain> window = start();
    EXPECT_TRUE(window->isMaximized());
}

// The helper is tested on its own, with no windows involved. It returns the new top-left for a
// frame, or nullopt when it cannot place the frame.
TEST(PlaceOnScreens, AWindowOffTheScreensComesOntoTheNearestOneAtItsSize) {
    // A wide screen, a smaller one to its right, and one to the left of both.
    const QRect wide(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 984);
    const QRect left(-1280, 0, 1280, 1024);
    const QList<QRect> screens{wide, right, left};
    struct Case {
        const char* what;
        QRect frame;
        std::optional<QPoint> place;
    };
    // In the corner case, a 800 x 600 frame at 1840,990 shows 80 x 50 of the 1920 x 1040 screen.
    // It is pushed back to 1920-800 = 1120 and 1040-600 = 440, so it keeps its size. Far to the
    // right, it lands on the right screen at 3200-800 = 2400. A 1600 x 1000 frame is too tall for
    // the nearest screen, which is 984 high, so nothing is returned.
    const Case cases[] = {
        {"on a screen", QRect(100, 100, 800, 600), QPoint(100, 100)},
        {"across two screens", QRect(1500, 100, 800, 600), QPoint(1500, 100)},
        {"in a corner of one screen, 80 x 50 showing", QRect(1840, 990, 800, 600), QPoint(1120, 440)},
        {"partly below the smaller screen", QRect(2200, 700, 800, 600), QPoint(2200, 384)},
        {"far off to the right", QRect(10000, 100, 800, 600), QPoint(2400, 100)},
        {"far off below and to the left", QRect(-5000, 5000, 800, 600), QPoint(-1280, 424)},
        {"above every screen", QRect(300, -2000, 800, 600), QPoint(300, 0)},
        {"too large for the nearest screen", QRect(5000, 0, 1600, 1000), std::nullopt},
        {"larger than its screen, left mostly on it", QRect(-100, -100, 2000, 1200), QPoint(0, 0)},
        {"larger than its screen, mostly off it", QRect(1000, 500, 2000, 1200), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::placeOnScreens(c.frame, screens), c.place) << c.what;
    // With no screens at all there is nowhere to place the frame, so the result is nullopt.
    EXPECT_EQ(gui::placeOnScreens(QRect(0, 0, 10, 10), {}), std::nullopt) << "no screen at all";
}

// Writes a stored geometry under a name, restores it onto a fresh widget, and checks both the
// returned flag and the widget's final rectangle.
TEST_F(WindowGeometryTest, ARememberedPlaceOffTheScreenComesBackOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(300, 200);
    // The window's own rectangle, which it must keep whenever the stored one is declined.
    const QRect own(20, 20, 120, 90);
    struct Case {
        const char* what;
        QRect remembered;
        std::optional<QRect> restored; // nothing: the window keeps its own place
    };
    // QRect::right() is left + width - 1, hence the +1 in the expected places. Off to the right, a
    // 300-wide window ends up with its right edge on the screen's right edge.
    const Case cases[] = {
        {"on the screen", QRect(screen.topLeft() + QPoint(40, 30), size),
         QRect(screen.topLeft() + QPoint(40, 30), size)},
        {"off to the right", QRect(QPoint(screen.right() + 3000, screen.top() + 40), size),
         QRect(QPoint(screen.right() + 1 - size.width(), screen.top() + 40), size)},
        {"off below and to the left", QRect(QPoint(screen.left() - 5000, screen.bottom() + 5000), size),
         QRect(QPoint(screen.left(), screen.bottom() + 1 - size.height()), size)},
        {"larger than the screen, left mostly on it",
         QRect(screen.left() - 20, screen.top() + 10, screen.width() + 100, screen.height()),
         QRect(screen.topLeft(), QSize(screen.width() + 100, screen.height()))},
        {"off the screen and too large for it",
         QRect(screen.right() + 3000, screen.top(), screen.width() + 400, screen.height() + 300),
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A throwaway widget produces the stored blob through saveGeometry, so the test never
        // builds that format by hand.
        QWidget left;
        left.setGeometry(c.remembered);
        // The third string is the name that restoreWindowGeometry is given below, which ties this
        // write to that read.
        ASSERT_TRUE(settings
                        .WriteSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                                      QStringLiteral("TestWindowGeometry"),
                                      QString::fromLatin1(left.saveGeometry().toBase64()))
                        .ok);
        QWidget window;
        window.setGeometry(own);
        // The returned flag must be true exactly when a rectangle is expected, and false when the
        // window keeps its own.
        EXPECT_EQ(gui::restoreWindowGeometry(window, settings, "TestWindowGeometry"), c.restored.has_value())
            << c.what;
        EXPECT_EQ(window.geometry(), c.restored.value_or(own)) << c.what;
    }
}

// The first window is opened with no stored geometry, so its rectangle is the place it takes on a
// first run.
TEST_F(WindowGeometryTest, AMainWindowLeftFarOffTheScreenOpensInItsFirstPlace) {
    QRect firstPlace;
    {
        std::unique_ptr<gui::frmMain> window = start();
        firstPlace = window->geometry();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget left;
    // The rectangle is 20000 px past the screen and 400 x 300 larger than it, so it can neither be
    // shifted onto the screen nor fit there. Like the last case above, it must be ignored.
    left.setGeometry(screen.right() + 20000, screen.bottom() + 20000, screen.width() + 400,
                     screen.height() + 300);
    // The first window's stored geometry is replaced under the main window's own key, so the next
    // start reads the far-off rectangle.
    ASSERT_TRUE(settings
                    .WriteSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                                  QString::fromLatin1(gui::kMainWindowGeometry),
                                  QString::fromLatin1(left.saveGeometry().toBase64()))
                    .ok);
    std::unique_ptr<gui::frmMain> window = start();
    EXPECT_EQ(window->geometry(), firstPlace);
}
