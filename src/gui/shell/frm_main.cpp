#include "gui/shell/frm_main.h"

#include "core/calc/component_matching.h"
#include "core/calc/input_rules.h"
#include "core/calc/length_matching.h"
#include "core/calc/weight_matching.h"
#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/printing/preview_zoom.h"
#include "core/printing/print_header.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_print_job.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/shell_fonts.h"
#include "gui/shell/worksheet_grid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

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
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(shellFont());

    buildMenus();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->tabBar()->setFont(shellBoldFont());
    for (SheetKind kind : kAllSheetKinds)
        buildPage(kind);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });

    // Controls whose click must not act while a headless box refuses its value.
    m_clicksAfterHeadless = {SSTab1->tabBar()};
    for (QPushButton* button : std::as_const(m_pages[at(SheetKind::MoiMatchingByLength)].buttons))
        m_clicksAfterHeadless.append(button);
    for (QObject* object : std::as_const(m_clicksAfterHeadless))
        object->installEventFilter(this);

    setFixedSize(px(kWindowWidth), px(kWindowHeight));
    // The tab control fills the window below the menu bar.
    const int side = px(kTabLeft);
    const int top = px(kTabTop);
    const int menuHeight = menuBar()->sizeHint().height();
    SSTab1->setGeometry(side, top, width() - 2 * side, height() - menuHeight - top - side);
}

frmMain::~frmMain() {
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

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuContent", QStringLiteral("&Content"), &frmMain::mnuContent_Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, "mnuAbout", QStringLiteral("&About"), &frmMain::mnuAbout_Click);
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

    const QString plot = QStringLiteral("Plot");
    const QString calculate = QStringLiteral("Calculate");
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        connect(addButton(kind, "Command1", calculate), &QPushButton::clicked, this,
                &frmMain::Command1_Click);
        addButton(kind, "tab0Plot", plot)->setEnabled(false);
        break;
    case SheetKind::MoiMatchingByLength:
        addButton(kind, "Command4", plot)->setEnabled(false);
        connect(addButton(kind, "Command5", QStringLiteral("Optimize")), &QPushButton::clicked, this,
                &frmMain::Command5_Click);
        connect(addButton(kind, "Command2", calculate), &QPushButton::clicked, this,
                &frmMain::Command2_Click);
        buildHeadlessFrame(page.page);
        break;
    case SheetKind::ComponentMoiMatching:
        addButton(kind, "tab2Plot", plot)->setEnabled(false);
        connect(addButton(kind, "Command3", calculate), &QPushButton::clicked, this,
                &frmMain::Command3_Click);
        break;
    }

    page.grid = new WorksheetGrid(sheet, m_prompter, page.page);
    page.grid->setObjectName(QString::fromLatin1(kGridNames[k]));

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

    page.page->installEventFilter(this);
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
    const int boxWidth = kind == SheetKind::MoiMatchingByLength ? kNarrowBoxWidth : kWideBoxWidth;
    const int lineHeight = page.clubSet->sizeHint().height();

    labelAt("lblClubSet", kClubSetLabelTop);
    place(page.clubSet, kBoxLeft, kClubSetTop, boxWidth, lineHeight);
    labelAt("lblDescription", kDescriptionLabelTop);
    place(page.description, kBoxLeft, kDescriptionTop, boxWidth, px(kDescriptionHeight));
    if (kind == SheetKind::MoiMatchingByLength)
        Frame1->setGeometry(px(kFrameLeft) - dx, px(kFrameTop) - dy, px(kFrameWidth), px(kFrameHeight));

    // The Set Rows row: everything centred on the buttons' middle line, the buttons
    // at the right edge, the Favorite Club MOI box in the room left between.
    const int middle = px(kButtonRowTop) - dy + px(kButtonHeight) / 2;
    auto centre = [middle](QWidget* w, int left, int width) {
        const int height = w->sizeHint().height();
        w->setGeometry(left, middle - height / 2, width, height);
        return left + width;
    };
    const int gap = px(kGap);
    int right = px(kGridLeft + kGridWidth) - dx;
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

    // The grid keeps its outline where the page is tall enough, and stops short of
    // the page's bottom edge where it is not.
    const int gridTop = px(kGridTop) - dy;
    const int height = std::min(px(kGridHeight), page.page->height() - gridTop - gap);
    page.grid->setGeometry(px(kGridLeft) - dx, gridTop, px(kGridWidth), height);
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

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!blFormLoaded)
        Form_Load();
}

