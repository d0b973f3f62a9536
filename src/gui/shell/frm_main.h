#pragma once
// The program's working window: the three worksheets on the pages of SSTab1, the
// File and Help menus, and the routing of every button, list and menu command.

#include "core/documents/document_controller.h"
#include "core/model/worksheet.h"
#include "core/printing/sheet_print_settings.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QPrinter;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QUndoGroup;

namespace velorim {
class FileDialogs;
class Prompter;
class SettingsStore;
} // namespace velorim

namespace velorim::gui {

class HelpViewer;
class SheetHistory;
class RecentFilesMenu;
class WorksheetGrid;
class frmSpreadPreview;
struct SheetPrintJob;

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
    SheetHistory& history(SheetKind kind) const { return *m_histories[static_cast<std::size_t>(kind)]; }

    // Opens a worksheet file on the given tab as Open does once a file is chosen,
    // and shows that tab (File > Open Recent, files named on the command line).
    void openPath(SheetKind kind, const QString& path);

    // Each sheet's print settings, kept for the run; the printer the prints go to.
    SheetPrintSettings& printSettings(SheetKind kind) {
        return m_printSettings[static_cast<std::size_t>(kind)];
    }
    QPrinter& printer() { return *m_printer; }
    // Runs over the open print preview (tests script the modal window with it).
    std::function<void(frmSpreadPreview&)> onPreviewOpened;
    // The printer the chart's print preview prints on; the system's default when
    // empty (tests print into a PDF file instead).
    std::function<std::unique_ptr<QPrinter>()> plotPrinter;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    void buildEditMenu();
    void buildPage(SheetKind kind);
    void buildHeadlessFrame(QWidget* page);
    void placePage(SheetKind kind);
    void setPageTabOrder(SheetKind kind);
    void layOutTabs();
    QPushButton* addButton(SheetKind kind, const char* name, const QString& caption);
    void refreshHeader(SheetKind kind);
    void updateTitle();

    // Every command starts here: the cell being typed into is committed and the
    // headless box being edited is checked. False when the box refused its value;
    // the command then does nothing.
    bool commitPendingEdits();
    // Calculate and Optimize take no headless value that a box would refuse,
    // wherever it came from.
    bool checkHeadlessValues();
    // Runs a document command on the current sheet as one undoable step.
    bool runDocumentStep(const QString& name, const std::function<bool(SheetKind)>& command);
    // The current sheet's print job, its header built afresh.
    SheetPrintJob printJob(SheetKind kind);

    void Form_Load();
    void SSTab1_Click();
    void Clubs_Click(SheetKind kind, int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Plot_Click();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuExportPdf_Click();
    void mnuExit_Click();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuContent_Click();
    void mnuAbout_Click();

    // The four headless-club boxes and the Favorite Club MOI boxes refuse to lose
    // the focus with a bad value.
    QLineEdit* checkedBoxOf(QObject* object) const;
    QLineEdit* focusedCheckedBox() const;
    bool checkBox(QLineEdit* box);
    bool checkFavoriteMoiBox(QLineEdit* box);
    void keepFocusIn(QLineEdit* box, SheetKind kind);
    void checkedBoxFocusOut(QLineEdit* box, Qt::FocusReason reason);

    Prompter& m_prompter;
    FileDialogs& m_dialogs;
    std::array<std::unique_ptr<Worksheet>, 3> m_sheets;
    DocumentController m_documents;
    std::array<SheetHistory*, 3> m_histories{};
    QUndoGroup* m_undoGroup = nullptr;
    SheetKind m_shownKind = SheetKind::AssembledClubMoi;
    std::array<SheetPrintSettings, 3> m_printSettings;
    std::unique_ptr<QPrinter> m_printer;

    QTabWidget* SSTab1 = nullptr;
    std::array<Page, 3> m_pages;
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, 4> m_headlessBoxes{}; // in HeadlessField order
    QList<QObject*> m_clicksAfterCheck;          // their clicks wait for the box check
    bool m_checkingBox = false;
    bool m_boxRefused = false; // a box took the focus back during this event
    QPointer<HelpViewer> m_help;
    RecentFilesMenu* m_recentFiles = nullptr;
};

} // namespace velorim::gui
