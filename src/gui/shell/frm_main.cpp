/*
 * Main window for three sheets: one SheetDocument, one WorksheetPage and one tab for each
 * SheetKind, with file work handed to m_commands. Most menu actions first commit typing left on
 * the pages through commitPendingEdits and stop if that is refused. They then act on the kind of
 * the tab on show and refresh the title. One QUndoGroup holds every document's undo stack, and
 * tabChanged makes the shown document's stack active, so Undo and Redo follow the tab. Printing
 * and PDF export offer to Calculate stale results first, then build a SheetPrintJob from the
 * page's selection and the shared QPrinter.
 */
#include "gui/shell/frm_main.h"

#include "core/model/twips.h"
#include "core/printing/preview_zoom.h"
#include "core/printing/print_header.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/plot/frm_plot.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_print_job.h"
#include "gui/printing/system_paper.h"
#include "gui/sheet/sheet_document.h"
#include "gui/sheet/worksheet_grid.h"
#include "gui/sheet/worksheet_page.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/language_menu.h"
#include "gui/shell/recent_files_menu.h"
#include "gui/shell/shell_fonts.h"
#include "gui/shell/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

#include <algorithm>

namespace velorim::gui {

namespace {

// Turns a SheetKind into an index into m_pages.
std::size_t at(SheetKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

frmMain::frmMain(Prompter& prompter, FileDialogs& dialogs, SettingsStore& settings,
                 const QString& firstFolder, QWidget* parent)
    : QMainWindow(parent), m_prompter(prompter), m_dialogs(dialogs),
      m_settings(settings), m_documents{new SheetDocument(SheetKind::AssembledClubMoi, this),
                                        new SheetDocument(SheetKind::MoiMatchingByLength, this),
                                        new SheetDocument(SheetKind::ComponentMoiMatching, this)},
      m_commands({m_documents[0], m_documents[1], m_documents[2]}, dialogs, prompter, settings, firstFolder),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Velorim"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(shellFont());

    // Every document's stack joins the group. Making the first one active matches tab 0, which is
    // on show at start.
    m_undoGroup = new QUndoGroup(this);
    for (SheetDocument* document : m_documents) {
        m_undoGroup->addStack(document->undoStack());
        // A change in any document refreshes the title, and updateTitle reads the kind of the tab
        // on show.
        connect(document, &SheetDocument::modifiedChanged, this, &frmMain::updateTitle);
        connect(document, &SheetDocument::fileChanged, this, &frmMain::updateTitle);
    }
    m_undoGroup->setActiveStack(m_documents[0]->undoStack());

    buildMenus();
    m_recentFiles = new RecentFilesMenu(settings, prompter, this);
    // Finds the File menu and the Save item by the object names buildMenus gives them, so
    // buildMenus has to run first. The recent-files menu goes just above Save.
    menuBar()
        ->findChild<QMenu*>(QStringLiteral("mnuFile"))
        ->insertMenu(findChild<QAction*>(QStringLiteral("mnuSave")), m_recentFiles);
    connect(m_recentFiles, &RecentFilesMenu::openRequested, this, &frmMain::openPath);
    // Each path m_commands reports as used goes into the recent-files list.
    m_commands.setFileUsedHandler([this](SheetKind, const QString& path) { m_recentFiles->add(path); });
    // Opens that m_commands starts are routed through openOnTab, which first switches to the right
    // tab and offers to save.
    m_commands.setOpenHandler([this](SheetKind kind, const QString& path) { return openOnTab(kind, path); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The tab control has no layout around it; layOutTabs places it by hand at construction and on
    // every resize.
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(tr("Worksheets"));
    SSTab1->tabBar()->setAccessibleName(tr("Worksheets"));
    SSTab1->tabBar()->setFont(shellBoldFont());
    // Pages are added in kAllSheetKinds order and stored in m_pages by kind.
    for (SheetKind kind : kAllSheetKinds) {
        auto* page = new WorksheetPage(document(kind), prompter);
        m_pages[at(kind)] = page;
        SSTab1->addTab(page, tabCaption(kind));
        connect(page, &WorksheetPage::calculationLineChanged, this, [this, page] {
            // Only the page on show writes the status line; the other pages keep their lines until
            // their tab is shown.
            if (page == &currentPage())
                showStatusLine();
        });
        connect(page, &WorksheetPage::plotRequested, this, &frmMain::plotRequested);
        connect(page, &WorksheetPage::showRequested, this,
                [this, kind] { SSTab1->setCurrentIndex(tabIndex(kind)); });
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmMain::tabChanged);
    // A click on another tab waits for the check of the box being left.
    SSTab1->tabBar()->installEventFilter(this);

    // The line of the tab on show; it stays while menus pass over the bar.
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setSizeGripEnabled(true);
    m_calculationSummary = new QLabel(statusBar());
    m_calculationSummary->setObjectName(QStringLiteral("lblCalculationSummary"));
    // A stretch of 1 lets the summary label take the whole width of the status bar.
    statusBar()->addWidget(m_calculationSummary, 1);

    // The designed size, as wide again as the grid font needs to show every column
    // of the widest sheet, and as tall again as the status bar; the window may grow
    // from there, never shrink.
    int extraWidth = 0;
    // Takes the widest extra grid width over all pages, so every tab fits in the window.
    for (const WorksheetPage* page : m_pages)
        extraWidth = std::max(extraWidth, page->extraGridWidth());
    const QSize designed(px(outline::kWindowWidth) + extraWidth,
                         px(outline::kWindowHeight) + statusBar()->sizeHint().height());
    setMinimumSize(designed);
    resize(designed);
    layOutTabs();
    // Remembered for the first show: a restored place skips the first-run sizing and centering.
    m_placeRestored = restoreWindowGeometry(*this, m_settings, kMainWindowGeometry);
}

frmMain::~frmMain() {
    // Stops the documents, which are child objects deleted after this body, from calling
    // updateTitle while the window is being torn down.
    for (SheetDocument* document : m_documents)
        document->disconnect(this);
    // The pages read the sheets until they are gone: they go first.
    delete takeCentralWidget();
}

Worksheet& frmMain::sheet(SheetKind kind) const {
    return document(kind).sheet();
}

SheetPrintSettings& frmMain::printSettings(SheetKind kind) {
    return document(kind).printSettings();
}

void frmMain::layOutTabs() {
    // The tab control fills the window between the menu bar and the status bar.
    const int side = px(outline::kTabLeft);
    const int top = px(outline::kTabTop);
    const QWidget* central = centralWidget();
    // The left, right and bottom margins are all `side`; the top margin is `top`.
    SSTab1->setGeometry(side, top, central->width() - 2 * side, central->height() - top - side);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layOutTabs();
}

HelpViewer* frmMain::helpViewer() const {
    return m_help;
}

SheetKind frmMain::currentKind() const {
    // An index of -1 (no current tab) is clamped to 0, so it gives the first kind.
    return static_cast<SheetKind>(std::clamp(SSTab1->currentIndex(), 0, 2));
}

void frmMain::buildMenus() {
    // Each action gets an object name, so other code can find it by that name, as the constructor
    // does with mnuSave.
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addItem(file, "mnuNew", tr("&New"), &frmMain::newClicked)->setShortcut(QKeySequence::New);
    addItem(file, "mnuOpen", tr("&Open"), &frmMain::openClicked)->setShortcut(QKeySequence::Open);
    addItem(file, "mnuSave", tr("&Save"), &frmMain::saveClicked)->setShortcut(QKeySequence::Save);
    addItem(file, "mnuSaveAs", tr("&Save As"), &frmMain::saveAsClicked)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addItem(file, "mnuPrint", tr("&Print Preview"), &frmMain::printPreviewClicked)
        ->setShortcut(QKeySequence::Print);
    addItem(file, "mnuExportPdf", tr("&Export PDF..."), &frmMain::exportPdfClicked);
    file->addSeparator();
    addItem(file, "mnuExit", tr("E&xit"), &frmMain::exitClicked);

    buildEditMenu();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuContent", tr("&Content"), &frmMain::helpContentClicked)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, "mnuAbout", tr("&About"), &frmMain::aboutClicked);
    help->addMenu(new LanguageMenu(m_settings, m_prompter, help));
}

void frmMain::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* undo = edit->addAction(tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence::Undo);
    // Undo and Redo start disabled. The group's signals then keep their enabled state and text in
    // step with the active stack.
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &frmMain::undoClicked);
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, undo, [undo](const QString& text) {
        // A stack step named "Typing" shows as "Undo Typing"; with no text, the plain "Undo" comes
        // back.
        undo->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
    });
    QAction* redo = edit->addAction(tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, this, &frmMain::redoClicked);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, redo, [redo](const QString& text) {
        redo->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
    });
    edit->addSeparator();
    const struct {
        const char* name;
        QString text;
        QKeySequence::StandardKey keys;
        EditCommand command;
    } commands[] = {
        {"mnuCut", tr("Cu&t"), QKeySequence::Cut, EditCommand::Cut},
        {"mnuCopy", tr("&Copy"), QKeySequence::Copy, EditCommand::Copy},
        {"mnuPaste", tr("&Paste"), QKeySequence::Paste, EditCommand::Paste},
        {"mnuDelete", tr("&Delete"), QKeySequence::Delete, EditCommand::Delete},
        {"mnuSelectAll", tr("Select &All"), QKeySequence::SelectAll, EditCommand::SelectAll},
    };
    for (const auto& entry : commands) {
        // A separator sets Select All apart from the commands that move text.
        if (entry.command == EditCommand::SelectAll)
            edit->addSeparator();
        QAction* action = edit->addAction(entry.text);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcut(entry.keys);
        // A copy of the command is captured, because `entry` ends with the loop.
        const EditCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { editCommandTriggered(command); });
    }
}

