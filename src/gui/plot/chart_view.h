#pragma once
// A picture box over a retained drawing surface: shows what was drawn on it and
// repaints from it when uncovered.

#include "render/chart/chart_surface.h"

#include <QFrame>

namespace velorim::gui {

class ChartView : public QFrame {
    Q_OBJECT
public:
    // With a border, the surface is the inside of the box.
    ChartView(QSize outerPixels, render::ChartColors colors, bool border, QWidget* parent = nullptr);

    render::ChartSurface& surface() { return m_surface; }
    const render::ChartSurface& surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    render::ChartSurface m_surface;
};

} // namespace velorim::gui
