// Alt and a letter leads to one place: in every language Velorim ships, no two
// items of one menu, and no two controls shown together in one window, share
// an access key (the character after '&').
#include "print_job_fixture.h"

#include "core/settings/settings_store.h"
#include "gui/plot/frm_plot.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/sheet/worksheet_grid.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language.h"
#include "gui/shell/message_box_prompter.h"
#include "support/installed_languages.h"
#include "support/when_modal.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <memory>

using namespace velorim;
using namespace velorim::test;

namespace {

// The key of a text: the character after its single '&' ("&&" shows an ampersand).
QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The texts of one menu or one window, by their key; a key with more than one
// text is a clash, named with the place and every text that shares it.
class KeyTable {
public:
    explicit KeyTable(QString place) : m_place(std::move(place)) {}

    void add(const QString& text) {
        const QChar key = accessKey(text);
        if (!key.isNull())
            m_texts[key].append(text);
    }

    void addMenuTitles(const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (!action->isSeparator() && action->isVisible())
                add(action->text());
        }
    }

    QStringList clashes() const {
        QStringList found;
        for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
            if (it->size() > 1)
                found.append(
                    QStringLiteral("%1: '%2' in \"%3\"").arg(m_place, it.key(), it->join(u"\", \"")));
        }
        return found;
    }

private:
    QString m_place;
    QMap<QChar, QStringList> m_texts;
};

// Each menu on its own, its submenus too; a menu filled as it opens is filled first.
QStringList menuClashes(const QString& place, QMenu* menu) {
    Q_EMIT menu->aboutToShow();
    KeyTable keys(place);
    keys.addMenuTitles(menu->actions());
    QStringList found = keys.clashes();
    for (const QAction* action : menu->actions()) {
        if (action->menu() && action->isVisible())
            found += menuClashes(place + QStringLiteral(" > ") + action->text(), action->menu());
    }
    return found;
}

QStringList menuBarClashes(const QString& place, const QMenuBar* bar) {
    QStringList found;
    for (const QAction* action : bar->actions()) {
        if (action->menu() && action->isVisible())
            found += menuClashes(place + QStringLiteral(" > ") + action->text(), action->menu());
    }
    return found;
}

// Every control shown in the window at once: buttons, labels that lead to a
// control, frame titles, tabs and the menu bar's titles all answer to Alt.
QStringList windowClashes(const QString& place, const QWidget* window) {
    KeyTable keys(place);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            keys.add(button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) {
            keys.add(label->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            keys.add(group->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                keys.add(tabs->tabText(i));
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            keys.addMenuTitles(bar->actions());
        }
    }
    return keys.clashes();
}

std::string lines(const QStringList& problems) {
    return problems.join(u'\n').toStdString();
}

class AccessKeys : public PrintJobTest {
protected:
    // The windows of one language, each as the builder meets it; every clash one line.
    QStringList clashesOfEveryWindow(const QString& code) {
        QStringList found;
        const auto in = [&code](const char* window) {
            return code + QStringLiteral(", ") + QLatin1String(window);
        };
        {
            SettingsStore store(folder.filePath(QStringLiteral("settings")));
            gui::frmMain window(prompter, dialogs, store, folder.path());
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            found += menuBarClashes(in("main window"), window.menuBar());
            auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                found += windowClashes(in("main window, tab ") + tabs->tabText(tab), &window);
            }
            // The grids' context menu, built as a right click builds it.
            for (gui::WorksheetGrid* grid : window.findChildren<gui::WorksheetGrid*>()) {
                const std::unique_ptr<QMenu> menu(grid->createContextMenu(nullptr));
                found += menuClashes(in("grid context menu ") + grid->objectName(), menu.get());
            }
        }
        {
            gui::frmPlot plot(sheet, sheet.kind(), QStringLiteral("Irons"), prompter, gui::PlotPrinting{});
            plot.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&plot));
            found += windowClashes(in("chart"), &plot);
            QStringList printView{in("chart's print view: not opened")};
            whenModalShows([&printView, &in](QWidget* view) {
                QCoreApplication::processEvents();
                printView = windowClashes(in("chart's print view"), view);
                view->close();
            });
            plot.findChild<QPushButton*>(QStringLiteral("Command7"))->click();
            found += printView;
        }
        {
            auto preview = openPreview();
            found += windowClashes(in("print preview"), preview.get());
            gui::PrintDlg dialog(*preview);
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            found += windowClashes(in("print dialog"), &dialog);
            gui::frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
            setup.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&setup));
            found += windowClashes(in("page setup"), &setup);
        }
        {
            gui::frmSplash about;
            about.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
            found += windowClashes(in("about"), &about);
            gui::HelpViewer help(QUrl(QString::fromLatin1(gui::kHelpHomeUrl)));
            help.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&help));
            found += windowClashes(in("help"), &help);
        }
        found += messageBoxClashes(code);
        return found;
    }

    // The questions whose buttons carry keys of their own beside Qt's.
    static QStringList messageBoxClashes(const QString& code) {
        gui::MessageBoxPrompter boxes;
        const struct {
            const char* name;
            std::function<void()> ask;
        } questions[] = {
            {"save question", [&boxes] { boxes.askSave(QStringLiteral("Save the changes?")); }},
            {"calculate-first question",
             [&boxes] { boxes.askStaleResults(QStringLiteral("Calculate first?")); }},
        };
        QStringList found;
        for (const auto& question : questions) {
            const QString place = code + QStringLiteral(", ") + QLatin1String(question.name);
            QStringList clashes{place + QStringLiteral(": not shown")};
            whenModalShows([&clashes, &place](QWidget* box) {
                QCoreApplication::processEvents();
                clashes = windowClashes(place, box);
                if (auto* message = qobject_cast<QMessageBox*>(box))
                    message->button(QMessageBox::Cancel)->click();
            });
            question.ask();
            found += clashes;
        }
        return found;
    }
};

} // namespace

