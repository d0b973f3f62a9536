#pragma once
// Window geometry, margins and tips are measured in twips: 1440 to the inch,
// 15 to the pixel on a 96 dpi screen. This is the one conversion between them.

#include <QRect>

#include <cmath>

namespace velorim {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixelAt96Dpi = 15;

// Pixels on a screen of `dpi` dots per inch, rounded to the nearest pixel.
inline int twipsToPixels(double twips, double dpi = 96.0) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

// Twips of a window's layout as pixels of the 96-dpi screen it is drawn for: the
// short form the windows use.
inline int px(int twips) {
    return twipsToPixels(twips);
}

// A rectangle given in twips, in pixels at 96 dpi.
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline double pixelsToTwips(double pixels, double dpi = 96.0) {
    return pixels * kTwipsPerInch / dpi;
}

inline double twipsToInches(double twips) {
    return twips / kTwipsPerInch;
}

// Inches as a whole number of twips, rounded to the nearest.
inline int inchesToTwips(double inches) {
    return static_cast<int>(std::lround(inches * kTwipsPerInch));
}

inline double twipsToPoints(double twips) {
    return twips / 20.0;
}

// Points (1/72 inch) as a whole number of twips, rounded to the nearest.
inline int pointsToTwips(double points) {
    return static_cast<int>(std::lround(points * 20.0));
}

} // namespace velorim
