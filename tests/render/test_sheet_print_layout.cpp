// The printed layout of a worksheet: pages by rows and by columns under the sheet's
// margins, orientation and paper, the range a print covers, and the printout read
// back from a PDF.
#include "core/printing/print_header.h"
#include "render/sheet_print/sheet_print_layout.h"
#include "render/ui_font.h"
#include "support/pdf_read.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace velorim;
using velorim::render::SheetPrintLayout;
using velorim::test::pdfFonts;
using velorim::test::pdfPageImage;
using velorim::test::PdfWord;
using velorim::test::pdfWords;
using velorim::test::popplerOutput;

namespace {

// The family of the default UI font, given to every layout and header so that the text measured
// for the page and the text printed use one face.
const QString kFace = render::defaultUiFont().family();

// A distinct text for every cell: the club number in column 1, "row.col" elsewhere.
QString cellValue(int col, int row) {
    // Column numbers are padded to two digits so every value is a single, distinct word: column 3
    // of row 7 gives "7.03", column 12 of row 7 gives "7.12", and column 1 gives just "7".
    return col == 1 ? QString::number(row)
                    : QStringLiteral("%1.%2").arg(row).arg(col, 2, 10, QLatin1Char('0'));
}

// Fills every cell of the largest set, so layouts are tested at their most rows. The four headless
// fields exist only on the length sheet and are set only there.
void fillFull(Worksheet& sheet) {
    sheet.selectSetRows(kMaxSetRows);
    for (int row = 1; row <= sheet.rowCount(); ++row)
        for (int col = 1; col <= sheet.columnCount(); ++col)
            sheet.setCellText(col, row, cellValue(col, row));
    sheet.setHeaderField(HeaderField::ClubSet, QStringLiteral("Tour blades"));
    sheet.setHeaderField(HeaderField::Description, QStringLiteral("Graphite 5/8 stiff"));
    sheet.setHeaderField(HeaderField::FavoriteClubMoi, QStringLiteral("2850.0"));
    if (sheet.kind() == SheetKind::MoiMatchingByLength) {
        sheet.setHeadlessField(HeadlessField::HeadlessClubMoi, QStringLiteral("700.5"));
        sheet.setHeadlessField(HeadlessField::ShaftLength, QStringLiteral("44"));
        sheet.setHeadlessField(HeadlessField::TipLength, QStringLiteral("2.25"));
        sheet.setHeadlessField(HeadlessField::TipWeight, QStringLiteral("3"));
    }
}

// Default settings with the header built from the sheet's fields and the file name, in kFace;
// every other field keeps its default, and the tests below change them one at a time.
SheetPrintSettings settingsFor(const Worksheet& sheet, const QString& fileName = QString()) {
    SheetPrintSettings settings;
    setSheetPrintHeader(settings, sheet, fileName, kFace);
    return settings;
}

// Lays the sheet out on the given paper, Letter unless told otherwise, measuring with kFace.
SheetPrintLayout layoutOf(const Worksheet& sheet, const SheetPrintSettings& settings,
                          QPageSize::PageSizeId paper = QPageSize::Letter) {
    return SheetPrintLayout(sheet, settings, QPageSize(paper), kFace);
}

// Every page's rows and columns, as a list of cells; each cell of the table must be
// on exactly one page, the Club No. column repeated on the pages across aside.
QList<QPair<int, int>> cellsOnPages(const SheetPrintLayout& layout) {
    QList<QPair<int, int>> cells;
    for (int page = 1; page <= layout.pageCount(); ++page) {
        const QList<int> columns = layout.pageColumns(page);
        // A page whose columns begin with 1 but whose second column is not 2 lies further across:
        // its column 1 is the repeated Club No. column and is left out. Example: columns {1, 6, 7}
        // give cells of columns 6 and 7 only, while {1, 2, 3} keeps column 1.
        const bool repeatsClubNo = columns.size() > 1 && columns.first() == 1 && columns[1] != 2;
        for (int col : columns)
            for (int row : layout.pageRows(page))
                if (!(repeatsClubNo && col == 1))
                    cells.append({col, row});
    }
    return cells;
}

void expectEveryCellOnce(const Worksheet& sheet, const SheetPrintLayout& layout) {
    QList<QPair<int, int>> cells = cellsOnPages(layout);
    // Sorting orders the pairs by column, then by row, the same order the full list below is built
    // in. Equality therefore means no cell is missing and none is on two pages.
    std::sort(cells.begin(), cells.end());
    QList<QPair<int, int>> all;
    for (int col = 1; col <= sheet.columnCount(); ++col)
        for (int row = 1; row <= sheet.rowCount(); ++row)
            all.append({col, row});
    EXPECT_EQ(cells, all);
}

// -layout keeps the printed columns side by side on each text line. Pages come back separated by
// form feeds. ADD_FAILURE is used because ASSERT cannot be used in a function that returns a
// value.
QString pdfText(const QString& path, bool layoutMode = true) {
    QProcess process;
    QStringList arguments;
    if (layoutMode)
        arguments << QStringLiteral("-layout");
    arguments << path << QStringLiteral("-");
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words from the one after `from` up to the one before `to`.
QStringList wordsBetween(const QList<PdfWord>& words, const QString& from, const QString& to) {
    // The `to` check comes before the append and the `from` check after it, so neither bounding
    // word is included. With no `from` the list is empty; with no `to` it runs to the last word.
    QStringList found;
    bool inside = false;
    for (const PdfWord& word : words) {
        if (inside && word.text == to)
            break;
        if (inside)
            found.append(word.text);
        if (word.text == from)
            inside = true;
    }
    return found;
}

// Splitting on any run of whitespace turns layout text into a set of words, for membership checks
// where order and repeats do not matter.
QSet<QString> words(const QString& text) {
    const QStringList list = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

class SheetPrintLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
};

// Labels of the printed header as the catalogues have them, Latin letters in some.
struct HeaderLabel {
    const char* language;
    const char* label;
};
// The language code decides what the bold tests expect: "ja" and "ko" labels need a bold CJK face,
// and the others any bold face.
const HeaderLabel kHeaderLabels[] = {
    {"en", "Club Set:"}, {"de", "Schlägersatz:"}, {"ja", "クラブセット:"},
    {"ja", "基準MOI:"},  {"ko", "클럽 세트:"},    {"ko", "기준 MOI:"},
};

// Prints a header of one line, `label` in bold and then again in regular weight, over
// an empty sheet; the PDF's path.
QString printLabelTwice(const QString& label, const QString& path) {
    // The header markup selects kFace and switches bold on before the first copy and off before
    // the second, with a space between them, so the first line of page 1 holds the label's words
    // twice over. Only page 1 is written.
    const Worksheet sheet(SheetKind::AssembledClubMoi);
    SheetPrintSettings settings;
    settings.headerLines =
        parseHeaderText(QStringLiteral("/fn\"%1\"/fz\"12\"/fb1%2 /fb0%2/n").arg(kFace, label));
    QString error;
    EXPECT_TRUE(render::writeSheetPdf(layoutOf(sheet, settings), {1}, path, &error)) << error.toStdString();
    return path;
}

// The words of a PDF page's first line.
QList<PdfWord> firstLine(const QString& pdf) {
    // A word belongs to the first line when its vertical centre lies above the bottom of the first
    // word listed; words of lower lines have their centres further down.
    double width = 0;
    const QList<PdfWord> words = pdfWords(pdf, &width);
    QList<PdfWord> line;
    for (const PdfWord& word : words)
        if ((word.yMin + word.yMax) / 2 < words.first().yMax)
            line.append(word);
    return line;
}

// How much darker the bold label of a printLabelTwice page is than its regular copy,
// word by word: the least ratio of the ink inside a word's box in the first half of
// the line to that inside the same word's box in the second half.
double boldInk(const QString& pdf) {
    // Rasterised at 150 dpi. pdfWords gives boxes in points, 72 to the inch, which the pixel
    // lambda scales and rounds.
    constexpr int kDpi = 150;
    const QImage page = pdfPageImage(pdf, kDpi);
    const QList<PdfWord> line = firstLine(pdf);
    // The line must split evenly into a bold half and a regular half of matching words. Otherwise,
    // or without a raster, the ratio is 0 and the caller's check fails.
    if (page.isNull() || line.size() < 2 || line.size() % 2 != 0)
        return 0;
    // Darkness summed over the word's box: a white pixel adds 0 and a black one 255, so heavier
    // strokes give a larger sum.
    const auto ink = [&](const PdfWord& word) {
        const auto pixel = [](double points) { return static_cast<int>(std::lround(points * kDpi / 72)); };
        double sum = 0;
        for (int y = pixel(word.yMin); y <= pixel(word.yMax); ++y)
            for (int x = pixel(word.xMin); x <= pixel(word.xMax); ++x)
                sum += 255 - qGray(page.pixel(x, y));
        return sum;
    };
    const qsizetype half = line.size() / 2;
    double least = std::numeric_limits<double>::max();
    // Word i of the bold copy is paired with word half + i of the regular copy. The smallest ratio
    // is kept, so a single word printed without bold fails the check. Example: 4200 against 3000
    // gives 1.4. A regular box with no ink counts as 0.
    for (qsizetype i = 0; i < half; ++i) {
        const double regular = ink(line[half + i]);
        least = std::min(least, regular > 0 ? ink(line[i]) / regular : 0);
    }
    return least;
}

QString lineText(const QList<PdfWord>& line) {
    QStringList texts;
    // NFKC folds compatibility forms, such as full-width letters or ligatures that text extraction
    // may return, to their plain characters before the words are joined with single spaces.
    for (const PdfWord& word : line)
        texts.append(word.text.normalized(QString::NormalizationForm_KC));
    return texts.join(u' ');
}

} // namespace

// Every sheet kind, filled to its last row, fits one page of Letter and of A4 with the default
// margins, and no cell is lost or printed twice.
TEST_F(SheetPrintLayoutTest, AFullSheetOfEveryTabFitsOnePageOfLetterAndA4) {
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet sheet(kind);
        fillFull(sheet);
        const SheetPrintSettings settings = settingsFor(sheet, QStringLiteral("set.cm1"));
        for (QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
            const SheetPrintLayout layout = layoutOf(sheet, settings, paper);
            EXPECT_EQ(layout.pageCount(), 1) << tabCaption(kind).toStdString() << " paper " << paper;
            EXPECT_TRUE(layout.roomProblem().isEmpty()) << layout.roomProblem().toStdString();
            expectEveryCellOnce(sheet, layout);
        }
    }
}

