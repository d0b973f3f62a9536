#pragma once
// What a worksheet's printout looks like: its page header, paper, margins,
// orientation, the seven print options and the part of the table to print. Each sheet keeps its
// own for the whole run; nothing of it is saved.

#include "core/printing/paper.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace velorim {

enum class PageOrientation { Portrait, Landscape };

enum class PrintRangeKind { All, SelectedCells, CurrentPage, Pages };

// A block of cells, columns and rows counted from 1. A block with a zero edge is no block.
struct PrintBlock {
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    bool isValid() const { return firstColumn >= 1 && firstRow >= 1 && lastColumn >= 1 && lastRow >= 1; }
    friend bool operator==(const PrintBlock&, const PrintBlock&) = default;
};

// One run of header text in one font state.
struct HeaderRun {
    QString text;
    QString fontFace;
    double pointSize = 0; // 0: the printout's default size
    bool bold = false;
    friend bool operator==(const HeaderRun&, const HeaderRun&) = default;
};

// One printed line of the page header.
struct HeaderLine {
    QList<HeaderRun> runs;
    bool centred = false;
    QString plainText() const;
    friend bool operator==(const HeaderLine&, const HeaderLine&) = default;
};

// Half an inch all round and portrait: a full sheet of any tab fits one page of
// Letter or A4 that way.
inline constexpr int kDefaultMarginTwips = 720;

struct SheetPrintSettings {
    QString headerText;            // with its format codes, as the Print Preview command builds it
    QList<HeaderLine> headerLines; // what is printed of it
    // None until the page setup chooses one: then the system's paper is used (the
    // default printer's, else the locale's).
    std::optional<PaperSize> paper;
    int marginLeft = kDefaultMarginTwips;
    int marginRight = kDefaultMarginTwips;
    int marginTop = kDefaultMarginTwips;
    int marginBottom = kDefaultMarginTwips;
    PageOrientation orientation = PageOrientation::Portrait;
    bool printColumnHeaders = true;
    bool printRowHeaders = true;
    bool printGridLines = true;
    bool printBorder = true;
    bool printDataCellsOnly = true;
    bool printColor = true;
    bool printShadows = true;
    PrintRangeKind rangeKind = PrintRangeKind::All;
    std::int16_t firstPage = 1;
    std::int16_t lastPage = 1;
    PrintBlock printBlock;
    // The page the preview showed when the print was asked for: what CurrentPage prints.
    int currentPage = 1;
};

} // namespace velorim
