// The plot window and the chart's print preview on real widgets: captions per
// tab, what each series button plots, refused data, the options, Clear, a fresh
// window at each opening, the page previewed, printed and saved as PDF, and the
// chart's texts standing clear of each other in every language.
#include "core/model/columns.h"
#include "core/plot/plot_series.h"
#include "gui/plot/frm_plot.h"
#include "gui/plot/frm_print_view.h"
#include "gui/shell/language.h"
#include "main_window_fixture.h"
#include "render/chart/chart_painter.h"
#include "render/chart/plot_page.h"
#include "support/installed_languages.h"
#include "support/pdf_read.h"
#include "support/pseudo_translator.h"
#include "support/test_paths.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace velorim;
using namespace velorim::test;
using Kind = render::ChartStep::Kind;

namespace {

// Runs `action` on the modal window that the next step opens, once it shows.
void whenModal(std::function<void(QWidget*)> action) {
    // The queued call runs in the next event loop, which is the modal loop started by the step
    // after this call. So whenModal must be called before the click that opens the window. An
    // ASSERT failure only returns from this lambda.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// Records a failure when the child is missing but still returns null, so the caller's next use of
// it fails where it is.
template <class T> T* named(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Uses QPushButton::click, which emits the click without sending mouse events. This works inside a
// modal window handed over by whenModal.
void click(QWidget* window, const char* name) {
    named<QPushButton>(window, name)->click();
}

// Keeps the chart steps of one kind whose pen is exactly the given colour. Series are told apart
// by colour alone.
QList<render::ChartStep> stepsIn(const render::ChartSurface& surface, const QColor& color, Kind kind) {
    QList<render::ChartStep> found;
    for (const render::ChartStep& step : surface.steps())
        if (step.kind == kind && step.pen == color)
            found.append(step);
    return found;
}

// The text in reading order (pdftotext without -layout).
QString pdfTextInReadingOrder(const QString& path) {
    // The "-" argument makes pdftotext write to standard output, which popplerOutput returns as
    // text.
    return popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

// A text or a marker of the chart as drawn: its box, and what it says (nothing for
// a marker).
struct DrawnBox {
    // Empty for a circle marker.
    QString text;
    // In surface pixels, or in page points for words read back from a PDF.
    QRectF box;
};

// The texts and markers a surface drew, in its pixels: a text's box is the one its
// font gives it at the place it was drawn.
QList<DrawnBox> drawnOnSurface(const render::ChartSurface& surface) {
    // Text boxes are measured with the surface's own font, so they match what the surface drew.
    const QFontMetricsF metrics(surface.font());
    QList<DrawnBox> drawn;
    for (const render::ChartStep& step : surface.steps()) {
        if (step.kind == Kind::Text) {
            // pixelFrom is taken as the text's top-left corner. Adding the ascent gives the
            // baseline, which boundingRect is measured from.
            const QPointF baseline = step.pixelFrom + QPointF(0, metrics.ascent());
            drawn.append({step.text, metrics.boundingRect(step.text).translated(baseline)});
        } else if (step.kind == Kind::Circle) {
            // A circle's pixelFrom is its centre, so its box reaches one radius each way.
            const QPointF corner(step.pixelRadius, step.pixelRadius);
            drawn.append({QString(), QRectF(step.pixelFrom - corner, step.pixelFrom + corner)});
        }
    }
    return drawn;
}

// The chart's place on its printed page, in points.
QRectF chartOnPage(const QPageLayout& layout) {
    // The page geometry is given in inches of the paintable area. Multiplying by 72 converts it to
    // points, and it is offset by the paint rect's top-left corner in points. For example, a chart
    // 1 inch into the paint rect starts 72 points past the margin.
    const render::PlotPageGeometry geometry =
        render::plotPageGeometry(layout.paintRect(QPageLayout::Inch).size());
    return {layout.paintRect(QPageLayout::Point).topLeft() + geometry.chart.topLeft() * 72,
            geometry.chart.size() * 72};
}

// What pdftotext finds on the page, the words in their boxes, and the surface's
// markers where the page shows them.
QList<DrawnBox> drawnOnPage(const QString& pdf, const render::ChartSurface& surface, const QRectF& chart) {
    double width = 0;
    QList<DrawnBox> drawn;
    // Each word pdftotext finds becomes a box in page points.
    for (const PdfWord& word : pdfWords(pdf, &width))
        drawn.append({word.text, QRectF(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax))});
    // Points per surface pixel. For example, a 720-point chart over a 1000-pixel surface gives
    // 0.72.
    const double scale = chart.width() / surface.pixelSize().width();
    for (const DrawnBox& box : drawnOnSurface(surface)) {
        // Only the markers are taken from the surface, because the page's words already come from
        // the PDF itself.
        if (box.text.isEmpty())
            drawn.append(
                {QString(), QRectF(chart.topLeft() + box.box.topLeft() * scale, box.box.size() * scale)});
    }
    return drawn;
}

// The words of the texts drawn, as pdftotext gives them back. The CJK font names
// some ideographs by their radicals: compatibility normalisation folds most back,
// but not U+2ED1, the radical of 長.
QStringList sortedWords(const QStringList& texts) {
    // Built once and reused by every call.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words;
    for (const QString& text : texts) {
        // NFKC folds most compatibility ideographs back to their usual form. The one radical it
        // leaves is replaced by hand so both lists spell it the same way.
        const QString folded =
            text.normalized(QString::NormalizationForm_KC).replace(QChar(0x2ED1), QChar(0x9577));
        // Splitting into words lets a line from the surface match a PDF that gives back its words
        // one by one.
        words += folded.split(blanks, Qt::SkipEmptyParts);
    }
    // Sorting removes any dependence on drawing order or PDF reading order.
    words.sort();
    return words;
}

// Problems of the boxes, one line each: a box outside `area`, or two boxes closer
// than `gap` side by side (or overlapping).
QStringList crowded(const QList<DrawnBox>& drawn, const QRectF& area, double gap) {
    // Markers have no text, so problems name them generically.
    auto name = [](const DrawnBox& d) { return d.text.isEmpty() ? QStringLiteral("a marker") : d.text; };
    QStringList problems;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        // A box must lie wholly inside the area to pass.
        if (!area.contains(drawn[i].box))
            problems.append(name(drawn[i]) + QStringLiteral(" runs off the chart"));
        // The gap is added only to the left and right, so boxes above one another count only when
        // they actually intersect. Each pair is checked once, since j starts after i.
        const QRectF wider = drawn[i].box.adjusted(-gap, 0, gap, 0);
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            if (wider.intersects(drawn[j].box))
                problems.append(name(drawn[i]) + QStringLiteral(" touches ") + name(drawn[j]));
        }
    }
    return problems;
}

// A plot window over a sheet of the test's own, with scripted messages, dialogs
// and printer.
class PlotWindowTest : public ::testing::Test {
protected:
    // Every test writes files into the temporary folder, so it has to exist.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Replaces the sheet with a new one of the given kind and size. Column 1 of every row gets the
    // row number, and the given cells fill column from row 1 downwards, leaving any later rows
    // empty there.
    void fill(SheetKind kind, int rows, int column, const QStringList& cells) {
        sheet = std::make_unique<Worksheet>(kind);
        sheet->selectSetRows(rows);
        for (int row = 1; row <= rows; ++row)
            sheet->setCellText(1, row, QString::number(row));
        for (int row = 1; row <= cells.size(); ++row)
            sheet->setCellText(column, row, cells[row - 1]);
    }

