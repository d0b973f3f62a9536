#pragma once
// Text painted in the weight its font asks for, on every paint device. Where a bold
// font takes its glyphs from a face without a bold of its own (a Japanese or Korean
// font installed in Regular only), the screen's font engine thickens them itself,
// but Qt's PDF engine, behind every printout and PDF, embeds the face as it is: such
// a label printed regular beside the bold Latin letters of the same label. Those
// glyphs are drawn in the regular face with their outline stroked round them instead,
// as the screen's engine thickens them, on the preview and on paper alike.

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace velorim::render {

// The advance of `text` as drawWeightedText paints it.
double weightedTextWidth(const QString& text, const QFont& font);

// Paints `text` in `font` from `baseline` (the left end of its baseline).
void drawWeightedText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font);

} // namespace velorim::render
