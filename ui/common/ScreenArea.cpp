#include "ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tallowmere {

QPoint TopLeftWithin(const QRect& area, QPoint topLeft, QSize outer) {
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

void KeepWhollyOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return;
    }
    // The frame's margins count: it is the whole window that must show.
    const QPoint frameTopLeft =
        TopLeftWithin(screen->availableGeometry(), frame.topLeft(), frame.size());
    if (frameTopLeft != frame.topLeft()) {
        window.move(window.pos() + (frameTopLeft - frame.topLeft()));
    }
}

} // namespace tallowmere
