#include "gui/sheet/worksheet_page.h"

#include "core/calc/input_rules.h"
#include "core/documents/sheet_file.h"
#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/ui/prompter.h"
#include "gui/sheet/sheet_document.h"
#include "gui/sheet/worksheet_grid.h"
#include "gui/shell/shell_fonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace velorim::gui {

namespace {

// Positions on a page count from the top of the tab control, tabs included (twips).
constexpr int kBoxLeft = 135;
constexpr int kClubSetLabelTop = 405;
constexpr int kClubSetTop = 675;
constexpr int kDescriptionLabelTop = 1080;
constexpr int kDescriptionTop = 1305;
constexpr int kDescriptionHeight = 780;
constexpr int kWideBoxWidth = 9960;
constexpr int kNarrowBoxWidth = 6405; // length page, beside the headless frame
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
constexpr int kFrameLeft = 6660;
constexpr int kFrameTop = 540;
constexpr int kFrameWidth = 3435;
constexpr int kFrameHeight = 1545;

const char* const kClubSetNames[] = {"tab0ClubSet", "tab1ClubSet", "tab2ClubSet"};
const char* const kDescriptionNames[] = {"tab0Description", "tab1Description", "tab2Description"};
const char* const kClubsNames[] = {"tab0Clubs", "tab1Clubs", "tab2Clubs"};
const char* const kFavoriteClubNames[] = {"tab0FClub", "tab1FClub", "tab2FClub"};
const char* const kFavoriteMoiNames[] = {"tab0FMOI", "tab1FMOI", "tab2FMOI"};
const char* const kGridNames[] = {"fpSpread1", "fpSpread2", "fpSpread3"};

// The labels of the headless boxes, in HeadlessField order.
const char* const kHeadlessLabels[] = {QT_TRANSLATE_NOOP("velorim::gui::WorksheetPage", "Headless Club MOI:"),
                                       QT_TRANSLATE_NOOP("velorim::gui::WorksheetPage", "Shaft Length"),
                                       QT_TRANSLATE_NOOP("velorim::gui::WorksheetPage", "Tip Length"),
                                       QT_TRANSLATE_NOOP("velorim::gui::WorksheetPage", "Tip Weight:")};

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(shellBoldFont());
    return label;
}

// The box with its text selected, ready to be typed over.
void focusAndSelect(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

QTabWidget* tabWidgetOf(const QWidget* page) {
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            return tabs;
    }
    return nullptr;
}

} // namespace

WorksheetPage::WorksheetPage(SheetDocument& document, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_document(document), m_prompter(prompter) {
    setObjectName(QStringLiteral("tabPage%1").arg(tabIndex(kind())));
    buildControls();
    m_clicksAfterCheck.append(m_clubs);
    for (QPushButton* button : std::as_const(m_buttons))
        m_clicksAfterCheck.append(button);
    for (QObject* object : std::as_const(m_clicksAfterCheck))
        object->installEventFilter(this);
    refreshHeader();
    const Worksheet* sheet = &m_document.sheet();
    connect(sheet, &Worksheet::cellChanged, this, &WorksheetPage::sheetChanged);
    connect(sheet, &Worksheet::headerChanged, this, &WorksheetPage::sheetChanged);
    connect(sheet, &Worksheet::rowCountChanged, this, &WorksheetPage::sheetChanged);
    connect(sheet, &Worksheet::dataReplaced, this, &WorksheetPage::sheetChanged);
}

SheetKind WorksheetPage::kind() const {
    return m_document.kind();
}

QPushButton* WorksheetPage::addButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(shellBoldFont());
    button->setAutoDefault(false);
    m_buttons.append(button);
    return button;
}

