/*
 * Computes window corners that keep a frame inside a screen's available area, optionally away from
 * other windows, and applies them to widgets. TopLeftWithin clamps one corner. TopLeftAvoiding
 * scores clamped candidates by how much of the other windows they hide, then by distance. The Keep
 * functions turn frame positions into moves of the widget. An application-wide event filter,
 * installed once, shrinks and moves each window, dialog and tool window just after it shows.
 */
#include "ScreenArea.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace tallowmere {

QPoint TopLeftWithin(const QRect& area, QPoint topLeft, QSize outer) {
    // The inner min keeps the right edge inside and the outer max wins afterwards, so an oversized
    // window keeps its left edge on the area. Example: area 0..1919, width 400, wanted x 1700:
    // min(1700, 1920-400=1520) gives 1520.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

QPoint TopLeftAvoiding(const QRect& area, QPoint topLeft, QSize outer,
                       const std::vector<QRect>& taken) {
    const auto hidden = [&](QPoint corner) {
        const QRect placed(corner, outer);
        // Overlaps are summed per rectangle, so a spot under two overlapping windows counts twice.
        long long covered = 0;
        for (const QRect& other : taken) {
            const QRect both = placed.intersected(other);
            if (!both.isEmpty())
                covered += static_cast<long long>(both.width()) * both.height();
        }
        return covered;
    };
    const auto distance = [&](QPoint corner) {
        // Manhattan distance, used only to break ties in covered area.
        return std::abs(corner.x() - topLeft.x()) + std::abs(corner.y() - topLeft.y());
    };
    // Beside each other window, level with it, with the wanted place, or with the area's edge.
    std::vector<QPoint> candidates{TopLeftWithin(area, topLeft, outer)};
    for (const QRect& other : taken) {
        // To the right of or left of the other window, and below or above it. Each pairs with
        // three rows or columns, giving twelve clamped candidates per taken window.
        const int xs[] = {other.right() + 1, other.left() - outer.width()};
        const int ys[] = {other.bottom() + 1, other.top() - outer.height()};
        for (const int y : {topLeft.y(), other.top(), area.top()})
            for (const int x : xs)
                candidates.push_back(TopLeftWithin(area, QPoint(x, y), outer));
        for (const int x : {topLeft.x(), other.left(), area.left()})
            for (const int y : ys)
                candidates.push_back(TopLeftWithin(area, QPoint(x, y), outer));
    }
    // The clamped wanted corner comes first, so it wins when nothing is taken. A candidate
    // replaces the best only when it hides strictly less, or hides as much and lies strictly
    // nearer, so among exact ties the earliest stays.
    QPoint best = candidates.front();
    for (const QPoint candidate : candidates) {
        const long long a = hidden(candidate);
        const long long b = hidden(best);
        if (a < b || (a == b && distance(candidate) < distance(best)))
            best = candidate;
    }
    return best;
}

namespace {

const QScreen* ScreenOf(const QWidget& window) {
    // The screen under the frame's centre can differ from the widget's own screen while the window
    // straddles two. The widget's screen serves when the centre lies on no screen.
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen ? screen : window.screen();
}

// Brings a window larger than its screen's area down to the area, never below its minimum.
void FitIntoScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return;
    // The frame's extra width and height, taken off so the frame fits the available area too.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize room = screen->availableGeometry().size() - frame;
    if (window.width() <= room.width() && window.height() <= room.height())
        return;
    // Each side is clamped on its own. Example: width 2000, room 1900 and minimum 1950 give 1950;
    // the move that follows then keeps only the top left corner in the area.
    const QSize fitted(std::max(std::min(window.width(), room.width()), window.minimumWidth()),
                       std::max(std::min(window.height(), room.height()), window.minimumHeight()));
    if (fitted != window.size())
        window.resize(fitted);
}

// Watches the program's windows as they show.
class TOnScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only Show events of top-level plain windows, dialogs and tool windows are handled. The
        // filter never consumes an event.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            return false;
        // Once the window's own show has placed it (a window that keeps its place and size
        // judges them as it shows), and its layout has settled.
        QPointer<QWidget> window(widget);
        // The widget as timer context and the QPointer check drop the call when the window is
        // deleted or hidden before the queued turn.
        QTimer::singleShot(0, widget, [window] {
            if (window && window->isVisible())
                Keep(*window);
        });
        return false;
    }

private:
    static void Keep(QWidget& window) {
        // The resize comes first because it changes the frame that the move then clamps.
        FitIntoScreen(window);
        KeepWhollyOnScreen(window);
    }
};

} // namespace

void KeepEveryWindowOnScreen() {
    static QPointer<TOnScreenKeeper> keeper;
    // Installed at most once, and only once an application object exists; the keeper is a child of
    // qApp.
    if (keeper || !qApp)
        return;
    keeper = new TOnScreenKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void KeepOnScreenBeside(QWidget& window, const std::vector<const QWidget*>& others) {
    // Clamped first so the frame read below already lies on a screen. TopLeftAvoiding then keeps
    // it within that screen's available area.
    KeepWhollyOnScreen(window);
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return;
    std::vector<QRect> taken;
    // Null entries, the window itself and hidden windows are left out.
    for (const QWidget* other : others)
        if (other && other != &window && other->isVisible())
            taken.push_back(other->frameGeometry());
    const QRect frame = window.frameGeometry();
    const QPoint corner =
        TopLeftAvoiding(screen->availableGeometry(), frame.topLeft(), frame.size(), taken);
    if (corner != frame.topLeft())
        window.move(window.pos() + (corner - frame.topLeft()));
}

void KeepWhollyOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    // The frame's margins count: it is the whole window that must show.
    const QPoint frameTopLeft =
        TopLeftWithin(screen->availableGeometry(), frame.topLeft(), frame.size());
    if (frameTopLeft != frame.topLeft()) {
        // Moving by the frame's offset keeps the widget's position and its frame in step.
        window.move(window.pos() + (frameTopLeft - frame.topLeft()));
    }
}

} // namespace tallowmere
