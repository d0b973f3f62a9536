// The grid's text stays readable for every cell colour: live and out-of-date
// results, entries, and the frame of the current cell keep a contrast of at least
// 4.5:1 in a light and a dark palette, and on paper in colour and in grey.

#include "core/model/sheet_kind.h"
#include "gui/sheet/worksheet_table_model.h"
#include "render/sheet_print/grid_look.h"
#include "support/fake_prompter.h"

#include <QBrush>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace velorim::test {

namespace {

constexpr double kWanted = 4.5;

// The palette Qt's own style gives.
QPalette lightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark desktop theme's palette, as the platform theme hands it to the program.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(42, 46, 50));
    dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(252, 252, 252));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    return dark;
}

struct Colours {
    QColor text;
    QColor background;
};

// What a cell is drawn with: the model's colours where it gives them, the palette's otherwise.
Colours cellColours(const QModelIndex& cell, const QPalette& palette) {
    const QVariant background = cell.data(Qt::BackgroundRole);
    const QVariant text = cell.data(Qt::ForegroundRole);
    return {text.isValid() ? text.value<QBrush>().color() : palette.color(QPalette::Text),
            background.isValid() ? background.value<QBrush>().color() : palette.color(QPalette::Base)};
}

// A colour as a print that is not in colour puts it on paper.
QColor greyOf(const QColor& colour) {
    const int grey = qGray(colour.rgb());
    return {grey, grey, grey};
}

} // namespace

TEST(GridContrast, EveryCellKeepsItsTextReadableInLightAndDarkPalettes) {
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light", lightPalette()}, {"dark", darkPalette()}};
    for (SheetKind kind : kAllSheetKinds) {
        Worksheet sheet(kind);
        sheet.selectSetRows(2);
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= sheet.columnCount(); ++col)
                sheet.setCellText(col, row, QStringLiteral("1.25"));
        sheet.markRowStale(2); // row 1 live, row 2 out of date
        FakePrompter prompter;
        gui::WorksheetTableModel model(sheet, prompter);
        int staleCells = 0;
        for (const auto& [name, palette] : palettes) {
            for (int row = 1; row <= 2; ++row) {
                for (int col = 1; col <= sheet.columnCount(); ++col) {
                    const QModelIndex cell = model.index(row - 1, col - 1);
                    const Colours colours = cellColours(cell, palette);
                    const std::string where = std::string(name) + " " + tabCaption(kind).toStdString() +
                                              " col " + std::to_string(col) + " row " + std::to_string(row);
                    staleCells += model.isStale(col, row) ? 1 : 0;
                    EXPECT_GE(render::contrastRatio(colours.text, colours.background), kWanted) << where;
                    // The current cell's frame, on the cell and on the selection colour.
                    for (const QColor& under : {colours.background, palette.color(QPalette::Highlight)})
                        EXPECT_GE(render::contrastRatio(render::focusFrameColor(under), under), kWanted)
                            << where;
                }
            }
        }
        EXPECT_GT(staleCells, 0) << "the table must hold out-of-date results";
    }
}

TEST(GridContrast, OutOfDateResultsStillLookOutOfDate) {
    for (Shading shading : {Shading::Grey, Shading::Green}) {
        // Grey text, neither the white of a live result nor black.
        const QColor stale = render::staleTextColor();
        EXPECT_EQ(stale.red(), stale.green());
        EXPECT_EQ(stale.green(), stale.blue());
        EXPECT_GT(stale.value(), 64);
        EXPECT_LT(stale.value(), 192);
        // And a background of their own, apart from a live result's.
        EXPECT_NE(render::staleShadingColor(shading), render::shadingColor(shading));
    }
}

TEST(GridContrast, PrintedCellsKeepTheirContrastOnWhitePaperInColourAndGrey) {
    const QColor paper(Qt::white);
    const struct {
        const char* what;
        QColor text;
        QColor background;
    } cells[] = {
        {"entry", Qt::black, paper},
        {"result", render::shadedTextColor(Shading::Grey), render::shadingColor(Shading::Grey)},
        {"length change", render::shadedTextColor(Shading::Green), render::shadingColor(Shading::Green)},
        {"stale result", render::staleTextColor(), render::staleShadingColor(Shading::Grey)},
        {"stale length change", render::staleTextColor(), render::staleShadingColor(Shading::Green)},
    };
    for (const auto& cell : cells) {
        EXPECT_GE(render::contrastRatio(cell.text, cell.background), kWanted) << cell.what << " in colour";
        EXPECT_GE(render::contrastRatio(greyOf(cell.text), greyOf(cell.background)), kWanted)
            << cell.what << " in grey";
    }
}

} // namespace velorim::test
