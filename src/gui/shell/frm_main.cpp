#include "gui/shell/frm_main.h"

#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/calc/length_matching.h"
#include "core/calc/weight_matching.h"
#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/printing/preview_zoom.h"
#include "core/printing/print_header.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/prompter.h"
#include "gui/plot/frm_plot.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_print_job.h"
#include "gui/printing/system_paper.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/recent_files_menu.h"
#include "gui/shell/sheet_history.h"
#include "gui/shell/shell_fonts.h"
#include "gui/shell/worksheet_grid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>

namespace velorim::gui {

namespace {

// Outline of the window and its pages, in twips.
constexpr int kWindowWidth = 10440;
constexpr int kWindowHeight = 6900;
constexpr int kTabLeft = 90;
constexpr int kTabTop = 135;
// Positions on a page count from the top of the tab control, tabs included.
constexpr int kBoxLeft = 135;
constexpr int kClubSetLabelTop = 405;
constexpr int kClubSetTop = 675;
constexpr int kDescriptionLabelTop = 1080;
constexpr int kDescriptionTop = 1305;
constexpr int kDescriptionHeight = 780;
constexpr int kWideBoxWidth = 9960;
constexpr int kNarrowBoxWidth = 6405; // page 1, beside the headless frame
constexpr int kButtonRowTop = 2160;
constexpr int kButtonHeight = 375;
constexpr int kButtonWidth = 1005;
constexpr int kClubsLeft = 1080;
constexpr int kClubsWidth = 735;
constexpr int kFavoriteClubWidth = 600;
constexpr int kFavoriteMoiWidth = 1215;
constexpr int kGap = 90;
constexpr int kGridLeft = 180;
constexpr int kGridTop = 2655;
constexpr int kGridWidth = 9915;
constexpr int kGridHeight = 3795;
constexpr int kFrameLeft = 6660;
constexpr int kFrameTop = 540;
constexpr int kFrameWidth = 3435;
constexpr int kFrameHeight = 1545;

int px(int twips) {
    return twipsToPixels(twips);
}

const char* const kClubSetNames[] = {"tab0ClubSet", "tab1ClubSet", "tab2ClubSet"};
const char* const kDescriptionNames[] = {"tab0Description", "tab1Description", "tab2Description"};
const char* const kClubsNames[] = {"tab0Clubs", "tab1Clubs", "tab2Clubs"};
const char* const kFavoriteClubNames[] = {"tab0FClub", "tab1FClub", "tab2FClub"};
const char* const kFavoriteMoiNames[] = {"tab0FMOI", "tab1FMOI", "tab2FMOI"};
const char* const kGridNames[] = {"fpSpread1", "fpSpread2", "fpSpread3"};

// The labels of the headless boxes, in HeadlessField order.
const char* const kHeadlessLabels[] = {"Headless Club MOI:", "Shaft Length", "Tip Length", "Tip Weight:"};

std::size_t at(SheetKind kind) {
    return static_cast<std::size_t>(kind);
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(shellBoldFont());
    return label;
}

} // namespace

frmMain::frmMain(Prompter& prompter, FileDialogs& dialogs, SettingsStore& settings,
                 const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_prompter(prompter),
      m_dialogs(dialogs), m_sheets{std::make_unique<Worksheet>(SheetKind::AssembledClubMoi),
                                   std::make_unique<Worksheet>(SheetKind::MoiMatchingByLength),
                                   std::make_unique<Worksheet>(SheetKind::ComponentMoiMatching)},
      m_documents({m_sheets[0].get(), m_sheets[1].get(), m_sheets[2].get()}, dialogs, prompter, settings,
                  programFolder),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Velorim"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(shellFont());

    m_undoGroup = new QUndoGroup(this);
    for (SheetKind kind : kAllSheetKinds) {
        auto* history = new SheetHistory(*m_sheets[at(kind)], m_documents, this);
        m_histories[at(kind)] = history;
        m_undoGroup->addStack(history->stack());
        connect(history->stack(), &QUndoStack::cleanChanged, this, [this, kind](bool clean) {
            m_documents.setModified(kind, !clean);
            updateTitle();
        });
        connect(history, &SheetHistory::fileChanged, this, &frmMain::updateTitle);
    }
    m_undoGroup->setActiveStack(m_histories[0]->stack());

    buildMenus();
    m_recentFiles = new RecentFilesMenu(settings, prompter, this);
    menuBar()
        ->findChild<QMenu*>(QStringLiteral("mnuFile"))
        ->insertMenu(findChild<QAction*>(QStringLiteral("mnuSave")), m_recentFiles);
    connect(m_recentFiles, &RecentFilesMenu::openRequested, this, &frmMain::openPath);
    m_documents.setFileUsedHandler([this](SheetKind, const QString& path) { m_recentFiles->add(path); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->tabBar()->setFont(shellBoldFont());
    for (SheetKind kind : kAllSheetKinds)
        buildPage(kind);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        // What was being typed on the page that went away is committed first.
        m_pages[at(m_shownKind)].grid->commitOpenEditor();
        history(m_shownKind).flush(tr("Typing"));
        m_shownKind = currentKind();
        m_undoGroup->setActiveStack(history(m_shownKind).stack());
        SSTab1_Click();
    });

    // Controls whose click must not act while a headless box refuses its value.
    m_clicksAfterCheck = {SSTab1->tabBar()};
    for (const Page& page : m_pages) {
        m_clicksAfterCheck.append(page.clubs);
        for (QPushButton* button : page.buttons)
            m_clicksAfterCheck.append(button);
    }
    for (QObject* object : std::as_const(m_clicksAfterCheck))
        object->installEventFilter(this);

    // The designed size, as wide again as the grid font needs to show every column
    // of the widest sheet; the window may grow from there, never shrink.
    int extraWidth = 0;
    for (const Page& page : m_pages) {
        const WorksheetGrid* view = page.grid;
        // Row numbers up to 12, and room for the scroll bar of a sheet taller than the grid.
        const int rowNumbers = view->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("88")) +
                               2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
        const int needed = view->horizontalHeader()->length() + rowNumbers + 2 * view->frameWidth() +
                           view->verticalScrollBar()->sizeHint().width();
        extraWidth = std::max(extraWidth, needed - px(kGridWidth));
    }
    const QSize designed(px(kWindowWidth) + extraWidth, px(kWindowHeight));
    setMinimumSize(designed);
    resize(designed);
    layOutTabs();
}

