// File > Open Recent: the files opened or saved last on any tab, each opening on
// its own tab, kept across runs, with Clear Menu and gone files disabled.
#include "main_window_fixture.h"

#include "core/documents/sheet_file.h"
#include "support/watchdog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <sys/stat.h>

using namespace velorim;
using namespace velorim::test;

namespace {

// makeFile puts clubNo in cell (1, 1), so a test can tell which file a sheet was loaded from by
// reading that cell back.
class RecentFilesMenuTest : public MainWindowTest {
protected:
    QString file(const QString& name) const { return folder.filePath(name); }
    void makeFile(SheetKind kind, const QString& name, const QString& clubNo) {
        Worksheet source(kind);
        source.setCellText(1, 1, clubNo);
        // An ASSERT inside a void helper returns only from the helper. The calling test then
        // carries on with the failure recorded.
        ASSERT_TRUE(WriteSheetFile(source, file(name)).ok);
    }
    QMenu* recentMenu() const { return window->findChild<QMenu*>(QStringLiteral("mnuOpenRecent")); }
    // The menu's entries as the user sees them when it opens (each call builds
    // them afresh, as opening the menu does).
    QList<QAction*> entries() const {
        QMenu* menu = recentMenu();
        // Emitting aboutToShow rebuilds the entries without opening the menu. Filtering by the
        // "mnuRecent" prefix skips the placeholder and also Clear Menu, whose name is
        // "mnuClearRecent".
        Q_EMIT menu->aboutToShow();
        QList<QAction*> found;
        for (QAction* action : menu->actions()) {
            if (action->objectName().startsWith(QStringLiteral("mnuRecent")) &&
                action->objectName() != QStringLiteral("mnuRecentNone"))
                found.append(action);
        }
        return found;
    }
    QStringList entryPaths() const {
        QStringList paths;
        for (QAction* action : entries())
            paths.append(action->data().toString());
        return paths;
    }
    QAction* menuAction(const char* name) const {
        for (QAction* action : recentMenu()->actions()) {
            if (action->objectName() == QString::fromLatin1(name))
                return action;
        }
        // nullptr means the menu has no action with that object name.
        return nullptr;
    }
    void restart() {
        // The old window is destroyed before the new one is built over the same settings store.
        // Whatever the new window shows must therefore come from what was stored.
        window.reset();
        window = std::make_unique<gui::frmMain>(prompter, dialogs, *settings, folder.path());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

} // namespace

TEST_F(RecentFilesMenuTest, SitsUnderOpenAndStartsEmpty) {
    auto* file = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    // Index 0 is not checked. Open Recent must sit between Open and Save.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[1]->objectName(), "mnuOpen");
    EXPECT_EQ(items[2]->menu(), recentMenu());
    EXPECT_EQ(items[2]->text(), "Open &Recent");
    EXPECT_EQ(items[3]->objectName(), "mnuSave");

    EXPECT_TRUE(entries().isEmpty());
    ASSERT_NE(menuAction("mnuRecentNone"), nullptr);
    // With no files listed, a disabled placeholder stands in and Clear Menu is disabled.
    EXPECT_FALSE(menuAction("mnuRecentNone")->isEnabled());
    EXPECT_FALSE(menuAction("mnuClearRecent")->isEnabled());
}

TEST_F(RecentFilesMenuTest, ListsOpenedAndSavedFilesAndOpensEachOnItsTab) {
    // Three routes add an entry: Open through the file dialog, openPath, and Save As on the third
    // tab. The newest comes first.
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("weight.cm1"), QStringLiteral("1"));
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("length & trim.cm2"), QStringLiteral("2"));
    dialogs.results.append(FakeFileDialogs::chosen(file("weight.cm1")));
    child<QAction>("mnuOpen")->trigger();
    window->openPath(SheetKind::MoiMatchingByLength, file("length & trim.cm2"));
    showTab(SheetKind::ComponentMoiMatching);
    typeIntoCell(SheetKind::ComponentMoiMatching, 1, 1, "7");
    dialogs.results.append(FakeFileDialogs::chosen(file("parts.cm3")));
    child<QAction>("mnuSaveAs")->trigger();
    ASSERT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();

