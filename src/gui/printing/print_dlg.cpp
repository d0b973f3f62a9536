#include "gui/printing/print_dlg.h"

#include "core/model/number_text.h"
#include "core/model/twips.h"
#include "core/ui/prompter.h"
#include "gui/printing/frm_spread_preview.h"
#include "gui/printing/sheet_preview_area.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace velorim::gui {

namespace {

int px(int twips) {
    return twipsToPixels(twips);
}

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
    setWindowTitle(QStringLiteral("Print"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(render::defaultUiFont());
    setFixedSize(px(6495), px(2355));

    auto* range = new QGroupBox(QStringLiteral("Page Range"), this);
    range->setGeometry(twipsRect(60, 180, 2715, 1515));
    const char* const ranges[] = {"All", "Selected Cells", "Current Page", "Pages"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(ranges[i]), range);
        option->setObjectName(QStringLiteral("Option1"));
        option->setProperty("index", i);
        option->move(px(240), px(300 + 240 * i) - 4);
        option->adjustSize();
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1.append(option);
    }
    Option1[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(QStringLiteral("1"), range);
        box->setObjectName(QStringLiteral("Text1"));
        box->setProperty("index", i);
        box->setAlignment(Qt::AlignRight);
        box->setGeometry(twipsRect(i == 0 ? 1080 : 1740, 1020, 315, 285));
        box->setEnabled(false);
        box->installEventFilter(this);
        Text1.append(box);
    }
    auto* to = new QLabel(QStringLiteral("to"), range);
    to->move(px(1500), px(1080) - 2);
    auto* setup = new QPushButton(QStringLiteral("Setup"), range);
    setup->setObjectName(QStringLiteral("cmdSetup"));
    setup->setGeometry(twipsRect(1740, 180, 915, 315));
    setup->setAutoDefault(false);
    connect(setup, &QPushButton::clicked, this, &PrintDlg::cmdSetup_Click);

    auto* options = new QGroupBox(QStringLiteral("Print Options"), this);
    options->setGeometry(twipsRect(2820, 180, 3615, 1515));
    struct Box {
        const char* caption;
        int left, top;
    };
    const Box boxes[] = {{"Column Headers", 240, 300},   {"Row Headers", 240, 600},
                         {"Grid Lines", 240, 900},       {"Border", 1920, 300},
                         {"Data Cells Only", 1920, 600}, {"Color", 1920, 900},
                         {"Shadows", 1920, 1200}};
    for (int i = 0; i < 7; ++i) {
        auto* check = new QCheckBox(QString::fromLatin1(boxes[i].caption), options);
        check->setObjectName(QStringLiteral("Check1"));
        check->setProperty("index", i);
        check->setChecked(true);
        check->move(px(boxes[i].left), px(boxes[i].top) - 4);
        check->adjustSize();
        Check1.append(check);
    }

    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setGeometry(twipsRect(1590, 1860, 1095, 375));
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &PrintDlg::cmdPrint_Click);
    auto* printerSetup = new QPushButton(QStringLiteral("Printer Setup"), this);
    printerSetup->setObjectName(QStringLiteral("cmdPrinterSetup"));
    printerSetup->setGeometry(twipsRect(3135, 1860, 1455, 375));
    printerSetup->setAutoDefault(false);
    connect(printerSetup, &QPushButton::clicked, this, &PrintDlg::cmdPrinterSetup_Click);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(twipsRect(5040, 1860, 1095, 375));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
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
            job.prompter.message(
                QStringLiteral("Nothing was printed: a page box does not hold a page number."));
            return false;
        }
        settings.firstPage = from;
        settings.lastPage = to;
        settings.rangeKind = PrintRangeKind::Pages;
    } else {
        settings.rangeKind = PrintRangeKind::All;
    }

    const QPageSize paper = job.printer.pageLayout().pageSize();
    const render::SheetPrintLayout layout(job.sheet, settings, paper, job.fontFace,
                                          settings.rangeKind == PrintRangeKind::SelectedCells);
    QString why;
    const QList<int> pages = render::pagesToPrint(layout, settings, &why);
    if (pages.isEmpty()) {
        job.prompter.message(why);
        return false;
    }
    if (!printerAvailable(job.printer)) {
        if (!job.prompter.confirm(
                QStringLiteral("No printer is installed, so the sheet cannot be printed.\r\n"
                               "Save the pages as a PDF file instead?")))
            return false;
        return exportSheetPdf(job, pages, this);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    job.printer.setFullPage(true);
    QString error;
    const bool printed = render::printSheetPages(layout, pages, job.printer, &error);
    QApplication::restoreOverrideCursor();
    if (!printed) {
        job.prompter.message(error);
        return false;
    }
    return true;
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
    bool chosen = false;
    if (job.choosePrinter) {
        chosen = job.choosePrinter(job.printer, this);
    } else {
        QPrintDialog dialog(&job.printer, this);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    // The preview shows the pages on the paper of the printer they will go to.
    if (chosen) {
        m_preview.previewArea()->setPaper(job.printer.pageLayout().pageSize());
        m_preview.UpdatePageCount();
    }
}

} // namespace velorim::gui
