#include "gui/printing/frm_pagesetup.h"

#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/printing/preview_zoom.h"
#include "core/ui/prompter.h"
#include "gui/printing/sheet_preview_area.h"
#include "render/ui_font.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace velorim::gui {

namespace {

int px(int twips) {
    return twipsToPixels(twips);
}

const char* const kMarginNames[] = {"left", "right", "top", "bottom"};

} // namespace

frmPagesetup::frmPagesetup(SheetPreviewArea& area, SheetPrintSettings& settings, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), m_area(area), m_settings(settings), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmPagesetup"));
    setWindowTitle(QStringLiteral("Print Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(render::defaultUiFont());
    setFixedSize(px(4455), px(3825));

    auto* orientation = new QGroupBox(QStringLiteral("Page Orientation"), this);
    orientation->setGeometry(twipsRect(180, 120, 4035, 975));
    auto* portraitPicture = new QLabel(orientation);
    portraitPicture->setPixmap(QPixmap(QStringLiteral(":/resources/orientation-portrait.png")));
    portraitPicture->setGeometry(twipsRect(480, 360, 405, 480));
    auto* landscapePicture = new QLabel(orientation);
    landscapePicture->setPixmap(QPixmap(QStringLiteral(":/resources/orientation-landscape.png")));
    landscapePicture->setGeometry(twipsRect(2100, 360, 495, 390));
    const char* const orientations[] = {"Portrait", "Landscape"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(orientations[i]), orientation);
        option->setObjectName(QStringLiteral("porientation"));
        option->setProperty("index", i);
        option->move(px(i == 0 ? 960 : 2700), px(480) - 2);
        option->adjustSize();
        porientation.append(option);
    }

    auto* margins = new QGroupBox(QStringLiteral("Page Margins (inch)"), this);
    margins->setGeometry(twipsRect(180, 1200, 4035, 975));
    struct Box {
        const char* label;
        int labelLeft, labelTop, left, top;
    };
    const Box boxes[] = {{"Left:", 360, 300, 960, 240},
                         {"Right:", 360, 540, 960, 540},
                         {"Top:", 2100, 300, 2700, 240},
                         {"Bottom:", 2100, 540, 2700, 540}};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(boxes[i].label), margins);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Right-aligned against its box; wide enough for the platform's font.
        const QRect place = twipsRect(boxes[i].labelLeft, boxes[i].labelTop, 555, 255);
        const int right = px(boxes[i].left) - 4;
        const int width = std::max(place.width(), label->sizeHint().width());
        label->setGeometry(right - width, px(boxes[i].top), width, px(255));
        auto* box = new QLineEdit(margins);
        box->setObjectName(QStringLiteral("pagemargin"));
        box->setProperty("index", i);
        box->setInputMask(QStringLiteral("9.99"));
        box->setGeometry(twipsRect(boxes[i].left, boxes[i].top, 495, 255).adjusted(0, 0, 6, 4));
        label->setBuddy(box);
        pagemargin.append(box);
    }

    auto* zoom = new QGroupBox(QStringLiteral("Preview Zoom"), this);
    zoom->setGeometry(twipsRect(135, 2295, 4095, 855));
    auto* zoomLabel = new QLabel(QStringLiteral("Zoom:"), zoom);
    zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zoomLabel->setGeometry(twipsRect(240, 420, 735, 255));
    Combo1 = new QComboBox(zoom);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(twipsRect(1080, 360, 2115, 315));
    zoomLabel->setBuddy(Combo1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(990, 3330, 1095, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmPagesetup::cmdOK_Click);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(twipsRect(2295, 3330, 1095, 375));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: what is in force now.
    const int twips[] = {m_settings.marginLeft, m_settings.marginRight, m_settings.marginTop,
                         m_settings.marginBottom};
    for (int i = 0; i < 4; ++i)
        pagemargin[i]->setText(fixedText(static_cast<double>(twips[i]) / kTwipsPerInch, 2));
    porientation[m_settings.orientation == PageOrientation::Landscape ? 1 : 0]->setChecked(true);
    for (int i = 0; i < kZoomChoiceCount; ++i)
        Combo1->addItem(zoomEntry(i));
    Combo1->setCurrentIndex(isZoomIndex(previewZoomIndex) ? previewZoomIndex : kPageHeightZoomIndex);
}

void frmPagesetup::cmdOK_Click() {
    // Everything is read and tried before anything is applied, so a refusal changes nothing.
    int twips[4] = {};
    for (int i = 0; i < 4; ++i) {
        double inches = 0;
        if (!pagemargin[i]->hasAcceptableInput() || !parseWholeNumber(pagemargin[i]->text(), &inches)) {
            m_prompter.message(QStringLiteral("The %1 margin must be a number of inches such as 0.50.\r\n"
                                              "The page setup was not changed.")
                                   .arg(QLatin1StringView(kMarginNames[i])));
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
    const QString problem = m_area.layoutFor(tried).roomProblem();
    if (!problem.isEmpty()) {
        m_prompter.message(problem + QStringLiteral("\r\nThe page setup was not changed."));
        return;
    }

    const int zoom = Combo1->currentIndex();
    ApplyPreviewZoom(m_area, zoom);
    m_settings.marginTop = tried.marginTop;
    m_settings.marginBottom = tried.marginBottom;
    m_settings.marginLeft = tried.marginLeft;
    m_settings.marginRight = tried.marginRight;
    m_settings.orientation = tried.orientation;
    previewZoomIndex = zoom;
    m_area.relayout();
    accept();
}

} // namespace velorim::gui
