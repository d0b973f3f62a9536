#pragma once
// The program's working window: the three worksheet pages on SSTab1, the File,
// Edit and Help menus, the status bar, and the routing of every menu command to
// the page on show.

#include "core/documents/document_controller.h"
#include "core/model/worksheet.h"
#include "core/printing/sheet_print_settings.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QTabWidget;
class QUndoGroup;

namespace velorim {
class FileDialogs;
class Prompter;
class SettingsStore;
} // namespace velorim

namespace velorim::gui {

class HelpViewer;
class RecentFilesMenu;
class SheetDocument;
class WorksheetPage;
class frmSpreadPreview;
struct SheetPrintJob;

// Where Help > Content opens.
inline constexpr const char* kHelpHomeUrl = "qrc:/help/Q583916.html";

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The collaborators outlive the window. firstFolder is where the file dialogs
    // start before a folder has been remembered.
    frmMain(Prompter& prompter, FileDialogs& dialogs, SettingsStore& settings, const QString& firstFolder,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // False until the window has loaded (on first showing), then true for good.
    bool blFormLoaded = false;

    SheetDocument& document(SheetKind kind) const { return *m_documents[static_cast<std::size_t>(kind)]; }
    Worksheet& sheet(SheetKind kind) const;
    WorksheetPage& page(SheetKind kind) const { return *m_pages[static_cast<std::size_t>(kind)]; }
    DocumentController& documents() { return m_commands; }
    SheetKind currentKind() const;
    HelpViewer* helpViewer() const;

    // Opens a worksheet file on the given tab as Open does once a file is chosen,
    // and shows that tab (File > Open Recent, files named on the command line).
    void openPath(SheetKind kind, const QString& path);

    // Says something about the window itself in the status bar, whenever the tab
    // shown has no calculation line to show there.
    void showStatusNote(const QString& text);

    // Each sheet's print settings, kept for the run; the printer the prints go to.
    SheetPrintSettings& printSettings(SheetKind kind);
    QPrinter& printer() { return *m_printer; }
    // Runs over the open print preview (tests script the modal window with it).
    std::function<void(frmSpreadPreview&)> onPreviewOpened;
    // The printer the chart's print preview prints on; when empty, the printer the
    // sheets print on (chosen in Printer Setup), else the system's default (tests
    // print into a PDF file instead).
    std::function<std::unique_ptr<QPrinter>()> plotPrinter;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildEditMenu();
    // Cut, Copy, Paste, Delete and Select All act on the box that has the focus, or
    // else on the grid of the page on show.
    enum class EditCommand { Cut, Copy, Paste, Delete, SelectAll };
    void editCommandTriggered(EditCommand command);
    void layOutTabs();
    void updateTitle();
    // The shown tab's calculation line, or the window's note where it has none.
    void showStatusLine();
    WorksheetPage& currentPage() const { return page(currentKind()); }

    // Every command starts here: what is being typed on the page on show is taken
    // first. False when a box refused its value; the command then does nothing.
    bool commitPendingEdits();
    // Runs a document command on the current sheet as one undoable step.
    bool runDocumentStep(const QString& name, const std::function<bool(SheetKind)>& command);
    // The current sheet's print job, its header built afresh.
    SheetPrintJob printJob(SheetKind kind);
    // Before printing: results that are out of date are offered a Calculate first.
    // False when the print is cancelled.
    bool readyToPrint();

    void loadOnFirstShow();
    void tabChanged();
    void plotRequested();
    void newClicked();
    void openClicked();
    // Shows the tab, asks about its changes and opens the file on it as one
    // undoable step; false when any of that did not happen.
    bool openOnTab(SheetKind kind, const QString& path);
    void saveClicked();
    void saveAsClicked();
    void printPreviewClicked();
    void exportPdfClicked();
    void exitClicked();
    void undoClicked();
    void redoClicked();
    void helpContentClicked();
    void aboutClicked();

    Prompter& m_prompter;
    FileDialogs& m_dialogs;
    SettingsStore& m_settings;
    bool m_placeRestored = false; // the window was put where it was left last time
    std::array<SheetDocument*, 3> m_documents{};
    DocumentController m_commands;
    std::array<WorksheetPage*, 3> m_pages{};
    QUndoGroup* m_undoGroup = nullptr;
    SheetKind m_shownKind = SheetKind::AssembledClubMoi;
    std::unique_ptr<QPrinter> m_printer;

    QTabWidget* SSTab1 = nullptr;
    QString m_statusNote;                   // about the window itself, shown where no calculation line is
    QLabel* m_calculationSummary = nullptr; // what the last Calculate or Optimize on the tab on show did
    QPointer<HelpViewer> m_help;
    RecentFilesMenu* m_recentFiles = nullptr;
};

} // namespace velorim::gui
