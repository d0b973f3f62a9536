// Speed of worksheet printing on a full 12-row sheet of the widest tab: opening the
// print preview (layout and the first page drawn on screen) and writing the PDF.
#include "core/printing/print_header.h"
#include "core/ui/file_dialogs.h"
#include "core/ui/recording_prompter.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_preview_area.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velorim;

namespace {

class NoDialogs : public FileDialogs {
public:
    // Both dialogs return default results without showing anything.
    FileDialogResult showOpen(const FileDialogRequest&) override { return {}; }
    FileDialogResult showSave(const FileDialogRequest&) override { return {}; }
};

// Every column of all rows is filled; the cell at row 1, column 1 reads "2701.1", and the one at
// row 12, column 3 reads "2712.3".
void fillFull(Worksheet& sheet) {
    sheet.selectSetRows(kMaxSetRows);
    for (int row = 1; row <= sheet.rowCount(); ++row)
        for (int col = 1; col <= sheet.columnCount(); ++col)
            sheet.setCellText(col, row, QStringLiteral("%1.%2").arg(2700 + row).arg(col));
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Tour irons"));
    // A description of several lines, as the header wraps it.
    sheet.setHeaderField(
        HeaderField::Description,
        QStringLiteral("Tour-weight graphite shafts, 5/8 stiff flex, tipped half an inch for a "
                       "lower launch; grips built up two wraps under the left hand and one under "
                       "the right, lie angles checked at two degrees flat for the whole set after "
                       "the fitting session in May.\nSwing weights to follow after regripping."));
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2800"));
}

void BM_OpenPrintPreview(benchmark::State& state) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    const QString face = render::defaultUiFont().family();
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, QStringLiteral("irons.cm2"), face);
    settings.paper = PaperSize::Letter;
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::Letter));
    RecordingPrompter prompter;
    NoDialogs dialogs;
    // The job is built once and only refers to the sheet, settings, printer, prompter and dialogs
    // declared above.
    gui::SheetPrintJob job{sheet, settings, face, {}, printer, prompter, dialogs, {}, {}, {}};
    for (auto _ : state) {
        // The preview is constructed inside the loop, so each iteration times construction, layout
        // and the first paint.
        gui::frmSpreadPreview preview(job);
        // The window state is cleared so that the resize to 1280×960 applies.
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(1280, 960);
        // Drawn as the screen would: the toolbar and the first page.
        const QPixmap shown = preview.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_OpenPrintPreview)->Unit(benchmark::kMillisecond);

void BM_WriteSheetPdf(benchmark::State& state) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    const QString face = render::defaultUiFont().family();
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, QStringLiteral("irons.cm2"), face);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        // The layout is rebuilt on every pass, so its cost is counted along with the PDF writing;
        // only page 1 is written.
        const render::SheetPrintLayout layout(sheet, settings, QPageSize(QPageSize::Letter), face);
        QString error;
        if (!render::writeSheetPdf(layout, {1}, path, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_WriteSheetPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen only when no platform is set, so a run can still use a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
