#include "gui/printing/frm_pagesetup.h"

#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/printing/preview_zoom.h"
#include "core/ui/prompter.h"
#include "gui/printing/sheet_preview_area.h"
#include "render/ui_font.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velorim::gui {

namespace {

// The margins' sides as the message about a wrong margin names them.
const char* const kMarginNames[] = {
    //: A page margin's side, named in "The %1 margin must be a number of inches such as 0.50."
    QT_TRANSLATE_NOOP("velorim::gui::frmPagesetup", "left"),
    QT_TRANSLATE_NOOP("velorim::gui::frmPagesetup", "right"),
    QT_TRANSLATE_NOOP("velorim::gui::frmPagesetup", "top"),
    QT_TRANSLATE_NOOP("velorim::gui::frmPagesetup", "bottom")};

// The inches a margin box holds. The mask leaves the places not typed blank: "1" shows
// as "1.  " and is one inch, as are "1." and "1.00". The displayed text, not text(),
// because text() drops a blank between two digits and would read "1. 5" as 1.5.
bool marginInches(const QLineEdit* box, double* inches) {
    return parseWholeNumber(box->displayText(), inches);
}

// A drop-down list, no typing, right of its right-aligned label: the one row of `frame`.
QComboBox* labelledList(QGroupBox* frame, const QString& caption, const char* name) {
    auto* row = new QHBoxLayout(frame);
    auto* label = new QLabel(caption, frame);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(px(735));
    auto* list = new QComboBox(frame);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setMinimumWidth(px(2115));
    label->setBuddy(list);
    list->view()->setAccessibleName(caption); // the list it opens
    row->addWidget(label);
    row->addWidget(list);
    row->addStretch(1);
    return list;
}

} // namespace

frmPagesetup::frmPagesetup(SheetPreviewArea& area, SheetPrintSettings& settings, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), m_area(area), m_settings(settings), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmPagesetup"));
    setWindowTitle(tr("Print Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(render::defaultUiFont());

    // The controls stand in rows and columns that grow with the font, so that no
    // caption is cut or runs into the next control at any screen resolution.
    auto* paper = new QGroupBox(tr("Paper"), this);
    paperSize = labelledList(paper, tr("Size:"), "cboPaperSize");

    auto* orientation = new QGroupBox(tr("Page Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientation);
    const char* const orientations[] = {QT_TR_NOOP("Portrait"), QT_TR_NOOP("Landscape")};
    const char* const pictures[] = {":/resources/orientation-portrait.png",
                                    ":/resources/orientation-landscape.png"};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(orientation);
        picture->setPixmap(QPixmap(QString::fromLatin1(pictures[i])));
        auto* option = new QRadioButton(tr(orientations[i]), orientation);
        option->setObjectName(QStringLiteral("porientation"));
        option->setProperty("index", i);
        orientationRow->addWidget(picture);
        orientationRow->addWidget(option);
        orientationRow->addSpacing(px(240));
        porientation.append(option);
    }
    orientationRow->addStretch(1);

    auto* margins = new QGroupBox(tr("Page Margins (inch)"), this);
    auto* marginGrid = new QGridLayout(margins);
    const char* const labels[] = {QT_TR_NOOP("Left:"), QT_TR_NOOP("Right:"), QT_TR_NOOP("Top:"),
                                  QT_TR_NOOP("Bottom:")};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(tr(labels[i]), margins);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(px(555));
        auto* box = new QLineEdit(margins);
        box->setObjectName(QStringLiteral("pagemargin"));
        box->setProperty("index", i);
        box->setInputMask(QStringLiteral("9.99"));
        // Room for the four characters and the cursor.
        box->setFixedWidth(
            std::max(px(495) + 6, box->fontMetrics().horizontalAdvance(QStringLiteral("0.00")) + 16));
        label->setBuddy(box);
        box->installEventFilter(this);
        // Left and Right in the first column, Top and Bottom in the second.
        marginGrid->addWidget(label, i % 2, i < 2 ? 0 : 2);
        marginGrid->addWidget(box, i % 2, i < 2 ? 1 : 3);
        pagemargin.append(box);
    }
    marginGrid->setColumnMinimumWidth(2, px(1000));
    marginGrid->setColumnStretch(4, 1);

    auto* zoom = new QGroupBox(tr("Preview Zoom"), this);
    Combo1 = labelledList(zoom, tr("Zoom:"), "Combo1");

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setMinimumWidth(px(1095));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmPagesetup::cmdOK_Click);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setMinimumWidth(px(1095));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(px(180), px(120), px(180), px(120));
    window->addWidget(paper);
    window->addWidget(orientation);
    window->addWidget(margins);
    window->addWidget(zoom);
    window->addLayout(buttons);
    window->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(px(4455));

    // Opening: what is in force now.
    const int twips[] = {m_settings.marginLeft, m_settings.marginRight, m_settings.marginTop,
                         m_settings.marginBottom};
    for (int i = 0; i < 4; ++i)
        pagemargin[i]->setText(fixedText(static_cast<double>(twips[i]) / kTwipsPerInch, 2));
    porientation[m_settings.orientation == PageOrientation::Landscape ? 1 : 0]->setChecked(true);
    for (PaperSize size : kAllPaperSizes)
        paperSize->addItem(paperCaption(size), QVariant::fromValue(static_cast<int>(size)));
    paperSize->setCurrentIndex(paperSize->findData(static_cast<int>(area.paperSize())));
    for (int i = 0; i < kZoomChoiceCount; ++i)
        Combo1->addItem(zoomEntry(i));
    Combo1->setCurrentIndex(isZoomIndex(previewZoomIndex) ? previewZoomIndex : kPageHeightZoomIndex);
}