void WorksheetPage::buildControls() {
    const int k = tabIndex(kind());
    Worksheet& sheet = m_document.sheet();

    auto* clubSetLabel = boldLabel(tr("Club Set:"), this);
    clubSetLabel->setObjectName(QStringLiteral("lblClubSet%1").arg(k));
    m_clubSet = new QLineEdit(this);
    m_clubSet->setObjectName(QString::fromLatin1(kClubSetNames[k]));
    auto* descriptionLabel = boldLabel(tr("Description:"), this);
    descriptionLabel->setObjectName(QStringLiteral("lblDescription%1").arg(k));
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QString::fromLatin1(kDescriptionNames[k]));
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_description->setTabChangesFocus(true);

    auto* clubsLabel = boldLabel(tr("Set Rows:"), this);
    clubsLabel->setObjectName(QStringLiteral("lblClubs%1").arg(k));
    m_clubs = new QComboBox(this);
    m_clubs->setObjectName(QString::fromLatin1(kClubsNames[k]));
    m_clubs->setEditable(false);
    // The wheel turns the list only once the user has put the focus there: a wheel
    // passing over it must not drop rows.
    m_clubs->setFocusPolicy(Qt::StrongFocus);
    for (int n = kMinSetRows; n <= kMaxSetRows; ++n)
        m_clubs->addItem(QString::number(n));
    auto* favoriteLabel = boldLabel(tr("Favorite Club:"), this);
    favoriteLabel->setObjectName(QStringLiteral("lblFClub%1").arg(k));
    m_favoriteClub = new QLineEdit(this);
    m_favoriteClub->setObjectName(QString::fromLatin1(kFavoriteClubNames[k]));
    auto* moiLabel = boldLabel(tr("Favorite Club MOI:"), this);
    moiLabel->setObjectName(QStringLiteral("lblFMOI%1").arg(k));
    m_favoriteClubMoi = new QLineEdit(this);
    m_favoriteClubMoi->setObjectName(QString::fromLatin1(kFavoriteMoiNames[k]));

    // Access keys: Alt+C, Alt+O, Alt+P on the page shown.
    const QString plot = tr("&Plot");
    const QString calculate = tr("&Calculate");
    switch (kind()) {
    case SheetKind::AssembledClubMoi:
        connect(addButton("Command1", calculate), &QPushButton::clicked, this,
                &WorksheetPage::calculateClicked);
        connect(addButton("tab0Plot", plot), &QPushButton::clicked, this, &WorksheetPage::plotClicked);
        break;
    case SheetKind::MoiMatchingByLength:
        connect(addButton("Command4", plot), &QPushButton::clicked, this, &WorksheetPage::plotClicked);
        connect(addButton("Command5", tr("&Optimize")), &QPushButton::clicked, this,
                &WorksheetPage::optimizeClicked);
        connect(addButton("Command2", calculate), &QPushButton::clicked, this,
                &WorksheetPage::calculateClicked);
        buildHeadlessFrame();
        break;
    case SheetKind::ComponentMoiMatching:
        connect(addButton("tab2Plot", plot), &QPushButton::clicked, this, &WorksheetPage::plotClicked);
        connect(addButton("Command3", calculate), &QPushButton::clicked, this,
                &WorksheetPage::calculateClicked);
        break;
    }

    m_grid = new WorksheetGrid(sheet, m_prompter, this);
    m_grid->setObjectName(QString::fromLatin1(kGridNames[k]));
    connect(m_grid, &WorksheetGrid::editFinished, this,
            [this](const QString& step) { m_document.flush(step); });

    // The boxes write into the sheet as the user types; the sheet's changes
    // (New, Open, undo) come back through headerChanged.
    connect(m_clubSet, &QLineEdit::textEdited, this,
            [&sheet](const QString& text) { sheet.setHeaderField(HeaderField::ClubSet, text); });
    connect(m_favoriteClub, &QLineEdit::textEdited, this,
            [&sheet](const QString& text) { sheet.setHeaderField(HeaderField::FavoriteClub, text); });
    connect(m_favoriteClubMoi, &QLineEdit::textEdited, this,
            [&sheet](const QString& text) { sheet.setHeaderField(HeaderField::FavoriteClubMoi, text); });
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this, &sheet] { sheet.setHeaderField(HeaderField::Description, m_description->toPlainText()); });
    connect(m_clubs, &QComboBox::activated, this, &WorksheetPage::setRowsChosen);
    connect(&sheet, &Worksheet::headerChanged, this, &WorksheetPage::refreshHeader);

    m_favoriteClubMoi->installEventFilter(this);
    connect(m_favoriteClubMoi, &QLineEdit::textEdited, this, [this] { noteTyped(m_favoriteClubMoi); });
    setTabOrder();
    nameControls();
}

void WorksheetPage::nameControls() {
    // Each box is named by the label before it, as a screen reader announces it.
    const int k = tabIndex(kind());
    const std::pair<const char*, QWidget*> buddies[] = {{"lblClubSet", m_clubSet},
                                                        {"lblDescription", m_description},
                                                        {"lblClubs", m_clubs},
                                                        {"lblFClub", m_favoriteClub},
                                                        {"lblFMOI", m_favoriteClubMoi}};
    for (const auto& [labelName, box] : buddies) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(labelName) + QString::number(k)))
            label->setBuddy(box);
    }
    // The list Set Rows opens is named as the box.
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblClubs%1").arg(k)))
        m_clubs->view()->setAccessibleName(label->text());
    for (QLineEdit* box : m_headlessBoxes) {
        if (box)
            box->setAccessibleDescription(box->toolTip());
    }
    m_grid->setAccessibleName(tr("%1 table").arg(tabCaption(kind())));
    m_grid->setAccessibleDescription(
        tr("One row per club. Shaded columns hold results; the other columns take typing."));
}

