// The windows open where they were left, and the first run shows twelve clubs.
#include "core/settings/settings_store.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/help_viewer.h"
#include "gui/sheet/worksheet_grid.h"
#include "gui/sheet/worksheet_page.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace velorim;
using namespace velorim::test;

namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::unique_ptr<gui::frmMain> start() {
        auto window = std::make_unique<gui::frmMain>(prompter, dialogs, settings, folder.path());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QTemporaryDir folder;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    SettingsStore settings{folder.filePath(QStringLiteral("settings"))};
};

} // namespace

TEST_F(WindowGeometryTest, TheFirstRunShowsTwelveClubsOnEveryTab) {
    std::unique_ptr<gui::frmMain> window = start();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (SheetKind kind : kAllSheetKinds) {
        tabs->setCurrentIndex(tabIndex(kind));
        window->sheet(kind).selectSetRows(kMaxSetRows);
        QCoreApplication::processEvents();
        gui::WorksheetGrid* grid = window->page(kind).grid();
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << tabIndex(kind);
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << tabIndex(kind);
    }
}

TEST_F(WindowGeometryTest, TheMainAndHelpWindowsOpenWhereTheyWereLeft) {
    QRect mainPlace;
    QSize helpSize;
    {
        std::unique_ptr<gui::frmMain> window = start();
        window->resize(window->width() + 150, window->height() + 60);
        window->findChild<QAction*>(QStringLiteral("mnuContent"))->trigger();
        gui::HelpViewer* help = window->helpViewer();
        ASSERT_NE(help, nullptr);
        // The first time, over the main window.
        EXPECT_TRUE(window->frameGeometry().contains(help->frameGeometry().center()));
        help->resize(500, 420);
        QCoreApplication::processEvents();
        mainPlace = window->geometry();
        helpSize = help->size();
        ASSERT_TRUE(window->close());
    }
    std::unique_ptr<gui::frmMain> window = start();
    EXPECT_EQ(window->geometry().size(), mainPlace.size());
    window->findChild<QAction*>(QStringLiteral("mnuContent"))->trigger();
    EXPECT_EQ(window->helpViewer()->size(), helpSize);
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
