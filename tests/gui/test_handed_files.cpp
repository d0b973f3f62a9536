// Files handed over by a later start while the window is busy with a modal
// window -- Save As, Open, a message, the print preview -- wait until it has
// closed, and then open as File > Open opens them, asking about unsaved changes
// in a real message box. Run under the sanitizers as well.
#include "core/documents/sheet_file.h"
#include "core/settings/settings_store.h"
#include "gui/sheet/sheet_document.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/handed_files.h"
#include "gui/shell/message_box_prompter.h"
#include "gui/shell/qt_file_dialogs.h"
#include "gui/shell/single_instance.h"
#include "support/second_start.h"
#include "support/sheet_fill.h"
#include "support/test_paths.h"
#include "support/watchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velorim;
using namespace velorim::test;

namespace {

// The window as the program builds it: real message boxes and file dialogs.
class HandedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("settings")));
        window = std::make_unique<gui::frmMain>(prompter, dialogs, *settings, folder.path());
        queue = std::make_unique<gui::HandedFileQueue>(*window, prompter, 0);
        QObject::connect(&server, &gui::InstanceServer::filesReceived, queue.get(),
                         &gui::HandedFileQueue::add);
        ASSERT_EQ(server.listen(), gui::InstanceServer::Listen::Listening) << server.problem().toStdString();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        Worksheet handed(SheetKind::AssembledClubMoi);
        fillRow(handed, 1, {"g-club"});
        handed.setHeaderField(HeaderField::ClubSet, QStringLiteral("handed"));
        ASSERT_TRUE(WriteSheetFile(handed, handedPath).ok);
        // Unsaved work on the tab the handed file opens on.
        window->sheet(SheetKind::AssembledClubMoi)
            .setHeaderField(HeaderField::ClubSet, QStringLiteral("mine"));
        window->document(SheetKind::AssembledClubMoi).flush(QStringLiteral("Typing"));
        ASSERT_TRUE(window->documents().isModified(SheetKind::AssembledClubMoi));
    }

    // A later start hands the file over, the event loop turning meanwhile, as it
    // does under the modal window that is open.
    int handOver() { return startAgain({handedPath}, folder.path(), socketPath, folder.path()); }

    QString clubSet() const { return window->sheet(SheetKind::AssembledClubMoi).header().clubSet; }
    QString filePath() const { return window->document(SheetKind::AssembledClubMoi).filePath(); }

    QTemporaryDir folder;
    const QString socketPath = folder.filePath(QStringLiteral("instance"));
    const QString handedPath = folder.filePath(QStringLiteral("g.cm1"));
    gui::MessageBoxPrompter prompter;
    gui::QtFileDialogs dialogs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<gui::frmMain> window;
    gui::InstanceServer server{socketPath};
    std::unique_ptr<gui::HandedFileQueue> queue;
};

QAbstractButton* buttonOf(QWidget* modal, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->button(which) : nullptr;
}

// Acts on the modal windows as they show: the one a case is about gets its step;
// a question about unsaved changes (before Open, or before the handed file
// replaces the sheet) is answered Discard.
class ModalScript {
public:
    ModalScript(std::function<bool(QWidget*)> isTarget, std::function<void(QWidget*)> step)
        : m_isTarget(std::move(isTarget)), m_step(std::move(step)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(20);
    }
    bool targetSeen = false;
    int questions = 0;

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        if (!targetSeen && m_isTarget(modal)) {
            targetSeen = true;
            m_step(modal);
        } else if (QAbstractButton* discard = buttonOf(modal, QMessageBox::Discard)) {
            ++questions;
            discard->click();
        } else {
            ADD_FAILURE() << "an unexpected modal window: " << modal->metaObject()->className();
            modal->close();
        }
    }
    std::function<bool(QWidget*)> m_isTarget;
    std::function<void(QWidget*)> m_step;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

} // namespace

