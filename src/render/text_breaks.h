#pragma once
// Where a column caption may wrap, and its lines in a column: the one rule for the
// grid's header on screen and the captions on paper. A caption wraps between words:
// at blanks in every language, and in Japanese also at the platform's word
// boundaries, so that a katakana word such as "バランスポイント" stays whole. Han and
// hiragana have no word boundaries: a run of them ("長さ", "重量") wraps inside
// itself only when it is wider than the line, as Chinese text must. Korean is
// written with blanks between its words and wraps at blanks only. A unit such as
// "(kg-cm^2)" or a word such as "Gewicht-Anpassung" stays whole.

#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>

namespace velorim::render {

// The positions inside `text` (after the first character, before the end) where a
// line of the caption may end, in order, those inside a Han or hiragana run included.
QList<qsizetype> captionBreaks(const QString& text);

// The caption as shown in `width`: as many words on each line as fit, the blanks at
// a wrap left out. A word wider than `width` stands alone on its line, whole.
QStringList captionLines(const QString& text, const QFontMetricsF& metrics, double width);

// The width of the widest part of `text` that cannot be wrapped. Blanks at a wrap do
// not count.
double widestUnbreakablePart(const QString& text, const QFontMetricsF& metrics);

// The least width in which the caption shows every word whole on at most `maxLines`
// lines: its widest word, or wider where its words would otherwise take more lines.
double leastCaptionWidth(const QString& text, const QFontMetricsF& metrics, int maxLines = 3);

} // namespace velorim::render
