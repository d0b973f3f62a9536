/*
 * Lays out a worksheet for printing, then paints it, prints it or saves it as a PDF. The
 * constructor chooses the rows and columns that print and copies their texts and stale flags.
 * measure() then sizes the columns, captions, header, footer and stale legend in twips, and
 * paginate() splits the columns into groups across and the rows into pages down, using those
 * sizes. paintPage scales a twips page onto any target and draws the header (first page only), the
 * table, the legend and the footer. pagesToPrint turns the print settings into page numbers, which
 * printSheetPages paints onto a paged device and writeSheetPdf renders through a memory buffer.
 */
#include "render/sheet_print/sheet_print_layout.h"
#include "render/sheet_print/grid_look.h"
#include "render/text_breaks.h"
#include "render/weighted_text.h"

#include "core/calc/component_matching.h"
#include "core/io/file_io.h"
#include "core/model/twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace velorim::render {

namespace {

// Sizes of the printout, in twips.
constexpr double kCellPointSize = 8.25;
constexpr double kHeaderPointSize = 12; // header text before any size code
// Twips are 1/1440 inch, so 60 is 1/24 inch of padding on each side of a cell's text.
constexpr double kCellPadding = 60;
constexpr double kRowPadding = 30;
constexpr double kHeaderGap = 240; // between the header and the table
constexpr double kFooterGap = 120; // between the table and the page number
constexpr double kShadowOffset = 60;
constexpr double kGridLineWidth = 10;
constexpr double kBorderWidth = 25;
// The narrowest column, in characters.
constexpr double kMinimumWidthChars = 4;

// Grey fills for the caption row and row headers, the drop shadow and the grid lines.
const QColor kCaptionBackground(224, 224, 224);
const QColor kShadow(112, 112, 112);
const QColor kGridLine(96, 96, 96);

// A font of `points` point measured in twips: its pixels are twips, so the layout is
// the same on every device.
QFont twipsFont(const QString& face, double points, bool bold = false) {
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    // Points times 20 is twips, so 8.25 pt gives a 165-pixel font on the twips-based page.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    font.setBold(bold);
    // Without hinting, glyph widths do not snap to device pixels, so text measures the same on
    // screen, printer and PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "stiff" must stay five letters for whoever searches or copies the PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The mean advance over letters and digits serves as one character's width for the narrowest
// column and the row headers.
double averageCharWidth(const QFont& font) {
    static const QString sample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    return QFontMetricsF(font).horizontalAdvance(sample) / static_cast<double>(sample.size());
}

// Takes the run's own face, size and weight. An empty face falls back to the cell font's family,
// and a size of 0 or less falls back to the 12 pt header size.
QFont runFont(const HeaderRun& run, const QFont& fallback) {
    return twipsFont(run.fontFace.isEmpty() ? fallback.family() : run.fontFace,
                     run.pointSize > 0 ? run.pointSize : kHeaderPointSize, run.bold);
}

double lineHeight(const HeaderLine& line, const QFont& fallback) {
    // Starts from the 12 pt line spacing, so a line of small runs, or of none, is never lower than
    // a default header line; each taller run raises it.
    double height = QFontMetricsF(twipsFont(fallback.family(), kHeaderPointSize)).lineSpacing();
    for (const HeaderRun& run : line.runs)
        height = std::max(height, QFontMetricsF(runFont(run, fallback)).lineSpacing());
    return height;
}

// Sums run widths with weightedTextWidth, the same measure paintHeader uses to advance x, so
// wrapping and painting agree.
double textWidth(const HeaderLine& line, const QFont& fallback) {
    double width = 0;
    for (const HeaderRun& run : line.runs)
        width += weightedTextWidth(run.text, runFont(run, fallback));
    return width;
}

// The characters from..to of a header line, in the runs' fonts.
HeaderLine headerSlice(const HeaderLine& line, qsizetype from, qsizetype to) {
    // Runs are laid end to end in plain-text offsets. Each run's [start, end) is clipped to [from,
    // to) and kept with its formatting when anything is left. For example, runs "Ab" and "cde"
    // with from 1 and to 4 give "b" and "cd".
    HeaderLine part;
    part.centred = line.centred;
    qsizetype start = 0;
    for (const HeaderRun& run : line.runs) {
        const qsizetype end = start + run.text.size();
        const qsizetype a = std::max(from, start);
        const qsizetype b = std::min(to, end);
        if (a < b) {
            HeaderRun piece = run;
            piece.text = run.text.mid(a - start, b - a);
            part.runs.append(piece);
        }
        start = end;
    }
    return part;
}

// A line of text as printed within `width`, as the spans [from, to) of its lines: cut
// where the rules of Unicode allow a line to end (after a blank, a hyphen, between
// two Japanese characters, ...), as many words on each line as fit. A word wider than
// the whole line is cut between two characters. The blanks at a cut do not print.
// `widthOf(from, to)` measures a span as it prints.
QList<std::pair<qsizetype, qsizetype>> lineSpans(const QString& text, double width,
                                                 const std::function<double(qsizetype, qsizetype)>& widthOf) {
    // Trailing blanks do not count toward a span's width.
    auto trimmedEnd = [&](qsizetype from, qsizetype to) {
        while (to > from && text[to - 1].isSpace())
            --to;
        return to;
    };
    auto fits = [&](qsizetype from, qsizetype to) { return widthOf(from, trimmedEnd(from, to)) <= width; };
    QList<qsizetype> breaks;
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
    // Every position where Unicode allows a line to end; the loop stops when no boundary is left.
    for (qsizetype at = lineBreaks.toNextBoundary(); at > 0; at = lineBreaks.toNextBoundary())
        breaks.append(at);
    // The text's end is always a break, so the last word can always be placed.
    if (breaks.isEmpty() || breaks.last() != text.size())
        breaks.append(text.size());

    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype start = 0;
    qsizetype next = 0; // the first break after `start`
    // Greedy: breaks are taken while the text from `start` to them still fits. `next` carries over
    // between lines, so breaks already passed are not checked again.
    while (start < text.size()) {
        qsizetype end = -1;
        while (next < breaks.size() && fits(start, breaks[next]))
            end = breaks[next++];
        if (end < 0) {
            // One word is wider than the line: as many of its characters as fit, one at least.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
            characters.setPosition(start);
            // The first grapheme is taken even when it alone is too wide, so `start` always moves
            // on and the loop ends.
            end = characters.toNextBoundary();
            // More graphemes are added while they fit and do not pass the next allowed break.
            for (qsizetype at = characters.toNextBoundary(); at > 0 && at <= breaks[next] && fits(start, at);
                 at = characters.toNextBoundary())
                end = at;
        }
        // Skips the breaks at or before the cut, so the next line searches only after it.
        while (next < breaks.size() && breaks[next] <= end)
            ++next;
        // A span that ends inside the text loses its trailing blanks, while the last span keeps
        // the text's end as it is. `start` moves to the untrimmed end, so the blanks belong to no
        // line.
        spans.append({start, end < text.size() ? trimmedEnd(start, end) : end});
        start = end;
    }
    return spans;
}

// A header line as printed within `width`, its runs' fonts kept.
QList<HeaderLine> wrapHeaderLine(const HeaderLine& line, double width, const QFont& fallback) {
    const QString text = line.plainText();
    // An empty line, or one that already fits, is kept whole without any break search.
    if (text.isEmpty() || textWidth(line, fallback) <= width)
        return {line};
    QList<HeaderLine> lines;
    // Each candidate span is measured in its runs' own fonts.
    const auto widthOf = [&](qsizetype from, qsizetype to) {
        return textWidth(headerSlice(line, from, to), fallback);
    };
    for (const auto& [from, to] : lineSpans(text, width, widthOf))
        lines.append(headerSlice(line, from, to));
    return lines;
}

// Plain text in one font as printed within `width`.
QStringList wrapText(const QString& text, double width, const QFont& font) {
    const QFontMetricsF metrics(font);
    const auto widthOf = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(text.mid(from, to - from));
    };
    QStringList lines;
    for (const auto& [from, to] : lineSpans(text, width, widthOf))
        lines.append(text.mid(from, to - from));
    return lines;
}

// A row holds data when any of its cells has something besides white space.
bool rowHoldsData(const QStringList& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const QString& c) { return !c.trimmed().isEmpty(); });
}

} // namespace