TEST_F(HandedFilesTest, AFileHandedOverWhileAModalWindowIsOpenWaitsForItToClose) {
    const Watchdog watchdog("files handed over under modal windows", std::chrono::seconds(180));
    struct Case {
        const char* what;
        std::function<void()> open; // opens the modal window (returns when it has closed)
        std::function<bool(QWidget*)> isTarget;
        std::function<void(QWidget*)> close;
    };
    const QString savedPath = folder.filePath(QStringLiteral("saved.cm1"));
    const auto isFileDialog = [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; };
    const Case cases[] = {
        {"Save As", [this] { window->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger(); },
         isFileDialog,
         [savedPath](QWidget* modal) {
             auto* dialog = qobject_cast<QFileDialog*>(modal);
             dialog->selectFile(savedPath);
             static_cast<QDialog*>(dialog)->accept(); // as its Save button does
         }},
        {"Open", [this] { window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger(); }, isFileDialog,
         [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }},
        {"a message",
         [this] {
             window->sheet(SheetKind::AssembledClubMoi)
                 .setHeaderField(HeaderField::FavoriteClubMoi, QString());
             window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
         },
         [](QWidget* modal) { return buttonOf(modal, QMessageBox::Ok) != nullptr; },
         [](QWidget* modal) { buttonOf(modal, QMessageBox::Ok)->click(); }},
        {"the print preview", [this] { window->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger(); },
         [](QWidget* modal) { return modal->objectName() == QStringLiteral("frmSpreadPreview"); },
         [](QWidget* modal) { modal->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->sheet(SheetKind::AssembledClubMoi)
            .setHeaderField(HeaderField::ClubSet, QStringLiteral("mine"));
        window->document(SheetKind::AssembledClubMoi).flush(QStringLiteral("Typing"));
        const QString before = filePath();
        QString underModal;
        ModalScript script(c.isTarget, [&](QWidget* modal) {
            EXPECT_EQ(handOver(), 0);
            // Taken, but nothing opens under the modal window.
            underModal = filePath();
            EXPECT_EQ(QApplication::activeModalWidget(), modal);
            EXPECT_EQ(clubSet(), QStringLiteral("mine"));
            c.close(modal);
        });
        c.open();
        EXPECT_TRUE(script.targetSeen);
        EXPECT_EQ(underModal, before);
        // Once the window is free, the file opens as Open would, asking first
        // whenever the sheet still has unsaved changes.
        EXPECT_TRUE(spinUntil([this] { return queue->isEmpty() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(filePath(), handedPath);
        EXPECT_EQ(clubSet(), QStringLiteral("handed"));
        EXPECT_FALSE(window->documents().isModified(SheetKind::AssembledClubMoi));
    }
    // What Save As saved is the sheet it was opened on, not the one handed over.
    const SheetLoadResult saved = LoadSheetFile(SheetKind::AssembledClubMoi, savedPath);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(saved.data.header.clubSet, QStringLiteral("mine"));
}

TEST_F(HandedFilesTest, AFileTheDesktopAsksToOpenWaitsAndOpensAsAHandedFileDoes) {
    // As macOS asks for a document double-clicked in the Finder: an event, not
    // a later start. It waits under a modal window like any handed file.
    const Watchdog watchdog("a file the desktop asks to open", std::chrono::seconds(60));
    queue->takeSystemOpenRequests();
    QString underModal;
    ModalScript script([](QWidget* modal) { return buttonOf(modal, QMessageBox::Ok) != nullptr; },
                       [&](QWidget* modal) {
                           QFileOpenEvent request(handedPath);
                           QCoreApplication::sendEvent(QCoreApplication::instance(), &request);
                           underModal = clubSet();
                           buttonOf(modal, QMessageBox::Ok)->click();
                       });
    window->sheet(SheetKind::AssembledClubMoi).setHeaderField(HeaderField::FavoriteClubMoi, QString());
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(script.targetSeen);
    EXPECT_EQ(underModal, QStringLiteral("mine"));
    EXPECT_TRUE(spinUntil([this] { return queue->isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(script.questions, 1); // the unsaved changes, answered Discard
    EXPECT_EQ(filePath(), handedPath);
    EXPECT_EQ(clubSet(), QStringLiteral("handed"));
}
