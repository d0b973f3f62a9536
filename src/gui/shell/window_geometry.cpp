#include "gui/shell/window_geometry.h"

#include "core/settings/settings_store.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace velorim::gui {

namespace {

// How far apart two rectangles lie, squared; 0 when they touch or overlap.
qint64 gapSquared(const QRect& a, const QRect& b) {
    const qint64 dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const qint64 dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx * dx + dy * dy;
}

qint64 area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

std::optional<QPoint> placeOnScreens(const QRect& frame, const QList<QRect>& screens) {
    QRegion shown;
    for (const QRect& screen : screens)
        shown += screen;
    // Side by side screens show a window across them whole.
    if (!screens.isEmpty() && QRegion(frame).subtracted(shown).isEmpty())
        return frame.topLeft();

    const QRect* nearest = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestGap = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 overlap = area(frame.intersected(screen));
        const qint64 gap = gapSquared(frame, screen);
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && gap < bestGap)) {
            nearest = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    if (!nearest)
        return std::nullopt;
    const bool fits = frame.width() <= nearest->width() && frame.height() <= nearest->height();
    // A window larger than its screen that the user left mostly on it stays
    // at its size; one that lies mostly off is no place to come back to.
    if (!fits && bestOverlap * 2 < area(frame))
        return std::nullopt;
    // Onto the screen; where it is too large for it, its top and left edges
    // (the title bar and the menus) come into view.
    const auto onto = [](int start, int length, int screenStart, int screenLength) {
        return length > screenLength ? screenStart
                                     : std::clamp(start, screenStart, screenStart + screenLength - length);
    };
    return QPoint(onto(frame.left(), frame.width(), nearest->left(), nearest->width()),
                  onto(frame.top(), frame.height(), nearest->top(), nearest->height()));
}

QList<QRect> availableScreenAreas() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

void moveOntoScreens(QWidget& window, const QPoint& wanted) {
    const QRect frame(wanted, window.frameGeometry().size());
    window.move(placeOnScreens(frame, availableScreenAreas()).value_or(wanted));
}

bool restoreWindowGeometry(QWidget& window, const SettingsStore& settings, const char* key) {
    const SettingsResult stored = settings.ReadSetting(kProgramSettingsApp, kProgramSettingsSection,
                                                       QString::fromLatin1(key), QString());
    if (!stored.ok || stored.value.isEmpty())
        return false;
    const QRect before = window.geometry();
    const bool moved = window.testAttribute(Qt::WA_Moved);
    const bool resized = window.testAttribute(Qt::WA_Resized);
    if (!window.restoreGeometry(QByteArray::fromBase64(stored.value.toLatin1())))
        return false;
    // A maximised window is put on a screen by the window manager.
    if (window.isMaximized() || window.isFullScreen())
        return true;
    // Qt keeps only a corner of a place off every screen in view: that is no
    // place to work in.
    const QList<QRect> screens = availableScreenAreas();
    const QRect frame = window.frameGeometry();
    if (const std::optional<QPoint> place = placeOnScreens(frame, screens)) {
        window.move(*place);
        return true;
    }
    // The window's own first place serves better than a part of it.
    window.setGeometry(before);
    window.setAttribute(Qt::WA_Moved, moved);
    window.setAttribute(Qt::WA_Resized, resized);
    return false;
}

void saveWindowGeometry(const QWidget& window, const SettingsStore& settings, const char* key) {
    // A place that cannot be kept costs the next run nothing but the place; the
    // store has told of a settings file it could not use.
    settings.WriteSetting(kProgramSettingsApp, kProgramSettingsSection, QString::fromLatin1(key),
                          QString::fromLatin1(window.saveGeometry().toBase64()));
}

} // namespace velorim::gui
