#pragma once
// The plot window: up to four columns of one worksheet as coloured series on a
// chart, drawn also into a print buffer that the chart's print preview prints.

#include "core/plot/plot_series.h"
#include "gui/plot/plot_printing.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velorim {
class Prompter;
class Worksheet;
} // namespace velorim

namespace velorim::render {
class ChartSurface;
}

namespace velorim::gui {

class ChartView;

class frmPlot : public QDialog {
    Q_OBJECT
public:
    // pageTitle starts the print preview's title box. The sheet is only read.
    frmPlot(const Worksheet& sheet, SheetKind kind, const QString& pageTitle, Prompter& prompter,
            PlotPrinting printing, QWidget* parent = nullptr);

    render::ChartSurface& screenChart();
    render::ChartSurface& printBuffer();

private:
    void Form_Load();
    void Series_Click(int button); // Command1 to Command4
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    // What the chart shows, as text for assistive tools: each series drawn, with
    // the value of each club, from the values drawn.
    void describeChart();

    const Worksheet& m_sheet;
    PlotLabels m_labels;
    QString m_pageTitle;
    Prompter& m_prompter;
    PlotPrinting m_printing;
    std::array<QList<float>, kSeriesCount> m_drawn; // by button; empty: not drawn since the last Clear

    ChartView* Picture1 = nullptr;
    ChartView* Picture2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
};

} // namespace velorim::gui