void frmMain::Form_Load() {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    SSTab1->setCurrentIndex(0);
    setWindowTitle(QStringLiteral("Velorim"));
    for (SheetKind kind : kAllSheetKinds) {
        m_pages[at(kind)].clubs->setCurrentIndex(0);
        Clubs_Click(kind, 0);
    }
    blFormLoaded = true;
    previewZoomIndex = kPageHeightZoomIndex;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Nothing is asked and nothing is saved; the help window goes with the program.
    if (m_help)
        m_help->close();
    event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (QLineEdit* box = headlessBoxOf(watched))
            headlessBoxFocusOut(box, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_clicksAfterHeadless.contains(watched)) {
            // The click that took the focus from a refused box does nothing more;
            // a control that takes no focus on a click checks the box itself.
            if (m_headlessRefused)
                return true;
            if (QLineEdit* box = focusedHeadlessBox(); box && !checkHeadlessBox(box))
                return true;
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

QLineEdit* frmMain::headlessBoxOf(QObject* object) const {
    for (QLineEdit* box : m_headlessBoxes) {
        if (box == object)
            return box;
    }
    return nullptr;
}

QLineEdit* frmMain::focusedHeadlessBox() const {
    return headlessBoxOf(QApplication::focusWidget());
}

bool frmMain::checkHeadlessBox(QLineEdit* box) {
    const auto i = static_cast<std::size_t>(std::find(m_headlessBoxes.begin(), m_headlessBoxes.end(), box) -
                                            m_headlessBoxes.begin());
    const auto field = static_cast<HeadlessField>(i);
    Worksheet& sheet = *m_sheets[at(SheetKind::MoiMatchingByLength)];
    // Taking the focus back makes the box that was about to get it lose it again;
    // that is no leaving of a box.
    const QScopedValueRollback checking(m_checkingHeadless, true);
    sheet.setHeadlessField(field, box->text());
    const bool accepted = validateHeadlessField(sheet, field, m_prompter);
    if (!accepted) {
        box->setText(sheet.headlessField(field));
        if (box->isVisible()) {
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        } else {
            // The page is being switched away (Ctrl+Tab): come back once it is done.
            QTimer::singleShot(0, box, [this, box] {
                SSTab1->setCurrentIndex(tabIndex(SheetKind::MoiMatchingByLength));
                box->setFocus(Qt::OtherFocusReason);
                box->selectAll();
            });
        }
        m_headlessRefused = true;
        // Only the event that is being handled now is refused.
        QTimer::singleShot(0, this, [this] { m_headlessRefused = false; });
    }
    return accepted;
}

void frmMain::headlessBoxFocusOut(QLineEdit* box, Qt::FocusReason reason) {
    // A message box, a menu or another window taking the focus is no leaving.
    if (m_checkingHeadless || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    checkHeadlessBox(box);
}

void frmMain::SSTab1_Click() {
    setWindowTitle(m_documents.windowTitle(currentKind()));
}

void frmMain::Clubs_Click(SheetKind kind, int index) {
    const QString text = m_pages[at(kind)].clubs->itemText(index);
    m_sheets[at(kind)]->selectSetRows(static_cast<int>(readNumber(text)));
}

void frmMain::Command1_Click() {
    GetWeightAdjustment(sheet(SheetKind::AssembledClubMoi), m_prompter);
}

void frmMain::Command2_Click() {
    DoCalculations(sheet(SheetKind::MoiMatchingByLength), m_prompter);
}

void frmMain::Command3_Click() {
    CalculateBPM(sheet(SheetKind::ComponentMoiMatching), m_prompter);
}

void frmMain::Command5_Click() {
    LengthAdjust(sheet(SheetKind::MoiMatchingByLength), m_prompter);
}

void frmMain::mnuNew_Click() {
    m_documents.New(currentKind());
}

void frmMain::mnuOpen_Click() {
    m_documents.Open(currentKind());
    setWindowTitle(m_documents.windowTitle(currentKind()));
}

void frmMain::mnuSave_Click() {
    m_documents.SaveSheet(currentKind());
}

void frmMain::mnuSaveAs_Click() {
    m_documents.SaveSheetAs(currentKind());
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
                         [this] { return m_documents.dialogFolder(); },
                         [this](const QString& folder) { m_documents.rememberDialogFolder(folder); },
                         {}};
}

void frmMain::mnuPrint_Click() {
    SheetPrintJob job = printJob(currentKind());
    frmSpreadPreview preview(job, this);
    if (onPreviewOpened)
        QTimer::singleShot(0, &preview, [this, &preview] { onPreviewOpened(preview); });
    preview.exec();
}

void frmMain::mnuExportPdf_Click() {
    SheetPrintJob job = printJob(currentKind());
    exportSheetPdf(job, {}, this);
}

void frmMain::mnuExit_Click() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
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
