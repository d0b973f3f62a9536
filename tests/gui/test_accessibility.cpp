// What assistive tools read from every window: each control that takes the focus
// has a name, the grids name their cells by row and column and say which results
// are out of date, and the chart tells its values as text.

#include "main_window_fixture.h"
#include "print_job_fixture.h"

#include "core/plot/chart_geometry.h"
#include "gui/plot/frm_plot.h"
#include "gui/plot/frm_print_view.h"
#include "gui/printing/frm_pagesetup.h"
#include "gui/printing/print_dlg.h"
#include "gui/sheet/worksheet_table_model.h"
#include "gui/shell/application_identity.h"
#include "gui/shell/frm_splash.h"
#include "gui/shell/help_viewer.h"
#include "gui/shell/message_box_prompter.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace velorim::test {

namespace {

// Names a node in the failure list as its path, then its accessible role as a number, then its
// object name after a comma when it has one.
QString describe(QAccessibleInterface* node, const QString& path) {
    const QObject* object = node->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1 [role %2%3]")
        .arg(path)
        .arg(static_cast<int>(node->role()))
        .arg(name.isEmpty() ? QString() : QStringLiteral(", ") + name);
}

// Every focusable node under `node` that has no name, hidden ones included (the
// other tabs, a disabled box), each with the path that leads to it.
void collectUnnamed(QAccessibleInterface* node, const QString& path, QStringList* unnamed, int* focusable,
                    int depth = 0) {
    // The depth limit of 40 ends the walk on a tree that nests without end; a null or invalid node
    // is skipped without counting.
    if (!node || !node->isValid() || depth > 40)
        return;
    // Only focusable nodes are counted and need a name; a name made only of spaces counts as none,
    // because it is trimmed before the check.
    if (node->state().focusable) {
        ++*focusable;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed->append(describe(node, path));
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        const QObject* object = child->object();
        // Each path step is the child's object name when it has one, else its index under its
        // parent, so an unnamed node still gets a readable path such as "frmMain/SSTab1/2".
        const QString step =
            object && !object->objectName().isEmpty() ? object->objectName() : QString::number(i);
        collectUnnamed(child, path + u'/' + step, unnamed, focusable, depth + 1);
    }
}

// Fails with the list of focusable controls of the window that have no name.
void expectEveryControlNamed(QWidget* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // An ASSERT inside a void helper returns from the helper only: this window's check ends and
    // the test goes on.
    ASSERT_NE(root, nullptr) << window->objectName().toStdString();
    QStringList unnamed;
    int focusable = 0;
    collectUnnamed(root, window->objectName(), &unnamed, &focusable);
    // A count of zero means the walk reached nothing, which would let an empty unnamed list pass
    // for the wrong reason.
    EXPECT_GT(focusable, 0) << window->objectName().toStdString() << ": the walk found no control";
    EXPECT_TRUE(unnamed.isEmpty()) << "focusable controls without a name:\n"
                                   << unnamed.join(u'\n').toStdString();
}

// The widget must have an accessible interface, since the result is used directly; the same holds
// for accessibleDescription below.
QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString accessibleDescription(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Runs `check` on the modal dialog a call opens, then closes it.
void onModal(const std::function<void(QWidget*)>& check) {
    // The zero-delay timer fires once an event loop runs again, which is the modal dialog's own
    // loop started by the call that follows. The check therefore sees that dialog as the active
    // modal widget, so onModal has to be called before the call that opens it.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        check(modal);
        modal->close();
    });
}

} // namespace

class AccessibleMainWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Accessibility is switched on before the base SetUp creates and shows the main window.
        QAccessible::setActive(true);
        MainWindowTest::SetUp();
    }
    // tableModel gives direct access to the grid's Worksheet, so a test can fill cells without
    // typing into them.
    gui::WorksheetTableModel* model(SheetKind kind) const { return grid(kind)->tableModel(); }

    // The cell as the grid's accessible table hands it out.
    QAccessibleInterface* cell(SheetKind kind, int col, int row) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid(kind));
        // cellAt takes a zero-based row first, so the sheet's 1-based (column, row) is shifted and
        // swapped here.
        return table->tableInterface()->cellAt(row - 1, col - 1);
    }
};

