/*
 * Gives each sheet kind its chart window title, the four captions (used both on the buttons and in
 * the legend) and the sheet columns they plot, and reads one worksheet column as a series of
 * single-precision values. A caller takes a column from plotLabels and passes it to readSeries,
 * which reads rows from 1 down and stops at the first cell that either fails isPlotNumber or does
 * not fit a float.
 */
#include "core/plot/plot_series.h"

#include "core/model/columns.h"
#include "core/model/number_text.h"
#include "core/model/worksheet.h"

#include <QCoreApplication>

#include <cmath>

namespace velorim {

namespace {

// The button names the column; the legend shows the same name.
PlotLabels labelsOf(const QString& title, const std::array<QString, kSeriesCount>& names,
                    const std::array<int, kSeriesCount>& columns) {
    // The same names go in twice: the button captions and the legend labels are always equal.
    return {title, names, names, columns};
}

} // namespace

PlotLabels plotLabels(SheetKind kind) {
    // These captions are translated once and shared by the sheet kinds below.
    const QString clubMoi = QCoreApplication::translate("PlotSeries", "Club MOI");
    const QString clubLength = QCoreApplication::translate("PlotSeries", "Club Length");
    const QString weight = QCoreApplication::translate("PlotSeries", "Weight");
    const QString grams = QCoreApplication::translate("PlotSeries", "Gram +/-");
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return labelsOf(
            QCoreApplication::translate("PlotSeries", "Plot For Assembled Clubs"),
            {clubMoi, clubLength, QCoreApplication::translate("PlotSeries", "Weight Point"), grams},
            {AssembledCol::ClubMoi, AssembledCol::ClubLength, AssembledCol::WeightPort, AssembledCol::Grams});
    case SheetKind::MoiMatchingByLength:
        return labelsOf(
            QCoreApplication::translate("PlotSeries", "Plot For MOI Matching By Length"),
            {clubMoi, weight, QCoreApplication::translate("PlotSeries", "Length +/-"), clubLength},
            {LengthCol::ClubMoi, LengthCol::HeadWeight, LengthCol::LengthChange, LengthCol::ClubLength});
    case SheetKind::ComponentMoiMatching:
        return labelsOf(QCoreApplication::translate("PlotSeries", "Plot For Component MOI Matching"),
                        {clubMoi, weight, grams, clubLength},
                        {ComponentCol::ClubMoi, ComponentCol::ClubWeight, ComponentCol::GramChange,
                         ComponentCol::ClubLength});
    }
    // Reached only for a SheetKind value outside the three named cases; the labels then come back
    // empty.
    return {};
}

bool isPlotNumber(const QString& text) {
    double value = 0;
    // The parsed value is thrown away; only whether the text parses counts here.
    return parseWholeNumber(text, &value);
}

SeriesReading readSeries(const Worksheet& sheet, int column) {
    SeriesReading reading;
    // Rows are counted from 1 to rowCount inclusive; a sheet with no rows gives ok with an empty
    // series.
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        const QString text = sheet.cellText(column, row);
        // A number too large for single precision cannot be placed on the chart
        // either: it is refused like any other value that is not a number.
        const float value = static_cast<float>(readNumber(text));
        if (!isPlotNumber(text) || !std::isfinite(value)) {
            // A failed reading keeps none of the rows read before it; badRow is 1-based, so a bad
            // third cell gives badRow 3.
            reading.values.clear();
            reading.badRow = row;
            reading.message =
                QCoreApplication::translate("PlotSeries", "Row(%1) Invalid data input!").arg(row);
            return reading;
        }
        reading.values.append(value);
    }
    reading.ok = true;
    return reading;
}

} // namespace velorim