SheetPrintLayout::SheetPrintLayout(const Worksheet& sheet, const SheetPrintSettings& settings,
                                   const QPageSize& paper, const QString& fontFace, bool useBlock)
    : m_settings(settings), m_paper(paper), m_cellFont(twipsFont(fontFace, kCellPointSize)),
      m_captionFont(twipsFont(fontFace, kCellPointSize)) {
    // The paper in twips, turned for landscape; all later layout and painting work in these units.
    const QSizeF portrait = paper.size(QPageSize::Inch) * kTwipsPerInch;
    m_pageSize = settings.orientation == PageOrientation::Landscape ? portrait.transposed() : portrait;

    // Which rows and columns print.
    int firstCol = 1;
    int lastCol = sheet.columnCount();
    int firstRow = 1;
    int lastRow = sheet.rowCount();
    // A print block narrows the range. Its corners may come in either order, and it is clamped to
    // the sheet: block columns 9..3 on a 6-column sheet give 3..6.
    if (useBlock && settings.printBlock.isValid()) {
        const PrintBlock& block = settings.printBlock;
        firstCol = std::max(firstCol, std::min(block.firstColumn, block.lastColumn));
        lastCol = std::min(lastCol, std::max(block.firstColumn, block.lastColumn));
        firstRow = std::max(firstRow, std::min(block.firstRow, block.lastRow));
        lastRow = std::min(lastRow, std::max(block.firstRow, block.lastRow));
    }
    QList<QStringList> cells;
    QList<QList<bool>> stale;
    // Texts and stale flags are stored row by row, indexed from 0 relative to firstRow and
    // firstCol; measure and paintTable index them the same way.
    for (int row = firstRow; row <= lastRow; ++row) {
        QStringList line;
        QList<bool> staleLine;
        for (int col = firstCol; col <= lastCol; ++col) {
            // A result's words print in the user's language, as the grid shows them.
            const QString text = sheet.cellText(col, row);
            line.append(sheet.column(col).role == ColumnRole::Result ? shownSwingWeightText(text) : text);
            staleLine.append(sheet.isStale(col, row));
        }
        cells.append(line);
        stale.append(staleLine);
    }
    if (settings.printDataCellsOnly) {
        // Up to the last row and column that hold data; a table without any data
        // prints whole, as a form to fill in.
        int rows = static_cast<int>(cells.size());
        // Blank rows are cut from the bottom only; blank rows between rows of data stay.
        while (rows > 0 && !rowHoldsData(cells[rows - 1]))
            --rows;
        // Columns are cut after the rightmost one that has data in any kept row.
        int cols = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                if (!cells[r][c].trimmed().isEmpty())
                    cols = std::max(cols, c + 1);
        if (rows > 0) {
            cells.resize(rows);
            for (QStringList& line : cells)
                line.resize(cols);
            stale.resize(rows);
            for (QList<bool>& line : stale)
                line.resize(cols);
            // The printed range shrinks to match, so m_rows and m_columns below hold only what is
            // kept.
            lastRow = firstRow + rows - 1;
            lastCol = firstCol + cols - 1;
        }
    }
    for (int row = firstRow; row <= lastRow; ++row)
        m_rows.append(row);
    for (int col = firstCol; col <= lastCol; ++col) {
        const ColumnSpec& spec = sheet.column(col);
        Column column;
        column.col = col;
        column.caption = columnCaption(spec);
        column.shading = spec.shading;
        // Columns whose unit is "text" print left-aligned; all others print right-aligned.
        column.leftAligned = QLatin1StringView(spec.unit) == QLatin1StringView("text");
        // Marks the Club No. column, which paginate repeats on later pages across when it is the
        // first column.
        column.clubNo = QLatin1StringView(spec.identifier) == QLatin1StringView("ClubNo");
        m_columns.append(column);
    }
    m_cells = cells;
    m_stale = stale;
    m_staleFont = m_cellFont;
    // Stale cells print in the cell font in italics.
    m_staleFont.setItalic(true);
    // measure must run first: paginate divides the page using the widths and heights that measure
    // sets.
    measure();
    paginate();
}