void frmMain::layOutTabs() {
    // The tab control fills the window below the menu bar.
    const int side = px(kTabLeft);
    const int top = px(kTabTop);
    const int menuHeight = menuBar()->sizeHint().height();
    SSTab1->setGeometry(side, top, width() - 2 * side, height() - menuHeight - top - side);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layOutTabs();
}

frmMain::~frmMain() {
    // The histories tell of their last state as they go; no title is left to show it.
    for (SheetHistory* history : m_histories) {
        history->stack()->disconnect(this);
        history->disconnect(this);
    }
    // The grids read the sheets until they are gone: they go first.
    delete takeCentralWidget();
}

HelpViewer* frmMain::helpViewer() const {
    return m_help;
}

SheetKind frmMain::currentKind() const {
    return static_cast<SheetKind>(std::clamp(SSTab1->currentIndex(), 0, 2));
}

void frmMain::buildMenus() {
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addItem(file, "mnuNew", QStringLiteral("&New"), &frmMain::mnuNew_Click)->setShortcut(QKeySequence::New);
    addItem(file, "mnuOpen", QStringLiteral("&Open"), &frmMain::mnuOpen_Click)
        ->setShortcut(QKeySequence::Open);
    addItem(file, "mnuSave", QStringLiteral("&Save"), &frmMain::mnuSave_Click)
        ->setShortcut(QKeySequence::Save);
    addItem(file, "mnuSaveAs", QStringLiteral("&Save As"), &frmMain::mnuSaveAs_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addItem(file, "mnuPrint", QStringLiteral("&Print Preview"), &frmMain::mnuPrint_Click)
        ->setShortcut(QKeySequence::Print);
    addItem(file, "mnuExportPdf", QStringLiteral("&Export PDF..."), &frmMain::mnuExportPdf_Click);
    file->addSeparator();
    addItem(file, "mnuExit", QStringLiteral("E&xit"), &frmMain::mnuExit_Click);

    buildEditMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuContent", QStringLiteral("&Content"), &frmMain::mnuContent_Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, "mnuAbout", QStringLiteral("&About"), &frmMain::mnuAbout_Click);
}

void frmMain::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* undo = edit->addAction(tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &frmMain::mnuUndo_Click);
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, undo, [undo](const QString& text) {
        undo->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
    });
    QAction* redo = edit->addAction(tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, this, &frmMain::mnuRedo_Click);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, redo, [redo](const QString& text) {
        redo->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
    });
}