    // Builds the window's printing services. The start folder comes from lastFolder, each chosen
    // save path records its folder in remembered, and the printer factory returns null when
    // printerFile is empty. Otherwise it returns a high-resolution Letter printer that writes a
    // PDF to printerFile.
    std::unique_ptr<gui::frmPlot> open(const QString& title = QStringLiteral("Assembled Club MOI")) {
        gui::PlotPrinting printing{&dialogs, [this] { return lastFolder; },
                                   [this](const FileDialogResult& chosen) {
                                       remembered.append(QFileInfo(chosen.path).absolutePath());
                                   },
                                   [this]() -> std::unique_ptr<QPrinter> {
                                       if (printerFile.isEmpty())
                                           return nullptr;
                                       auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                                       printer->setOutputFormat(QPrinter::PdfFormat);
                                       printer->setOutputFileName(printerFile);
                                       printer->setPageSize(QPageSize(QPageSize::Letter));
                                       return printer;
                                   }};
        // The window is built on *sheet, so each test keeps the sheet alive, and does not call
        // fill again, until the window is gone.
        return std::make_unique<gui::frmPlot>(*sheet, sheet->kind(), title, prompter, printing);
    }

    QTemporaryDir folder;
    std::unique_ptr<Worksheet> sheet;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    // The folder that save dialogs are told to start in.
    QString lastFolder = QStringLiteral("/start");
    // Folders passed to the remember callback, one for each chosen save path.
    QStringList remembered;
    QString printerFile; // empty: no printer installed
};

} // namespace