void SheetPrintLayout::measure() {
    const QFontMetricsF cellMetrics(m_cellFont);
    const QFontMetricsF captionMetrics(m_captionFont);
    const double average = averageCharWidth(m_cellFont);
    double captionHeight = 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        Column& column = m_columns[c];
        // As narrow as the caption's words and the widest text allow: paper is
        // narrower than the screen, and the captions wrap, on three lines at most.
        double width = kMinimumWidthChars * average;
        // The caption's least width comes from how its words can wrap, so a long caption widens
        // the column only as far as its wrapping needs.
        width = std::max(width, leastCaptionWidth(column.caption, captionMetrics));
        for (const QStringList& line : std::as_const(m_cells))
            width = std::max(width, cellMetrics.horizontalAdvance(line[c]));
        // The width is the largest of 4 average characters, the caption's least width and each
        // cell's text, plus padding on both sides, rounded up. For example, a widest text of 800
        // twips gives ceil(800 + 120) = 920.
        column.width = std::ceil(width + 2 * kCellPadding);
        // The caption lines for that width are joined with newlines for drawText, and the tallest
        // wrapped caption sets the caption row's height.
        column.captionShown =
            captionLines(column.caption, captionMetrics, column.width - 2 * kCellPadding).join(u'\n');
        const QRectF wrapped = captionMetrics.boundingRect(QRectF(0, 0, column.width - 2 * kCellPadding, 1e6),
                                                           Qt::AlignHCenter, column.captionShown);
        captionHeight = std::max(captionHeight, wrapped.height());
    }
    // Zero when captions do not print, which removes the caption row from every page.
    m_captionHeight = m_settings.printColumnHeaders ? std::ceil(captionHeight + 2 * kRowPadding) : 0;
    // Every row has the same height: one line of cell text plus padding above and below.
    m_rowHeight = std::ceil(cellMetrics.lineSpacing() + 2 * kRowPadding);
    // m_rows is ascending, so its last entry is the longest row number. The row header fits that
    // number, at least the width of "88" and of two average characters, plus padding.
    const int widestRow = m_rows.isEmpty() ? 1 : m_rows.last();
    m_rowHeaderWidth =
        m_settings.printRowHeaders
            ? std::ceil(std::max(cellMetrics.horizontalAdvance(QString::number(std::max(widestRow, 88))),
                                 2 * average) +
                        2 * kCellPadding)
            : 0;
    m_headerLines.clear();
    // The header and legend wrap to the printable width, kept at 1 twip or more so that a page
    // with no room still gives a positive width to wrap against.
    const double headerWidth = std::max(1.0, printableRect().width());
    for (const HeaderLine& line : std::as_const(m_settings.headerLines))
        m_headerLines.append(wrapHeaderLine(line, headerWidth, m_cellFont));
    m_headerHeight = 0;
    for (const HeaderLine& line : std::as_const(m_headerLines))
        m_headerHeight += lineHeight(line, m_cellFont);
    // The gap under the header is added only when there is a header.
    if (m_headerHeight > 0)
        m_headerHeight = std::ceil(m_headerHeight + kHeaderGap);
    // Every page reserves one line and a gap for its page number.
    m_footerHeight = std::ceil(cellMetrics.lineSpacing() + kFooterGap);
    const bool anyStale = std::any_of(m_stale.begin(), m_stale.end(), [](const QList<bool>& line) {
        return std::find(line.begin(), line.end(), true) != line.end();
    });
    // Wrapped like the header, so that it stays within the margins in every language
    // and on narrow paper; its height is kept free under the table on every page.
    m_legendLines = anyStale ? wrapText(staleLegendText(), headerWidth, m_staleFont) : QStringList();
    // The legend takes one padding plus its lines; it is zero when no printed cell is stale.
    m_legendHeight =
        m_legendLines.isEmpty()
            ? 0
            : std::ceil(kRowPadding + m_legendLines.size() * QFontMetricsF(m_staleFont).lineSpacing());
}