QPushButton* frmMain::addButton(SheetKind kind, const char* name, const QString& caption) {
    Page& page = m_pages[at(kind)];
    auto* button = new QPushButton(caption, page.page);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(shellBoldFont());
    button->setAutoDefault(false);
    page.buttons.append(button);
    return button;
}

void frmMain::buildPage(SheetKind kind) {
    const std::size_t k = at(kind);
    Worksheet& sheet = *m_sheets[k];
    Page& page = m_pages[k];
    page.page = new QWidget;
    page.page->setObjectName(QStringLiteral("tabPage%1").arg(k));
    SSTab1->addTab(page.page, tabCaption(kind));

    auto* clubSetLabel = boldLabel(QStringLiteral("Club Set:"), page.page);
    clubSetLabel->setObjectName(QStringLiteral("lblClubSet%1").arg(k));
    page.clubSet = new QLineEdit(page.page);
    page.clubSet->setObjectName(QString::fromLatin1(kClubSetNames[k]));
    auto* descriptionLabel = boldLabel(QStringLiteral("Description:"), page.page);
    descriptionLabel->setObjectName(QStringLiteral("lblDescription%1").arg(k));
    page.description = new QPlainTextEdit(page.page);
    page.description->setObjectName(QString::fromLatin1(kDescriptionNames[k]));
    page.description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.description->setTabChangesFocus(true);

    auto* clubsLabel = boldLabel(QStringLiteral("Set Rows:"), page.page);
    clubsLabel->setObjectName(QStringLiteral("lblClubs%1").arg(k));
    page.clubs = new QComboBox(page.page);
    page.clubs->setObjectName(QString::fromLatin1(kClubsNames[k]));
    page.clubs->setEditable(false);
    // The wheel turns the list only once the user has put the focus there: a wheel
    // passing over it must not drop rows.
    page.clubs->setFocusPolicy(Qt::StrongFocus);
    page.clubs->installEventFilter(this);
    for (int n = kMinSetRows; n <= kMaxSetRows; ++n)
        page.clubs->addItem(QString::number(n));
    auto* favoriteLabel = boldLabel(QStringLiteral("Favorite Club:"), page.page);
    favoriteLabel->setObjectName(QStringLiteral("lblFClub%1").arg(k));
    page.favoriteClub = new QLineEdit(page.page);
    page.favoriteClub->setObjectName(QString::fromLatin1(kFavoriteClubNames[k]));
    auto* moiLabel = boldLabel(QStringLiteral("Favorite Club MOI:"), page.page);
    moiLabel->setObjectName(QStringLiteral("lblFMOI%1").arg(k));
    page.favoriteClubMoi = new QLineEdit(page.page);
    page.favoriteClubMoi->setObjectName(QString::fromLatin1(kFavoriteMoiNames[k]));

    // Access keys: Alt+C, Alt+O, Alt+P on the page shown.
    const QString plot = QStringLiteral("&Plot");
    const QString calculate = QStringLiteral("&Calculate");
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        connect(addButton(kind, "Command1", calculate), &QPushButton::clicked, this,
                &frmMain::Command1_Click);
        connect(addButton(kind, "tab0Plot", plot), &QPushButton::clicked, this, &frmMain::Plot_Click);
        break;
    case SheetKind::MoiMatchingByLength:
        connect(addButton(kind, "Command4", plot), &QPushButton::clicked, this, &frmMain::Plot_Click);
        connect(addButton(kind, "Command5", QStringLiteral("&Optimize")), &QPushButton::clicked, this,
                &frmMain::Command5_Click);
        connect(addButton(kind, "Command2", calculate), &QPushButton::clicked, this,
                &frmMain::Command2_Click);
        buildHeadlessFrame(page.page);
        break;
    case SheetKind::ComponentMoiMatching:
        connect(addButton(kind, "tab2Plot", plot), &QPushButton::clicked, this, &frmMain::Plot_Click);
        connect(addButton(kind, "Command3", calculate), &QPushButton::clicked, this,
                &frmMain::Command3_Click);
        break;
    }

    page.grid = new WorksheetGrid(sheet, m_prompter, page.page);
    page.grid->setObjectName(QString::fromLatin1(kGridNames[k]));
    connect(page.grid, &WorksheetGrid::editFinished, this,
            [this, kind](const QString& step) { history(kind).flush(step); });

    // The boxes write into the sheet as the user types; the sheet's changes
    // (New, Open, a refused headless value) come back through headerChanged.
    connect(page.clubSet, &QLineEdit::textEdited, this,
            [&sheet](const QString& text) { sheet.setHeaderField(HeaderField::ClubSet, text); });
    connect(page.favoriteClub, &QLineEdit::textEdited, this,
            [&sheet](const QString& text) { sheet.setHeaderField(HeaderField::FavoriteClub, text); });
    connect(page.favoriteClubMoi, &QLineEdit::textEdited, this,
            [&sheet](const QString& text) { sheet.setHeaderField(HeaderField::FavoriteClubMoi, text); });
    QPlainTextEdit* description = page.description;
    connect(description, &QPlainTextEdit::textChanged, this, [&sheet, description] {
        sheet.setHeaderField(HeaderField::Description, description->toPlainText());
    });
    connect(page.clubs, &QComboBox::activated, this, [this, kind](int index) { Clubs_Click(kind, index); });
    connect(&sheet, &Worksheet::headerChanged, this, [this, kind] { refreshHeader(kind); });

    page.favoriteClubMoi->installEventFilter(this);
    page.page->installEventFilter(this);
    setPageTabOrder(kind);
}

