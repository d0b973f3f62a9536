// A seeded monkey over the main window and every window it opens: random keys,
// clicks, double-clicks, wheel turns, pastes of random clipboard text, menu
// commands and button presses, with messages answered at random and file dialogs
// choosing at random among files of a scratch folder. A modal window (the chart,
// its print preview, the worksheet print preview with its print dialog and page
// setup, the About splash) gets the events for a while and is then closed by its
// own button, the close box or Escape. Prints go into PDF files of the scratch
// folder, never to a printer. It passes when nothing crashes and every sheet
// still saves and loads back the same.
//
// VELORIM_MONKEY_SEED and VELORIM_MONKEY_EVENTS pick the run; the default is a
// short one for every test run. Build with -DVELORIM_SANITIZE=ON for a long run.
#include "core/documents/sheet_file.h"
#include "core/settings/settings_store.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_print_job.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/recent_files_menu.h"
#include "support/watchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QMenu>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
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
    StaleChoice askStaleResults(const QString&) override {
        ++messages;
        const StaleChoice choices[] = {StaleChoice::CalculateFirst, StaleChoice::AsItIs, StaleChoice::Cancel};
        return choices[m_random() % 3];
    }
    int messages = 0;

private:
    std::mt19937_64& m_random;
};

// Chooses among a few names in the scratch folder (right and wrong types, in
// any case, and a folder that does not exist), or cancels.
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
        static const char* const names[] = {"a.cm1", "b.cm2",     "c.cm3", "A.CM1",         "d.cm2",
                                            "e.txt", "sub/f.cm3", "g.pdf", "missing/h.pdf", "I.PDF"};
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

    static QString windowName(const QWidget* window) {
        return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                              : window->objectName();
    }
    void noteWindow(const QWidget* window) { windowsSeen[windowName(window)]; }

    void countEvent() {
        ++m_sent;
        // Every thousand events, the sheets as they stand must save and load back.
        if (m_sent % 1000 == 0) {
            for (SheetKind kind : kAllSheetKinds)
                expectSavesAndLoadsBack(m_window.sheet(kind), m_scratch);
            ++checkpoints;
        }
    }

    void step() {
        m_pending = false;
        if (m_sent < m_events && driveModal())
            return;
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
        countEvent();
        QWidget* top = target();
        // Mostly typing and clicking, as a user does; now and then a command
        // (New among them, which empties a sheet when answered Yes). A modal
        // window is mostly its buttons, so they get more of its events.
        const quint64 roll = pick(40);
        if (QWidget* modal = QApplication::activeModalWidget(); modal && top == modal && roll >= 34) {
            if (roll < 36)
                paste(top);
            else
                press(modal);
            return;
        }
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

    // A modal window runs its own event loop: the monkey stays in it for a random
    // number of events, then closes it as a user would. True when this step went
    // to closing it.
    bool driveModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activePopupWidget())
            return false;
        if (modal != m_modal) {
            m_modal = modal;
            m_closeTries = 0;
            // Mostly short visits, now and then a long one.
            m_modalEvents = pick(5) == 0 ? 20 + pick(300) : 1 + pick(30);
            prepare(modal);
            ++windowsSeen[windowName(modal)];
        }
        if (m_modalEvents > 0) {
            --m_modalEvents;
            return false;
        }
        countEvent();
        closeModal(modal);
        return true;
    }

    // The print preview's printer choice is scripted: it keeps printing into the
    // PDF file and only changes the paper now and then.
    void prepare(QWidget* modal) {
        // Each chart window finds a printer, or finds none and offers a PDF file.
        if (modal->objectName() == u"frmPlot")
            plotHasPrinter = pick(3) != 0;
        if (auto* preview = qobject_cast<gui::frmSpreadPreview*>(modal)) {
            preview->job().choosePrinter = [this](QPrinter& printer, QWidget*) {
                static const QPageSize::PageSizeId papers[] = {QPageSize::Letter, QPageSize::A4,
                                                               QPageSize::Legal, QPageSize::A5};
                if (pick(3) == 0)
                    return false;
                printer.setPageSize(QPageSize(papers[pick(std::size(papers))]));
                return true;
            };
        }
    }

    void closeModal(QWidget* modal) {
        // A window may refuse to close (a value it will not take); after a few
        // tries the close box has the last word.
        const quint64 way = ++m_closeTries > 6 ? 0 : pick(3);
        if (way == 1) {
            if (auto* preview = qobject_cast<gui::frmSpreadPreview*>(modal)) {
                gui::PreviewToolbar* strip = preview->toolbar();
                QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  strip->slotRect(gui::frmSpreadPreview::CloseSlot).center());
                return;
            }
            for (const char* name : {"cmdClose", "Command6", "cmdCancel"}) {
                auto* button = modal->findChild<QAbstractButton*>(QString::fromLatin1(name));
                if (button && button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
        }
        if (way == 2) {
            QTest::keyClick(receiverIn(modal), Qt::Key_Escape);
            return;
        }
        modal->close();
    }

    // A button of the modal window, or a slot of the print preview's toolbar.
    void press(QWidget* modal) {
        if (auto* preview = qobject_cast<gui::frmSpreadPreview*>(modal)) {
            using Preview = gui::frmSpreadPreview;
            // Print and Setup open the windows over the preview, so they come up more.
            static const int slots[] = {Preview::NextSlot,  Preview::PreviousSlot, Preview::ZoomSlot,
                                        Preview::PrintSlot, Preview::PrintSlot,    Preview::SetupSlot};
            // Mostly its buttons, sometimes anywhere on the strip.
            const int slot = pick(4) == 0 ? 1 + static_cast<int>(pick(gui::PreviewToolbar::kSlots))
                                          : slots[pick(std::size(slots))];
            gui::PreviewToolbar* strip = preview->toolbar();
            QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier,
                              strip->slotRect(slot).center());
            return;
        }
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled())
                buttons.append(button);
        if (!buttons.isEmpty())
            buttons[static_cast<qsizetype>(pick(buttons.size()))]->click();
    }

    QWidget* target() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            noteWindow(modal);
            return modal;
        }
        // A user clicks back into the main window once a window over it closes.
        if (!QApplication::activeWindow() && pick(4) == 0)
            m_window.activateWindow();
        QList<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()) {
                windows.append(widget);
                noteWindow(widget);
            }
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

    // A menu command (Open Recent's entries among them), a button of the page on
    // show, or another tab; Exit would end the run.
    void command() {
        if (QApplication::activeModalWidget())
            return;
        const quint64 kind = pick(3);
        if (kind == 0) {
            QList<QPushButton*> buttons;
            for (QPushButton* button : m_window.findChildren<QPushButton*>())
                if (button->isVisible() && button->isEnabled())
                    buttons.append(button);
            if (!buttons.isEmpty())
                buttons[static_cast<qsizetype>(pick(buttons.size()))]->click();
            return;
        }
        if (kind == 1) {
            if (auto* tabs = m_window.findChild<QTabWidget*>(); tabs && tabs->count() > 0)
                tabs->setCurrentIndex(static_cast<int>(pick(static_cast<quint64>(tabs->count()))));
            return;
        }
        // The recent entries are built as the menu opens.
        if (auto* recent = m_window.findChild<gui::RecentFilesMenu*>())
            recent->refresh();
        QList<QAction*> actions;
        for (QAction* action : m_window.findChildren<QAction*>())
            if (action->objectName().startsWith(u"mnu") && action->objectName() != u"mnuExit" &&
                !action->menu() && action->isEnabled())
                actions.append(action);
        if (actions.isEmpty())
            return;
        actions[static_cast<qsizetype>(pick(actions.size()))]->trigger();
    }

