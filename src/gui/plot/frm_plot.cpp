#include "gui/plot/frm_plot.h"

#include "core/model/twips.h"
#include "core/model/worksheet.h"
#include "core/plot/chart_geometry.h"
#include "core/ui/prompter.h"
#include "gui/plot/chart_view.h"
#include "gui/plot/frm_print_view.h"
#include "gui/shell/shell_fonts.h"
#include "render/chart/chart_painter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velorim::gui {

namespace {

// The window's layout, in twips of its inside.
constexpr int kWindowWidth = 10005;
constexpr int kWindowHeight = 7365;
constexpr int kChartWidth = 10000;
constexpr int kChartHeight = 6000;

int px(int twips) {
    return twipsToPixels(twips);
}

QRect rectOf(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(shellBoldFont());
    b->setAutoDefault(false);
    b->setGeometry(geometry);
    return b;
}

// A check box drawn as its box alone, named by the label beside it.
QCheckBox* optionBox(QWidget* parent, const char* name, const char* labelName, const QString& caption,
                     int labelLeft, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setFont(shellFont());
    label->adjustSize();
    label->move(px(labelLeft), px(top));
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->move(px(990), px(top) + (label->height() - box->sizeHint().height()) / 2);
    box->resize(box->sizeHint());
    label->setBuddy(box);
    return box;
}

} // namespace

frmPlot::frmPlot(const Worksheet& sheet, SheetKind kind, const QString& pageTitle, Prompter& prompter,
                 PlotPrinting printing, QWidget* parent)
    : QDialog(parent), m_sheet(sheet), m_labels(plotLabels(kind)), m_pageTitle(pageTitle),
      m_prompter(prompter), m_printing(std::move(printing)) {
    setObjectName(QStringLiteral("frmPlot"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(shellFont());

    const QSize chartSize(px(kChartWidth), px(kChartHeight));
    Picture1 = new ChartView(chartSize, render::screenChartColors(), true, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Chart"));
    Picture1->move(0, 0);
    // The print buffer is never shown; it keeps the chart in the printed colours.
    Picture2 = new ChartView(chartSize, render::printBufferColors(), false, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->move(0, px(315));
    Picture2->hide();

    Check1 = optionBox(this, "Check1", "Label1", tr("Draw Line"), 135, 6210);
    Check2 = optionBox(this, "Check2", "Label2", tr("Print Value"), 90, 6480);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(rectOf(3960, 6120, 5865, 645));
    const char* const names[] = {"Command1", "Command2", "Command3", "Command4"};
    const QRect places[] = {rectOf(90, 180, 1185, 375), rectOf(1440, 180, 1275, 375),
                            rectOf(2925, 180, 1365, 375), rectOf(4500, 180, 1275, 375)};
    for (int k = 0; k < kSeriesCount; ++k) {
        QPushButton* series =
            button(frame, names[k], m_labels.buttonCaptions[static_cast<std::size_t>(k)], places[k]);
        connect(series, &QPushButton::clicked, this, [this, k] { Series_Click(k + 1); });
    }
    connect(button(this, "Command7", tr("Print Preview"), rectOf(4905, 6885, 1725, 375)),
            &QPushButton::clicked, this, &frmPlot::Command7_Click);
    connect(button(this, "Command5", tr("Clear"), rectOf(7020, 6885, 1185, 375)), &QPushButton::clicked, this,
            &frmPlot::Command5_Click);
    connect(button(this, "Command6", tr("Exit"), rectOf(8595, 6930, 1185, 375)), &QPushButton::clicked, this,
            &frmPlot::Command6_Click);

    setFixedSize(px(kWindowWidth), px(kWindowHeight));
    Form_Load();
}

render::ChartSurface& frmPlot::screenChart() {
    return Picture1->surface();
}

render::ChartSurface& frmPlot::printBuffer() {
    return Picture2->surface();
}

void frmPlot::Form_Load() {
    setWindowTitle(m_labels.windowTitle);
    render::DrawChartFrame(screenChart(), m_sheet);
    render::DrawChartFrame(printBuffer(), m_sheet);
    Picture1->update();
    m_drawn = {};
    describeChart();
}

void frmPlot::Series_Click(int button) {
    const SeriesReading series = readSeries(m_sheet, m_labels.columns[static_cast<std::size_t>(button - 1)]);
    if (!series.ok) {
        m_prompter.message(series.message);
        return;
    }
    // The options count as they stand now; series drawn before keep their look.
    const bool drawLine = Check1->isChecked();
    const bool printValue = Check2->isChecked();
    render::PlotSeries(screenChart(), series.values, render::seriesColor(button), drawLine, printValue);
    render::PlotSeries(printBuffer(), series.values, render::seriesColor(button), drawLine, printValue);
    Picture1->update();
    m_drawn[static_cast<std::size_t>(button - 1)] = series.values;
    describeChart();
}

void frmPlot::Command5_Click() {
    render::DrawChartFrame(screenChart(), m_sheet);
    render::DrawChartFrame(printBuffer(), m_sheet);
    Picture1->update();
    m_drawn = {};
    describeChart();
}

void frmPlot::describeChart() {
    QStringList lines;
    for (std::size_t k = 0; k < m_drawn.size(); ++k) {
        const QList<float>& values = m_drawn[k];
        if (values.isEmpty())
            continue;
        QStringList points;
        for (qsizetype i = 0; i < values.size(); ++i) {
            //: One point of a chart series read out: the club (its number in the sheet) and its value
            points.append(tr("Club %1: %2")
                              .arg(m_sheet.cellText(1, static_cast<int>(i) + 1), chartValueText(values[i])));
        }
        //: A chart series read out: its legend label, then its points
        lines.append(tr("%1: %2").arg(m_labels.legendLabels[k], points.join(tr(", "))));
    }
    Picture1->setAccessibleDescription(lines.isEmpty() ? tr("No series drawn.") : lines.join(u'\n'));
}

void frmPlot::Command6_Click() {
    close();
}

void frmPlot::Command7_Click() {
    frmPrintView preview(printBuffer(), m_pageTitle, m_prompter, m_printing, this);
    preview.exec();
}

} // namespace velorim::gui