void frmMain::editCommandTriggered(EditCommand command) {
    // A focused line box or text box carries out the command itself. Anything else sends the
    // command to the grid of the page on show.
    QWidget* focus = QApplication::focusWidget();
    // A box does it as its own keys would.
    auto onText = [command](auto* box, const auto& deleteNext) {
        switch (command) {
        case EditCommand::Cut:
            box->cut();
            break;
        case EditCommand::Copy:
            box->copy();
            break;
        case EditCommand::Paste:
            box->paste();
            break;
        case EditCommand::Delete:
            deleteNext();
            break;
        case EditCommand::SelectAll:
            box->selectAll();
            break;
        }
    };
    if (auto* box = qobject_cast<QLineEdit*>(focus)) {
        // del() removes the selection, or the character after the cursor when nothing is selected.
        onText(box, [box] { box->del(); });
        return;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        onText(text, [text] {
            QTextCursor cursor = text->textCursor();
            // Deletes through a copy of the cursor and puts it back, so the box's cursor matches
            // the edit.
            cursor.deleteChar();
            text->setTextCursor(cursor);
        });
        return;
    }
    // The grid of the page on show. What changes cells waits for the grid to have
    // the focus: a Delete meant for a list or a button must not empty cells.
    WorksheetGrid* grid = currentPage().grid();
    // Counts a child of the grid, such as its open cell editor, as being in the grid.
    const bool inGrid = focus && (focus == grid || grid->isAncestorOf(focus));
    const bool changesCells =
        command == EditCommand::Cut || command == EditCommand::Paste || command == EditCommand::Delete;
    // Copy and Select All work wherever the focus is. Every grid command waits for pending typing
    // to be taken, and a refused commit cancels it.
    if ((changesCells && !inGrid) || !commitPendingEdits())
        return;
    switch (command) {
    case EditCommand::Cut:
        grid->cutSelection();
        break;
    case EditCommand::Copy:
        grid->copySelection();
        break;
    case EditCommand::Paste:
        grid->pasteClipboard();
        break;
    case EditCommand::Delete:
        grid->clearSelectedCells();
        break;
    case EditCommand::SelectAll:
        // The grid takes the focus first, so the selection it makes is shown as active.
        grid->setFocus(Qt::ShortcutFocusReason);
        grid->selectAll();
        break;
    }
}