void WorksheetPage::setTabOrder() {
    // Top to bottom, left to right: the header boxes (and the headless block beside
    // them), the Set Rows row with its buttons, then the grid.
    QList<QWidget*> order = {m_clubSet, m_description};
    if (kind() == SheetKind::MoiMatchingByLength) {
        for (HeadlessField field : {HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength,
                                    HeadlessField::TipWeight, HeadlessField::TipLength})
            order.append(m_headlessBoxes[static_cast<std::size_t>(field)]);
    }
    order.append({m_clubs, m_favoriteClub, m_favoriteClubMoi});
    for (QPushButton* button : std::as_const(m_buttons))
        order.append(button);
    order.append(m_grid);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void WorksheetPage::buildHeadlessFrame() {
    m_headlessFrame = new QGroupBox(tr("Headless Club MOI"), this);
    m_headlessFrame->setObjectName(QStringLiteral("Frame1"));
    m_headlessFrame->setFont(shellBoldFont());
    auto* grid = new QGridLayout(m_headlessFrame);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);

    Worksheet& sheet = m_document.sheet();
    // Two rows of two boxes, each under its label: MOI and shaft length, then tip
    // weight and tip length.
    const HeadlessField layout[2][2] = {{HeadlessField::HeadlessClubMoi, HeadlessField::ShaftLength},
                                        {HeadlessField::TipWeight, HeadlessField::TipLength}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const HeadlessField field = layout[r][c];
            const HeadlessRule& rule = headlessRule(field);
            const int i = static_cast<int>(field);
            auto* label = boldLabel(tr(kHeadlessLabels[i]), m_headlessFrame);
            auto* box = new QLineEdit(m_headlessFrame);
            box->setObjectName(QString::fromLatin1(rule.boxName));
            box->setToolTip(headlessRuleToolTip(rule));
            box->setFont(shellFont());
            label->setBuddy(box);
            grid->addWidget(label, 2 * r, c);
            grid->addWidget(box, 2 * r + 1, c);
            m_headlessBoxes[static_cast<std::size_t>(i)] = box;
            connect(box, &QLineEdit::textEdited, this, [this, &sheet, box, field](const QString& text) {
                sheet.setHeadlessField(field, text);
                noteTyped(box);
            });
            box->installEventFilter(this);
        }
    }
}

int WorksheetPage::extraGridWidth() const {
    // Row numbers up to 12, and room for the scroll bar of a sheet taller than the grid.
    const int rowNumbers = m_grid->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("88")) +
                           2 * m_grid->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    const int needed = m_grid->horizontalHeader()->length() + rowNumbers + 2 * m_grid->frameWidth() +
                       m_grid->verticalScrollBar()->sizeHint().width();
    return needed - px(outline::kGridWidth);
}

int WorksheetPage::gridHeightFor(int rows) const {
    // Measured from what the header asks for: a page not yet shown has not laid it out.
    const QHeaderView* header = m_grid->horizontalHeader();
    return std::max(header->sizeHint().height(), header->minimumHeight()) +
           rows * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth();
}

void WorksheetPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeControls();
}

