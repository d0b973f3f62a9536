#include "render/weighted_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace velorim::render {

namespace {

// A stretch of the text drawn from one kind of face: one with the weight asked for,
// or a lighter one that must be thickened.
struct Piece {
    QString text;
    bool thickened = false;
};

bool asksForBold(const QFont& font) {
    return font.weight() >= QFont::DemiBold;
}

// True when the glyphs come from a face lighter than bold: the font database knows
// the face drawn by its family and style.
bool lighterFace(const QGlyphRun& run) {
    const QRawFont face = run.rawFont();
    const int weight = QFontDatabase::weight(face.familyName(), face.styleName());
    return weight >= 0 && weight < QFont::DemiBold;
}

QList<Piece> piecesOf(const QString& text, const QFont& font) {
    if (text.isEmpty() || !asksForBold(font))
        return {{text, false}};
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout(); // one line holding the whole text

    QList<Piece> pieces;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(from), static_cast<int>(to - from));
        const bool thickened = std::any_of(runs.begin(), runs.end(), lighterFace);
        if (pieces.isEmpty() || pieces.last().thickened != thickened)
            pieces.append({QString(), thickened});
        pieces.last().text += text.mid(from, to - from);
        from = to;
    }
    return pieces;
}

QFont regularOf(QFont font) {
    font.setWeight(QFont::Normal);
    return font;
}

// How much a thickened glyph grows: as much as the screen's font engine widens a
// glyph it thickens, a 24th of the em.
double thickening(const QFont& font) {
    const int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return em / 24.0;
}

double pieceWidth(const Piece& piece, const QFont& font) {
    if (!piece.thickened)
        return QFontMetricsF(font).horizontalAdvance(piece.text);
    return QFontMetricsF(regularOf(font)).horizontalAdvance(piece.text) + thickening(font);
}

} // namespace

double weightedTextWidth(const QString& text, const QFont& font) {
    double width = 0;
    for (const Piece& piece : piecesOf(text, font))
        width += pieceWidth(piece, font);
    return width;
}

void drawWeightedText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font) {
    QPointF at = baseline;
    for (const Piece& piece : piecesOf(text, font)) {
        if (piece.thickened) {
            // The text itself stays text (a reader finds and copies it once); the
            // outline drawn round it is only ink.
            const QFont regular = regularOf(font);
            const QPointF origin = at + QPointF(thickening(font) / 2, 0);
            painter.setFont(regular);
            painter.drawText(origin, piece.text);
            QPainterPath outline;
            outline.addText(origin, regular, piece.text);
            painter.strokePath(outline, QPen(painter.pen().color(), thickening(font), Qt::SolidLine,
                                             Qt::RoundCap, Qt::RoundJoin));
        } else {
            painter.setFont(font);
            painter.drawText(at, piece.text);
        }
        at.rx() += pieceWidth(piece, font);
    }
    painter.setFont(font);
}

} // namespace velorim::render
