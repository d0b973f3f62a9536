#pragma once
// A worksheet laid out on printed pages under its print settings: the header on the
// first page, its lines cut at word boundaries to the printable width, then the table
// split by rows and, when too wide, by columns, with the captions, the row headers and
// the Club No. column repeated on every page and the page number at the foot.
// One function paints page k anywhere: the preview, a printer, a PDF, an image.
// Lengths are in twips.

#include "core/model/worksheet.h"
#include "core/printing/sheet_print_settings.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

namespace velorim::render {

class SheetPrintLayout {
public:
    // `fontFace` is the face the cells print in (the grid's). With `useBlock`, only the
    // settings' printBlock is laid out (when it is a block at all).
    SheetPrintLayout(const Worksheet& sheet, const SheetPrintSettings& settings, const QPageSize& paper,
                     const QString& fontFace, bool useBlock = false);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // The paper in the sheet's orientation.
    QSizeF pageSize() const { return m_pageSize; }
    // The page layout a printer or PDF writer is set to: this paper, this orientation,
    // no margins of its own (the layout keeps the sheet's margins itself).
    QPageLayout pageLayout() const;
    // The printout's title, the header's first line.
    QString title() const;

    // Empty when the margins leave room for every column and a row on each page;
    // otherwise why not.
    QString roomProblem() const { return m_roomProblem; }

    // Paints page `page` (from 1) into `target` on the painter's device; the target
    // should have the page's proportions. Pages outside 1..pageCount paint blank paper.
    void paintPage(QPainter& painter, int page, const QRectF& target) const;
    // The page as a picture `width` pixels wide.
    QImage pageImage(int page, int width) const;

    // The cells of a page, for tests and tools: its row and column numbers.
    QList<int> pageRows(int page) const;
    QList<int> pageColumns(int page) const;

private:
    struct Column {
        int col = 0; // in the sheet, from 1
        double width = 0;
        QString caption;
        QString captionShown; // its lines in the column, as printed
        Shading shading = Shading::None;
        bool leftAligned = false;
        bool clubNo = false; // repeated on every page across
    };
    struct Page {
        int columnGroup = 0;
        int firstRow = 0; // index into m_rows
        int rowCount = 0;
        bool withHeader = false;
    };

    void measure();
    void paginate();
    void paintHeader(QPainter& painter, double top) const;
    double paintTable(QPainter& painter, const Page& page, double top) const;
    void paintFooter(QPainter& painter, int page) const;
    void paintStaleLegend(QPainter& painter, double top) const;
    QColor shadingColor(Shading shading) const;
    // A colour as the print puts it on paper: grey when the print is not in colour.
    QColor inkOf(QColor color) const;
    QRectF printableRect() const;

    SheetPrintSettings m_settings;
    QPageSize m_paper;
    QSizeF m_pageSize;
    QFont m_cellFont;
    QFont m_captionFont;
    QList<int> m_rows; // sheet rows printed, from 1
    QList<Column> m_columns;
    QList<QStringList> m_cells; // [row index][column index]
    QList<QList<bool>> m_stale; // the same cells: out of date
    QFont m_staleFont;
    QList<QList<int>> m_columnGroups;
    QList<Page> m_pages;
    QList<HeaderLine> m_headerLines; // the header as printed, cut to the printable width
    double m_rowHeaderWidth = 0;
    double m_rowHeight = 0;
    double m_captionHeight = 0;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    QStringList m_legendLines; // under the table, explaining stale results; cut to the printable width
    double m_legendHeight = 0;
    QString m_roomProblem;
};

// The pages a print of these settings covers, from 1: all of them, the page the
// preview showed, or the span of Pages held to 1..pageCount. Empty, with `why` set,
// when the span runs backwards or starts after the last page.
QList<int> pagesToPrint(const SheetPrintLayout& layout, const SheetPrintSettings& settings, QString* why);

// Paints the pages on a printer or PDF writer, one after the other. The device is set
// to the layout's paper first. False, with `error` set, when the device refuses.
bool printSheetPages(const SheetPrintLayout& layout, const QList<int>& pages, QPagedPaintDevice& device,
                     QString* error);

// Writes the pages as a PDF file; the file changes only when the whole write succeeds.
bool writeSheetPdf(const SheetPrintLayout& layout, const QList<int>& pages, const QString& path,
                   QString* error);

// The line printed under a table that shows out-of-date results.
QString staleLegendText();

} // namespace velorim::render
