#pragma once
// What the chart of each worksheet shows: the window title, the four series
// buttons (caption, column, colour), the legend labels, and how a column is read
// as one series of numbers.

#include "core/model/sheet_kind.h"

#include <QList>
#include <QString>
#include <array>

namespace velorim {

class Worksheet;

inline constexpr int kSeriesCount = 4;

// A colour as red, green and blue, so the core needs no painting library.
struct SeriesRgb {
    int red;
    int green;
    int blue;
    friend bool operator==(const SeriesRgb&, const SeriesRgb&) = default;
};

// Series and legend colours by button: yellow, red, cyan, magenta.
inline constexpr std::array<SeriesRgb, kSeriesCount> kSeriesColors{
    {{255, 255, 0}, {255, 0, 0}, {0, 255, 255}, {255, 0, 255}}};

struct PlotLabels {
    QString windowTitle;
    std::array<QString, kSeriesCount> buttonCaptions;
    std::array<QString, kSeriesCount> legendLabels;
    std::array<int, kSeriesCount> columns; // the sheet column each button plots
};

PlotLabels plotLabels(SheetKind kind);

// A column read as a series: one single-precision value per row, or the first row
// whose cell is not a number (with the message that says so).
struct SeriesReading {
    bool ok = false;
    QList<float> values;
    int badRow = 0;
    QString message; // "Row(3) Invalid data input!"
};

// True when the text, blanks around it aside, is a signed decimal number with an
// optional exponent. Empty text is not a number; neither are grouping separators.
bool isPlotNumber(const QString& text);

SeriesReading readSeries(const Worksheet& sheet, int column);

} // namespace velorim