void WorksheetPage::placeControls() {
    const QTabWidget* tabs = tabWidgetOf(this);
    if (!tabs)
        return;
    // The page starts below the tabs; the outline counts from the tab control's top.
    const QPoint offset = mapTo(tabs, QPoint(0, 0));
    const int dx = offset.x();
    const int dy = offset.y();
    const int k = tabIndex(kind());
    auto place = [dx, dy](QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightPx) {
        w->setGeometry(px(leftTwips) - dx, px(topTwips) - dy, px(widthTwips), heightPx);
    };
    auto labelAt = [&](const char* name, int topTwips) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name) + QString::number(k));
        label->adjustSize();
        label->move(px(kBoxLeft) - dx, px(topTwips) - dy);
    };
    // What the window has grown beyond the outline goes to the boxes and the grid.
    const int stretch = tabs->width() - (px(outline::kWindowWidth) - 2 * px(outline::kTabLeft));
    const int boxWidth = kind() == SheetKind::MoiMatchingByLength ? kNarrowBoxWidth : kWideBoxWidth;
    const int lineHeight = m_clubSet->sizeHint().height();
    // A language with longer labels widens the headless frame to the left, into
    // the boxes beside it.
    const QSize frameNeeds = m_headlessFrame ? m_headlessFrame->minimumSizeHint() : QSize();
    const int frameGrowth = m_headlessFrame ? std::max(0, frameNeeds.width() - px(kFrameWidth)) : 0;

    labelAt("lblClubSet", kClubSetLabelTop);
    place(m_clubSet, kBoxLeft, kClubSetTop, boxWidth, lineHeight);
    m_clubSet->resize(m_clubSet->width() + stretch - frameGrowth, lineHeight);
    labelAt("lblDescription", kDescriptionLabelTop);
    place(m_description, kBoxLeft, kDescriptionTop, boxWidth, px(kDescriptionHeight));
    m_description->resize(m_description->width() + stretch - frameGrowth, m_description->height());
    if (m_headlessFrame)
        m_headlessFrame->setGeometry(px(kFrameLeft) - dx + stretch - frameGrowth, px(kFrameTop) - dy,
                                     px(kFrameWidth) + frameGrowth,
                                     std::max(px(kFrameHeight), frameNeeds.height()));

    // The Set Rows row: everything centred on the buttons' middle line, the buttons
    // at the right edge, the Favorite Club MOI box in the room left between.
    const int middle = px(kButtonRowTop) - dy + px(kButtonHeight) / 2;
    auto centre = [middle](QWidget* w, int left, int width) {
        const int height = w->sizeHint().height();
        w->setGeometry(left, middle - height / 2, width, height);
        return left + width;
    };
    const int gap = px(kGap);
    int right = px(kGridLeft + outline::kGridWidth) - dx + stretch;
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        const int text = (*it)->fontMetrics().horizontalAdvance((*it)->text());
        const int width = std::max(px(kButtonWidth), text + 2 * gap + 2);
        (*it)->setGeometry(right - width, px(kButtonRowTop) - dy, width, px(kButtonHeight));
        right -= width + gap / 2;
    }
    auto* clubsLabel = findChild<QLabel*>(QStringLiteral("lblClubs%1").arg(k));
    auto* favoriteLabel = findChild<QLabel*>(QStringLiteral("lblFClub%1").arg(k));
    auto* moiLabel = findChild<QLabel*>(QStringLiteral("lblFMOI%1").arg(k));
    const int labelGap = gap / 2 + 1;
    // A longer label in another language moves what follows it to the right.
    const int clubsLabelEnd = centre(clubsLabel, px(kBoxLeft) - dx, clubsLabel->sizeHint().width());
    int x = centre(m_clubs, std::max(px(kClubsLeft) - dx, clubsLabelEnd + labelGap), px(kClubsWidth)) + gap +
            labelGap;
    x = centre(favoriteLabel, x, favoriteLabel->sizeHint().width()) + labelGap;
    x = centre(m_favoriteClub, x, px(kFavoriteClubWidth)) + gap + labelGap;
    x = centre(moiLabel, x, moiLabel->sizeHint().width()) + labelGap;
    centre(m_favoriteClubMoi, x, std::min(px(kFavoriteMoiWidth), right - x));

    // The grid fills the rest of the page.
    const int gridTop = px(kGridTop) - dy;
    m_grid->setGeometry(px(kGridLeft) - dx, gridTop, px(outline::kGridWidth) + stretch,
                        height() - gridTop - gap);
}

void WorksheetPage::refreshHeader() {
    const Worksheet& sheet = m_document.sheet();
    auto update = [this](QLineEdit* box, const QString& text) {
        if (box->text() != text) {
            // A value the sheet brings (New, Open, undo) was not typed.
            box->setText(text);
            m_editedBoxes.removeAll(box);
        }
    };
    update(m_clubSet, sheet.headerField(HeaderField::ClubSet));
    update(m_favoriteClub, sheet.headerField(HeaderField::FavoriteClub));
    update(m_favoriteClubMoi, sheet.headerField(HeaderField::FavoriteClubMoi));
    const QString description = sheet.headerField(HeaderField::Description);
    if (m_description->toPlainText() != description)
        m_description->setPlainText(description);
    // Said while the text is typed, before a save has to ask about it.
    m_clubSet->setToolTip(unheldTextTip(m_clubSet->text()));
    m_favoriteClub->setToolTip(unheldTextTip(m_favoriteClub->text()));
    m_description->setToolTip(unheldTextTip(description));
    const QSignalBlocker blocker(m_clubs);
    m_clubs->setCurrentIndex(sheet.setRows() - kMinSetRows);
    if (kind() == SheetKind::MoiMatchingByLength) {
        for (std::size_t i = 0; i < m_headlessBoxes.size(); ++i)
            update(m_headlessBoxes[i], sheet.headlessField(static_cast<HeadlessField>(i)));
    }
}