TEST_F(AccessibleMainWindowTest, EveryControlOfTheMainWindowHasAName) {
    for (SheetKind kind : kAllSheetKinds) {
        // Each tab is made current before the whole window is walked, so the check runs once with
        // each sheet on show.
        showTab(kind);
        expectEveryControlNamed(window.get());
    }
}

TEST_F(AccessibleMainWindowTest, BoxesAreNamedByTheirLabels) {
    struct Case {
        const char* control;
        QString name;
        QString description;
    };
    // The two tooltips are read while the array is built, before the loop; a description is
    // compared only where a case gives a non-empty one.
    const Case cases[] = {
        {"tab0ClubSet", "Club Set:", {}},
        {"tab1Description", "Description:", {}},
        {"tab2FClub", "Favorite Club:", {}},
        {"tab0FMOI", "Favorite Club MOI:", {}},
        {"tab1HeadlessMOI", "Headless Club MOI:", child<QWidget>("tab1HeadlessMOI")->toolTip()},
        {"tab1TipWeight", "Tip Weight:", child<QWidget>("tab1TipWeight")->toolTip()},
        {"Command5", "Optimize", {}},
        {"fpSpread2", "MOI Matching by Length table", {}},
    };
    for (const Case& c : cases) {
        auto* widget = child<QWidget>(c.control);
        EXPECT_EQ(accessibleName(widget), c.name) << c.control;
        if (!c.description.isEmpty()) {
            EXPECT_EQ(accessibleDescription(widget), c.description) << c.control;
        }
    }
    // Checked on its own so that an empty tooltip, which would skip the comparison above, still
    // makes the test fail.
    EXPECT_FALSE(accessibleDescription(child<QWidget>("tab1HeadlessMOI")).isEmpty());
    // A list is told by its current choice; its label comes as the relation that names it.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(child<QComboBox>("tab1Clubs"));
    QStringList labels;
    for (const auto& [other, relation] : rows->relations(QAccessible::Label))
        labels.append(other->text(QAccessible::Name));
    EXPECT_EQ(labels, QStringList{QStringLiteral("Set Rows:")});
}

TEST_F(AccessibleMainWindowTest, GridCellsTellTheirHeadersTextAndKind) {
    const SheetKind kind = SheetKind::MoiMatchingByLength;
    // Text is written straight into row 2 of three rows; row 1 stays empty, and its cells' name
    // reads "empty".
    Worksheet& sheet = model(kind)->sheet();
    sheet.selectSetRows(3);
    sheet.setCellText(LengthCol::ClubNo, 2, QStringLiteral("5"));
    sheet.setCellText(LengthCol::AdjustedMoi, 2, QStringLiteral("2750.5"));
    sheet.setCellText(LengthCol::ButtTrim, 2, QStringLiteral("0.25"));
    struct Case {
        int col;
        int row;
        QString name;
        QString description; // its first line
    };
    const QString result = QStringLiteral("Result");
    // ClubNo, Hsd and LengthChange are entries, AdjustedMoi and ButtTrim results; only the
    // description's first line is compared, because a cell with a range rule adds the rule on a
    // second line.
    const Case cases[] = {
        {LengthCol::ClubNo, 2, "5", "Entry"},          {LengthCol::Hsd, 1, "empty", "Entry"},
        {LengthCol::AdjustedMoi, 2, "2750.5", result}, {LengthCol::LengthChange, 1, "empty", "Entry"},
        {LengthCol::ButtTrim, 2, "0.25", result},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* node = cell(kind, c.col, c.row);
        ASSERT_NE(node, nullptr) << c.col;
        EXPECT_EQ(node->text(QAccessible::Name), c.name) << c.col;
        EXPECT_EQ(node->text(QAccessible::Description).section(u'\n', 0, 0), c.description) << c.col;
        QAccessibleTableCellInterface* tableCell = node->tableCellInterface();
        ASSERT_NE(tableCell, nullptr);
        const QList<QAccessibleInterface*> columnHeaders = tableCell->columnHeaderCells();
        const QList<QAccessibleInterface*> rowHeaders = tableCell->rowHeaderCells();
        // Each cell must have exactly one column header, equal to the model's header for column
        // col − 1, and one row header reading the 1-based row number, such as "2".
        ASSERT_EQ(columnHeaders.size(), 1) << c.col;
        ASSERT_EQ(rowHeaders.size(), 1) << c.col;
        EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name),
                  model(kind)->headerData(c.col - 1, Qt::Horizontal).toString())
            << c.col;
        EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), QString::number(c.row)) << c.col;
    }
    // A cell with a range rule tells it after its kind, as its tip shows it.
    EXPECT_EQ(cell(kind, LengthCol::Hsd, 1)->text(QAccessible::Description),
              QStringLiteral("Entry\nShafting depth: Between 0.5 to 5 inches And < Club Length."));

    // An input of the row changes: its results are out of date, and say so.
    sheet.markRowStale(2);
    // After markRowStale(2), both result cells of row 2 swap the plain "Result" for the
    // out-of-date sentence, while the entry cell of that row still says only "Entry".
    for (int col : {LengthCol::AdjustedMoi, LengthCol::ButtTrim})
        EXPECT_EQ(cell(kind, col, 2)->text(QAccessible::Description),
                  "Result. Out of date: its inputs changed since the last Calculate.")
            << col;
    EXPECT_EQ(cell(kind, LengthCol::ClubNo, 2)->text(QAccessible::Description), "Entry");
}

