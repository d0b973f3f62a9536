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
    painter.drawImage(contentsRect().topLeft(), m_surface.image());
}

} // namespace velorim::gui