public:
    // The windows the run went into, with how often each modal one was entered.
    QMap<QString, int> windowsSeen;
    bool plotHasPrinter = true;

private:
    gui::frmMain& m_window;
    std::mt19937_64& m_random;
    quint64 m_events;
    QString m_scratch;
    quint64 m_sent = 0;
    bool m_pending = false;
    QPointer<QWidget> m_modal;
    quint64 m_modalEvents = 0;
    int m_closeTries = 0;
    QTimer m_timer;
    QEventLoop m_loop;
};

} // namespace

TEST(Monkey, RandomUseBreaksNothing) {
    const quint64 seed = environmentNumber("VELORIM_MONKEY_SEED", 20261213);
    const quint64 events = environmentNumber("VELORIM_MONKEY_EVENTS", 2500);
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
    // Prints go into PDF files of the scratch folder, never to a printer.
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(scratch.filePath(QStringLiteral("printed.pdf")));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    Monkey monkey(window, random, events, scratch.path());
    window.plotPrinter = [&monkey, &scratch]() -> std::unique_ptr<QPrinter> {
        if (!monkey.plotHasPrinter)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(scratch.filePath(QStringLiteral("plot.pdf")));
        return printer;
    };
    monkey.run();
    EXPECT_EQ(monkey.sent(), events);
    std::printf("monkey: %d messages, %d file dialogs, %d checkpoints\n", prompter.messages, dialogs.shown,
                monkey.checkpoints);
    QStringList windows;
    for (auto seen = monkey.windowsSeen.cbegin(); seen != monkey.windowsSeen.cend(); ++seen)
        windows.append(seen.value() ? QStringLiteral("%1 (%2)").arg(seen.key()).arg(seen.value())
                                    : seen.key());
    std::printf("monkey: went into %s\n", qPrintable(windows.join(u", ")));
    QStringList pdfs;
    for (const QString& name : {QStringLiteral("printed.pdf"), QStringLiteral("plot.pdf"),
                                QStringLiteral("files/g.pdf"), QStringLiteral("files/I.PDF")})
        if (QFileInfo::exists(scratch.filePath(name)))
            pdfs.append(name);
    std::printf("monkey: PDF files written: %s\n", qPrintable(pdfs.join(u", ")));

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
