/*
 * Keeps a raster chart that records each drawing step in chart user units and paints it at once
 * into an image. replay later repaints the recorded steps onto any painter and target rectangle.
 * setScale maps a user rectangle onto the image's pixels. The same mapping turns text sizes back
 * into user units, so callers can place text by its width. With paper colours, each pen and fill
 * colour is darkened just enough to reach kPaperInkContrast against the background. Value texts
 * also keep their rectangles, so that later values can be placed clear of them. clear empties the
 * image and both lists.
 */
#include "render/chart/chart_surface.h"

#include "render/ui_font.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace velorim::render {

ChartColors screenChartColors() {
    return {QColor(0, 0, 64), QColor(119, 119, 119), QColor(255, 255, 255)};
}

ChartColors printBufferColors() {
    return {QGuiApplication::palette().color(QPalette::Base), QColor(0, 0, 0), QColor(0, 0, 0), true};
}

namespace {

// Makes each sRGB channel linear, then weights the channels. White gives 1 and black gives 0.
double relativeLuminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

// Argument order does not matter. The ratio runs from 1 for equal luminance to (1 + 0.05) / (0 +
// 0.05) = 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Darkening helps only on paper lighter than the colour, so a colour on darker paper is returned
// unchanged even when its contrast is low.
QColor paperInk(const QColor& color, const QColor& paper) {
    // Only a darker shade helps on paper lighter than the colour.
    if (contrastRatio(color, paper) >= kPaperInkContrast ||
        relativeLuminance(paper) <= relativeLuminance(color))
        return color;
    // Darker shades of one hue: the same hue and saturation, a lower value; the
    // highest whole value (of 255) that has the contrast.
    const int hue = color.hsvHue();
    // For greys, hsvHue is -1, and fromHsv keeps them grey.
    const int saturation = color.hsvSaturation();
    auto shade = [&](int value) {
        const QColor hsv = QColor::fromHsv(hue, saturation, value).toRgb();
        return QColor(hsv.red(), hsv.green(), hsv.blue(), color.alpha());
    };
    int low = 0; // black: the most contrast there is
    int high = color.value();
    // Searches by halves while low is taken to meet the contrast and high does not. For a colour
    // of value 200, this takes about 8 steps over [0, 200] and returns the last value that passed.
    // Alpha is kept.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (contrastRatio(shade(mid), paper) >= kPaperInkContrast)
            low = mid;
        else
            high = mid;
    }
    return shade(low);
}

namespace {

// The UI font at the chart's resolution, in pixels so that it keeps its size
// relative to the surface when a page replays it at another resolution.
QFont chartFont() {
    QFont font = defaultUiFont();
    // For example, 9 points at 144 dpi give 18 pixels.
    font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kChartDpi / 72.0)));
    return font;
}

} // namespace

// Until setScale, user units are image pixels.
ChartSurface::ChartSurface(QSize pixels, ChartColors colors)
    : m_colors(colors), m_image(pixels, QImage::Format_RGB32), m_font(chartFont()), m_pen(colors.grid),
      m_fill(colors.grid), m_width(pixels.width()), m_height(pixels.height()) {
    m_image.fill(m_colors.background);
}

void ChartSurface::clear() {
    // The recorded steps go too, so a replay matches the image.
    m_image.fill(m_colors.background);
    m_steps.clear();
    m_valueTextRects.clear();
}

