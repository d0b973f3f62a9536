#include "render/text_breaks.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace velorim::render {

namespace {

char32_t codePointBefore(const QString& text, qsizetype at) {
    const QChar last = text[at - 1];
    if (last.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], last);
    return last.unicode();
}

char32_t codePointAt(const QString& text, qsizetype at) {
    const QChar first = text[at];
    if (first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[at + 1]);
    return first.unicode();
}

// Han and hiragana: the platform finds no words in them, every character is one.
bool withoutWordBounds(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana;
}

// Scripts written without blanks between words: katakana runs make one word each.
bool writtenWithoutBlanks(char32_t c) {
    return withoutWordBounds(c) || QChar::script(c) == QChar::Script_Katakana;
}

bool isHangul(char32_t c) {
    return QChar::script(c) == QChar::Script_Hangul;
}

struct Break {
    qsizetype at = 0;
    // Between two Han or hiragana characters ("長|さ", "重|量"): taken only when the
    // run is wider than a line, as a Chinese caption must be.
    bool insideRun = false;
};

QList<Break> breaksOf(const QString& text) {
    QList<qsizetype> words;
    QTextBoundaryFinder wordBounds(QTextBoundaryFinder::Word, text);
    for (qsizetype at = wordBounds.toNextBoundary(); at > 0; at = wordBounds.toNextBoundary())
        words.append(at);

    QList<Break> breaks;
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = lineBreaks.toNextBoundary(); at > 0 && at < text.size();
         at = lineBreaks.toNextBoundary()) {
        const char32_t before = codePointBefore(text, at);
        const char32_t after = codePointAt(text, at);
        if (QChar::isSpace(before)) {
            breaks.append({at, false});
            continue;
        }
        // Unicode lets a line end between two Hangul syllables, which would cut a
        // Korean word, and inside a katakana word, which its word bounds keep whole.
        if (isHangul(before) || isHangul(after))
            continue;
        if ((writtenWithoutBlanks(before) || writtenWithoutBlanks(after)) &&
            std::binary_search(words.begin(), words.end(), at))
            breaks.append({at, withoutWordBounds(before) && withoutWordBounds(after)});
    }
    return breaks;
}

// The caption's start, the breaks chosen and its end.
QList<qsizetype> boundsOf(const QString& text, const QList<Break>& breaks, bool withRuns) {
    QList<qsizetype> bounds{0};
    for (const Break& b : breaks)
        if (withRuns || !b.insideRun)
            bounds.append(b.at);
    if (!text.isEmpty())
        bounds.append(text.size());
    return bounds;
}

double spanWidth(const QString& text, qsizetype from, qsizetype to, const QFontMetricsF& metrics) {
    return metrics.horizontalAdvance(text.mid(from, to - from).trimmed());
}

// The furthest bound after `from` that ends a line starting there within `width`;
// the first bound after `from` when none does.
qsizetype lineEnd(const QString& text, const QList<qsizetype>& bounds, qsizetype from, double width,
                  const QFontMetricsF& metrics) {
    auto next = std::upper_bound(bounds.begin(), bounds.end(), from);
    if (next == bounds.end())
        return text.size();
    qsizetype end = *next;
    for (++next; next != bounds.end() && spanWidth(text, from, *next, metrics) <= width; ++next)
        end = *next;
    return end;
}

QStringList linesOf(const QString& text, const QList<Break>& breaks, const QFontMetricsF& metrics,
                    double width) {
    const QList<qsizetype> words = boundsOf(text, breaks, false);
    const QList<qsizetype> all = boundsOf(text, breaks, true);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = lineEnd(text, words, start, width, metrics);
        // A run of Han or hiragana wider than the line wraps inside itself.
        if (spanWidth(text, start, end, metrics) > width)
            end = lineEnd(text, all, start, width, metrics);
        lines.append(text.mid(start, end - start).trimmed());
        start = end;
    }
    return lines;
}

} // namespace

QList<qsizetype> captionBreaks(const QString& text) {
    QList<qsizetype> positions;
    for (const Break& b : breaksOf(text))
        positions.append(b.at);
    return positions;
}

QStringList captionLines(const QString& text, const QFontMetricsF& metrics, double width) {
    return linesOf(text, breaksOf(text), metrics, width);
}

double widestUnbreakablePart(const QString& text, const QFontMetricsF& metrics) {
    const QList<qsizetype> bounds = boundsOf(text, breaksOf(text), true);
    double widest = 0;
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i)
        widest = std::max(widest, spanWidth(text, bounds[i], bounds[i + 1], metrics));
    return widest;
}

double leastCaptionWidth(const QString& text, const QFontMetricsF& metrics, int maxLines) {
    const QList<Break> breaks = breaksOf(text);
    // The least width is the width of one of the caption's stretches between two
    // bounds, the widest word at least: the narrowest that is enough.
    const QList<qsizetype> bounds = boundsOf(text, breaks, true);
    QList<double> widths;
    double widest = 0;
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i)
        widest = std::max(widest, spanWidth(text, bounds[i], bounds[i + 1], metrics));
    widths.append(widest);
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i)
        for (qsizetype j = i + 2; j < bounds.size(); ++j) {
            const double w = spanWidth(text, bounds[i], bounds[j], metrics);
            if (w > widest)
                widths.append(w);
        }
    std::sort(widths.begin(), widths.end());
    for (double w : std::as_const(widths))
        if (linesOf(text, breaks, metrics, w).size() <= maxLines)
            return w;
    return metrics.horizontalAdvance(text.trimmed());
}

} // namespace velorim::render
