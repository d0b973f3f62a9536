#pragma once
// The program's working window: the three worksheets on the pages of SSTab1, the
// File and Help menus, and the routing of every button, list and menu command.

#include "core/documents/document_controller.h"
#include "core/model/worksheet.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace velorim {
class FileDialogs;
class Prompter;
class SettingsStore;
} // namespace velorim

namespace velorim::gui {

class HelpViewer;
class RecentFilesMenu;
class WorksheetGrid;

// Where Help > Content opens.
inline constexpr const char* kHelpHomeUrl = "qrc:/help/Q583916.html";

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The collaborators outlive the window. programFolder is where the file dialogs
    // start before a folder has been remembered.
    frmMain(Prompter& prompter, FileDialogs& dialogs, SettingsStore& settings, const QString& programFolder,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // False until the window has loaded (on first showing), then true for good.
    bool blFormLoaded = false;

    Worksheet& sheet(SheetKind kind) const { return *m_sheets[static_cast<std::size_t>(kind)]; }
    DocumentController& documents() { return m_documents; }
    SheetKind currentKind() const;
    HelpViewer* helpViewer() const;

    // Opens a worksheet file on the given tab as Open does once a file is chosen,
    // and shows that tab (File > Open Recent, files named on the command line).
    void openPath(SheetKind kind, const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page {
        QWidget* page = nullptr;
        QLineEdit* clubSet = nullptr;
        QPlainTextEdit* description = nullptr;
        QComboBox* clubs = nullptr;
        QLineEdit* favoriteClub = nullptr;
        QLineEdit* favoriteClubMoi = nullptr;
        QList<QPushButton*> buttons; // left to right
        WorksheetGrid* grid = nullptr;
    };

    void buildMenus();
    void buildPage(SheetKind kind);
    void buildHeadlessFrame(QWidget* page);
    void placePage(SheetKind kind);
    QPushButton* addButton(SheetKind kind, const char* name, const QString& caption);
    void refreshHeader(SheetKind kind);

    void Form_Load();
    void SSTab1_Click();
    void Clubs_Click(SheetKind kind, int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuExit_Click();
    void mnuContent_Click();
    void mnuAbout_Click();

    // The four headless-club boxes refuse to lose the focus with a bad value.
    QLineEdit* headlessBoxOf(QObject* object) const;
    QLineEdit* focusedHeadlessBox() const;
    bool checkHeadlessBox(QLineEdit* box);
    void headlessBoxFocusOut(QLineEdit* box, Qt::FocusReason reason);

    Prompter& m_prompter;
    std::array<std::unique_ptr<Worksheet>, 3> m_sheets;
    DocumentController m_documents;

    QTabWidget* SSTab1 = nullptr;
    std::array<Page, 3> m_pages;
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, 4> m_headlessBoxes{}; // in HeadlessField order
    QList<QObject*> m_clicksAfterHeadless;       // their clicks wait for the box check
    bool m_checkingHeadless = false;
    bool m_headlessRefused = false; // a box took the focus back during this event
    QPointer<HelpViewer> m_help;
    RecentFilesMenu* m_recentFiles = nullptr;
};

} // namespace velorim::gui