void frmMain::setPageTabOrder(SheetKind kind) {
    // Top to bottom, left to right: the header boxes (and the headless block beside
    // them), the Set Rows row with its buttons, then the grid.
    Page& page = m_pages[at(kind)];
    QList<QWidget*> order = {page.clubSet, page.description};
    if (kind == SheetKind::MoiMatchingByLength) {
        for (HeadlessField field : {HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength,
                                    HeadlessField::TipWeight, HeadlessField::TipLength})
            order.append(m_headlessBoxes[static_cast<std::size_t>(field)]);
    }
    order.append({page.clubs, page.favoriteClub, page.favoriteClubMoi});
    for (QPushButton* button : std::as_const(page.buttons))
        order.append(button);
    order.append(page.grid);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMain::buildHeadlessFrame(QWidget* page) {
    Frame1 = new QGroupBox(QStringLiteral("Headless Club MOI"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(shellBoldFont());
    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);

    Worksheet& sheet = *m_sheets[at(SheetKind::MoiMatchingByLength)];
    // Two rows of two boxes, each under its label: MOI and shaft length, then tip
    // weight and tip length.
    const HeadlessField layout[2][2] = {{HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength},
                                        {HeadlessField::TipWeight, HeadlessField::TipLength}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const HeadlessField field = layout[r][c];
            const HeadlessRule& rule = headlessRule(field);
            const int i = static_cast<int>(field);
            auto* label = boldLabel(QString::fromLatin1(kHeadlessLabels[i]), Frame1);
            auto* box = new QLineEdit(Frame1);
            box->setObjectName(QString::fromLatin1(rule.boxName));
            box->setToolTip(QString::fromLatin1(rule.toolTip));
            box->setFont(shellFont());
            label->setBuddy(box);
            grid->addWidget(label, 2 * r, c);
            grid->addWidget(box, 2 * r + 1, c);
            m_headlessBoxes[static_cast<std::size_t>(i)] = box;
            connect(box, &QLineEdit::textEdited, this,
                    [&sheet, field](const QString& text) { sheet.setHeadlessField(field, text); });
            box->installEventFilter(this);
        }
    }
}

void frmMain::placePage(SheetKind kind) {
    Page& page = m_pages[at(kind)];
    // The page starts below the tabs; the outline counts from the tab control's top.
    const int dy = page.page->mapTo(SSTab1, QPoint(0, 0)).y();
    const int dx = page.page->mapTo(SSTab1, QPoint(0, 0)).x();
    auto place = [dx, dy](QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightPx) {
        w->setGeometry(px(leftTwips) - dx, px(topTwips) - dy, px(widthTwips), heightPx);
    };
    auto labelAt = [&](const char* name, int topTwips) {
        auto* label = page.page->findChild<QLabel*>(QString::fromLatin1(name) + QString::number(at(kind)));
        label->adjustSize();
        label->move(px(kBoxLeft) - dx, px(topTwips) - dy);
    };
    // What the window has grown beyond the outline goes to the boxes and the grid.
    const int stretch = SSTab1->width() - (px(kWindowWidth) - 2 * px(kTabLeft));
    const int boxWidth = kind == SheetKind::MoiMatchingByLength ? kNarrowBoxWidth : kWideBoxWidth;
    const int lineHeight = page.clubSet->sizeHint().height();

    labelAt("lblClubSet", kClubSetLabelTop);
    place(page.clubSet, kBoxLeft, kClubSetTop, boxWidth, lineHeight);
    page.clubSet->resize(page.clubSet->width() + stretch, lineHeight);
    labelAt("lblDescription", kDescriptionLabelTop);
    place(page.description, kBoxLeft, kDescriptionTop, boxWidth, px(kDescriptionHeight));
    page.description->resize(page.description->width() + stretch, page.description->height());
    if (kind == SheetKind::MoiMatchingByLength)
        Frame1->setGeometry(px(kFrameLeft) - dx + stretch, px(kFrameTop) - dy, px(kFrameWidth),
                            px(kFrameHeight));

    // The Set Rows row: everything centred on the buttons' middle line, the buttons
    // at the right edge, the Favorite Club MOI box in the room left between.
    const int middle = px(kButtonRowTop) - dy + px(kButtonHeight) / 2;
    auto centre = [middle](QWidget* w, int left, int width) {
        const int height = w->sizeHint().height();
        w->setGeometry(left, middle - height / 2, width, height);
        return left + width;
    };
    const int gap = px(kGap);
    int right = px(kGridLeft + kGridWidth) - dx + stretch;
    for (auto it = page.buttons.rbegin(); it != page.buttons.rend(); ++it) {
        const int text = (*it)->fontMetrics().horizontalAdvance((*it)->text());
        const int width = std::max(px(kButtonWidth), text + 2 * gap + 2);
        (*it)->setGeometry(right - width, px(kButtonRowTop) - dy, width, px(kButtonHeight));
        right -= width + gap / 2;
    }
    auto* clubsLabel = page.page->findChild<QLabel*>(QStringLiteral("lblClubs%1").arg(at(kind)));
    auto* favoriteLabel = page.page->findChild<QLabel*>(QStringLiteral("lblFClub%1").arg(at(kind)));
    auto* moiLabel = page.page->findChild<QLabel*>(QStringLiteral("lblFMOI%1").arg(at(kind)));
    const int labelGap = gap / 2 + 1;
    centre(clubsLabel, px(kBoxLeft) - dx, clubsLabel->sizeHint().width());
    int x = centre(page.clubs, px(kClubsLeft) - dx, px(kClubsWidth)) + gap + labelGap;
    x = centre(favoriteLabel, x, favoriteLabel->sizeHint().width()) + labelGap;
    x = centre(page.favoriteClub, x, px(kFavoriteClubWidth)) + gap + labelGap;
    x = centre(moiLabel, x, moiLabel->sizeHint().width()) + labelGap;
    centre(page.favoriteClubMoi, x, std::min(px(kFavoriteMoiWidth), right - x));

    // The grid fills the rest of the page.
    const int gridTop = px(kGridTop) - dy;
    page.grid->setGeometry(px(kGridLeft) - dx, gridTop, px(kGridWidth) + stretch,
                           page.page->height() - gridTop - gap);
}

void frmMain::refreshHeader(SheetKind kind) {
    const Worksheet& sheet = *m_sheets[at(kind)];
    Page& page = m_pages[at(kind)];
    auto update = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    update(page.clubSet, sheet.headerField(HeaderField::ClubSet));
    update(page.favoriteClub, sheet.headerField(HeaderField::FavoriteClub));
    update(page.favoriteClubMoi, sheet.headerField(HeaderField::FavoriteClubMoi));
    const QString description = sheet.headerField(HeaderField::Description);
    if (page.description->toPlainText() != description)
        page.description->setPlainText(description);
    const QSignalBlocker blocker(page.clubs);
    page.clubs->setCurrentIndex(sheet.setRows() - kMinSetRows);
    if (kind == SheetKind::MoiMatchingByLength) {
        for (std::size_t i = 0; i < m_headlessBoxes.size(); ++i)
            update(m_headlessBoxes[i], sheet.headlessField(static_cast<HeadlessField>(i)));
    }
}

void frmMain::updateTitle() {
    const SheetKind kind = currentKind();
    setWindowTitle(m_documents.windowTitle(kind) + QStringLiteral("[*]"));
    setWindowModified(history(kind).isModified());
}

bool frmMain::commitPendingEdits() {
    if (QLineEdit* box = focusedCheckedBox(); box && !checkBox(box))
        return false;
    for (SheetKind kind : kAllSheetKinds) {
        m_pages[at(kind)].grid->commitOpenEditor();
        history(kind).flush(tr("Typing"));
    }
    return true;
}

bool frmMain::checkHeadlessValues() {
    Worksheet& sheet = *m_sheets[at(SheetKind::MoiMatchingByLength)];
    for (std::size_t i = 0; i < m_headlessBoxes.size(); ++i) {
        if (!validateHeadlessField(sheet, static_cast<HeadlessField>(i), m_prompter)) {
            m_headlessBoxes[i]->setFocus(Qt::OtherFocusReason);
            m_headlessBoxes[i]->selectAll();
            return false;
        }
    }
    return true;
}

bool frmMain::runDocumentStep(const QString& name, const std::function<bool(SheetKind)>& command) {
    const SheetKind kind = currentKind();
    SheetHistory& sheetHistory = history(kind);
    // Read before the step is pushed: pushing it marks the sheet changed.
    bool asSaved = false;
    const bool done = sheetHistory.record(
        name,
        [&] {
            const bool result = command(kind);
            asSaved = !m_documents.isModified(kind);
            return result;
        },
        true);
    if (asSaved)
        sheetHistory.markSaved();
    updateTitle();
    return done;
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!blFormLoaded)
        Form_Load();
}