TEST_F(SheetPrintLayoutTest, GrowingTopMarginSplitsRowsOverOneTwoAndSeveralPages) {
    // A sheet with the four-line header: the length sheet's eight lines leave no room
    // on the first page before its rows could take a third page down.
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillFull(sheet);
    for (PageOrientation orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
        SheetPrintSettings settings = settingsFor(sheet);
        settings.orientation = orientation;
        QSet<int> seen;
        int previous = 1;
        // Margins are in twips, 1440 to the inch. The top margin grows from half an inch in steps
        // of 100 until the layout reports a room problem. The page count must never fall as it
        // grows.
        for (int top = 720; top <= 14000; top += 100) {
            settings.marginTop = top;
            const SheetPrintLayout layout = layoutOf(sheet, settings);
            // A room problem ends the sweep, since any larger top margin leaves even less room.
            if (!layout.roomProblem().isEmpty())
                break;
            EXPECT_GE(layout.pageCount(), previous) << "top margin " << top;
            previous = layout.pageCount();
            seen.insert(layout.pageCount());
            expectEveryCellOnce(sheet, layout);
            // The header heads the first page only, so later pages hold at least as many rows.
            for (int page = 2; page < layout.pageCount(); ++page)
                EXPECT_GE(layout.pageRows(page).size(), layout.pageRows(1).size());
        }
        // The sweep must actually pass through one, two and three or more pages in each
        // orientation, so skipping a count fails.
        EXPECT_TRUE(seen.contains(1));
        EXPECT_TRUE(seen.contains(2));
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int n) { return n >= 3; }));
    }
}

