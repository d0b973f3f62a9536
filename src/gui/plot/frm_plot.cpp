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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velorim::gui {

namespace {

// The window's layout, in twips of its inside.
constexpr int kWindowWidth = 10005;
constexpr int kWindowHeight = 7365;
constexpr int kChartWidth = 10000;
constexpr int kChartHeight = 6000;

// A command button at least as large as the outline draws it; wider where its
// caption needs more room.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int widthTwips) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(shellBoldFont());
    b->setAutoDefault(false);
    b->setMinimumSize(std::max(px(widthTwips), b->sizeHint().width()), px(375));
    return b;
}

// A check box drawn as its box alone, named by the label beside it; both go in
// `row` of the options grid.
QCheckBox* optionBox(QWidget* parent, QGridLayout* options, int row, const char* name, const char* labelName,
                     const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setFont(shellFont());
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    label->setBuddy(box);
    options->addWidget(label, row, 0);
    options->addWidget(box, row, 1);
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

    // Under the chart: the two options, the series buttons in their frame, and the
    // commands in a row below. The outline's sizes are the least; a language with
    // longer captions makes the buttons, and the window, wider.
    auto* options = new QGridLayout;
    options->setContentsMargins(px(90), 0, 0, 0);
    options->setHorizontalSpacing(px(90));
    Check1 = optionBox(this, options, 0, "Check1", "Label1", tr("Draw Line"));
    Check2 = optionBox(this, options, 1, "Check2", "Label2", tr("Print Value"));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* seriesRow = new QHBoxLayout(frame);
    seriesRow->setContentsMargins(px(90), px(60), px(90), px(60));
    seriesRow->setSpacing(px(60));
    const char* const names[] = {"Command1", "Command2", "Command3", "Command4"};
    const int widths[] = {1185, 1275, 1365, 1275};
    for (int k = 0; k < kSeriesCount; ++k) {
        QPushButton* series =
            button(frame, names[k], m_labels.buttonCaptions[static_cast<std::size_t>(k)], widths[k]);
        seriesRow->addWidget(series);
        connect(series, &QPushButton::clicked, this, [this, k] { Series_Click(k + 1); });
    }

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    const struct {
        const char* name;
        QString caption;
        int width;
        void (frmPlot::*clicked)();
    } commandButtons[] = {{"Command7", tr("Print Preview"), 1725, &frmPlot::Command7_Click},
                          {"Command5", tr("Clear"), 1185, &frmPlot::Command5_Click},
                          {"Command6", tr("Exit"), 1185, &frmPlot::Command6_Click}};
    for (const auto& command : commandButtons) {
        QPushButton* b = button(this, command.name, command.caption, command.width);
        commands->addWidget(b);
        connect(b, &QPushButton::clicked, this, command.clicked);
    }

    auto* controls = new QHBoxLayout;
    controls->addLayout(options);
    controls->addStretch();
    controls->addWidget(frame);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, px(90), px(60));
    page->setSpacing(px(60));
    page->addWidget(Picture1, 0, Qt::AlignLeft | Qt::AlignTop);
    page->addLayout(controls);
    page->addLayout(commands);
    const QSize needs = page->minimumSize();
    setFixedSize(std::max(px(kWindowWidth), needs.width()), std::max(px(kWindowHeight), needs.height()));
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