void frmMain::Form_Load() {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    SSTab1->setCurrentIndex(0);
    updateTitle();
    for (SheetKind kind : kAllSheetKinds) {
        m_pages[at(kind)].clubs->setCurrentIndex(0);
        Clubs_Click(kind, 0);
    }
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
        if (!m_documents.isModified(kind))
            continue;
        SSTab1->setCurrentIndex(tabIndex(kind));
        const bool goOn = m_documents.maybeSave(kind);
        if (!m_documents.isModified(kind))
            history(kind).markSaved();
        updateTitle();
        if (!goOn) {
            event->ignore();
            return;
        }
    }
    // The help window goes with the program.
    if (m_help)
        m_help->close();
    event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (QLineEdit* box = checkedBoxOf(watched))
            checkedBoxFocusOut(box, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_clicksAfterCheck.contains(watched)) {
            // The click that took the focus from a refused box does nothing more;
            // a control that takes no focus on a click checks the box itself.
            if (m_boxRefused)
                return true;
            if (QLineEdit* box = focusedCheckedBox(); box && !checkBox(box))
                return true;
        }
        break;
    case QEvent::Wheel:
        for (const Page& page : m_pages) {
            if (watched == page.clubs && !page.clubs->hasFocus()) {
                event->ignore();
                return true;
            }
        }
        break;
    case QEvent::Resize:
        for (SheetKind kind : kAllSheetKinds) {
            if (watched == m_pages[at(kind)].page)
                placePage(kind);
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

QLineEdit* frmMain::checkedBoxOf(QObject* object) const {
    for (QLineEdit* box : m_headlessBoxes) {
        if (box == object)
            return box;
    }
    for (const Page& page : m_pages) {
        if (page.favoriteClubMoi == object)
            return page.favoriteClubMoi;
    }
    return nullptr;
}

void frmMain::keepFocusIn(QLineEdit* box, SheetKind kind) {
    if (box->isVisible()) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    } else {
        // The page is being switched away (Ctrl+Tab): come back once it is done.
        QTimer::singleShot(0, box, [this, box, kind] {
            SSTab1->setCurrentIndex(tabIndex(kind));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        });
    }
    m_boxRefused = true;
    // Only the event that is being handled now is refused.
    QTimer::singleShot(0, this, [this] { m_boxRefused = false; });
}