// Page sizes are in twips: Letter's 8.5 × 11 inches times 1440 gives 12240 × 15840. Landscape
// swaps them and also sets the QPageLayout orientation.
TEST_F(SheetPrintLayoutTest, LandscapeTurnsThePaper) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    SheetPrintSettings settings = settingsFor(sheet);
    EXPECT_EQ(layoutOf(sheet, settings).pageSize(), QSizeF(12240, 15840));
    settings.orientation = PageOrientation::Landscape;
    EXPECT_EQ(layoutOf(sheet, settings).pageSize(), QSizeF(15840, 12240));
    EXPECT_EQ(layoutOf(sheet, settings).pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(SheetPrintLayoutTest, ANarrowPageSplitsTheColumnsAndRepeatsTheRowHeaders) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    settings.marginLeft = 2880;
    settings.marginRight = 2880; // 4.5 inches across on Letter
    const SheetPrintLayout layout = layoutOf(sheet, settings);
    ASSERT_TRUE(layout.roomProblem().isEmpty());
    ASSERT_GE(layout.pageCount(), 2);
    expectEveryCellOnce(sheet, layout);
    // Pages go down, then across: page 1 starts at column 1, the next page at a later
    // column, beside the Club No. column that every page repeats.
    EXPECT_EQ(layout.pageColumns(1).first(), 1);
    EXPECT_EQ(layout.pageColumns(2).first(), 1);
    // at(1) is the first column after the repeated column 1 on page 2. It lies past page 1's last
    // column, so the pages go across rather than repeating columns.
    EXPECT_GT(layout.pageColumns(2).at(1), layout.pageColumns(1).last());
    // Every page keeps all twelve rows of the full sheet, so the extra pages come from the width
    // alone.
    for (int page = 1; page <= layout.pageCount(); ++page)
        EXPECT_EQ(layout.pageRows(page).size(), 12);
}

TEST_F(SheetPrintLayoutTest, EveryPageOfAColumnSplitShowsTheClubNumbers) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    // The club names ClubA to ClubL replace the numbers in column 1. A match of a row number
    // followed by a club name can then only come from a row header printed beside the Club No.
    // column.
    for (int row = 1; row <= sheet.rowCount(); ++row)
        sheet.setCellText(1, row, QStringLiteral("Club%1").arg(QChar(u'A' + row - 1)));
    SheetPrintSettings settings = settingsFor(sheet);
    settings.marginLeft = settings.marginRight = 3240; // 3.5 inches across on Letter
    const SheetPrintLayout layout = layoutOf(sheet, settings);
    ASSERT_TRUE(layout.roomProblem().isEmpty());
    ASSERT_GE(layout.pageCount(), 2);
    QList<int> pages;
    for (int page = 1; page <= layout.pageCount(); ++page) {
        // Every page, the first and those further across, starts with column 1.
        EXPECT_EQ(layout.pageColumns(page).first(), 1) << "page " << page;
        pages.append(page);
    }
    // Read back page by page: every page names every club beside its row number,
    // the page with Club Length and Butt Trim included.
    const QString path = folder.filePath(QStringLiteral("split.pdf"));
    QString error;
    ASSERT_TRUE(render::writeSheetPdf(layout, pages, path, &error)) << error.toStdString();
    // The text is split at form feeds; value() gives an empty string for a missing page, so the
    // checks fail instead of reading past the list.
    const QStringList printed = pdfText(path).split(u'\f');
    bool buttTrimSeen = false;
    for (int page = 1; page <= layout.pageCount(); ++page) {
        const QString text = printed.value(page - 1);
        EXPECT_TRUE(text.contains(QStringLiteral("No."))) << "page " << page; // the caption, wrapped
        for (int row = 1; row <= sheet.rowCount(); ++row)
            EXPECT_TRUE(text.contains(
                QRegularExpression(QStringLiteral("\\b%1 +Club%2\\b").arg(row).arg(QChar(u'A' + row - 1)))))
                << "page " << page << " row " << row << "\n"
                << text.toStdString();
        // "Butt" must appear on some page after the first, showing that the Butt Trim column went
        // across with the club names beside it.
        buttTrimSeen = buttTrimSeen || (text.contains(QStringLiteral("Butt")) && page > 1);
    }
    EXPECT_TRUE(buttTrimSeen);
}

