#pragma once
// How a worksheet grid looks, on screen and on paper: the shading of its result
// columns and the text on them.

#include "core/model/columns.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace velorim::render {

// The least contrast any text of the grid keeps with the cell behind it.
inline constexpr double kTextContrast = 4.5;

// The background of a shaded column (results grey, Length +/- green); none is white.
// The grey is the lightest that keeps white text at kTextContrast.
inline QColor shadingColor(Shading shading) {
    switch (shading) {
    case Shading::Grey:
        return QColor(118, 118, 118);
    case Shading::Green:
        return QColor(0, 128, 0);
    case Shading::None:
        break;
    }
    return QColor(Qt::white);
}

// Text on a shaded column is white, elsewhere black.
inline QColor shadedTextColor(Shading shading) {
    return shading == Shading::None ? QColor(Qt::black) : QColor(Qt::white);
}

// WCAG's contrast ratio of two colours, from 1 (none) to 21 (black on white).
inline double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The frame around the current cell: black or white, whichever stands out more
// from the cell's background (at least 4.58:1 whatever the background).
inline QColor focusFrameColor(const QColor& background) {
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
}

// A result whose inputs changed since it was calculated stays readable but no
// longer looks like an answer: grey italics on a pale version of its column's
// shading. The cell brings its own background, so the text keeps its contrast
// whatever the palette.
inline QColor staleShadingColor(Shading shading) {
    return shading == Shading::Green ? QColor(185, 250, 185) : QColor(230, 230, 230);
}

inline QColor staleTextColor() {
    return QColor(90, 90, 90);
}

} // namespace velorim::render