bool frmMain::checkFavoriteMoiBox(QLineEdit* box) {
    const auto page = std::find_if(m_pages.begin(), m_pages.end(),
                                   [box](const Page& p) { return p.favoriteClubMoi == box; });
    const auto kind = static_cast<SheetKind>(page - m_pages.begin());
    const QScopedValueRollback checking(m_checkingBox, true);
    double value = 0;
    const bool decimalComma = QLocale().decimalPoint() == u',';
    if (acceptsFavoriteMoi(box->text(), decimalComma, &value)) {
        // A decimal comma the locale allows is kept as the point the sheet reads.
        if (box->text().contains(u',')) {
            const QString text = plainDecimalText(value);
            box->setText(text);
            m_sheets[at(kind)]->setHeaderField(HeaderField::FavoriteClubMoi, text);
        }
        return true;
    }
    m_prompter.message(favoriteMoiRefusal(box->text()));
    keepFocusIn(box, kind);
    return false;
}

QLineEdit* frmMain::focusedCheckedBox() const {
    return checkedBoxOf(QApplication::focusWidget());
}

bool frmMain::checkBox(QLineEdit* box) {
    if (std::find(m_headlessBoxes.begin(), m_headlessBoxes.end(), box) == m_headlessBoxes.end())
        return checkFavoriteMoiBox(box);
    const auto i = static_cast<std::size_t>(std::find(m_headlessBoxes.begin(), m_headlessBoxes.end(), box) -
                                            m_headlessBoxes.begin());
    const auto field = static_cast<HeadlessField>(i);
    Worksheet& sheet = *m_sheets[at(SheetKind::MoiMatchingByLength)];
    // Taking the focus back makes the box that was about to get it lose it again;
    // that is no leaving of a box.
    const QScopedValueRollback checking(m_checkingBox, true);
    sheet.setHeadlessField(field, box->text());
    const bool accepted = validateHeadlessField(sheet, field, m_prompter);
    if (!accepted) {
        box->setText(sheet.headlessField(field));
        keepFocusIn(box, SheetKind::MoiMatchingByLength);
    }
    return accepted;
}