bool frmPagesetup::eventFilter(QObject* watched, QEvent* event) {
    // A margin typed short ("1") shows in full ("1.00") once the box is left, so what
    // OK will store is in sight; one that does not read as inches stays as typed.
    if (event->type() == QEvent::FocusOut) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        double inches = 0;
        if (box && pagemargin.contains(box) && marginInches(box, &inches) &&
            box->displayText() != fixedText(inches, 2))
            box->setText(fixedText(inches, 2));
    }
    return QDialog::eventFilter(watched, event);
}

void frmPagesetup::cmdOK_Click() {
    // Everything is read and tried before anything is applied, so a refusal changes nothing.
    int twips[4] = {};
    for (int i = 0; i < 4; ++i) {
        double inches = 0;
        if (!marginInches(pagemargin[i], &inches)) {
            //: %1 is the margin's side (left, right, top, bottom). Numbers keep their point: 0.50.
            m_prompter.message(tr("The %1 margin must be a number of inches such as 0.50.\r\n"
                                  "The page setup was not changed.")
                                   .arg(tr(kMarginNames[i])));
            pagemargin[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
        twips[i] = inchesToTwips(inches);
    }
    SheetPrintSettings tried = m_settings;
    tried.marginTop = twips[2];
    tried.marginBottom = twips[3];
    tried.marginLeft = twips[0];
    tried.marginRight = twips[1];
    tried.orientation = porientation[0]->isChecked() ? PageOrientation::Portrait : PageOrientation::Landscape;
    tried.paper = static_cast<PaperSize>(paperSize->currentData().toInt());
    const QString problem = m_area.layoutFor(tried).roomProblem();
    if (!problem.isEmpty()) {
        m_prompter.message(tr("%1\r\nThe page setup was not changed.").arg(problem));
        return;
    }

    const int zoom = Combo1->currentIndex();
    ApplyPreviewZoom(m_area, zoom);
    m_settings.marginTop = tried.marginTop;
    m_settings.marginBottom = tried.marginBottom;
    m_settings.marginLeft = tried.marginLeft;
    m_settings.marginRight = tried.marginRight;
    m_settings.orientation = tried.orientation;
    m_settings.paper = tried.paper;
    previewZoomIndex = zoom;
    m_area.relayout();
    accept();
}

} // namespace velorim::gui