// Each tab's Plot button opens a modal plot window, parented to the main window, with that tab's
// title and series captions. The legend in the print buffer uses the same captions, in print
// colours.
TEST_F(MainWindowTest, EachTabsPlotButtonOpensItsChart) {
    const struct {
        SheetKind kind;
        const char* button;
        const char* title;
        QStringList captions;
    } tabs[] = {
        {SheetKind::AssembledClubMoi,
         "tab0Plot",
         "Plot For Assembled Clubs",
         {"Club MOI", "Club Length", "Weight Point", "Gram +/-"}},
        {SheetKind::MoiMatchingByLength,
         "Command4",
         "Plot For MOI Matching By Length",
         {"Club MOI", "Weight", "Length +/-", "Club Length"}},
        {SheetKind::ComponentMoiMatching,
         "tab2Plot",
         "Plot For Component MOI Matching",
         {"Club MOI", "Weight", "Gram +/-", "Club Length"}},
    };
    for (const auto& tab : tabs) {
        showTab(tab.kind);
        bool opened = false;
        // Registered before the click, because the plot opens modally and the click does not
        // return until it closes.
        whenModal([&](QWidget* plot) {
            opened = true;
            EXPECT_EQ(plot->objectName(), "frmPlot");
            EXPECT_EQ(plot->windowTitle(), QString::fromLatin1(tab.title));
            EXPECT_EQ(plot->parentWidget(), window.get());
            const char* const buttons[] = {"Command1", "Command2", "Command3", "Command4"};
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(named<QPushButton>(plot, buttons[k])->text(), tab.captions[k]);
            // The legend names the series in the same words, also in the print buffer
            // (in the colours they print in).
            auto* frm = static_cast<gui::frmPlot*>(plot);
            for (int k = 0; k < 4; ++k) {
                // The colour series k+1 prints in against the print buffer's background.
                const QColor ink =
                    render::paperInk(render::seriesColor(k + 1), render::printBufferColors().background);
                const auto legend = stepsIn(frm->printBuffer(), ink, Kind::Text);
                // One legend text per series colour, and its text is the button's caption.
                ASSERT_EQ(legend.size(), 1);
                EXPECT_EQ(legend[0].text, tab.captions[k]);
            }
            // The test relies on Command6 closing the window, so that the click on the tab's
            // button returns.
            click(plot, "Command6");
        });
        child<QPushButton>(tab.button)->click();
        EXPECT_TRUE(opened) << tab.button;
    }
}