bool WorksheetPage::commitPendingEdits() {
    if (QLineEdit* box = focusedCheckedBox(); box && !checkBox(box))
        return false;
    m_grid->commitOpenEditor();
    m_document.flush(tr("Typing"));
    return true;
}

bool WorksheetPage::refusesClick() {
    // The click that took the focus from a refused box does nothing more; a control
    // that takes no focus on a click checks the box itself.
    if (m_boxRefused)
        return true;
    QLineEdit* box = focusedCheckedBox();
    return box && !checkBox(box);
}

bool WorksheetPage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (QLineEdit* box = checkedBoxOf(watched))
            checkedBoxFocusOut(box, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_clicksAfterCheck.contains(watched) && refusesClick())
            return true;
        break;
    case QEvent::Wheel:
        if (watched == m_clubs && !m_clubs->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WorksheetPage::noteTyped(QLineEdit* box) {
    if (!m_editedBoxes.contains(box))
        m_editedBoxes.append(box);
}

QLineEdit* WorksheetPage::checkedBoxOf(QObject* object) const {
    if (object && object == m_favoriteClubMoi)
        return m_favoriteClubMoi;
    for (QLineEdit* box : m_headlessBoxes) {
        if (box && box == object)
            return box;
    }
    return nullptr;
}

QLineEdit* WorksheetPage::focusedCheckedBox() const {
    return checkedBoxOf(QApplication::focusWidget());
}

void WorksheetPage::keepFocusIn(QLineEdit* box) {
    if (box->isVisible()) {
        focusAndSelect(box);
    } else {
        // The page is being switched away (Ctrl+Tab): come back once it is done.
        QTimer::singleShot(0, box, [this, box] {
            Q_EMIT showRequested();
            focusAndSelect(box);
        });
    }
    m_boxRefused = true;
    // Only the event that is being handled now is refused.
    QTimer::singleShot(0, this, [this] { m_boxRefused = false; });
}

bool WorksheetPage::checkFavoriteMoiBox() {
    const QScopedValueRollback checking(m_checkingBox, true);
    QLineEdit* box = m_favoriteClubMoi;
    double value = 0;
    const bool decimalComma = QLocale().decimalPoint() == u',';
    if (!acceptsFavoriteMoi(box->text(), decimalComma, &value)) {
        m_prompter.message(favoriteMoiRefusal(box->text()));
        keepFocusIn(box);
        return false;
    }
    // A decimal comma the locale allows is kept as the point the sheet reads.
    if (box->text().contains(u',')) {
        const QString text = plainDecimalText(value);
        box->setText(text);
        m_document.sheet().setHeaderField(HeaderField::FavoriteClubMoi, text);
    }
    // The text stays, to be mended, as with a text that is no number.
    if (const QString refusal = unkeptFavoriteMoiRefusal(box->text()); !refusal.isEmpty()) {
        m_prompter.message(refusal);
        keepFocusIn(box);
        return false;
    }
    return true;
}

bool WorksheetPage::checkBox(QLineEdit* box) {
    // Only what was typed is judged on leaving; a value from a file or an undo
    // step, or an empty box, waits for Calculate, which says what is wrong with
    // it and puts nothing in its place.
    if (!m_editedBoxes.contains(box))
        return true;
    if (box == m_favoriteClubMoi) {
        const bool accepted = checkFavoriteMoiBox();
        if (accepted)
            m_editedBoxes.removeAll(box);
        return accepted;
    }
    const auto i = static_cast<std::size_t>(std::find(m_headlessBoxes.begin(), m_headlessBoxes.end(), box) -
                                            m_headlessBoxes.begin());
    const auto field = static_cast<HeadlessField>(i);
    Worksheet& sheet = m_document.sheet();
    // Taking the focus back makes the box that was about to get it lose it again;
    // that is no leaving of a box.
    const QScopedValueRollback checking(m_checkingBox, true);
    sheet.setHeadlessField(field, box->text());
    // The replacement a refusal puts in the box is the program's, judged good.
    m_editedBoxes.removeAll(box);
    if (box->text().trimmed().isEmpty())
        return true;
    const bool accepted = validateHeadlessField(sheet, field, m_prompter);
    if (!accepted) {
        box->setText(sheet.headlessField(field));
        keepFocusIn(box);
        return false;
    }
    // A value of the range the file would not give back as typed has no
    // replacement: the text stays, to be mended, and is judged again on leaving.
    if (const QString refusal = unkeptHeadlessRefusal(field, box->text()); !refusal.isEmpty()) {
        m_prompter.message(refusal);
        noteTyped(box);
        keepFocusIn(box);
        return false;
    }
    return true;
}

void WorksheetPage::checkedBoxFocusOut(QLineEdit* box, Qt::FocusReason reason) {
    // A message box, a menu or another window taking the focus is no leaving.
    if (m_checkingBox || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    checkBox(box);
}

void WorksheetPage::setRowsChosen(int index) {
    const QString text = m_clubs->itemText(index);
    Worksheet& target = m_document.sheet();
    m_document.record(tr("Set Rows"), [&] {
        target.selectSetRows(static_cast<int>(readNumber(text)));
        return true;
    });
}

bool WorksheetPage::runCommand(CalcCommand command) {
    if (!commitPendingEdits())
        return false;
    CalcOutcome outcome;
    const QString step = command == CalcCommand::Optimize ? tr("Optimize") : tr("Calculate");
    m_lineCurrent = false; // what the run writes is no change after it
    m_document.record(step, [&] {
        outcome = runCalculation(m_document.sheet(), command, m_prompter);
        return true;
    });
    if (outcome.refusal)
        focusRefusal(*outcome.refusal);
    m_calculationLine = outcome.summary;
    m_lineCurrent = true;
    m_lineAges = !outcome.refusal;
    Q_EMIT calculationLineChanged();
    return !outcome.refusal;
}

void WorksheetPage::clearCalculationLine() {
    m_lineCurrent = false;
    if (m_calculationLine.isEmpty())
        return;
    m_calculationLine.clear();
    Q_EMIT calculationLineChanged();
}

void WorksheetPage::sheetChanged() {
    if (!m_lineCurrent)
        return;
    m_lineCurrent = false;
    // The counts and names were true of the sheet as the run left it; a refusal
    // names a value that may be put right now.
    //: The line of the last Calculate or Optimize (%1), once the sheet has changed since.
    m_calculationLine =
        m_lineAges ? tr("The sheet changed after this calculation: %1").arg(m_calculationLine) : QString();
    Q_EMIT calculationLineChanged();
}

void WorksheetPage::focusRefusal(const CalcRefusal& refusal) {
    switch (refusal.place) {
    case CalcRefusal::Place::FavoriteClubMoi:
        focusAndSelect(m_favoriteClubMoi);
        break;
    case CalcRefusal::Place::Headless:
        if (QLineEdit* box = m_headlessBoxes[static_cast<std::size_t>(refusal.field)]) {
            const QScopedValueRollback checking(m_checkingBox, true);
            focusAndSelect(box);
        }
        break;
    case CalcRefusal::Place::Cell:
        m_grid->setCurrentIndex(m_grid->model()->index(refusal.row - 1, refusal.col - 1));
        m_grid->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void WorksheetPage::calculateClicked() {
    runCommand(CalcCommand::Calculate);
}

void WorksheetPage::optimizeClicked() {
    runCommand(CalcCommand::Optimize);
}

void WorksheetPage::plotClicked() {
    if (commitPendingEdits())
        Q_EMIT plotRequested();
}

PrintBlock WorksheetPage::selectedBlock() const {
    PrintBlock block;
    const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) {
        block = {selected.first().column() + 1, selected.first().column() + 1, selected.first().row() + 1,
                 selected.first().row() + 1};
        for (const QModelIndex& index : selected) {
            block.firstColumn = std::min(block.firstColumn, index.column() + 1);
            block.lastColumn = std::max(block.lastColumn, index.column() + 1);
            block.firstRow = std::min(block.firstRow, index.row() + 1);
            block.lastRow = std::max(block.lastRow, index.row() + 1);
        }
    } else if (const QModelIndex current = m_grid->currentIndex(); current.isValid()) {
        block = {current.column() + 1, current.column() + 1, current.row() + 1, current.row() + 1};
    }
    return block;
}

} // namespace velorim::gui