TEST_F(AccessibleMainWindowTest, MessageBoxesNameTheirButtons) {
    gui::MessageBoxPrompter boxes(window.get());
    bool walked = false;
    // Each onModal is queued before the call that shows its box, and closing the box lets the call
    // return; walked makes the test fail if the first box never reached its check.
    onModal([&](QWidget* box) {
        expectEveryControlNamed(box);
        walked = true;
    });
    boxes.message(QStringLiteral("A message."));
    onModal([&](QWidget* box) { expectEveryControlNamed(box); });
    boxes.askSave(QStringLiteral("Save the changes?"));
    EXPECT_TRUE(walked);
}

class AccessiblePrintingTest : public PrintJobTest {
protected:
    void SetUp() override {
        // As in the main-window fixture, accessibility is on before the base SetUp builds the
        // sheet and the print job.
        QAccessible::setActive(true);
        PrintJobTest::SetUp();
    }
};

TEST_F(AccessiblePrintingTest, ThePrintingWindowsNameEveryControl) {
    std::unique_ptr<gui::frmSpreadPreview> preview = openPreview();
    expectEveryControlNamed(preview.get());
    EXPECT_EQ(accessibleName(preview->previewArea()), "Page preview");
    // The page area is named and its description starts with the page it shows, page 1 after
    // opening.
    EXPECT_TRUE(accessibleDescription(preview->previewArea()).startsWith(QStringLiteral("Page 1 of ")));

    gui::PrintDlg print(*preview);
    print.show();
    expectEveryControlNamed(&print);
    // The print dialog has two line edits with the same object name "Text1"; they are told apart
    // by their order, first page and then last page.
    auto pageBoxes = print.findChildren<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_EQ(pageBoxes.size(), 2);
    EXPECT_EQ(accessibleName(pageBoxes[0]), "First page");
    EXPECT_EQ(accessibleName(pageBoxes[1]), "Last page");

    gui::frmPagesetup setup(*preview->previewArea(), settings, prompter, preview.get());
    setup.show();
    expectEveryControlNamed(&setup);
    // The third line edit named "pagemargin" must be called "Top:".
    EXPECT_EQ(accessibleName(setup.findChildren<QLineEdit*>(QStringLiteral("pagemargin")).value(2)), "Top:");
}

class AccessiblePlotTest : public ::testing::Test {
protected:
    // This fixture builds no window, so turning accessibility on is its whole setup.
    void SetUp() override { QAccessible::setActive(true); }
};