// textWidth uses the absolute width. textHeight keeps the height's sign, so a text height runs in
// the same direction as the y axis.
void ChartSurface::setScale(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

QPointF ChartSurface::toPixel(QPointF user) const {
    // For example, with left 0 and width 10000 on an 800-pixel image, x 5000 maps to pixel 400.
    return {(user.x() - m_left) * m_image.width() / m_width,
            (user.y() - m_top) * m_image.height() / m_height};
}

void ChartSurface::setPenColor(const QColor& color) {
    // The darkened colour is what the steps record, so replay repeats it.
    m_pen = m_colors.paper ? paperInk(color, m_colors.background) : color;
}

void ChartSurface::setFillColor(const QColor& color) {
    m_fill = m_colors.paper ? paperInk(color, m_colors.background) : color;
}

void ChartSurface::line(QPointF from, QPointF to) {
    draw({ChartStep::Kind::Line, m_pen, m_fill, from, to, 0, QString(), {}, {}, 0});
}

void ChartSurface::filledCircle(QPointF centre, double radius) {
    draw({ChartStep::Kind::Circle, m_pen, m_fill, centre, {}, radius, QString(), {}, {}, 0});
}

void ChartSurface::text(QPointF topLeft, const QString& text) {
    draw({ChartStep::Kind::Text, m_pen, m_fill, topLeft, {}, 0, text, {}, {}, 0});
}

void ChartSurface::valueText(QPointF topLeft, const QString& text) {
    ChartStep step{ChartStep::Kind::Text, m_pen, m_fill, topLeft, {}, 0, text, {}, {}, 0};
    step.valueText = true;
    const qsizetype before = m_steps.size();
    draw(step);
    // The rectangle is kept only when draw kept the step. Normalizing turns a negative height into
    // a proper rectangle.
    if (m_steps.size() > before)
        m_valueTextRects.append(QRectF(topLeft, QSizeF(textWidth(text), textHeight())).normalized());
}

double ChartSurface::textWidth(const QString& text) const {
    // For example, text 80 pixels wide on an 800-pixel image spanning 10000 units is 1000 units
    // wide.
    return QFontMetricsF(m_font).horizontalAdvance(text) * std::abs(m_width) / m_image.width();
}

double ChartSurface::textHeight() const {
    return QFontMetricsF(m_font).height() * m_height / m_image.height();
}

void ChartSurface::draw(ChartStep step) {
    step.pixelFrom = toPixel(step.from);
    step.pixelTo = toPixel(step.to);
    // The radius is scaled by the x scale only.
    step.pixelRadius = step.radius * m_image.width() / std::abs(m_width);
    // A step whose place cannot be worked out is left out; the rest goes on.
    for (double v :
         {step.pixelFrom.x(), step.pixelFrom.y(), step.pixelTo.x(), step.pixelTo.y(), step.pixelRadius})
        if (!std::isfinite(v))
            return;
    m_steps.append(step);
    // Each step opens its own painter on the image.
    QPainter painter(&m_image);
    paintStep(painter, step, m_font);
}

void ChartSurface::paintStep(QPainter& painter, const ChartStep& step, const QFont& font) {
    switch (step.kind) {
    case ChartStep::Kind::Line:
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Lines are drawn one pixel wide, without antialiasing.
        painter.setPen(QPen(step.pen, 1.0, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(step.pixelFrom, step.pixelTo);
        break;
    case ChartStep::Kind::Circle:
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(step.pen, 1.0));
        painter.setBrush(step.fill);
        painter.drawEllipse(step.pixelFrom, step.pixelRadius, step.pixelRadius);
        break;
    case ChartStep::Kind::Text: {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(step.pen);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        // drawText places the text by its baseline, so the ascent is added to the stored top-left
        // corner.
        painter.drawText(step.pixelFrom + QPointF(0, metrics.ascent()), step.text);
        break;
    }
    }
}

void ChartSurface::replay(QPainter& painter, const QRectF& target) const {
    painter.save();
    painter.translate(target.topLeft());
    // The image's pixel coordinates are scaled to fill the target. The font is in pixels, so it
    // scales along with the chart.
    painter.scale(target.width() / m_image.width(), target.height() / m_image.height());
    const QRectF inside(QPointF(0, 0), QSizeF(m_image.size()));
    painter.setClipRect(inside, Qt::IntersectClip);
    // The image area is clipped and filled with the background first. The painter's state is
    // restored afterwards.
    painter.fillRect(inside, m_colors.background);
    for (const ChartStep& step : m_steps)
        paintStep(painter, step, m_font);
    painter.restore();
}

} // namespace velorim::render
