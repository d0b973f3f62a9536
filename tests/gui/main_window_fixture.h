#pragma once
// A shown, active main window over scripted messages and file dialogs, with the
// settings store in a folder of its own, and helpers that type as a user does.

#include "core/settings/settings_store.h"
#include "gui/shell/frm_main.h"
#include "gui/sheet/worksheet_grid.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/qt_printers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace velorim::test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings")));
        window = std::make_unique<gui::frmMain>(prompter, dialogs, *settings, folder.path());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <class T> T* child(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    template <class T> T* child(const char* name) const { return child<T>(QString::fromLatin1(name)); }

    gui::WorksheetGrid* grid(SheetKind kind) const {
        const char* const names[] = {"fpSpread1", "fpSpread2", "fpSpread3"};
        return child<gui::WorksheetGrid>(names[tabIndex(kind)]);
    }

    // Each character as a key press to the widget that has the focus then.
    static void type(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Clicks into a box, empties it and types the text.
    void typeInto(const char* box, const QString& text) {
        QCoreApplication::processEvents(); // what the event loop does between two user actions
        auto* widget = child<QWidget>(box);
        QTest::mouseClick(widget, Qt::LeftButton);
        widget->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        type(text);
    }

    // Chooses n in a Set Rows list with the keyboard: Home, then Down.
    void chooseSetRows(const char* list, int n) {
        child<QWidget>(list)->setFocus();
        press(Qt::Key_Home);
        for (int i = 1; i < n; ++i)
            press(Qt::Key_Down);
    }

    // Makes the sheet's cell current and types into it, ending with Enter.
    void typeIntoCell(SheetKind kind, int col, int row, const QString& text) {
        gui::WorksheetGrid* view = grid(kind);
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(row - 1, col - 1));
        type(text);
        press(Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid commits an Enter from the event loop
    }

    QString shown(SheetKind kind, int col, int row) const {
        return grid(kind)->model()->index(row - 1, col - 1).data().toString();
    }

    // The title as the window manager shows it: "[*]" is a "*" while the current
    // sheet has unsaved changes, and nothing otherwise.
    QString title() const {
        QString text = window->windowTitle();
        return text.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    }

    void showTab(SheetKind kind) { child<QTabWidget>("SSTab1")->setCurrentIndex(tabIndex(kind)); }

    QTemporaryDir folder;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<gui::frmMain> window;
};

} // namespace velorim::test