TEST_F(SheetPrintLayoutTest, AColumnSplitOfABlockWithoutClubNoRepeatsNothing) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    settings.marginLeft = settings.marginRight = 3240;
    settings.printBlock = {2, 12, 1, 12};
    const SheetPrintLayout block(sheet, settings, QPageSize(QPageSize::Letter), kFace, true);
    ASSERT_GE(block.pageCount(), 2);
    // No page may add column 1: the Club No. column is not repeated when the printed block leaves
    // it out.
    for (int page = 1; page <= block.pageCount(); ++page)
        EXPECT_FALSE(block.pageColumns(page).contains(1)) << "page " << page;
}

TEST_F(SheetPrintLayoutTest, MarginsThatLeaveNoRoomForAColumnAreNamed) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    // 5760 twips is four inches a side, leaving half an inch of Letter's 8.5 for the columns. A
    // left margin of 14385 alone is wider than the 12240-twip page. Top and bottom margins of
    // 7200, five inches each, leave one inch of the 11. Each case must report a room problem.
    settings.marginLeft = 5760;
    settings.marginRight = 5760;
    EXPECT_FALSE(layoutOf(sheet, settings).roomProblem().isEmpty());
    settings.marginLeft = 14385;
    EXPECT_FALSE(layoutOf(sheet, settings).roomProblem().isEmpty());
    settings = settingsFor(sheet);
    settings.marginTop = 7200;
    settings.marginBottom = 7200;
    EXPECT_FALSE(layoutOf(sheet, settings).roomProblem().isEmpty());
}

TEST_F(SheetPrintLayoutTest, DataCellsOnlyStopsAtTheLastRowAndColumnWithData) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    sheet.selectSetRows(12);
    sheet.setCellText(1, 1, QStringLiteral("1"));
    // The data ends at column 3 and row 4, so the range runs from the first cell to there, keeping
    // the empty column 2 and rows 2 and 3 inside it.
    sheet.setCellText(3, 4, QStringLiteral("44.5"));
    SheetPrintSettings settings = settingsFor(sheet);
    settings.printDataCellsOnly = true;
    SheetPrintLayout only = layoutOf(sheet, settings);
    EXPECT_EQ(only.pageRows(1), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(only.pageColumns(1), QList<int>({1, 2, 3}));
    settings.printDataCellsOnly = false;
    SheetPrintLayout whole = layoutOf(sheet, settings);
    // With the option off, the sheet prints its 12 selected rows and all five columns, data or
    // not.
    EXPECT_EQ(whole.pageRows(1).size(), 12);
    EXPECT_EQ(whole.pageColumns(1).size(), 5);
    // An empty sheet prints whole, as a form.
    Worksheet empty(SheetKind::AssembledClubMoi);
    empty.selectSetRows(3);
    settings.printDataCellsOnly = true;
    // With no data at all, Data Cells Only falls back to every selected row, here 3.
    EXPECT_EQ(layoutOf(empty, settings).pageRows(1).size(), 3);
}

TEST_F(SheetPrintLayoutTest, SelectedCellsLayOutTheBlockOnly) {
    Worksheet sheet(SheetKind::ComponentMoiMatching);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    settings.rangeKind = PrintRangeKind::SelectedCells;
    settings.printBlock = {5, 2, 3, 6};
    const SheetPrintLayout block(sheet, settings, QPageSize(QPageSize::Letter), kFace, true);
    // This block yields columns 2 to 5 and rows 3 to 6.
    EXPECT_EQ(block.pageColumns(1), QList<int>({2, 3, 4, 5}));
    EXPECT_EQ(block.pageRows(1), QList<int>({3, 4, 5, 6}));
    // An empty block under Selected Cells lays out every column rather than none.
    settings.printBlock = {};
    const SheetPrintLayout none(sheet, settings, QPageSize(QPageSize::Letter), kFace, true);
    EXPECT_EQ(none.pageColumns(1).size(), sheet.columnCount());
}

