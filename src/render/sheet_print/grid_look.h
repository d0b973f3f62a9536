#pragma once
// How a worksheet grid looks, on screen and on paper: the shading of its result
// columns and the text on them.

#include "core/model/columns.h"

#include <QColor>

namespace velorim::render {

// The background of a shaded column (results grey, Length +/- green); none is white.
inline QColor shadingColor(Shading shading) {
    switch (shading) {
    case Shading::Grey:
        return QColor(128, 128, 128);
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

// A result whose inputs changed since it was calculated stays readable but no
// longer looks like an answer: grey italics.
inline QColor staleTextColor(Shading shading) {
    return shading == Shading::None ? QColor(128, 128, 128) : QColor(200, 200, 200);
}

} // namespace velorim::render