QRectF SheetPrintLayout::printableRect() const {
    // The page less its four margins, in twips. Width or height can be zero or negative when the
    // margins exceed the paper, and paginate reports that.
    return QRectF(m_settings.marginLeft, m_settings.marginTop,
                  m_pageSize.width() - m_settings.marginLeft - m_settings.marginRight,
                  m_pageSize.height() - m_settings.marginTop - m_settings.marginBottom);
}

void SheetPrintLayout::paginate() {
    const QRectF room = printableRect();
    const double shadow = m_settings.printShadows ? kShadowOffset : 0;
    // Room across for data columns, after the row headers and the shadow's offset.
    const double width = room.width() - m_rowHeaderWidth - shadow;
    // Columns across: as many as fit; a column wider than the page goes alone. Every
    // page after the first across repeats the Club No. column, where it prints and
    // leaves room, so that each row still names its club.
    const bool clubFirst = !m_columns.isEmpty() && m_columns.first().clubNo;
    const double clubWidth = clubFirst ? m_columns.first().width : 0;
    bool tooWide = false;
    QList<int> group;
    double used = 0;
    // Greedy: a column joins the current group while it fits. Otherwise the group closes and a new
    // one starts, seeded with Club No. when both fit. For example, with width 10000 and columns of
    // 2000 (Club No.), 5000 and 4000, the groups are {0,1}, then {0,2}.
    for (int c = 0; c < m_columns.size(); ++c) {
        const double w = m_columns[c].width;
        // The empty-group test lets a column wider than the page start a group of its own.
        if (!group.isEmpty() && used + w > width) {
            m_columnGroups.append(group);
            group.clear();
            used = 0;
            if (clubFirst && clubWidth + w <= width) {
                group.append(0);
                used = clubWidth;
            }
        }
        if (w > width)
            tooWide = true;
        group.append(c);
        used += w;
    }
    // Adds the last group; a sheet with no columns still gets one empty group, so its rows still
    // get pages.
    if (!group.isEmpty() || m_columnGroups.isEmpty())
        m_columnGroups.append(group);

    // Rows down, then the next columns across.
    const double height = room.height() - m_footerHeight - m_captionHeight - shadow - m_legendHeight;
    bool tooLow = false;
    for (int g = 0; g < m_columnGroups.size(); ++g) {
        int row = 0;
        // With do/while, every group gets at least one page even when there are no rows, so an
        // empty sheet still prints a page.
        do {
            Page page;
            page.columnGroup = g;
            page.firstRow = row;
            // Only the very first page of the printout carries the header, not the first page of
            // each group.
            page.withHeader = m_pages.isEmpty();
            const double free = height - (page.withHeader ? m_headerHeight : 0);
            // For example, 12000 twips free with 280-twip rows gives floor(42.86) = 42 rows.
            int fit = static_cast<int>(std::floor(free / m_rowHeight));
            // Fewer than one row is forced to one, so pagination always moves on; the overflow is
            // reported instead.
            if (fit < 1) {
                tooLow = true;
                fit = 1;
            }
            page.rowCount = std::min(fit, static_cast<int>(m_rows.size()) - row);
            row += page.rowCount;
            m_pages.append(page);
        } while (row < m_rows.size());
    }
    // Only one problem is reported, checked in order: no room at all, then too little width for a
    // column, then too little height.
    if (room.width() <= 0 || room.height() <= 0)
        m_roomProblem =
            QCoreApplication::translate("SheetPrintLayout", "The margins leave no room on the paper.");
    else if (tooWide)
        m_roomProblem = QCoreApplication::translate(
            "SheetPrintLayout", "The margins leave too little room across the paper for the "
                                "widest column of the sheet.");
    else if (tooLow)
        m_roomProblem = QCoreApplication::translate(
            "SheetPrintLayout", "The margins leave too little room down the paper for the "
                                "header and one row of the sheet.");
}