void frmMain::updateTitle() {
    const SheetKind kind = currentKind();
    // "[*]" is where Qt shows the modified mark that setWindowModified turns on or off.
    setWindowTitle(m_commands.windowTitle(kind) + QStringLiteral("[*]"));
    setWindowModified(document(kind).isModified());
}

bool frmMain::commitPendingEdits() {
    // The page on show decides: if it refuses, nothing else is committed and the caller does not
    // go on.
    if (!currentPage().commitPendingEdits())
        return false;
    // Typing left on the other pages is taken too (a page switched away from has none).
    for (WorksheetPage* page : m_pages) {
        // The other pages' results are ignored; only the page on show can stop the action.
        if (page != &currentPage())
            page->commitPendingEdits();
    }
    return true;
}

bool frmMain::runDocumentStep(const QString& name, const std::function<bool(SheetKind)>& command) {
    const SheetKind kind = currentKind();
    // The command runs inside one recorded step named `name`, on the kind that was on show when
    // the step began.
    const bool done = document(kind).record(
        name, [&] { return command(kind); }, true);
    updateTitle();
    return done;
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // blFormLoaded makes the first-show work run only once, even if the window is hidden and shown
    // again.
    if (!blFormLoaded)
        loadOnFirstShow();
}

void frmMain::loadOnFirstShow() {
    if (!m_placeRestored) {
        // The first run: tall enough for twelve clubs on every tab, in the middle
        // of the screen.
        int extraHeight = 0;
        // Every page's grid stands as tall as the one on show.
        const int gridHeight = currentPage().grid()->height();
        for (const WorksheetPage* page : m_pages)
            extraHeight = std::max(extraHeight, page->gridHeightFor(kMaxSetRows) - gridHeight);
        resize(width(), height() + extraHeight);
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
    SSTab1->setCurrentIndex(0);
    updateTitle();
    // Each sheet starts with kMinSetRows rows, set through a recorded step on its own document.
    for (SheetDocument* document : m_documents) {
        Worksheet& target = document->sheet();
        document->record(tr("Set Rows"), [&target] {
            target.selectSetRows(kMinSetRows);
            return true;
        });
    }
    // Set only after the rows are set up, so a repeated show does not redo them.
    blFormLoaded = true;
    previewZoomIndex = kPageHeightZoomIndex;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Each changed sheet is offered for saving; Cancel, or a save that did not
    // happen, keeps the program open.
    if (!commitPendingEdits()) {
        event->ignore();
        return;
    }
    for (SheetKind kind : kAllSheetKinds) {
        if (!m_commands.isModified(kind))
            continue;
        // Shows the sheet being asked about before the save question appears.
        SSTab1->setCurrentIndex(tabIndex(kind));
        const bool goOn = m_commands.maybeSave(kind);
        updateTitle();
        // The first sheet whose save is cancelled or fails keeps the program open; later sheets
        // are not asked.
        if (!goOn) {
            event->ignore();
            return;
        }
    }
    // The help window goes with the program.
    if (m_help) {
        saveWindowGeometry(*m_help, m_settings, kHelpWindowGeometry);
        m_help->close();
    }
    // The main window's geometry is saved only when the close goes ahead.
    saveWindowGeometry(*this, m_settings, kMainWindowGeometry);
    event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const bool click =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Eats a press or double click on the tab bar while the page on show refuses clicks, so the
    // tab stays where it is.
    if (click && watched == SSTab1->tabBar() && currentPage().refusesClick())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::tabChanged() {
    // What was being typed on the page that went away is taken first.
    WorksheetPage& left = page(m_shownKind);
    left.grid()->commitOpenEditor();
    // The left document is flushed with the step name "Typing".
    left.document().flush(tr("Typing"));
    m_shownKind = currentKind();
    // Undo and Redo now act on the document of the tab on show.
    m_undoGroup->setActiveStack(document(m_shownKind).undoStack());
    showStatusLine();
    updateTitle();
}

void frmMain::plotRequested() {
    const SheetKind kind = currentKind();
    const QString file = m_commands.fileName(kind);
    //: The chart page's title: the sheet's name, then its file's name.
    const QString pageTitle = file.isEmpty() ? tabCaption(kind) : tr("%1 - %2").arg(tabCaption(kind), file);
    PlotPrinting printing{&m_dialogs, [this] { return m_commands.rememberedFolder(); },
                          [this](const FileDialogResult& chosen) { m_commands.rememberFolder(chosen); },
                          plotPrinter ? plotPrinter : [this] { return currentPrinter(*m_printer); }};
    printing.paper = sheetPaper(printSettings(kind));
    printing.pdfFileName = proposedPdfName(m_commands.filePath(kind), tabCaption(kind));
    frmPlot plot(sheet(kind), kind, pageTitle, m_prompter, std::move(printing), this);
    // The plot window is modal; the sheet stays as it is until the window closes.
    plot.exec();
}

void frmMain::newClicked() {
    if (!commitPendingEdits())
        return;
    if (runDocumentStep(tr("New"), [this](SheetKind kind) { return m_commands.New(kind); }))
        currentPage().clearCalculationLine();
}

void frmMain::openClicked() {
    if (!commitPendingEdits())
        return;
    m_commands.Open(currentKind());
    updateTitle();
}

void frmMain::openPath(SheetKind kind, const QString& path) {
    if (!commitPendingEdits())
        return;
    openOnTab(kind, path);
}

bool frmMain::openOnTab(SheetKind kind, const QString& path) {
    SSTab1->setCurrentIndex(tabIndex(kind));
    // Stops when the tab on show is not `kind` after the switch, or when the save offer for that
    // sheet is cancelled.
    if (currentKind() != kind || !m_commands.maybeSave(kind)) {
        updateTitle();
        return false;
    }
    const bool opened = runDocumentStep(
        tr("Open"), [this, &path](SheetKind shown) { return m_commands.OpenPath(shown, path); });
    if (opened)
        currentPage().clearCalculationLine();
    return opened;
}

void frmMain::showStatusNote(const QString& text) {
    m_statusNote = text;
    // The note is shown only while the page on show has no calculation line.
    showStatusLine();
}

void frmMain::showStatusLine() {
    const QString line = currentPage().calculationLine();
    m_calculationSummary->setText(line.isEmpty() ? m_statusNote : line);
}

void frmMain::saveClicked() {
    if (!commitPendingEdits())
        return;
    m_commands.SaveSheet(currentKind());
    updateTitle();
}

void frmMain::saveAsClicked() {
    if (!commitPendingEdits())
        return;
    m_commands.SaveSheetAs(currentKind());
    updateTitle();
}

SheetPrintJob frmMain::printJob(SheetKind kind) {
    const WorksheetPage& shown = page(kind);
    SheetPrintSettings& settings = printSettings(kind);
    const QString face = shown.grid()->font().family();
    // The header is written into the sheet's print settings before the job is built. The grid's
    // font family is used, so the printout uses the same face as the screen.
    setSheetPrintHeader(settings, sheet(kind), m_commands.fileName(kind), face);
    return SheetPrintJob{sheet(kind),
                         settings,
                         face,
                         shown.selectedBlock(),
                         *m_printer,
                         m_prompter,
                         m_dialogs,
                         [this] { return m_commands.rememberedFolder(); },
                         [this](const FileDialogResult& chosen) { m_commands.rememberFolder(chosen); },
                         {},
                         proposedPdfName(m_commands.filePath(kind), tabCaption(kind))};
}

bool frmMain::readyToPrint() {
    const SheetKind kind = currentKind();
    // With no stale results there is nothing to ask, and printing goes ahead.
    if (!sheet(kind).hasStaleResults())
        return true;
    const QString question =
        tr("Some results on the sheet '%1' are out of date: their inputs changed since the last Calculate. "
           "They print in grey italics. Calculate first?")
            .arg(tabCaption(kind));
    switch (m_prompter.askStaleResults(question)) {
    case StaleChoice::CalculateFirst:
        // A Calculate that was refused has said why and shown where: no print.
        return currentPage().runCommand(CalcCommand::Calculate);
    case StaleChoice::AsItIs:
        return true;
    case StaleChoice::Cancel:
        break;
    }
    // Cancel, or any choice not handled above, stops the print.
    return false;
}

void frmMain::printPreviewClicked() {
    if (!commitPendingEdits() || !readyToPrint())
        return;
    SheetPrintJob job = printJob(currentKind());
    frmSpreadPreview preview(job, this);
    restoreWindowGeometry(preview, m_settings, kPrintPreviewGeometry);
    if (onPreviewOpened)
        QTimer::singleShot(0, &preview, [this, &preview] { onPreviewOpened(preview); });
    preview.exec();
    // Saved after the preview closes, so the next preview opens where this one was left.
    saveWindowGeometry(preview, m_settings, kPrintPreviewGeometry);
}

void frmMain::exportPdfClicked() {
    if (!commitPendingEdits() || !readyToPrint())
        return;
    SheetPrintJob job = printJob(currentKind());
    exportSheetPdf(job, {}, this);
}

void frmMain::exitClicked() {
    // close() runs closeEvent; a refused close leaves the program running.
    if (!close())
        return;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void frmMain::undoClicked() {
    // Typing still in an editor is taken before the stack moves.
    if (!commitPendingEdits())
        return;
    document(currentKind()).undoStack()->undo();
    updateTitle();
}

void frmMain::redoClicked() {
    if (!commitPendingEdits())
        return;
    document(currentKind()).undoStack()->redo();
    updateTitle();
}

void frmMain::helpContentClicked() {
    SSTab1->setFocus();
    bool firstPlace = false;
    // The help window is created once, as a child of the main window, and reused on later calls.
    if (!m_help) {
        m_help = new HelpViewer(QUrl(QString::fromLatin1(kHelpHomeUrl)), this);
        // Where it was left, or the first time over the main window.
        firstPlace = !restoreWindowGeometry(*m_help, m_settings, kHelpWindowGeometry);
        // With no saved place, it is centered over the main window.
        if (firstPlace)
            m_help->move(frameGeometry().center() - m_help->rect().center());
    }
    m_help->show();
    // Whole on a screen even where the main window is not; its frame is known
    // once it is shown.
    if (firstPlace)
        moveOntoScreens(*m_help, m_help->pos());
    m_help->raise();
    m_help->activateWindow();
}

void frmMain::aboutClicked() {
    // The About box is the splash form, shown modal.
    frmSplash splash(this);
    splash.exec();
}

} // namespace velorim::gui