TEST(AccessKey, IsTheCharacterAfterTheSingleAmpersand) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"&File", "F"},        {"Save &As", "A"},
        {"E&xit", "X"},        {"Fish && &Chips", "C"},
        {"Fish && Chips", ""}, {"Plain", ""},
        {"Trailing &", ""},    {"\u540d\u524d\u3092\u4ed8\u3051\u3066\u4fdd\u5b58(&A)", "A"},
        {"\u00d6&ffnen", "F"}, {"&\u00fcber", "\u00dc"},
    };
    for (const auto& c : cases) {
        const QChar key = accessKey(QString::fromUtf8(c.text));
        EXPECT_EQ(key.isNull() ? QString() : QString(key), QString::fromUtf8(c.key)) << c.text;
    }
}

TEST(AccessKey, AClashNamesThePlaceTheKeyAndEveryTextSharingIt) {
    KeyTable keys(QStringLiteral("en, main window > &File"));
    for (const char* text : {"&Save", "&Open", "&save As", "Plain", "E&xit"})
        keys.add(QString::fromLatin1(text));
    EXPECT_EQ(lines(keys.clashes()), "en, main window > &File: 'S' in \"&Save\", \"&save As\"");
}

TEST_F(AccessKeys, NoTwoItemsOfAMenuOrAWindowShareAKeyInAnyShippedLanguage) {
    // The English File menu keeps its established texts "&Save" and "&Save As":
    // Alt+S there picks Save, and pressing S again moves on to Save As. Every
    // catalogue gives Save As a key of its own.
    const QStringList kept{QStringLiteral("en, main window > &File: 'S' in \"&Save\", \"&Save As\"")};
    for (const gui::Language& language : gui::availableLanguages()) {
        ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), language.code));
        QStringList clashes = clashesOfEveryWindow(language.code);
        for (const QString& known : kept)
            clashes.removeOne(known);
        EXPECT_EQ(lines(clashes), "") << language.code.toStdString();
        removeLanguages();
    }
}

TEST_F(AccessKeys, TheSaveQuestionIsAnsweredFromTheKeyboardInEveryLanguage) {
    // Alt with the key of Save or Discard answers; Escape answers Cancel.
    QStringList languages{QStringLiteral("en")};
    for (const gui::Language& language : gui::availableLanguages())
        languages.append(language.code);
    for (const QString& code : languages) {
        SCOPED_TRACE(code.toStdString());
        if (code != QLatin1String("en")) {
            ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), code));
        }
        const struct {
            QMessageBox::StandardButton button;
            SaveChoice answer;
        } cases[] = {{QMessageBox::Save, SaveChoice::Save},
                     {QMessageBox::Discard, SaveChoice::Discard},
                     {QMessageBox::Cancel, SaveChoice::Cancel}};
        for (const auto& c : cases) {
            QString shownText;
            whenModalShows([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                if (!message)
                    return;
                shownText = message->button(c.button)->text();
                if (c.button == QMessageBox::Cancel) {
                    QTest::keyClick(message, Qt::Key_Escape);
                    return;
                }
                const QChar key = accessKey(shownText);
                if (key.isNull()) {
                    message->button(QMessageBox::Cancel)->click();
                    return;
                }
                message->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(message));
                // Through the window, as the keyboard's keys come, so that the
                // shortcut map sees them.
                QTest::keyClick(message->windowHandle(), Qt::Key(key.toUpper().unicode()), Qt::AltModifier);
                // A button's key clicks it a moment later, as a click shows itself.
                if (!QTest::qWaitFor([message] { return !message->isVisible(); }, 2000))
                    message->button(QMessageBox::Cancel)->click(); // the key did nothing
            });
            gui::MessageBoxPrompter boxes;
            const SaveChoice answer = boxes.askSave(QStringLiteral("Save the changes?"));
            EXPECT_EQ(answer, c.answer) << shownText.toStdString();
        }
        removeLanguages();
    }
}