QPageLayout SheetPrintLayout::pageLayout() const {
    // Zero margins: paintPage draws on the whole paper and applies the sheet's own margins within
    // it.
    return QPageLayout(m_paper,
                       m_settings.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// The first header line's plain text, or empty; writeSheetPdf uses it as the PDF title.
QString SheetPrintLayout::title() const {
    return m_settings.headerLines.isEmpty() ? QString() : m_settings.headerLines.first().plainText();
}

QList<int> SheetPrintLayout::pageRows(int page) const {
    QList<int> rows;
    // Pages are numbered from 1, and a number out of range gives an empty list; the values are the
    // sheet's row numbers.
    if (page < 1 || page > pageCount())
        return rows;
    const Page& p = m_pages[page - 1];
    for (int i = 0; i < p.rowCount; ++i)
        rows.append(m_rows[p.firstRow + i]);
    return rows;
}

QList<int> SheetPrintLayout::pageColumns(int page) const {
    QList<int> cols;
    if (page < 1 || page > pageCount())
        return cols;
    // The sheet's column numbers in the page's column group, including a repeated Club No.
    for (int c : m_columnGroups[m_pages[page - 1].columnGroup])
        cols.append(m_columns[c].col);
    return cols;
}

QColor SheetPrintLayout::shadingColor(Shading shading) const {
    // Green stays green; every other shading, None included, maps to grey, and the result then
    // passes through inkOf.
    return inkOf(render::shadingColor(shading == Shading::Green ? Shading::Green : Shading::Grey));
}

QColor SheetPrintLayout::inkOf(QColor color) const {
    // Without colour printing, a colour becomes its Qt grey level: green (0,128,0) gives (0*11 +
    // 128*16 + 0*5) / 32 = 64.
    if (!m_settings.printColor) {
        const int grey = qGray(color.rgb());
        color = QColor(grey, grey, grey);
    }
    return color;
}

void SheetPrintLayout::paintPage(QPainter& painter, int page, const QRectF& target) const {
    painter.save();
    painter.translate(target.topLeft());
    // Stretches the twips page onto `target`, so all later painting is in twips. A Letter page
    // 12240 twips wide drawn on an 850-pixel image scales by 850/12240.
    painter.scale(target.width() / m_pageSize.width(), target.height() / m_pageSize.height());
    // With antialiasing off, the grid lines and fills stay crisp, while text stays smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF paper(QPointF(0, 0), m_pageSize);
    // The clip keeps the shadow and any overflowing text off the rest of the target.
    painter.setClipRect(paper);
    painter.fillRect(paper, Qt::white);
    // A page number out of range gives a blank white page.
    if (page >= 1 && page <= pageCount()) {
        const Page& p = m_pages[page - 1];
        double top = printableRect().top();
        if (p.withHeader) {
            paintHeader(painter, top);
            top += m_headerHeight;
        }
        const double bottom = paintTable(painter, p, top);
        if (m_legendHeight > 0)
            paintStaleLegend(painter, bottom + (m_settings.printShadows ? kShadowOffset : 0));
        // The footer sits at the bottom of the printable area however many rows the page has.
        paintFooter(painter, page);
    }
    painter.restore();
}

void SheetPrintLayout::paintHeader(QPainter& painter, double top) const {
    const QRectF room = printableRect();
    painter.setPen(Qt::black);
    double y = top;
    for (const HeaderLine& line : m_headerLines) {
        const double height = lineHeight(line, m_cellFont);
        const double width = textWidth(line, m_cellFont);
        // A line wider than the page (a single character that does not fit) starts at
        // the left margin, centred or not.
        double x = line.centred ? room.left() + std::max(0.0, (room.width() - width) / 2) : room.left();
        for (const HeaderRun& run : line.runs) {
            const QFont font = runFont(run, m_cellFont);
            // Runs of one line share its baseline.
            drawWeightedText(painter, QPointF(x, y + height - QFontMetricsF(font).descent()), run.text, font);
            // Advances by the same measure textWidth used, so a centred line lands where it was
            // measured.
            x += weightedTextWidth(run.text, font);
        }
        y += height;
    }
}

double SheetPrintLayout::paintTable(QPainter& painter, const Page& page, double top) const {
    // Returns the table's bottom in twips, or `top` when there is nothing to draw, for placing the
    // legend.
    const QList<int>& group = m_columnGroups[page.columnGroup];
    const double left = printableRect().left();
    double tableWidth = m_rowHeaderWidth;
    for (int c : group)
        tableWidth += m_columns[c].width;
    const double tableHeight = m_captionHeight + page.rowCount * m_rowHeight;
    const QRectF table(left, top, tableWidth, tableHeight);
    // A table with no width or no height draws nothing.
    if (tableWidth <= 0 || tableHeight <= 0)
        return top;

    if (m_settings.printShadows)
        painter.fillRect(table.translated(kShadowOffset, kShadowOffset), kShadow);
    painter.fillRect(table, Qt::white);

    const double bodyTop = top + m_captionHeight;
    // Caption row and row headers.
    painter.setFont(m_captionFont);
    if (m_settings.printColumnHeaders) {
        painter.fillRect(QRectF(left, top, tableWidth, m_captionHeight), kCaptionBackground);
        double x = left + m_rowHeaderWidth;
        painter.setPen(Qt::black);
        for (int c : group) {
            const Column& column = m_columns[c];
            const QRectF cell(x + kCellPadding, top + kRowPadding, column.width - 2 * kCellPadding,
                              m_captionHeight - 2 * kRowPadding);
            painter.drawText(cell, Qt::AlignCenter, column.captionShown);
            x += column.width;
        }
    }
    if (m_settings.printRowHeaders) {
        // Row headers show the sheet's own row numbers, not positions on the page.
        painter.fillRect(QRectF(left, bodyTop, m_rowHeaderWidth, page.rowCount * m_rowHeight),
                         kCaptionBackground);
        painter.setPen(Qt::black);
        for (int i = 0; i < page.rowCount; ++i) {
            const QRectF cell(left, bodyTop + i * m_rowHeight, m_rowHeaderWidth, m_rowHeight);
            painter.drawText(cell, Qt::AlignCenter, QString::number(m_rows[page.firstRow + i]));
        }
    }

    // Cells.
    painter.setFont(m_cellFont);
    double x = left + m_rowHeaderWidth;
    for (int c : group) {
        const Column& column = m_columns[c];
        const QRectF columnRect(x, bodyTop, column.width, page.rowCount * m_rowHeight);
        // A shaded column fills its whole body, and the text colour follows the shading so the
        // text keeps its contrast.
        if (column.shading != Shading::None)
            painter.fillRect(columnRect, shadingColor(column.shading));
        painter.setPen(shadedTextColor(column.shading));
        const Qt::Alignment align = (column.leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        for (int i = 0; i < page.rowCount; ++i) {
            const QRectF cell(x + kCellPadding, bodyTop + i * m_rowHeight, column.width - 2 * kCellPadding,
                              m_rowHeight);
            // m_stale uses the same 0-based row and column indices as m_cells.
            const bool stale = m_stale[page.firstRow + i][c];
            if (stale) {
                // A stale cell paints its own pale background over the column shading and uses
                // grey italic text; restore brings back the column's font and pen for the next
                // cell.
                painter.save();
                painter.fillRect(QRectF(x, cell.top(), column.width, m_rowHeight),
                                 inkOf(staleShadingColor(column.shading)));
                painter.setFont(m_staleFont);
                painter.setPen(staleTextColor());
            }
            painter.drawText(cell, align, m_cells[page.firstRow + i][c]);
            if (stale)
                painter.restore();
        }
        x += column.width;
    }

    // Lines between cells; the caption row and row headers are always set off.
    QPen gridPen(kGridLine, kGridLineWidth);
    painter.setPen(gridPen);
    if (m_settings.printGridLines) {
        x = left + m_rowHeaderWidth;
        // Only the inner lines between columns and rows are drawn here; the outer edge is left to
        // the border.
        for (int i = 0; i + 1 < group.size(); ++i) {
            x += m_columns[group[i]].width;
            painter.drawLine(QPointF(x, top), QPointF(x, table.bottom()));
        }
        for (int i = 1; i < page.rowCount; ++i) {
            const double y = bodyTop + i * m_rowHeight;
            painter.drawLine(QPointF(left, y), QPointF(table.right(), y));
        }
    }
    // The line under the caption row is drawn only when at least one row lies below it.
    if (m_settings.printColumnHeaders && page.rowCount > 0)
        painter.drawLine(QPointF(left, bodyTop), QPointF(table.right(), bodyTop));
    if (m_settings.printRowHeaders)
        painter.drawLine(QPointF(left + m_rowHeaderWidth, top),
                         QPointF(left + m_rowHeaderWidth, table.bottom()));
    // The border is drawn last, so it lies over the fills and grid lines.
    if (m_settings.printBorder) {
        painter.setPen(QPen(Qt::black, kBorderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(table);
    }
    return table.bottom();
}

void SheetPrintLayout::paintStaleLegend(QPainter& painter, double top) const {
    const QRectF room = printableRect();
    painter.save();
    painter.setFont(m_staleFont);
    painter.setPen(Qt::black);
    const double lineSpacing = QFontMetricsF(m_staleFont).lineSpacing();
    // Starts one padding below `top` and prints each wrapped legend line within the printable
    // width.
    double y = top + kRowPadding;
    for (const QString& text : m_legendLines) {
        painter.drawText(QRectF(room.left(), y, room.width(), lineSpacing),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        y += lineSpacing;
    }
    painter.restore();
}

void SheetPrintLayout::paintFooter(QPainter& painter, int page) const {
    const QRectF room = printableRect();
    painter.setFont(m_cellFont);
    painter.setPen(Qt::black);
    // The footer box is the height that measure reserved at the bottom of the printable area, so
    // the table never runs into it.
    const QRectF footer(room.left(), room.bottom() - m_footerHeight, room.width(), m_footerHeight);
    painter.drawText(
        footer, Qt::AlignHCenter | Qt::AlignBottom,
        //: The printed page's footer: %1 is this page's number, %2 how many pages there are.
        QCoreApplication::translate("SheetPrintLayout", "Page %1 of %2").arg(page).arg(pageCount()));
}

QString staleLegendText() {
    return QCoreApplication::translate(
        "SheetPrintLayout", "Grey italic results are out of date: their inputs changed since the last "
                            "Calculate.");
}

QImage SheetPrintLayout::pageImage(int page, int width) const {
    // The height follows the page's proportions: a portrait Letter page (12240 x 15840 twips) at
    // width 850 gives 1100 pixels. Both sides are at least 1 pixel.
    const int height =
        std::max(1, static_cast<int>(std::lround(width * m_pageSize.height() / m_pageSize.width())));
    QImage image(std::max(1, width), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

QList<int> pagesToPrint(const SheetPrintLayout& layout, const SheetPrintSettings& settings, QString* why) {
    const int count = layout.pageCount();
    QList<int> pages;
    // span clamps both ends to 1..count, so a range partly past the end prints what exists: pages
    // 3..9 of 5 give 3, 4 and 5.
    auto span = [&](int from, int to) {
        for (int p = std::clamp(from, 1, count); p <= std::clamp(to, 1, count); ++p)
            pages.append(p);
    };
    switch (settings.rangeKind) {
    case PrintRangeKind::All:
    // SelectedCells prints every page of the layout, like All.
    case PrintRangeKind::SelectedCells:
        span(1, count);
        break;
    case PrintRangeKind::CurrentPage:
        span(settings.currentPage, settings.currentPage);
        break;
    case PrintRangeKind::Pages:
        // A reversed range, or a first page past the end, gives no pages and a reason; the wording
        // differs for a one-page printout.
        if (settings.firstPage > settings.lastPage) {
            *why = QCoreApplication::translate(
                       "SheetPrintLayout",
                       "Nothing was printed: the first page (%1) comes after the last page (%2).")
                       .arg(settings.firstPage)
                       .arg(settings.lastPage);
            return {};
        }
        if (settings.firstPage > count) {
            //: %1 is the page asked for.
            *why = count == 1
                       ? QCoreApplication::translate(
                             "SheetPrintLayout", "Nothing was printed: the printout has 1 page, so there is "
                                                 "no page %1.")
                             .arg(settings.firstPage)
                       //: %1 is how many pages the printout has, %2 the page asked for.
                       : QCoreApplication::translate("SheetPrintLayout",
                                                     "Nothing was printed: the printout has %1 pages, so "
                                                     "there is no page %2.")
                             .arg(count)
                             .arg(settings.firstPage);
            return {};
        }
        span(settings.firstPage, settings.lastPage);
        break;
    }
    return pages;
}

bool printSheetPages(const SheetPrintLayout& layout, const QList<int>& pages, QPagedPaintDevice& device,
                     QString* error) {
    // A printer may refuse margins below its own; the pages are painted on the whole
    // paper anyway, inside the sheet's margins.
    if (!device.setPageLayout(layout.pageLayout()) &&
        (!device.setPageSize(layout.pageLayout().pageSize()) ||
         !device.setPageOrientation(layout.pageLayout().orientation()))) {
        *error = QCoreApplication::translate("SheetPrintLayout",
                                             "The printer does not take this paper and orientation.");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = QCoreApplication::translate("SheetPrintLayout", "The printer could not be started.");
        return false;
    }
    // The target is the device's full size in device units; paintPage scales each twips page onto
    // it.
    const QRectF target(0, 0, device.width(), device.height());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // A new page is started before every page except the first; on refusal the painter is
        // ended before returning.
        if (i > 0 && !device.newPage()) {
            *error = QCoreApplication::translate("SheetPrintLayout", "The printer refused a new page.");
            painter.end();
            return false;
        }
        layout.paintPage(painter, pages[i], target);
    }
    if (!painter.end()) {
        *error = QCoreApplication::translate("SheetPrintLayout", "The printer could not finish the print.");
        return false;
    }
    return true;
}

bool writeSheetPdf(const SheetPrintLayout& layout, const QList<int>& pages, const QString& path,
                   QString* error) {
    // The pages are drawn in memory; the file changes only when all of them are written.
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&drawn);
        writer.setTitle(layout.title());
        writer.setCreator(QStringLiteral("Velorim System"));
        // 1200 dots per inch sets the device units that printSheetPages scales the twips pages
        // onto.
        writer.setResolution(1200);
        // On failure the buffer is dropped and the file at `path` is left as it was.
        if (!printSheetPages(layout, pages, writer, error))
            return false;
    }
    const FileWriteResult written = writeWholeFile(path, drawn.data());
    if (!written.ok) {
        *error = written.error;
        return false;
    }
    return true;
}

} // namespace velorim::render
