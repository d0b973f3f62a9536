#pragma once
// Where a caption may wrap: at blanks, and in Japanese, Chinese and Korean also
// between characters, where Unicode's line-break rules allow it. A unit such as
// "(kg-cm^2)" stays whole.

#include <QFontMetricsF>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace velorim::render {

// The width of the widest part of `text` that cannot be wrapped: the least width a
// column needs to show its caption without cutting a word. Blanks at a break do
// not count.
// True for a character of a script written without blanks between words.
inline bool writtenWithoutBlanks(QChar c) {
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return true;
    default:
        return false;
    }
}

inline double widestUnbreakablePart(const QString& text, const QFontMetricsF& metrics) {
    double widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        const bool wraps = text[at - 1].isSpace() || writtenWithoutBlanks(text[at - 1]) ||
                           writtenWithoutBlanks(text[at]);
        if (!wraps)
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, at - start).trimmed()));
        start = at;
    }
    return std::max(widest, metrics.horizontalAdvance(text.mid(start).trimmed()));
}

// The least width for a caption: its widest unbreakable part, and for a caption
// that may wrap between characters, room enough that it takes at most
// `maxLines` lines, so that a word is not spread one character to a line.
inline double leastCaptionWidth(const QString& text, const QFontMetricsF& metrics, int maxLines = 3) {
    const double widest = widestUnbreakablePart(text, metrics);
    if (!std::any_of(text.begin(), text.end(), writtenWithoutBlanks))
        return widest;
    return std::max(widest, std::ceil(metrics.horizontalAdvance(text) / maxLines));
}

} // namespace velorim::render