void frmMain::checkedBoxFocusOut(QLineEdit* box, Qt::FocusReason reason) {
    // A message box, a menu or another window taking the focus is no leaving.
    if (m_checkingBox || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    checkBox(box);
}

void frmMain::SSTab1_Click() {
    updateTitle();
}

void frmMain::Clubs_Click(SheetKind kind, int index) {
    const QString text = m_pages[at(kind)].clubs->itemText(index);
    Worksheet& target = *m_sheets[at(kind)];
    history(kind).record(tr("Set Rows"), [&] {
        target.selectSetRows(static_cast<int>(readNumber(text)));
        return true;
    });
}

void frmMain::Command1_Click() {
    if (!commitPendingEdits())
        return;
    Worksheet& target = sheet(SheetKind::AssembledClubMoi);
    history(SheetKind::AssembledClubMoi).record(tr("Calculate"), [&] {
        GetWeightAdjustment(target, m_prompter);
        return true;
    });
}

void frmMain::Command2_Click() {
    if (!commitPendingEdits() || !checkHeadlessValues())
        return;
    Worksheet& target = sheet(SheetKind::MoiMatchingByLength);
    history(SheetKind::MoiMatchingByLength).record(tr("Calculate"), [&] {
        DoCalculations(target, m_prompter);
        return true;
    });
}

void frmMain::Command3_Click() {
    if (!commitPendingEdits())
        return;
    Worksheet& target = sheet(SheetKind::ComponentMoiMatching);
    history(SheetKind::ComponentMoiMatching).record(tr("Calculate"), [&] {
        CalculateBPM(target, m_prompter);
        return true;
    });
}

void frmMain::Command5_Click() {
    if (!commitPendingEdits() || !checkHeadlessValues())
        return;
    Worksheet& target = sheet(SheetKind::MoiMatchingByLength);
    history(SheetKind::MoiMatchingByLength).record(tr("Optimize"), [&] {
        LengthAdjust(target, m_prompter);
        return true;
    });
}

void frmMain::Plot_Click() {
    if (!commitPendingEdits())
        return;
    const SheetKind kind = currentKind();
    const QString file = m_documents.fileName(kind);
    const QString pageTitle =
        file.isEmpty() ? tabCaption(kind) : tabCaption(kind) + QStringLiteral(" - ") + file;
    PlotPrinting printing{&m_dialogs, [this] { return m_documents.rememberedFolder(); },
                          [this](const FileDialogResult& chosen) { m_documents.rememberFolder(chosen); },
                          plotPrinter ? plotPrinter : &defaultSystemPrinter};
    printing.paper = sheetPaper(m_printSettings[at(kind)]);
    printing.pdfFileName = proposedPdfName(m_documents.filePath(kind), tabCaption(kind));
    frmPlot plot(sheet(kind), kind, pageTitle, m_prompter, std::move(printing), this);
    plot.exec();
}

void frmMain::mnuNew_Click() {
    if (!commitPendingEdits())
        return;
    runDocumentStep(tr("New"), [this](SheetKind kind) { return m_documents.New(kind); });
}

void frmMain::mnuOpen_Click() {
    if (!commitPendingEdits())
        return;
    runDocumentStep(tr("Open"), [this](SheetKind kind) { return m_documents.Open(kind); });
}

void frmMain::openPath(SheetKind kind, const QString& path) {
    if (!commitPendingEdits())
        return;
    SSTab1->setCurrentIndex(tabIndex(kind));
    if (currentKind() != kind || !m_documents.maybeSave(kind)) {
        updateTitle();
        return;
    }
    runDocumentStep(tr("Open"), [this, &path](SheetKind shown) { return m_documents.OpenPath(shown, path); });
}

void frmMain::mnuSave_Click() {
    if (!commitPendingEdits())
        return;
    if (m_documents.SaveSheet(currentKind()))
        history(currentKind()).markSaved();
    updateTitle();
}

void frmMain::mnuSaveAs_Click() {
    if (!commitPendingEdits())
        return;
    if (m_documents.SaveSheetAs(currentKind()))
        history(currentKind()).markSaved();
    updateTitle();
}

SheetPrintJob frmMain::printJob(SheetKind kind) {
    const Page& page = m_pages[at(kind)];
    Worksheet& sheet = *m_sheets[at(kind)];
    SheetPrintSettings& settings = m_printSettings[at(kind)];
    const QString face = page.grid->font().family();
    setSheetPrintHeader(settings, sheet, m_documents.fileName(kind), face);

    // The selected block, or the current cell when nothing is selected.
    PrintBlock block;
    const QModelIndexList selected = page.grid->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) {
        block = {selected.first().column() + 1, selected.first().column() + 1, selected.first().row() + 1,
                 selected.first().row() + 1};
        for (const QModelIndex& index : selected) {
            block.firstColumn = std::min(block.firstColumn, index.column() + 1);
            block.lastColumn = std::max(block.lastColumn, index.column() + 1);
            block.firstRow = std::min(block.firstRow, index.row() + 1);
            block.lastRow = std::max(block.lastRow, index.row() + 1);
        }
    } else if (const QModelIndex current = page.grid->currentIndex(); current.isValid()) {
        block = {current.column() + 1, current.column() + 1, current.row() + 1, current.row() + 1};
    }
    return SheetPrintJob{sheet,
                         settings,
                         face,
                         block,
                         *m_printer,
                         m_prompter,
                         m_dialogs,
                         [this] { return m_documents.rememberedFolder(); },
                         [this](const FileDialogResult& chosen) { m_documents.rememberFolder(chosen); },
                         {},
                         proposedPdfName(m_documents.filePath(kind), tabCaption(kind))};
}

void frmMain::mnuPrint_Click() {
    if (!commitPendingEdits())
        return;
    SheetPrintJob job = printJob(currentKind());
    frmSpreadPreview preview(job, this);
    if (onPreviewOpened)
        QTimer::singleShot(0, &preview, [this, &preview] { onPreviewOpened(preview); });
    preview.exec();
}

void frmMain::mnuExportPdf_Click() {
    if (!commitPendingEdits())
        return;
    SheetPrintJob job = printJob(currentKind());
    exportSheetPdf(job, {}, this);
}

void frmMain::mnuExit_Click() {
    if (!close())
        return;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void frmMain::mnuUndo_Click() {
    if (!commitPendingEdits())
        return;
    history(currentKind()).stack()->undo();
    updateTitle();
}

void frmMain::mnuRedo_Click() {
    if (!commitPendingEdits())
        return;
    history(currentKind()).stack()->redo();
    updateTitle();
}

void frmMain::mnuContent_Click() {
    SSTab1->setFocus();
    if (!m_help)
        m_help = new HelpViewer(QUrl(QString::fromLatin1(kHelpHomeUrl)), this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void frmMain::mnuAbout_Click() {
    frmSplash splash(this);
    splash.exec();
}

} // namespace velorim::gui
