#include "ScreenArea.h"

#include <algorithm>

namespace tallowmere {

QPoint TopLeftWithin(const QRect& area, QPoint topLeft, QSize outer) {
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

} // namespace tallowmere