TEST_F(AccessiblePlotTest, TheChartTellsTheValuesItDraws) {
    // Three clubs with their MOI values and the lengths 38, 39 and 40 (37 plus the row) give the
    // chart values to report.
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.selectSetRows(3);
    const QStringList clubs = {"3", "4", "PW"};
    const QStringList mois = {"2800", "2810.5", "2795.25"};
    for (int row = 1; row <= 3; ++row) {
        sheet.setCellText(AssembledCol::ClubNo, row, clubs[row - 1]);
        sheet.setCellText(AssembledCol::ClubMoi, row, mois[row - 1]);
        sheet.setCellText(AssembledCol::ClubLength, row, QString::number(37 + row));
    }
    FakePrompter prompter;
    gui::frmPlot plot(sheet, sheet.kind(), QStringLiteral("Irons"), prompter, gui::PlotPrinting{});
    plot.show();
    expectEveryControlNamed(&plot);
    auto* chart = plot.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(accessibleName(chart), "Chart");
    // Before any series button is clicked the chart draws nothing and says so.
    EXPECT_EQ(accessibleDescription(chart), "No series drawn.");

    const PlotLabels labels = plotLabels(sheet.kind());
    // Maps a sheet column to its button by the column's position in labels.columns: the first
    // charted column is Command1, the fourth Command4; the column must be one of them.
    auto seriesButton = [&](int column) {
        const auto at = std::find(labels.columns.begin(), labels.columns.end(), column);
        const char* const names[] = {"Command1", "Command2", "Command3", "Command4"};
        return plot.findChild<QPushButton*>(QString::fromLatin1(names[at - labels.columns.begin()]));
    };
    // Builds the expected text of one series: its legend label, a colon, then "Club <name>:
    // <value>" for each club, joined by commas, with each value formatted by chartValueText.
    auto line = [&](int column, const QList<float>& values) {
        const auto k = static_cast<std::size_t>(
            std::find(labels.columns.begin(), labels.columns.end(), column) - labels.columns.begin());
        QStringList points;
        for (int i = 0; i < values.size(); ++i)
            points.append(QStringLiteral("Club %1: %2").arg(clubs[i], chartValueText(values[i])));
        return labels.legendLabels[k] + QStringLiteral(": ") + points.join(QStringLiteral(", "));
    };
    // The values as drawn: read as single-precision numbers.
    QTest::mouseClick(seriesButton(AssembledCol::ClubMoi), Qt::LeftButton);
    // Values are given as floats because the chart reads the cells as single-precision numbers.
    const QString moiLine = line(AssembledCol::ClubMoi, {2800.0F, 2810.5F, 2795.25F});
    EXPECT_EQ(accessibleDescription(chart), moiLine);
    QTest::mouseClick(seriesButton(AssembledCol::ClubLength), Qt::LeftButton);
    // The length series adds its own line after the MOI line, separated by a newline.
    EXPECT_EQ(accessibleDescription(chart), moiLine + u'\n' + line(AssembledCol::ClubLength, {38, 39, 40}));
    // Command5 removes the drawn series, and the description goes back to "No series drawn.".
    QTest::mouseClick(plot.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    EXPECT_EQ(accessibleDescription(chart), "No series drawn.");

    // The print view is built from the plot's print buffer; its title box must be called "Page
    // title".
    gui::frmPrintView view(plot.printBuffer(), QStringLiteral("Irons"), prompter, gui::PlotPrinting{});
    view.show();
    expectEveryControlNamed(&view);
    EXPECT_EQ(accessibleName(view.findChild<QWidget*>(QStringLiteral("txtTitle"))), "Page title");
}

TEST(AccessibleWindows, TheHelpViewerAndTheSplashNameTheirControls) {
    // Without a fixture, the test turns accessibility on itself before building any window.
    QAccessible::setActive(true);
    gui::HelpViewer help{QUrl(QString::fromLatin1(gui::kHelpHomeUrl))};
    help.show();
    expectEveryControlNamed(&help);
    EXPECT_EQ(accessibleName(help.browser()), "Help page");

    // The splash takes no focus; what it shows is named all the same.
    gui::frmSplash splash;
    splash.show();
    // The walk runs directly instead of through expectEveryControlNamed, whose demand for at least
    // one focusable control would fail on the splash; the focusable count is never checked.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&splash);
    QStringList unnamed;
    int focusable = 0;
    collectUnnamed(root, QStringLiteral("frmSplash"), &unnamed, &focusable);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
    // The splash picture is named for assistive tools even though it takes no focus.
    EXPECT_EQ(accessibleName(splash.findChild<QWidget*>(QStringLiteral("Picture1"))), "Product picture");
}

} // namespace velorim::test
