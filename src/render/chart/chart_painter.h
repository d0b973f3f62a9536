#pragma once
// The chart's two drawing procedures, and the whole chart of a sheet drawn with
// them at once. They draw on any surface, so the screen chart, the print buffer,
// the command-line tool, the help's pictures and the tests share them.

#include "core/plot/plot_series.h"
#include "render/chart/chart_surface.h"

#include <QColor>
#include <QList>

namespace velorim {
class Worksheet;
}

namespace velorim::render {

// 10000 x 6000 twips at the chart's resolution.
QSize chartPixelSize();

QColor seriesColor(int button); // button 1 to 4

// Clears the surface and draws the empty frame for the sheet: the grid with the
// clubs' labels (or just the two axes for a single row) and the legend, each text
// placed by its width on this surface.
void DrawChartFrame(ChartSurface& surface, const Worksheet& sheet);

// Draws one series over what the surface holds: value(1) ... value(n) for rows
// 1 ... n, stretched between the smallest (bottom line) and largest (top line).
void PlotSeries(ChartSurface& surface, const QList<float>& values, const QColor& color, bool drawLine,
                bool printValue);

// Where drawing a sheet's whole chart stopped: the series button whose column is
// not a series of numbers, with the reading that says which row; button 0 when
// every series was drawn.
struct SheetChartResult {
    int failedButton = 0;
    SeriesReading failedSeries;
    bool ok() const { return failedButton == 0; }
};

// The sheet's chart as the plot window draws it after its series buttons were
// pressed in the order of `buttons` (1 to 4, a button may come again), each series
// drawn with the same line and value options: the frame, then each series over it.
// Stops at the first series that cannot be read, the ones before it drawn.
SheetChartResult DrawSheetChart(ChartSurface& surface, const Worksheet& sheet, const QList<int>& buttons,
                                bool drawLine, bool printValue);

} // namespace velorim::render
