// Speed of the calculations on full sheets, against a floor: the bare slice
// loop that the length search cannot avoid.
#include "core/calc/component_matching.h"
#include "core/calc/length_matching.h"
#include "core/calc/sheet_calculation.h"
#include "core/calc/weight_matching.h"
#include "core/model/worksheet.h"
#include "core/ui/recording_prompter.h"

#include <benchmark/benchmark.h>

using namespace velorim;

namespace {

void fill(Worksheet& sheet, const QStringList& cells) {
    sheet.selectSetRows(kMaxSetRows);
    for (int row = 1; row <= sheet.rowCount(); ++row)
        for (int col = 1; col <= cells.size(); ++col)
            sheet.setCellText(col, row, cells[col - 1]);
}

// Twelve clubs far above the favourite: none qualifies within 8 inches, so each
// row evaluates all 801 candidates.
void fillWorstLengthSheet(Worksheet& sheet) {
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700"));
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
    fill(sheet, {QStringLiteral("1"), QStringLiteral("9000"), QString(), QStringLiteral("1.5"),
                 QStringLiteral("2.5"), QStringLiteral("200"), QStringLiteral("0.5")});
}

void BM_DoCalculationsWorstCase(benchmark::State& state) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillWorstLengthSheet(sheet);
    RecordingPrompter prompter;
    for (auto _ : state)
        DoCalculations(sheet, prompter);
    if (!sheet.cellText(8, 1).isEmpty())
        state.SkipWithError("a row qualified: not the worst case");
}
BENCHMARK(BM_DoCalculationsWorstCase)->Unit(benchmark::kMillisecond);

// Optimize at the longest change the entry allows: every row walks 10 inches of
// shaft in hundredths. Every sheet the entry rules allow calculates faster than this.
void BM_LengthAdjustWorstAllowed(benchmark::State& state) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillWorstLengthSheet(sheet);
    for (int row = 1; row <= sheet.rowCount(); ++row)
        sheet.setCellText(9, row, QStringLiteral("10"));
    RecordingPrompter prompter;
    for (auto _ : state)
        LengthAdjust(sheet, prompter);
    if (sheet.cellText(8, 1).isEmpty() || !prompter.messages.isEmpty())
        state.SkipWithError("the sheet did not calculate");
}
BENCHMARK(BM_LengthAdjustWorstAllowed)->Unit(benchmark::kMillisecond);

// The slowest sheets the calculation check lets through, from any source (a
// file or JSON may hold values no box or cell would take): the longest shaft and
// heaviest tip the boxes allow, clubs no cut brings down, and for Optimize the
// longest Length +/- of its range with hosel data far beyond any entry rule.
void fillWorstAcceptedSheet(Worksheet& sheet, bool optimize) {
    fillWorstLengthSheet(sheet);
    sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("50"));
    sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("1"));
    sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("5"));
    for (int row = 1; row <= sheet.rowCount() && optimize; ++row) {
        sheet.setCellText(LengthCol::Hts, row, QStringLiteral("1000000"));
        sheet.setCellText(LengthCol::LengthChange, row, QStringLiteral("10"));
    }
}

void BM_WorstAcceptedSheet(benchmark::State& state) {
    const bool optimize = state.range(0) != 0;
    const CalcCommand command = optimize ? CalcCommand::Optimize : CalcCommand::Calculate;
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillWorstAcceptedSheet(sheet, optimize);
    RecordingPrompter prompter;
    for (auto _ : state)
        runCalculation(sheet, command, prompter);
    if (checkCalculation(sheet, command))
        state.SkipWithError("the check refused the sheet");
}
BENCHMARK(BM_WorstAcceptedSheet)->Arg(0)->Arg(1)->ArgName("optimize")->Unit(benchmark::kMillisecond);

// The floor: the same slice terms with the same dependent additions, nothing else.
void BM_SliceSumFloor(benchmark::State& state) {
    const double length = 44;
    const double sliceWeight = 3.0 / 2.0 / 14605.92 * 0.01;
    for (auto _ : state) {
        double total = 0;
        for (int row = 0; row < kMaxSetRows; ++row) {
            for (double t = 0; t <= 8; t += 0.01) {
                double sum = 0;
                for (double x = length - t; x <= length; x += 0.01) {
                    const double feet = x / 12;
                    sum += feet * feet * sliceWeight;
                }
                total += sum;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SliceSumFloor)->Unit(benchmark::kMillisecond);

void BM_CalculateBPM(benchmark::State& state) {
    Worksheet sheet(SheetKind::ComponentMoiMatching);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    fill(sheet, {QStringLiteral("1"), QStringLiteral("45"), QStringLiteral("35.5"), QStringLiteral("286"),
                 QStringLiteral("2750"), QStringLiteral("4")});
    RecordingPrompter prompter;
    for (auto _ : state)
        CalculateBPM(sheet, prompter);
}
BENCHMARK(BM_CalculateBPM)->Unit(benchmark::kMicrosecond);

void BM_GetWeightAdjustment(benchmark::State& state) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
    fill(sheet, {QStringLiteral("1"), QStringLiteral("2750"), QStringLiteral("45"), QStringLiteral("0")});
    RecordingPrompter prompter;
    for (auto _ : state)
        GetWeightAdjustment(sheet, prompter);
}
BENCHMARK(BM_GetWeightAdjustment)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