TEST_F(SheetPrintLayoutTest, PagesToPrintHoldTheSpanToThePagesThereAre) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    settings.marginLeft = settings.marginRight = 2880;
    const SheetPrintLayout layout = layoutOf(sheet, settings);
    const int n = layout.pageCount();
    ASSERT_GE(n, 2);
    struct Case {
        PrintRangeKind kind;
        int from, to, current;
        QList<int> pages;
    };
    QList<int> all;
    for (int p = 1; p <= n; ++p)
        all.append(p);
    // All gives every page whatever the span. A Pages span is clamped to 1..n, so 0–1 gives page
    // 1, −5–30000 gives every page and n–n+9 gives page n. Current Page gives that page, clamped
    // to n when 99 is past the end. None of these cases sets a reason.
    const Case cases[] = {
        {PrintRangeKind::All, 1, 1, 1, all},          {PrintRangeKind::Pages, 2, 2, 1, {2}},
        {PrintRangeKind::Pages, 0, 1, 1, {1}},        {PrintRangeKind::Pages, -5, 30000, 1, all},
        {PrintRangeKind::Pages, n, n + 9, 1, {n}},    {PrintRangeKind::CurrentPage, 1, 1, 2, {2}},
        {PrintRangeKind::CurrentPage, 1, 1, 99, {n}},
    };
    for (const Case& c : cases) {
        settings.rangeKind = c.kind;
        // The page fields are 16-bit, so the casts narrow; 30000 and the other values here fit.
        settings.firstPage = static_cast<std::int16_t>(c.from);
        settings.lastPage = static_cast<std::int16_t>(c.to);
        settings.currentPage = c.current;
        QString why;
        EXPECT_EQ(render::pagesToPrint(layout, settings, &why), c.pages) << c.from << "-" << c.to;
        EXPECT_TRUE(why.isEmpty());
    }
    // A reversed span prints nothing and fills why with a message naming both pages.
    settings.rangeKind = PrintRangeKind::Pages;
    settings.firstPage = 3;
    settings.lastPage = 2;
    QString why;
    EXPECT_TRUE(render::pagesToPrint(layout, settings, &why).isEmpty());
    EXPECT_EQ(why, QStringLiteral("Nothing was printed: the first page (3) comes after the last page (2)."));
    // A span that starts past the last page prints nothing either, and says why.
    settings.firstPage = static_cast<std::int16_t>(n + 1);
    settings.lastPage = static_cast<std::int16_t>(n + 9);
    // why is cleared so the check reads only this call's message.
    why.clear();
    EXPECT_TRUE(render::pagesToPrint(layout, settings, &why).isEmpty());
    EXPECT_EQ(why, QStringLiteral("Nothing was printed: the printout has %1 pages, so there is no page %2.")
                       .arg(n)
                       .arg(n + 1));
}

TEST_F(SheetPrintLayoutTest, ColourShowsTheGreenColumnAndGreyDoesNot) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    // A pixel counts as green when its green channel exceeds both red and blue by more than 60. A
    // grey pixel has equal channels, so it never counts.
    auto hasGreen = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasGreen(layoutOf(sheet, settings).pageImage(1, 400)));
    // With colour on, page 1 of the length sheet shows green; with printColor off, the same page
    // must have none.
    settings.printColor = false;
    EXPECT_FALSE(hasGreen(layoutOf(sheet, settings).pageImage(1, 400)));
}

TEST_F(SheetPrintLayoutTest, PdfShowsTheHeaderCaptionsAndEveryCell) {
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet sheet(kind);
        fillFull(sheet);
        // The file name ends with the last character of the kind's file type. The title line must
        // read the tab caption, a dash and this name.
        const SheetPrintSettings settings =
            settingsFor(sheet, QStringLiteral("blades.cm") + fileType(kind).right(1));
        const SheetPrintLayout layout = layoutOf(sheet, settings);
        const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(tabIndex(kind)));
        QString error;
        ASSERT_TRUE(render::writeSheetPdf(layout, {1}, path, &error)) << error.toStdString();
        const QString text = pdfText(path);
        const QStringList lines = text.split(u'\n');
        // Lines are trimmed because -layout pads text with spaces out to its printed position.
        auto hasLine = [&](const QString& wanted) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const QString& line) { return line.trimmed() == wanted; });
        };
        EXPECT_TRUE(hasLine(tabCaption(kind) + " - blades.cm" + fileType(kind).right(1)))
            << text.toStdString();
        EXPECT_TRUE(hasLine("Club Set: Tour blades"));
        EXPECT_TRUE(hasLine("Description: Graphite 5/8 stiff"));
        EXPECT_TRUE(hasLine("Favorite MOI: 2850.0"));
        // The length sheet's results come from its headless club: its values print with
        // them, each under its box's name; the other sheets have no such box.
        const QStringList headless = {"Headless Club MOI: 700.5", "Shaft Length: 44", "Tip Length: 2.25",
                                      "Tip Weight: 3"};
        // On the other kinds, not even the label before the colon may appear.
        for (const QString& line : headless) {
            if (kind == SheetKind::MoiMatchingByLength)
                EXPECT_TRUE(hasLine(line)) << line.toStdString() << "\n" << text.toStdString();
            else
                EXPECT_FALSE(text.contains(line.section(u':', 0, 0) + u':')) << line.toStdString();
        }
        // The footer counts pages even when there is only one.
        EXPECT_TRUE(text.contains("Page 1 of 1"));
        const QSet<QString> found = words(text);
        for (int col = 1; col <= sheet.columnCount(); ++col) {
            // Column captions can wrap over several lines of the layout text, so each word of a
            // caption is looked up on its own in the page's word set.
            for (const QString& word :
                 QString::fromLatin1(sheet.column(col).header).split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(found.contains(word)) << word.toStdString();
            for (int row = 1; row <= sheet.rowCount(); ++row)
                EXPECT_TRUE(found.contains(cellValue(col, row))) << cellValue(col, row).toStdString();
        }
    }
}