    const QList<QAction*> items = entries();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(entryPaths(), (QStringList{file("parts.cm3"), file("length & trim.cm2"), file("weight.cm1")}));
    // Entries are numbered as access keys, followed by two blanks and the folder in parentheses.
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 parts.cm3  (%1)").arg(folder.path()));
    // An "&" in a name is shown, not taken as the access key.
    EXPECT_EQ(items[1]->text(), QStringLiteral("&2 length && trim.cm2  (%1)").arg(folder.path()));
    EXPECT_TRUE(menuAction("mnuClearRecent")->isEnabled());

    // Each entry opens on the tab of its kind, whatever tab is in view.
    window->sheet(SheetKind::MoiMatchingByLength).setCellText(1, 1, "changed");
    QCoreApplication::processEvents();
    showTab(SheetKind::AssembledClubMoi);
    // The changed sheet makes reopening its file ask first. Discard is the answer queued for that
    // question.
    prompter.saveAnswers = {SaveChoice::Discard};
    // Entry 1 is "length & trim.cm2". It must open on tab 1 even though tab 0 is in view.
    entries()[1]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 1);
    EXPECT_EQ(window->sheet(SheetKind::MoiMatchingByLength).cellText(1, 1), "2");
    EXPECT_EQ(title(), "Velorim - length & trim.cm2");
    // ... and moves to the top. The changes on that tab were offered for saving first.
    EXPECT_EQ(entryPaths().first(), file("length & trim.cm2"));
    EXPECT_EQ(
        prompter.messages,
        QStringList{"The sheet 'MOI Matching by Length' (length & trim.cm2) has changes that are not saved. "
                    "Save them?"});
}

TEST_F(RecentFilesMenuTest, ALongEntryLosesItsMiddleAndShowsItsWholePathAsItsTip) {
    // Ten thousand characters, as a settings file written elsewhere may hold.
    const QString folderPath = QStringLiteral("/start") + QString(5000, u'f') + QStringLiteral("end");
    const QString name = QStringLiteral("b&gin") + QString(4977, u'n') + QStringLiteral("last.cm2");
    const QString path = folderPath + u'/' + name;
    ASSERT_EQ(path.size(), 10'000);
    // The path is written straight into the settings as RecentFile1, the way an outside file would
    // hold it.
    ASSERT_TRUE(settings
                    ->WriteSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                                   QStringLiteral("RecentFile1"), path)
                    .ok);

    const QList<QAction*> items = entries();
    ASSERT_EQ(items.size(), 1);
    const QString text = items[0]->text();
    EXPECT_LT(text.size(), 200) << text.toStdString();
    // The start of the name and the end of the folder stay, an "&" still shown as one.
    EXPECT_TRUE(text.startsWith(QStringLiteral("&1 b&&gin"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("fend)"))) << text.toStdString();
    // The shortened text carries an ellipsis (U+2026), while the tooltip and data keep the full
    // path, so choosing the entry still opens the real file.
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_EQ(items[0]->toolTip(), path);
    EXPECT_TRUE(recentMenu()->toolTipsVisible());
    EXPECT_LT(recentMenu()->sizeHint().width(), window->screen()->availableGeometry().width());
    EXPECT_EQ(items[0]->data().toString(), path);
}

TEST_F(RecentFilesMenuTest, AFileThatIsGoneIsShownDisabled) {
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("kept.cm1"), QStringLiteral("1"));
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("gone.cm1"), QStringLiteral("2"));
    window->openPath(SheetKind::AssembledClubMoi, file("kept.cm1"));
    window->openPath(SheetKind::AssembledClubMoi, file("gone.cm1"));
    ASSERT_TRUE(QFile::remove(file("gone.cm1")));

    const QList<QAction*> items = entries();
    ASSERT_EQ(items.size(), 2);
    // gone.cm1 was opened last, so it is first in the list. Existence is checked each time the
    // menu is built, which is why recreating the file enables the entry again.
    EXPECT_EQ(items[0]->data().toString(), file("gone.cm1"));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());

    // Back again, it can be chosen again.
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("gone.cm1"), QStringLiteral("3"));
    EXPECT_TRUE(entries()[0]->isEnabled());
}

