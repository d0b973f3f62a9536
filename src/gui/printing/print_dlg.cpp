#include "gui/printing/print_dlg.h"

#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/ui/prompter.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_preview_area.h"
#include "gui/printing/system_paper.h"
#include "render/page_size.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace velorim::gui {

namespace {

// A page box's number as a 16-bit page number: rounded half to even, held to the range.
bool pageNumber(const QString& text, std::int16_t* page) {
    double value = 0;
    if (!parseWholeNumber(text.trimmed(), &value))
        return false;
    const double rounded = std::nearbyint(value); // the default rounding: half to even
    *page = static_cast<std::int16_t>(std::clamp(rounded, double(std::numeric_limits<std::int16_t>::min()),
                                                 double(std::numeric_limits<std::int16_t>::max())));
    return true;
}

} // namespace

PrintDlg::PrintDlg(frmSpreadPreview& preview) : QDialog(&preview), m_preview(preview) {
    setObjectName(QStringLiteral("PrintDlg"));
    setWindowTitle(tr("Print"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(render::defaultUiFont());

    // The controls stand where the design puts them, in rows and columns that grow
    // with the font, so that no caption is cut or runs into the next control at
    // any screen resolution.
    auto* range = new QGroupBox(tr("Page Range"), this);
    range->setMinimumWidth(px(2715));
    auto* rangeGrid = new QGridLayout(range);
    const char* const ranges[] = {QT_TR_NOOP("All"), QT_TR_NOOP("Selected Cells"), QT_TR_NOOP("Current Page"),
                                  QT_TR_NOOP("Pages")};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(tr(ranges[i]), range);
        option->setObjectName(QStringLiteral("Option1"));
        option->setProperty("index", i);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1.append(option);
    }
    Option1[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(QStringLiteral("1"), range);
        box->setObjectName(QStringLiteral("Text1"));
        box->setProperty("index", i);
        box->setAlignment(Qt::AlignRight);
        // Room for five digits, the most a page number has.
        box->setFixedWidth(
            std::max(px(315), box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12));
        box->setEnabled(false);
        box->installEventFilter(this);
        Text1.append(box);
    }
    Text1[0]->setAccessibleName(tr("First page"));
    Text1[1]->setAccessibleName(tr("Last page"));
    auto* to = new QLabel(tr("to"), range);
    auto* setup = new QPushButton(tr("Setup"), range);
    setup->setObjectName(QStringLiteral("cmdSetup"));
    setup->setMinimumWidth(px(915));
    setup->setAutoDefault(false);
    connect(setup, &QPushButton::clicked, this, &PrintDlg::cmdSetup_Click);
    rangeGrid->addWidget(Option1[0], 0, 0);
    rangeGrid->addWidget(setup, 0, 1, 1, 3, Qt::AlignRight);
    rangeGrid->addWidget(Option1[1], 1, 0, 1, 4);
    rangeGrid->addWidget(Option1[2], 2, 0, 1, 4);
    rangeGrid->addWidget(Option1[3], 3, 0);
    rangeGrid->addWidget(Text1[0], 3, 1);
    rangeGrid->addWidget(to, 3, 2);
    rangeGrid->addWidget(Text1[1], 3, 3);
    rangeGrid->setColumnStretch(0, 1);

    auto* options = new QGroupBox(tr("Print Options"), this);
    options->setMinimumWidth(px(3615));
    auto* optionGrid = new QGridLayout(options);
    optionGrid->setHorizontalSpacing(px(240));
    const char* const boxes[] = {QT_TR_NOOP("Column Headers"),  QT_TR_NOOP("Row Headers"),
                                 QT_TR_NOOP("Grid Lines"),      QT_TR_NOOP("Border"),
                                 QT_TR_NOOP("Data Cells Only"), QT_TR_NOOP("Color"),
                                 QT_TR_NOOP("Shadows")};
    for (int i = 0; i < 7; ++i) {
        auto* check = new QCheckBox(tr(boxes[i]), options);
        check->setObjectName(QStringLiteral("Check1"));
        check->setProperty("index", i);
        check->setChecked(true);
        // Three in the first column, four in the second.
        optionGrid->addWidget(check, i < 3 ? i : i - 3, i < 3 ? 0 : 1);
        Check1.append(check);
    }
    optionGrid->setColumnStretch(1, 1);

    auto* print = new QPushButton(tr("Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setMinimumWidth(px(1095));
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &PrintDlg::cmdPrint_Click);
    auto* printerSetup = new QPushButton(tr("Printer Setup"), this);
    printerSetup->setObjectName(QStringLiteral("cmdPrinterSetup"));
    printerSetup->setMinimumWidth(px(1455));
    printerSetup->setAutoDefault(false);
    connect(printerSetup, &QPushButton::clicked, this, &PrintDlg::cmdPrinterSetup_Click);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setMinimumWidth(px(1095));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* frames = new QHBoxLayout;
    frames->addWidget(range);
    frames->addWidget(options, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(printerSetup);
    buttons->addWidget(cancel);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(px(60), px(120), px(60), px(120));
    window->addLayout(frames);
    window->addLayout(buttons);
    window->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintDlg::Option1_Click(int index) {
    const bool pages = index == 3;
    for (QLineEdit* box : std::as_const(Text1))
        box->setEnabled(pages);
    if (pages)
        Text1[0]->setFocus(Qt::OtherFocusReason);
}

bool PrintDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        for (int i = 0; i < Text1.size(); ++i) {
            if (watched == Text1[i])
                Text1_KeyUp(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrintDlg::Text1_KeyUp(int index) {
    double value = 0;
    if (!parseWholeNumber(Text1[index]->text().trimmed(), &value))
        Text1[index]->setText(QStringLiteral("1"));
}

bool PrintDlg::PrintSpread() {
    SheetPrintJob& job = m_preview.job();
    SheetPrintSettings& settings = job.settings;
    settings.printColumnHeaders = Check1[0]->isChecked();
    settings.printRowHeaders = Check1[1]->isChecked();
    settings.printGridLines = Check1[2]->isChecked();
    settings.printBorder = Check1[3]->isChecked();
    settings.printDataCellsOnly = Check1[4]->isChecked();
    settings.printColor = Check1[5]->isChecked();
    settings.printShadows = Check1[6]->isChecked();
    if (Option1[1]->isChecked()) {
        settings.printBlock = job.selectedBlock;
        settings.rangeKind = PrintRangeKind::SelectedCells;
    } else if (Option1[2]->isChecked()) {
        settings.rangeKind = PrintRangeKind::CurrentPage;
        settings.currentPage = m_preview.previewArea()->currentPage();
    } else if (Option1[3]->isChecked()) {
        std::int16_t from = 1;
        std::int16_t to = 1;
        // A box can hold a text that is no number only if it was pasted with the mouse.
        if (!pageNumber(Text1[0]->text(), &from) || !pageNumber(Text1[1]->text(), &to)) {
            job.prompter.message(tr("Nothing was printed: a page box does not hold a page number."));
            return false;
        }
        settings.firstPage = from;
        settings.lastPage = to;
        settings.rangeKind = PrintRangeKind::Pages;
    } else {
        settings.rangeKind = PrintRangeKind::All;
    }

    // One layout for the print, wherever its pages go.
    const render::SheetPrintLayout layout = printLayout(job);
    QString why;
    const QList<int> pages = render::pagesToPrint(layout, settings, &why);
    if (pages.isEmpty()) {
        job.prompter.message(why);
        return false;
    }
    return printPages(job, layout, pages, this);
}

void PrintDlg::cmdPrint_Click() {
    if (PrintSpread())
        accept();
}

void PrintDlg::cmdSetup_Click() {
    m_preview.runPageSetup();
}

void PrintDlg::cmdPrinterSetup_Click() {
    SheetPrintJob& job = m_preview.job();
    // The dialog opens on the paper and orientation the sheet prints on.
    job.printer.setPageSize(render::pageSizeOf(sheetPaper(job.settings)));
    job.printer.setPageOrientation(job.settings.orientation == PageOrientation::Landscape
                                       ? QPageLayout::Landscape
                                       : QPageLayout::Portrait);
    // And on its margins, which the dialog's page properties show and change.
    // A printer may not print that close to the edge: then they open on the
    // printer's own, and only a change from what was offered is a choice.
    job.printer.setPageMargins(
        QMarginsF(twipsToPoints(job.settings.marginLeft), twipsToPoints(job.settings.marginTop),
                  twipsToPoints(job.settings.marginRight), twipsToPoints(job.settings.marginBottom)),
        QPageLayout::Point);
    const QMarginsF offered = job.printer.pageLayout().margins(QPageLayout::Point);
    bool chosen = false;
    if (job.choosePrinter) {
        chosen = job.choosePrinter(job.printer, this);
    } else {
        QPrintDialog dialog(&job.printer, this);
        // The pages to print are chosen in this dialog's Page Range; a second choice
        // of pages there would print something else than either says.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // It only chooses: its button says OK, not Print, which prints nothing
        // here. (Qt's own word, which our catalogues translate too; a native
        // dialog has no such child.)
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (chosen)
        takePrinterPage(offered);
}

void PrintDlg::takePrinterPage(const QMarginsF& offered) {
    SheetPrintJob& job = m_preview.job();
    SheetPreviewArea& area = *m_preview.previewArea();
    const QPageLayout chosen = job.printer.pageLayout();
    SheetPrintSettings tried = job.settings;
    tried.orientation = chosen.orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
    // Qt's printer dialog comes back with the printer's own paper unless another
    // one was chosen there, whatever paper it opened on: only another one is a choice.
    const QPageSize printersOwn = QPrinterInfo(job.printer).defaultPageSize();
    if (!printersOwn.isValid() || !chosen.pageSize().isEquivalentTo(printersOwn)) {
        PaperSize paper{};
        if (render::paperOfPageSize(chosen.pageSize(), &paper)) {
            tried.paper = paper;
        } else {
            //: %1 is the paper the sheet keeps, %2 the one chosen in Printer Setup.
            job.prompter.message(
                tr("The sheet prints on Letter, Legal, A4 or A5 paper only, so it stays on %1: "
                   "the paper \"%2\" chosen in Printer Setup is not used.")
                    .arg(paperCaption(area.paperSize()), chosen.pageSize().name()));
        }
    }
    // Qt's dialog shows margins in whole points and gives back what it shows,
    // touched or not: a side within half a point of what was offered is one
    // nobody changed, and keeps its exact value.
    const QMarginsF margins = chosen.margins(QPageLayout::Point);
    bool marginsChosen = false;
    const auto take = [&marginsChosen](double given, double offeredSide, int* twips) {
        if (qAbs(given - offeredSide) <= 0.5 + 1e-6)
            return;
        *twips = pointsToTwips(given);
        marginsChosen = true;
    };
    take(margins.left(), offered.left(), &tried.marginLeft);
    take(margins.top(), offered.top(), &tried.marginTop);
    take(margins.right(), offered.right(), &tried.marginRight);
    take(margins.bottom(), offered.bottom(), &tried.marginBottom);
    const QString problem = area.layoutFor(tried).roomProblem();
    if (!problem.isEmpty()) {
        job.prompter.message(
            marginsChosen
                ? tr("%1\r\nThe paper, orientation and margins chosen in Printer Setup were not taken.")
                      .arg(problem)
                : tr("%1\r\nThe paper and orientation chosen in Printer Setup were not taken.").arg(problem));
        return;
    }
    job.settings.paper = tried.paper;
    job.settings.orientation = tried.orientation;
    job.settings.marginLeft = tried.marginLeft;
    job.settings.marginTop = tried.marginTop;
    job.settings.marginRight = tried.marginRight;
    job.settings.marginBottom = tried.marginBottom;
    area.relayout();
    m_preview.UpdatePageCount();
}

} // namespace velorim::gui