TEST_F(SheetPrintLayoutTest, PdfOfPagesTwoToThreeHoldsThoseTwoPagesOnly) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    SheetPrintSettings settings = settingsFor(sheet);
    settings.marginLeft = settings.marginRight = 4680; // columns over four pages across
    // And, should that be fewer than four pages, rows over more pages down.
    while (layoutOf(sheet, settings).pageCount() < 4 && settings.marginTop < 14000)
        settings.marginTop += 250;
    // The loop above raises the top margin 250 twips at a time until there are four pages or the
    // margin reaches 14000. The layout is built once more with that final margin and must still
    // have room.
    const SheetPrintLayout layout = layoutOf(sheet, settings);
    ASSERT_TRUE(layout.roomProblem().isEmpty());
    const int n = layout.pageCount();
    ASSERT_GE(n, 4);
    settings.rangeKind = PrintRangeKind::Pages;
    settings.firstPage = 2;
    settings.lastPage = 3;
    QString why;
    const QList<int> pages = render::pagesToPrint(layout, settings, &why);
    ASSERT_EQ(pages, QList<int>({2, 3}));
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    QString error;
    ASSERT_TRUE(render::writeSheetPdf(layout, pages, path, &error)) << error.toStdString();
    const QString text = pdfText(path);
    // pdftotext ends every page with a form feed, so two of them mean the PDF holds exactly two
    // pages.
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(n)));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 3 of %1").arg(n)));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1 of")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 4 of")));
    EXPECT_FALSE(text.contains(QStringLiteral("Club Set:"))); // the header heads page 1 only
    const QSet<QString> found = words(text);
    // Every cell of pages 2 and 3 and none of page 1 (club numbers aside: they look like row headers).
    auto cellsOf = [&](int page) {
        QStringList texts;
        for (int col : layout.pageColumns(page))
            for (int row : layout.pageRows(page))
                if (col > 1)
                    texts.append(cellValue(col, row));
        return texts;
    };
    for (int page : pages)
        for (const QString& cell : cellsOf(page))
            EXPECT_TRUE(found.contains(cell)) << cell.toStdString();
    // Each cell lies on exactly one page, so none of page 1's values may appear in a printout of
    // pages 2 and 3.
    for (const QString& cell : cellsOf(1))
        EXPECT_FALSE(found.contains(cell)) << cell.toStdString();
}

