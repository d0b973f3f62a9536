// A seeded monkey over the main window and every window it opens: random keys,
// clicks, double-clicks, wheel turns, pastes of random clipboard text and menu
// commands, with messages answered at random and file dialogs choosing at
// random among files of a scratch folder. It passes when nothing crashes and
// every sheet still saves and loads back the same.
//
// VELORIM_MONKEY_SEED and VELORIM_MONKEY_EVENTS pick the run; the default is a
// short one for every test run. Build with -DVELORIM_SANITIZE=ON for a long run.
#include "core/documents/sheet_file.h"
#include "core/settings/settings_store.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/shell/frm_main.h"
#include "support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <random>

using namespace velorim;

namespace {

quint64 environmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

class RandomPrompter : public Prompter {
public:
    explicit RandomPrompter(std::mt19937_64& random) : m_random(random) {}
    void message(const QString&) override { ++messages; }
    bool confirm(const QString&) override {
        ++messages;
        return m_random() % 2 == 0;
    }
    SaveChoice askSave(const QString&) override {
        ++messages;
        const SaveChoice choices[] = {SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel};
        return choices[m_random() % 3];
    }
    int messages = 0;

private:
    std::mt19937_64& m_random;
};

// Chooses among a few names in the scratch folder (right and wrong types, in
// any case), or cancels.
class RandomFileDialogs : public FileDialogs {
public:
    RandomFileDialogs(std::mt19937_64& random, QString folder)
        : m_random(random), m_folder(std::move(folder)) {}
    FileDialogResult showOpen(const FileDialogRequest&) override { return next(); }
    FileDialogResult showSave(const FileDialogRequest&) override { return next(); }
    int shown = 0;

private:
    FileDialogResult next() {
        ++shown;
        static const char* const names[] = {"a.cm1", "b.cm2", "c.cm3",    "A.CM1",
                                            "d.cm2", "e.txt", "sub/f.cm3"};
        if (m_random() % 4 == 0)
            return {QString(), QString(), m_folder};
        const QString name = QString::fromLatin1(names[m_random() % std::size(names)]);
        const QString path = QDir(m_folder).filePath(name);
        return {path, name.section(u'/', -1), QFileInfo(path).absolutePath()};
    }
    std::mt19937_64& m_random;
    QString m_folder;
};

// The sheet saves, and what loads back saves and loads back the same again;
// its texts come back as they were.
void expectSavesAndLoadsBack(const Worksheet& sheet, const QString& folder) {
    const std::string kind = fileType(sheet.kind()).toStdString();
    const QString first = QDir(folder).filePath(QStringLiteral("first.") + fileType(sheet.kind()));
    const FileWriteResult saved = WriteSheetFile(sheet, first);
    ASSERT_TRUE(saved.ok) << kind << ": " << saved.error.toStdString();
    const SheetLoadResult loaded = LoadSheetFile(sheet.kind(), first);
    ASSERT_TRUE(loaded.ok) << kind;
    EXPECT_EQ(loaded.data.header.clubSet, sheet.header().clubSet) << kind;
    EXPECT_EQ(loaded.data.header.description, sheet.header().description) << kind;
    EXPECT_EQ(loaded.data.header.favoriteClub, sheet.header().favoriteClub) << kind;
    EXPECT_EQ(loaded.data.header.setRows, sheet.setRows()) << kind;

    Worksheet again(sheet.kind());
    applySheetData(again, loaded.data);
    const QString second = QDir(folder).filePath(QStringLiteral("second.") + fileType(sheet.kind()));
    ASSERT_TRUE(WriteSheetFile(again, second).ok) << kind;
    const SheetLoadResult reloaded = LoadSheetFile(sheet.kind(), second);
    ASSERT_TRUE(reloaded.ok) << kind;
    EXPECT_EQ(reloaded.data, loaded.data) << kind;
}

class Monkey : public QObject {
public:
    Monkey(gui::frmMain& window, std::mt19937_64& random, quint64 events, QString scratch)
        : m_window(window), m_random(random), m_events(events), m_scratch(std::move(scratch)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    // Runs until every event is sent and every window it opened is closed again.
    void run() {
        m_timer.start();
        m_loop.exec();
    }
    quint64 sent() const { return m_sent; }
    int checkpoints = 0;

private:
    quint64 pick(quint64 n) { return m_random() % n; }

    // A timer is not fired again while its own slot runs, so an action that
    // opens a modal window would stop the monkey until the window closes. The
    // tick only posts the action: the timer keeps firing inside the modal
    // window's event loop, and the monkey goes on in whatever window is open.
    void tick() {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this, [this] { step(); }, Qt::QueuedConnection);
    }

