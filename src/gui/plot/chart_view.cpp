#include "gui/plot/chart_view.h"

#include <QPainter>

namespace velorim::gui {

namespace {

QSize insideOf(QSize outer, bool border) {
    return border ? outer - QSize(2, 2) : outer;
}

} // namespace

ChartView::ChartView(QSize outerPixels, render::ChartColors colors, bool border, QWidget* parent)
    : QFrame(parent), m_surface(insideOf(outerPixels, border), colors) {
    if (border) {
        setFrameShape(QFrame::Box);
        setLineWidth(1);
    }
    setFixedSize(outerPixels);
}

void ChartView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // On a screen with more pixels to the inch the drawing is replayed at its
    // resolution rather than the 96-dpi picture stretched.
    if (devicePixelRatioF() > 1.0)
        m_surface.replay(painter, QRectF(contentsRect().topLeft(), QSizeF(m_surface.pixelSize())));
    else
        painter.drawImage(contentsRect().topLeft(), m_surface.image());
}

} // namespace velorim::gui
