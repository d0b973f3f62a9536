#pragma once
// A retained drawing surface: a bitmap that keeps what is drawn on it until it is
// cleared, with a user coordinate system, pen and fill colours, one-pixel lines,
// filled circles and text placed by its top-left corner. It also keeps the steps
// it drew, so a page can replay them sharply at a printer's resolution.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace velorim::render {

// The colours a surface is made with; series colours are chosen per drawing step.
struct ChartColors {
    QColor background;
    QColor grid;
    QColor clubLabel;
    // A surface that is printed: a colour too faint on its background is drawn darker.
    bool paper = false;
};

// Light lines on a dark background: the chart on screen.
ChartColors screenChartColors();
// Black lines on the window-background colour: the copy that is printed.
ChartColors printBufferColors();

// The least contrast a colour keeps against the paper it is printed on, as WCAG 2
// measures contrast (1:1 for a colour on itself, 21:1 for black on white).
inline constexpr double kPaperInkContrast = 3.0;
// The ratio of the two colours' relative luminances, lighter over darker, each plus 0.05.
double contrastRatio(const QColor& a, const QColor& b);
// `color` as it prints on `paper`: unchanged when it has kPaperInkContrast against
// it, else the lightest darker shade of the same hue that has (yellow becomes olive,
// cyan teal; red and magenta keep their colour on white).
QColor paperInk(const QColor& color, const QColor& paper);

// The screen resolution the chart is laid out for, in dots per inch.
inline constexpr double kChartDpi = 96.0;

// One thing drawn on a surface, in the surface's user coordinates and in its
// pixels.
struct ChartStep {
    enum class Kind { Line, Circle, Text };
    Kind kind;
    QColor pen;
    QColor fill;
    QPointF from; // a line's start, a circle's centre, a text's top-left corner
    QPointF to;   // a line's end
    double radius = 0;
    QString text;
    QPointF pixelFrom;
    QPointF pixelTo;
    double pixelRadius = 0;
    bool valueText = false; // a series' value, kept clear of the values written before
};

class ChartSurface {
public:
    // A surface of `pixels`, cleared to the background colour.
    ChartSurface(QSize pixels, ChartColors colors);

    const ChartColors& colors() const { return m_colors; }
    const QImage& image() const { return m_image; }
    QSize pixelSize() const { return m_image.size(); }

    // Clears to the background colour and forgets every step drawn.
    void clear();
    // The user coordinate system: the inside runs from `left` to left + width
    // and from `top` to top + height.
    void setScale(double left, double top, double width, double height);
    // On a paper surface the colours are taken as they print (paperInk).
    void setPenColor(const QColor& color);
    void setFillColor(const QColor& color);

    void line(QPointF from, QPointF to);
    // A circle outlined in the pen colour and filled with the fill colour; the
    // radius is in horizontal units.
    void filledCircle(QPointF centre, double radius);
    // Text in the pen colour with its top-left corner at `topLeft`.
    void text(QPointF topLeft, const QString& text);
    // A series' value: text as above, remembered as a value.
    void valueText(QPointF topLeft, const QString& text);
    // The width `text` takes, in horizontal units, and the height of a line of text,
    // in vertical units (negative when y grows upwards).
    double textWidth(const QString& text) const;
    double textHeight() const;
    // Where the values written since the last clear lie, in user coordinates.
    const QList<QRectF>& valueTextRects() const { return m_valueTextRects; }
    // Where a series' values may be written, in user coordinates: the frame sets it
    // to the room its legend and labels leave.
    void setValueRoom(const QRectF& room) { m_valueRoom = room; }
    const QRectF& valueRoom() const { return m_valueRoom; }
    // The font text is drawn in, at the surface's resolution.
    const QFont& font() const { return m_font; }

    // The pixel that a point of user coordinates falls on.
    QPointF toPixel(QPointF user) const;
    // What was drawn since the last clear, in order.
    const QList<ChartStep>& steps() const { return m_steps; }

    // Draws every step since the last clear into `target` (in the painter's
    // coordinates), which shows the whole surface, background included; lines,
    // circles and text keep their sizes relative to the surface.
    void replay(QPainter& painter, const QRectF& target) const;

private:
    void draw(ChartStep step);
    static void paintStep(QPainter& painter, const ChartStep& step, const QFont& font);

    ChartColors m_colors;
    QImage m_image;
    QList<ChartStep> m_steps;
    QList<QRectF> m_valueTextRects;
    QRectF m_valueRoom;
    QFont m_font;
    QColor m_pen;
    QColor m_fill;
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
};

} // namespace velorim::render