TEST_F(RecentFilesMenuTest, ClearMenuEmptiesIt) {
    makeFile(SheetKind::ComponentMoiMatching, QStringLiteral("c.cm3"), QStringLiteral("3"));
    window->openPath(SheetKind::ComponentMoiMatching, file("c.cm3"));
    ASSERT_EQ(entries().size(), 1);
    // Processing events lets the clear take effect before the entries are rebuilt.
    menuAction("mnuClearRecent")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(menuAction("mnuClearRecent")->isEnabled());
    // The sheet and its file stay as they were.
    EXPECT_EQ(title(), "Velorim - c.cm3");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(RecentFilesMenuTest, TheListOutlivesTheProgram) {
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("a.cm1"), QStringLiteral("1"));
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("b.cm2"), QStringLiteral("2"));
    window->openPath(SheetKind::AssembledClubMoi, file("a.cm1"));
    window->openPath(SheetKind::MoiMatchingByLength, file("b.cm2"));

    restart();
    // The order is kept across runs, most recent first.
    EXPECT_EQ(entryPaths(), (QStringList{file("b.cm2"), file("a.cm1")}));
    // A new run starts with empty sheets; the list only offers the files.
    EXPECT_EQ(title(), "Velorim");
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(1, 1), "");

    // Entry 1 is a.cm1, which loads cell (1, 1) = "1" into the first sheet.
    entries()[1]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->sheet(SheetKind::AssembledClubMoi).cellText(1, 1), "1");
    EXPECT_EQ(title(), "Velorim - a.cm1");

    // Clearing before the restart shows that the empty list is stored too.
    menuAction("mnuClearRecent")->trigger();
    restart();
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(RecentFilesMenuTest, AFileRemovedSinceTheMenuWasShownGetsOpensMessage) {
    makeFile(SheetKind::MoiMatchingByLength, QStringLiteral("b.cm2"), QStringLiteral("2"));
    window->openPath(SheetKind::MoiMatchingByLength, file("b.cm2"));
    // The entry is taken while its file still exists, so it is still enabled when triggered.
    QAction* entry = entries().first();
    ASSERT_TRUE(QFile::remove(file("b.cm2")));
    window->sheet(SheetKind::MoiMatchingByLength).setCellText(1, 1, "typed");
    QCoreApplication::processEvents();
    prompter.saveAnswers = {SaveChoice::Discard};
    entry->trigger();
    // The first message asks about saving the typed changes. The second reports that the file is
    // gone, and the sheet keeps what was typed.
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1], "File not found!");
    EXPECT_EQ(window->sheet(SheetKind::MoiMatchingByLength).cellText(1, 1), "typed");
}

TEST_F(RecentFilesMenuTest, ASettingsFileThatCannotBeReadIsSetAsideAndTheWindowGoesOn) {
    const Watchdog watchdog("the window over a settings file that is a pipe");
    // The old window is removed before the store it was built on is replaced.
    window.reset();
    settings = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings")), &prompter);
    const QString ini = settings->filePath(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).path()));
    // A reader that opens a FIFO blocks until a writer opens it too. That is why a settings file
    // that is a pipe must be detected rather than read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);

    // At start-up: the user is told where the file went, once.
    restart();
    const QString told =
        QStringLiteral("The settings file %1 could not be read: it is a pipe (FIFO), not a regular file.")
            .arg(ini);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.first().startsWith(told + QStringLiteral(" It has been set aside as ")))
        << prompter.messages.first().toStdString();
    // The set-aside file leaves the list empty, and the next open is recorded in a fresh file.
    EXPECT_TRUE(entries().isEmpty());
    makeFile(SheetKind::AssembledClubMoi, QStringLiteral("a.cm1"), QStringLiteral("1"));
    window->openPath(SheetKind::AssembledClubMoi, file("a.cm1"));
    EXPECT_EQ(entryPaths(), QStringList{file("a.cm1")});

    // While the program runs: Open does not wait on it either.
    ASSERT_TRUE(QFile::remove(ini));
    // The settings file is turned into a pipe again while the program runs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    // No dialog result is queued, so Open is cancelled. The pipe is reported while Open works with
    // the settings.
    child<QAction>("mnuOpen")->trigger(); // cancelled
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.messages.last().startsWith(told)) << prompter.messages.last().toStdString();
    EXPECT_TRUE(entries().isEmpty());
    // Building the entries over the pipe adds no third message.
    EXPECT_EQ(prompter.messages.size(), 2);
    // LastPath reads back as the test folder rather than the empty default passed in.
    EXPECT_EQ(settings
                  ->ReadSetting(QStringLiteral("BrightKeel"), QStringLiteral("Q583916"),
                                QStringLiteral("LastPath"), QString())
                  .value,
              folder.path());
}