// Closing a plot window and reopening it gives a fresh window: only the empty frame is drawn on
// both surfaces, and both option boxes are unchecked.
TEST_F(MainWindowTest, AReopenedPlotStartsEmptyWithBothOptionsOff) {
    for (int row = 1; row <= 1; ++row)
        window->sheet(SheetKind::AssembledClubMoi)
            .setCellText(AssembledCol::ClubMoi, row, QStringLiteral("2850"));
    // The number of steps in the empty frame, taken when the window first opens.
    int frameSteps = 0;
    whenModal([&](QWidget* plot) {
        auto* frm = static_cast<gui::frmPlot*>(plot);
        frameSteps = static_cast<int>(frm->screenChart().steps().size());
        named<QCheckBox>(plot, "Check1")->setChecked(true);
        named<QCheckBox>(plot, "Check2")->setChecked(true);
        click(plot, "Command1");
        EXPECT_GT(frm->screenChart().steps().size(), frameSteps);
        // Closing through the window itself rather than Command6.
        plot->close(); // the close box
    });
    child<QPushButton>("tab0Plot")->click();
    // The second opening must match the first opening's frame count on the screen and in the print
    // buffer.
    whenModal([&](QWidget* plot) {
        auto* frm = static_cast<gui::frmPlot*>(plot);
        EXPECT_EQ(frm->screenChart().steps().size(), frameSteps);
        EXPECT_EQ(frm->printBuffer().steps().size(), frameSteps);
        EXPECT_FALSE(named<QCheckBox>(plot, "Check1")->isChecked());
        EXPECT_FALSE(named<QCheckBox>(plot, "Check2")->isChecked());
        click(plot, "Command6");
    });
    child<QPushButton>("tab0Plot")->click();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(MainWindowTest, ThePreviewTitleIsTheTabCaptionAndTheSheetsFile) {
    showTab(SheetKind::MoiMatchingByLength);
    QString title;
    // The preview opens modally from inside the plot's modal loop, so its handler is registered
    // from within the plot's handler, just before Command7 opens it.
    auto readTitle = [&](QWidget* plot) {
        whenModal([&](QWidget* preview) {
            EXPECT_EQ(preview->windowTitle(), "Velorim - Print Preview");
            title = named<QLineEdit>(preview, "txtTitle")->text();
            click(preview, "cmdClose");
        });
        click(plot, "Command7");
        click(plot, "Command6");
    };
    whenModal(readTitle);
    child<QPushButton>("Command4")->click();
    EXPECT_EQ(title, "MOI Matching by Length");

    // Opens a sample length sheet so the tab has a file name.
    dialogs.results = {FakeFileDialogs::chosen(dataPath(QStringLiteral("length_sheet.cm2")))};
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    ASSERT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
    whenModal(readTitle);
    child<QPushButton>("Command4")->click();
    EXPECT_EQ(title, "MOI Matching by Length - length_sheet.cm2");
}

// On the component sheet, the fourth button plots the club length column and the first plots the
// club MOI column.
TEST_F(PlotWindowTest, TheComponentSheetsButtonsPlotTheirOwnColumns) {
    fill(SheetKind::ComponentMoiMatching, 3, ComponentCol::ClubLength, {"45", "44.5", "44"});
    for (int row = 1; row <= 3; ++row)
        sheet->setCellText(ComponentCol::ClubMoi, row, QStringLiteral("2800"));
    auto plot = open();
    // "Club Length" is the fourth button and plots column 2: three differing values.
    EXPECT_EQ(named<QPushButton>(plot.get(), "Command4")->text(), "Club Length");
    click(plot.get(), "Command4");
    // Four circles in series 4's colour are drawn for three rows, and two of their positions in
    // chart coordinates are checked.
    const auto lengths = stepsIn(plot->screenChart(), render::seriesColor(4), Kind::Circle);
    ASSERT_EQ(lengths.size(), 4);
    EXPECT_EQ(lengths[1].from, QPointF(0, -5000));
    EXPECT_EQ(lengths[3].from, QPointF(8500, 0));
    // "Club MOI" plots column 5: all equal, on the bottom line with values.
    click(plot.get(), "Command1");
    // Four texts in series 1's colour for three equal values; the second of them is the value with
    // a leading space.
    const auto moi = stepsIn(plot->screenChart(), render::seriesColor(1), Kind::Text);
    ASSERT_EQ(moi.size(), 4);
    EXPECT_EQ(moi[1].text, " 2800");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// The first row that is not a number is reported by its number, and both surfaces stay exactly as
// they were. Rows are an empty cell, a word, and "2O" with a letter O. In the last case rows 2 and
// 3 are both bad, but only row 2 is reported.
TEST_F(PlotWindowTest, AnInvalidCellIsReportedByRowAndNothingIsDrawn) {
    const struct {
        QStringList cells;
        const char* message;
    } cases[] = {
        {{"10", "20", ""}, "Row(3) Invalid data input!"},
        {{"ten", "20", "30"}, "Row(1) Invalid data input!"},
        {{"10", "2O", "x"}, "Row(2) Invalid data input!"},
    };
    for (const auto& c : cases) {
        fill(SheetKind::AssembledClubMoi, 3, AssembledCol::WeightPort, c.cells);
        auto plot = open();
        // Snapshots taken before the click, compared image by image and step by step.
        const QImage screen = plot->screenChart().image();
        const QImage buffer = plot->printBuffer().image();
        const qsizetype steps = plot->screenChart().steps().size();
        prompter.messages.clear();
        // Command3 is the Weight Point button, which plots the column filled above.
        click(plot.get(), "Command3");
        EXPECT_EQ(prompter.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(plot->screenChart().image(), screen);
        EXPECT_EQ(plot->printBuffer().image(), buffer);
        EXPECT_EQ(plot->screenChart().steps().size(), steps);
        EXPECT_EQ(plot->printBuffer().steps().size(), steps);
    }
}

// Checking the options draws nothing by itself. It changes only series drawn afterwards, so series
// 1, drawn before, keeps no lines, while series 2, drawn after, gets lines and value texts on both
// surfaces.
TEST_F(PlotWindowTest, OptionsApplyOnlyToSeriesDrawnAfterwards) {
    fill(SheetKind::AssembledClubMoi, 3, AssembledCol::ClubMoi, {"10", "20", "15"});
    for (int row = 1; row <= 3; ++row)
        sheet->setCellText(AssembledCol::ClubLength, row, QString::number(40 + row));
    auto plot = open();
    // Series 1 and 2 colours, the yellow and red the checks below refer to.
    const QColor yellow = render::seriesColor(1);
    const QColor red = render::seriesColor(2);
    click(plot.get(), "Command1");
    named<QCheckBox>(plot.get(), "Check1")->setChecked(true);
    named<QCheckBox>(plot.get(), "Check2")->setChecked(true);
    // Checking the boxes does not redraw the series already plotted.
    EXPECT_EQ(stepsIn(plot->screenChart(), yellow, Kind::Line).size(), 0); // checking draws nothing
    // Command2 plots the club length column, filled with 41, 42 and 43.
    click(plot.get(), "Command2");
    for (render::ChartSurface* surface : {&plot->screenChart(), &plot->printBuffer()}) {
        // Yellow prints darker; red prints as it shows.
        const QColor first =
            surface == &plot->printBuffer() ? render::paperInk(yellow, surface->colors().background) : yellow;
        EXPECT_EQ(stepsIn(*surface, first, Kind::Line).size(), 0);
        EXPECT_EQ(stepsIn(*surface, first, Kind::Text).size(), 1); // the legend only
        EXPECT_EQ(stepsIn(*surface, red, Kind::Line).size(), 2);
        EXPECT_EQ(stepsIn(*surface, red, Kind::Text).size(), 4);
    }
    // The same button again draws the series over itself.
    click(plot.get(), "Command1");
    // Drawn a second time with both options on, series 1 now has lines too.
    EXPECT_EQ(stepsIn(plot->screenChart(), yellow, Kind::Circle).size(), 7);
    EXPECT_EQ(stepsIn(plot->screenChart(), yellow, Kind::Line).size(), 2);
}

// Clear brings both surfaces back to the exact empty frame but leaves the option boxes as they
// were. A plot after Clear draws only its own series.
TEST_F(PlotWindowTest, ClearLeavesTheFrameOnBothSurfaces) {
    fill(SheetKind::AssembledClubMoi, 3, AssembledCol::ClubMoi, {"10", "20", "15"});
    for (int row = 1; row <= 3; ++row)
        sheet->setCellText(AssembledCol::Grams, row, QString::number(row));
    auto plot = open();
    // The images of the empty frame, taken before anything is plotted.
    const QImage emptyScreen = plot->screenChart().image();
    const QImage emptyBuffer = plot->printBuffer().image();
    click(plot.get(), "Command1");
    named<QCheckBox>(plot.get(), "Check1")->setChecked(true);
    // Command5 is Clear.
    click(plot.get(), "Command5");
    EXPECT_EQ(plot->screenChart().image(), emptyScreen);
    EXPECT_EQ(plot->printBuffer().image(), emptyBuffer);
    EXPECT_TRUE(named<QCheckBox>(plot.get(), "Check1")->isChecked()); // options keep their state
    // After Clear, series 1 has a single circle left while series 4, plotted now, has four.
    click(plot.get(), "Command4");
    EXPECT_EQ(stepsIn(plot->screenChart(), render::seriesColor(1), Kind::Circle).size(), 1);
    EXPECT_EQ(stepsIn(plot->screenChart(), render::seriesColor(4), Kind::Circle).size(), 4);
}

// The preview shows the page as soon as it opens. Preview redraws the same image until the title
// changes, the page keeps the paper's proportions inside the box, and a larger window gives a
// larger page.
TEST_F(PlotWindowTest, PreviewShowsThePageOnThePapersProportions) {
    fill(SheetKind::AssembledClubMoi, 3, AssembledCol::ClubMoi, {"10", "20", "15"});
    printerFile = folder.filePath(QStringLiteral("printer.pdf"));
    auto plot = open();
    click(plot.get(), "Command1");
    // An empty PlotPrinting is enough, because this test never prints or saves.
    gui::frmPrintView preview(plot->printBuffer(), QStringLiteral("Title"), prompter, gui::PlotPrinting{});
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* box = named<gui::PagePreviewBox>(&preview, "Picture1");
    // The page shows on opening, before any Preview: the box on screen holds the
    // title and the chart's dark lines, not just its background.
    ASSERT_TRUE(QTest::qWaitFor([box] { return !box->page().isNull(); }));
    const QImage opened = box->grab().toImage();
    // Counts pixels darker than gray 96 that differ from the box background. More dark pixels than
    // one row's width means the title and chart lines were drawn, not just the background.
    const QRgb background = box->palette().color(QPalette::Window).rgb();
    qsizetype dark = 0;
    for (int y = 0; y < opened.height(); ++y)
        for (int x = 0; x < opened.width(); ++x)
            dark += qGray(opened.pixel(x, y)) < 96 && opened.pixel(x, y) != background;
    EXPECT_GT(dark, opened.width()) << "the preview opened blank";
    const QImage onOpening = box->page();
    click(&preview, "cmdPrintPreview");
    const QImage first = box->page();
    ASSERT_FALSE(first.isNull());
    // Preview draws exactly the page the window opened with.
    EXPECT_EQ(first, onOpening); // Preview draws the page the window opened with
    const QSizeF paper = preview.pageLayout().fullRect(QPageLayout::Inch).size();
    EXPECT_GT(paper.width(), paper.height()); // landscape
    // The width-to-height ratio of the page matches that of the landscape paper to within 0.02.
    EXPECT_NEAR(double(first.width()) / first.height(), paper.width() / paper.height(), 0.02);
    EXPECT_LE(first.width(), box->width());
    EXPECT_LE(first.height(), box->height());
    click(&preview, "cmdPrintPreview");
    EXPECT_EQ(box->page(), first); // the same page again
    // An empty title must change the page, which shows the title is drawn from the box as it
    // stands.
    named<QLineEdit>(&preview, "txtTitle")->setText(QString());
    click(&preview, "cmdPrintPreview");
    EXPECT_NE(box->page(), first); // the title is drawn as it stands
    // A bigger window shows a bigger page.
    preview.resize(preview.width() + 200, preview.height() + 150);
    EXPECT_GT(box->page().width(), first.width());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Print, even before any Preview, sends the page with the edited title to the printer. Here that
// printer is a PDF file, which is then read back.
TEST_F(PlotWindowTest, PrintSendsOneLandscapePageToThePrinter) {
    fill(SheetKind::AssembledClubMoi, 3, AssembledCol::ClubMoi, {"10", "20", "15"});
    printerFile = folder.filePath(QStringLiteral("printer.pdf"));
    // A title with a file name, which the test replaces before printing.
    auto plot = open(QStringLiteral("Assembled Club MOI - irons.cm1"));
    click(plot.get(), "Command1");
    whenModal([&](QWidget* preview) {
        named<QLineEdit>(preview, "txtTitle")->setText(QStringLiteral("Irons, edited"));
        click(preview, "cmdPrint"); // before any Preview
        click(preview, "cmdClose");
    });
    // Command7 opens the preview, which the handler above works in.
    click(plot.get(), "Command7");
    ASSERT_TRUE(QFileInfo::exists(printerFile));
    const QString text = pdfTextInReadingOrder(printerFile);
    EXPECT_TRUE(text.contains(QStringLiteral("Irons, edited"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Club MOI")));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// With no printer, Print asks whether to save a PDF instead. No ends without a dialog, and yes
// opens the save dialog in the remembered folder and records the folder chosen.
TEST_F(PlotWindowTest, WithoutAPrinterPrintOffersAPdf) {
    fill(SheetKind::AssembledClubMoi, 2, AssembledCol::ClubMoi, {"10", "20"});
    auto plot = open();
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    whenModal([&](QWidget* preview) {
        // Answering no must not open any save dialog.
        prompter.answers = {false};
        click(preview, "cmdPrint");
        EXPECT_TRUE(dialogs.saveRequests.isEmpty());
        prompter.answers = {true};
        dialogs.results = {FakeFileDialogs::chosen(pdf)};
        click(preview, "cmdPrint");
        click(preview, "cmdClose");
    });
    click(plot.get(), "Command7");
    const QString question = QString::fromLatin1(gui::kNoPrinterQuestion);
    EXPECT_EQ(prompter.messages, (QStringList{question, question}));
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    // The start folder comes from the lastFolder getter.
    EXPECT_EQ(dialogs.saveRequests[0].startFolder, "/start");
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "pdf");
    // The folder of the chosen PDF is passed to the remember callback.
    EXPECT_EQ(remembered, QStringList{folder.path()});
    EXPECT_TRUE(pdfTextInReadingOrder(pdf).contains(QStringLiteral("Assembled Club MOI")));
}

// Three saves with two queued answers: the first writes the PDF, the second picks a folder that
// does not exist and raises a not-saved message, and the third finds no answer left, which counts
// as a cancel.
TEST_F(PlotWindowTest, SavePdfWritesThePageOrSaysWhyNot) {
    fill(SheetKind::AssembledClubMoi, 2, AssembledCol::ClubMoi, {"10", "20"});
    auto plot = open();
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    const QString nowhere = folder.filePath(QStringLiteral("missing/chart.pdf"));
    whenModal([&](QWidget* preview) {
        dialogs.results = {FakeFileDialogs::chosen(pdf), FakeFileDialogs::chosen(nowhere)};
        click(preview, "cmdSavePdf");
        click(preview, "cmdSavePdf");
        click(preview, "cmdSavePdf"); // cancelled
        click(preview, "cmdClose");
    });
    click(plot.get(), "Command7");
    EXPECT_TRUE(pdfTextInReadingOrder(pdf).contains(QStringLiteral("Assembled Club MOI")));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(QString::fromLatin1(gui::kPdfNotSaved)))
        << prompter.messages[0].toStdString();
    // Each click asks for a path, including the cancelled one.
    EXPECT_EQ(dialogs.saveRequests.size(), 3);
}

TEST(PlotHelp, TheHelpQuotesThePreviewsMessages) {
    // Makes the help resources available to QFile in this test binary.
    Q_INIT_RESOURCE(help);
    for (const char* page : {":/help/charts.html", ":/help/messages.html"}) {
        QFile file(QString::fromLatin1(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(file.readAll());
        for (const char* message :
             {gui::kNoPrinterQuestion, gui::kPdfNotSaved, gui::kPageNotPrinted, gui::kPaperUnknown})
            EXPECT_TRUE(html.contains(QString::fromLatin1(message).trimmed())) << page << ": " << message;
        EXPECT_TRUE(html.contains(QStringLiteral("Row(3) Invalid data input!"))) << page;
    }
}

// The visible picture shows the legend from the start, changes when a series is plotted, and looks
// exactly as before after Clear. The print buffer stays hidden throughout.
TEST_F(PlotWindowTest, TheScreenChartShowsWhatWasDrawn) {
    fill(SheetKind::AssembledClubMoi, 3, AssembledCol::ClubMoi, {"10", "20", "15"});
    auto plot = open();
    plot->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot.get()));
    auto* picture = named<QWidget>(plot.get(), "Picture1");
    EXPECT_FALSE(named<QWidget>(plot.get(), "Picture2")->isVisible()); // the print buffer is never shown
    // Looks for a pixel of pure yellow, the colour series 1 shows in on screen.
    auto hasYellow = [picture] {
        const QImage shot = picture->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(255, 255, 0))
                    return true;
        return false;
    };
    // Yellow is already there before anything is plotted, from the legend.
    EXPECT_TRUE(hasYellow()); // the legend
    const QImage before = picture->grab().toImage();
    click(plot.get(), "Command1");
    EXPECT_NE(picture->grab().toImage(), before);
    click(plot.get(), "Command5");
    // Clear gives back exactly the picture from before plotting.
    EXPECT_EQ(picture->grab().toImage(), before);
}

// For each language, sheet and club count, no chart text or marker may leave the chart or come
// within one pixel of another, neither on screen nor in the exported PDF. Every drawn word must
// also come back from the PDF on its own.
TEST_F(PlotWindowTest, TheChartsTextsStandClearInEveryLanguageOnScreenAndOnPaper) {
    const QPageLayout page = render::plotPdfPageLayout(QPageSize(QPageSize::Letter));
    // The chart's rectangle on the Letter page in points, the same for every case.
    const QRectF chart = chartOnPage(page);
    for (const char* language : {"en", "de", "es", "ja", "ko", "pseudo"}) {
        std::unique_ptr<PseudoTranslator> pseudo;
        // The pseudo translator is installed by hand, while the real languages come from
        // installLanguage.
        if (qstrcmp(language, "pseudo") == 0) {
            pseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(pseudo.get());
        } else {
            ASSERT_TRUE(gui::installLanguage(*QCoreApplication::instance(), QString::fromLatin1(language)));
        }
        for (SheetKind kind :
             {SheetKind::AssembledClubMoi, SheetKind::MoiMatchingByLength, SheetKind::ComponentMoiMatching}) {
            for (int clubs : {1, 6, 12}) {
                const std::string where = std::string(language) + ", sheet " +
                                          std::to_string(tabIndex(kind)) + ", " + std::to_string(clubs) +
                                          " clubs";
                // Only the row numbers in column 1 are filled, so the texts measured are the
                // frame's and the legend's.
                fill(kind, clubs, 1, {});
                auto plot = open();
                const render::ChartSurface& screen = plot->screenChart();
                // One pixel clear on screen, as much on paper.
                EXPECT_EQ(
                    crowded(drawnOnSurface(screen), QRectF(QPointF(0, 0), QSizeF(screen.pixelSize())), 1)
                        .join(u'\n')
                        .toStdString(),
                    "")
                    << where << ", on screen";

                const render::ChartSurface& buffer = plot->printBuffer();
                const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
                QFile file(pdf);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                QString error;
                // Writes the print buffer to a PDF page with an empty title.
                ASSERT_TRUE(render::writePlotPdf(&file, page, QString(), buffer, &error))
                    << error.toStdString();
                file.close();
                const QList<DrawnBox> printed = drawnOnPage(pdf, buffer, chart);
                // The gap on paper is one surface pixel converted to points.
                EXPECT_EQ(crowded(printed, chart, chart.width() / buffer.pixelSize().width())
                              .join(u'\n')
                              .toStdString(),
                          "")
                    << where << ", on paper";
                // Every word printed apart: none ran into its neighbour.
                QStringList drawnTexts;
                // Comparing the sorted words drawn with the sorted words read back shows that none
                // were split, joined or lost.
                for (const render::ChartStep& step : buffer.steps())
                    if (step.kind == Kind::Text)
                        drawnTexts.append(step.text);
                QStringList printedTexts;
                for (const DrawnBox& box : printed)
                    if (!box.text.isEmpty())
                        printedTexts.append(box.text);
                EXPECT_EQ(sortedWords(printedTexts).join(u'|').toStdString(),
                          sortedWords(drawnTexts).join(u'|').toStdString())
                    << where << ", on paper";
            }
        }
        // The translator is removed before the next language is installed, so no two languages are
        // active at once.
        if (pseudo)
            QCoreApplication::removeTranslator(pseudo.get());
        removeLanguages();
    }
}