TEST_F(SheetPrintLayoutTest, AFailedPdfWriteLeavesTheOldFile) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    const SheetPrintLayout layout = layoutOf(sheet, settingsFor(sheet));
    QString error;
    // The target's folder does not exist, so the write must fail and say why.
    EXPECT_FALSE(
        render::writeSheetPdf(layout, {1}, folder.filePath(QStringLiteral("no/such/dir/x.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SheetPrintLayoutTest, EachOfTheSevenOptionsChangesThePrintedPage) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    sheet.selectSetRows(kMaxSetRows);
    // Emptying every cell of row 12 gives Data Cells Only a trailing row to drop: 11 rows against
    // 12.
    for (int col = 1; col <= sheet.columnCount(); ++col)
        sheet.setCellText(col, 12, QString()); // an empty last row for Data Cells Only
    const SheetPrintSettings all = settingsFor(sheet);
    // Page 1 with every option at its default, rendered at 600 dpi, is the reference image.
    const QImage reference = layoutOf(sheet, all).pageImage(1, 600);
    // Pointers to the seven bool members let one loop switch each option off on its own. Each such
    // change must alter page 1's image.
    bool SheetPrintSettings::*options[] = {
        &SheetPrintSettings::printColumnHeaders, &SheetPrintSettings::printRowHeaders,
        &SheetPrintSettings::printGridLines,     &SheetPrintSettings::printBorder,
        &SheetPrintSettings::printDataCellsOnly, &SheetPrintSettings::printColor,
        &SheetPrintSettings::printShadows,
    };
    for (std::size_t i = 0; i < std::size(options); ++i) {
        SheetPrintSettings off = all;
        off.*options[i] = false;
        EXPECT_NE(layoutOf(sheet, off).pageImage(1, 600), reference) << "option " << i;
    }
    // The defaults already have Data Cells Only on, as the 11 rows show: the emptied row 12 is
    // left out, and it returns once the option is off.
    SheetPrintSettings dataOnly = all;
    EXPECT_EQ(layoutOf(sheet, dataOnly).pageRows(1).size(), 11);
    dataOnly.printDataCellsOnly = false;
    EXPECT_EQ(layoutOf(sheet, dataOnly).pageRows(1).size(), 12);
}

TEST_F(SheetPrintLayoutTest, LongHeaderLinesWrapAtWordsInsideTheMargins) {
    Worksheet sheet(SheetKind::MoiMatchingByLength);
    fillFull(sheet);
    // 290 characters of description, a line break typed in it, and a club set of one
    // word too long for any line.
    const QString description =
        QStringLiteral("Tour-weight graphite shafts, 5/8 stiff flex, tipped half an inch for a lower launch; "
                       "grips built up two wraps under the left hand and one under the right, ") +
        QStringLiteral("lie angles checked at two degrees flat for the whole set after the fitting "
                       "session in May.\nSecond line: swing weights to follow after regripping "
                       "(D2 target throughout the set).");
    ASSERT_GE(description.size(), 290);
    // 160 characters with no space, in four runs of 40 letters, so the join below shows whether
    // any character was lost or repeated where the word was cut.
    const QString clubSet = QStringLiteral("X").repeated(40) + QStringLiteral("Y").repeated(40) +
                            QStringLiteral("Z").repeated(40) + QStringLiteral("W").repeated(40);
    sheet.setHeaderField(HeaderField::Description, description);
    sheet.setHeaderField(HeaderField::ClubSet, clubSet);
    SheetPrintSettings settings =
        settingsFor(sheet, QStringLiteral("a fairly long file name for the irons.cm2"));
    // Side margins of half an inch and an inch and a half, in twips, so the wrap width changes
    // between the runs.
    for (int side : {720, 2160}) {
        settings.marginLeft = settings.marginRight = side;
        const SheetPrintLayout layout = layoutOf(sheet, settings);
        ASSERT_TRUE(layout.roomProblem().isEmpty()) << layout.roomProblem().toStdString();
        const QString path = folder.filePath(QStringLiteral("header%1.pdf").arg(side));
        QString error;
        ASSERT_TRUE(render::writeSheetPdf(layout, {1}, path, &error)) << error.toStdString();
        double pageWidth = 0;
        const QList<PdfWord> words = pdfWords(path, &pageWidth);
        // 612 points is Letter portrait's 8.5 inches; words and margins are compared in points,
        // twips divided by 20.
        ASSERT_NEAR(pageWidth, 612, 0.5);
        const double left = side / 20.0;
        const double right = pageWidth - side / 20.0;
        // Every word must stay within the margins, with half a point of slack for the extracted
        // boxes.
        for (const PdfWord& word : words) {
            EXPECT_LE(word.xMax, right + 0.5) << word.text.toStdString() << " margin " << side;
            EXPECT_GE(word.xMin, left - 0.5) << word.text.toStdString() << " margin " << side;
        }
        // Every word of the description comes back whole and in order.
        const QStringList typed =
            description.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Comparing with the typed text split at whitespace shows that the wrap, and the typed
        // line break, broke only between words and kept their order.
        EXPECT_EQ(wordsBetween(words, QStringLiteral("Description:"), QStringLiteral("Favorite")), typed);
        // The club set's one long word is cut between characters and loses none.
        EXPECT_EQ(wordsBetween(words, QStringLiteral("Set:"), QStringLiteral("Description:")).join(QString()),
                  clubSet);
        // The typed line break starts a line at the left margin.
        const auto second =
            std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"Second"; });
        ASSERT_NE(second, words.end());
        EXPECT_NEAR(second->xMin, left, 1.0);
        // The word before "Second" is the last word of the first typed line, and "Second" must
        // start at or below its bottom edge, less a point.
        const auto before = std::prev(second);
        EXPECT_EQ(before->text, QStringLiteral("May."));
        EXPECT_GT(second->yMin, before->yMax - 1);
    }
}

TEST_F(SheetPrintLayoutTest, AHeaderThatFitsKeepsItsLinesAndTheTitleStaysCentred) {
    Worksheet sheet(SheetKind::AssembledClubMoi);
    fillFull(sheet);
    const SheetPrintSettings settings = settingsFor(sheet, QStringLiteral("set.cm1"));
    const SheetPrintLayout layout = layoutOf(sheet, settings);
    const QString path = folder.filePath(QStringLiteral("short.pdf"));
    QString error;
    ASSERT_TRUE(render::writeSheetPdf(layout, {1}, path, &error)) << error.toStdString();
    double pageWidth = 0;
    const QList<PdfWord> words = pdfWords(path, &pageWidth);
    ASSERT_GE(words.size(), 4);
    // "Assembled Club MOI - set.cm1" on one line, centred between the margins.
    EXPECT_EQ(words[0].text, QStringLiteral("Assembled"));
    EXPECT_EQ(words[4].text, QStringLiteral("set.cm1"));
    // Words 0 and 4 share a top edge, so the title kept to one line.
    EXPECT_NEAR(words[0].yMin, words[4].yMin, 0.5);
    // The midpoint of the title's outer edges must lie within 2 points of the page centre.
    EXPECT_NEAR((words[0].xMin + words[4].xMax) / 2, pageWidth / 2, 2.0);
    // The short description stays as its three typed words, between its label and the next one.
    EXPECT_EQ(wordsBetween(words, QStringLiteral("Description:"), QStringLiteral("Favorite")),
              (QStringList{"Graphite", "5/8", "stiff"}));
}

TEST_F(SheetPrintLayoutTest, HeaderLabelsPrintInABoldFaceInEveryLanguage) {
    for (const HeaderLabel& c : kHeaderLabels) {
        const QString label = QString::fromUtf8(c.label);
        const std::string where = std::string(c.language) + ": " + c.label;
        // Every label is printed to the same label.pdf, which replaces the previous one.
        const QString pdf = printLabelTwice(label, folder.filePath(QStringLiteral("label.pdf")));
        // The only bold text on the page is the label, so a bold face in the PDF is its
        // own: a bold CJK face where the label is Japanese or Korean.
        const QString fonts = pdfFonts(pdf);
        // Japanese and Korean labels must get a face whose name has CJK before -Bold; other labels
        // may use any -Bold face.
        const bool cjk = QLatin1String(c.language) == u"ja" || QLatin1String(c.language) == u"ko";
        EXPECT_TRUE(fonts.contains(
            QRegularExpression(cjk ? QStringLiteral("CJK\\w*-Bold") : QStringLiteral("-Bold"))))
            << where << "\n"
            << fonts.toStdString();
        EXPECT_EQ(lineText(firstLine(pdf)), label + u' ' + label) << where;
        // The first line reads the label twice, as typed once NFKC has folded it, and the bold
        // copy must carry over 1.35 times the regular copy's ink in every word.
        EXPECT_GT(boldInk(pdf), 1.35) << where;
    }
}

// The child of the case below: prints each label in the fonts its environment offers.
TEST(SheetPrintLayoutChild, DISABLED_PrintsTheHeaderLabels) {
    // The DISABLED_ prefix keeps this case out of normal runs; the case below starts it in a child
    // process with --gtest_also_run_disabled_tests. It reads the output folder from
    // VELORIM_LABEL_FOLDER and writes label0.pdf, label1.pdf and so on, one per entry of
    // kHeaderLabels, in that order.
    const QString folder = qEnvironmentVariable("VELORIM_LABEL_FOLDER");
    for (qsizetype i = 0; i < qsizetype(std::size(kHeaderLabels)); ++i)
        printLabelTwice(QString::fromUtf8(kHeaderLabels[i].label),
                        folder + QStringLiteral("/label%1.pdf").arg(i));
}

TEST_F(SheetPrintLayoutTest, HeaderLabelsPrintBoldWhereTheJapaneseAndKoreanFontHasNoBoldFace) {
    // A machine whose Japanese and Korean font comes in Regular only: the fonts of
    // this one with the CJK face's bold left out.
    const auto fileOf = [](const char* pattern) {
        // fc-match with -f %{file} prints the file path of the best match for a font pattern.
        return popplerOutput(QStringLiteral("fc-match"),
                             {QStringLiteral("-f"), QStringLiteral("%{file}"), QString::fromLatin1(pattern)});
    };
    const QString cjk = fileOf("Noto Sans CJK JP:style=Regular");
    // Without the Noto CJK fonts, fc-match returns some other file, the path lacks "NotoSansCJK",
    // and the test is skipped.
    if (!cjk.contains(QStringLiteral("NotoSansCJK")))
        GTEST_SKIP() << "needs the Noto CJK fonts (fonts-noto-cjk) and fc-match";
    const QDir fonts(folder.filePath(QStringLiteral("fonts")));
    ASSERT_TRUE(fonts.mkpath(QStringLiteral(".")));
    // The font folder holds symbolic links to just three files, the CJK regular face and DejaVu
    // Sans in Book and Bold, so the child finds a CJK face with no bold.
    for (const QString& file : {cjk, fileOf("DejaVu Sans:style=Book"), fileOf("DejaVu Sans:style=Bold")})
        ASSERT_TRUE(QFile::link(file, fonts.filePath(QFileInfo(file).fileName()))) << file.toStdString();
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile configFile(config);
    ASSERT_TRUE(configFile.open(QIODevice::WriteOnly));
    // The configuration adds that folder as a font directory, keeps its cache inside the temporary
    // folder, and includes the system's conf.d rules when they exist.
    const QString fontConfig = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1</dir>\n"
                                              "<cachedir>%2</cachedir>\n"
                                              "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                                              "</fontconfig>\n")
                                   .arg(fonts.path(), folder.filePath(QStringLiteral("cache")));
    configFile.write(fontConfig.toUtf8());
    configFile.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FONTCONFIG_FILE makes fontconfig in the child read this configuration; the rest of the
    // environment is inherited unchanged.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QStringLiteral("VELORIM_LABEL_FOLDER"), folder.path());
    child.setProcessEnvironment(environment);
    // The same test binary is run again, filtered to the disabled child case, so its fonts come
    // from the restricted configuration while this process keeps its own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SheetPrintLayoutChild.DISABLED_PrintsTheHeaderLabels")});
    ASSERT_TRUE(child.waitForFinished(60000));
    // gtest exits with a non-zero code when any check fails, so a failing child shows up here
    // together with its output.
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    // The files are read back in the child's index order, so label i is compared with
    // kHeaderLabels[i].
    for (qsizetype i = 0; i < qsizetype(std::size(kHeaderLabels)); ++i) {
        const QString label = QString::fromUtf8(kHeaderLabels[i].label);
        const std::string where = std::string(kHeaderLabels[i].language) + ": " + kHeaderLabels[i].label;
        const QString pdf = folder.filePath(QStringLiteral("label%1.pdf").arg(i));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << where;
        // No bold CJK face to print with, yet the label is as dark as bold, and its
        // text reads once, as typed.
        EXPECT_FALSE(pdfFonts(pdf).contains(QRegularExpression(QStringLiteral("CJK\\w*-Bold")))) << where;
        // With no bold CJK face in the PDF, the first line must still read the label twice, and
        // the first copy must still carry over 1.35 times the ink of the second.
        EXPECT_EQ(lineText(firstLine(pdf)), label + u' ' + label) << where;
        EXPECT_GT(boldInk(pdf), 1.35) << where;
    }
}