    void step() {
        m_pending = false;
        if (m_sent >= m_events) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                return;
            }
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                return;
            }
            m_timer.stop();
            m_loop.quit();
            return;
        }
        ++m_sent;
        // Every thousand events, the sheets as they stand must save and load back.
        if (m_sent % 1000 == 0) {
            for (SheetKind kind : kAllSheetKinds)
                expectSavesAndLoadsBack(m_window.sheet(kind), m_scratch);
            ++checkpoints;
        }
        QWidget* top = target();
        // Mostly typing and clicking, as a user does; now and then a command
        // (New among them, which empties a sheet when answered Yes).
        const quint64 roll = pick(40);
        if (roll < 18)
            key(top);
        else if (roll < 29)
            click(top, false);
        else if (roll < 31)
            click(top, true);
        else if (roll < 34)
            wheel(top);
        else if (roll < 38)
            paste(top);
        else
            command();
    }

    QWidget* target() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        // A user clicks back into the main window once a window over it closes.
        if (!QApplication::activeWindow() && pick(4) == 0)
            m_window.activateWindow();
        QList<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows.append(widget);
        return windows.isEmpty() ? &m_window : windows[static_cast<qsizetype>(pick(windows.size()))];
    }

    QWidget* someWidgetIn(QWidget* top) {
        QList<QWidget*> widgets{top};
        for (QWidget* child : top->findChildren<QWidget*>())
            if (child->isVisible() && child->isEnabled())
                widgets.append(child);
        return widgets[static_cast<qsizetype>(pick(widgets.size()))];
    }

    // Keys go to the widget with the focus in that window.
    static QWidget* receiverIn(QWidget* top) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == top->window())
            return focus;
        if (QWidget* inWindow = top->window()->focusWidget())
            return inWindow;
        return top;
    }

    void key(QWidget* top) {
        static const Qt::Key keys[] = {
            Qt::Key_0,      Qt::Key_1,         Qt::Key_2,       Qt::Key_5,      Qt::Key_9,
            Qt::Key_Period, Qt::Key_Minus,     Qt::Key_E,       Qt::Key_A,      Qt::Key_X,
            Qt::Key_Space,  Qt::Key_Tab,       Qt::Key_Return,  Qt::Key_Enter,  Qt::Key_Escape,
            Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Left,
            Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_F2,     Qt::Key_F1,        Qt::Key_Backtab, Qt::Key_Z,      Qt::Key_S,
            Qt::Key_N,      Qt::Key_O,         Qt::Key_V,       Qt::Key_C,
        };
        static const Qt::KeyboardModifiers modifiers[] = {
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::ShiftModifier,
            Qt::ControlModifier,
            Qt::ControlModifier | Qt::ShiftModifier,
            Qt::AltModifier,
        };
        QTest::keyClick(receiverIn(top), keys[pick(std::size(keys))], modifiers[pick(std::size(modifiers))]);
    }

    void click(QWidget* top, bool twice) {
        QWidget* widget = someWidgetIn(top);
        const QPoint at(static_cast<int>(pick(static_cast<quint64>(qMax(1, widget->width())))),
                        static_cast<int>(pick(static_cast<quint64>(qMax(1, widget->height())))));
        const Qt::MouseButton button = pick(8) == 0 ? Qt::RightButton : Qt::LeftButton;
        if (twice)
            QTest::mouseDClick(widget, button, Qt::NoModifier, at);
        else
            QTest::mouseClick(widget, button, Qt::NoModifier, at);
    }

    void wheel(QWidget* top) {
        QWidget* widget = someWidgetIn(top);
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        const QPoint notches(0, pick(2) == 0 ? 120 : -120);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), notches, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    // Text a club builder might paste from a spreadsheet, and some that no one
    // would; only characters a worksheet file can hold.
    QString randomText() {
        static const char16_t alphabet[] = u"0123456789.-+eE ,\t\n\r;abcXYZ\u00E9\u00FC\u20AC\"'%";
        const quint64 length = pick(4) == 0 ? pick(300) : pick(12);
        QString text;
        for (quint64 i = 0; i < length; ++i)
            text.append(QChar(alphabet[pick(std::size(alphabet) - 1)]));
        return text;
    }

    void paste(QWidget* top) {
        QGuiApplication::clipboard()->setText(randomText());
        QTest::keyClick(receiverIn(top), Qt::Key_V, Qt::ControlModifier);
    }

    // A menu command or a tab of the main window; Exit would end the run.
    void command() {
        QList<QAction*> actions;
        for (QAction* action : m_window.findChildren<QAction*>())
            if (action->objectName().startsWith(u"mnu") && action->objectName() != u"mnuExit" &&
                !action->menu())
                actions.append(action);
        if (actions.isEmpty() || QApplication::activeModalWidget())
            return;
        actions[static_cast<qsizetype>(pick(actions.size()))]->trigger();
    }

    gui::frmMain& m_window;
    std::mt19937_64& m_random;
    quint64 m_events;
    QString m_scratch;
    quint64 m_sent = 0;
    bool m_pending = false;
    QTimer m_timer;
    QEventLoop m_loop;
};

} // namespace

TEST(Monkey, RandomUseBreaksNothing) {
    const quint64 seed = environmentNumber("VELORIM_MONKEY_SEED", 20261213);
    const quint64 events = environmentNumber("VELORIM_MONKEY_EVENTS", 1500);
    std::printf("monkey: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(events));
    const velorim::test::Watchdog watchdog("the monkey run", std::chrono::seconds(1800));

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral("files/sub")));
    std::mt19937_64 random(seed);
    RandomPrompter prompter(random);
    RandomFileDialogs dialogs(random, scratch.filePath(QStringLiteral("files")));
    SettingsStore settings(scratch.filePath(QStringLiteral("settings")));
    gui::frmMain window(prompter, dialogs, settings, scratch.path());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    Monkey monkey(window, random, events, scratch.path());
    monkey.run();
    EXPECT_EQ(monkey.sent(), events);
    std::printf("monkey: %d messages, %d file dialogs, %d checkpoints\n", prompter.messages, dialogs.shown,
                monkey.checkpoints);

    for (SheetKind kind : kAllSheetKinds) {
        const Worksheet& sheet = window.sheet(kind);
        int filled = 0;
        for (const ClubRow& row : sheet.data().rows)
            for (const QString& cell : row.cells)
                filled += cell.isEmpty() ? 0 : 1;
        std::printf("monkey: %s left with %d rows, %d cells filled\n", qPrintable(fileType(kind)),
                    sheet.rowCount(), filled);
        expectSavesAndLoadsBack(sheet, scratch.path());
    }
}
