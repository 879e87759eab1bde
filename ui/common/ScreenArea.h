// Where a window goes so that a screen shows the whole of it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tallowmere {

// The top left corner nearest to `topLeft` that puts a window of `outer` size (its frame
// included) wholly inside `area`. A window larger than the area keeps its top left corner in it:
// its caption stays within reach.
QPoint TopLeftWithin(const QRect& area, QPoint topLeft, QSize outer);

// Moves a shown top-level window, its frame included, wholly onto the available area of the
// screen that holds its centre (else its own screen); a window already there stays put.
void KeepWhollyOnScreen(QWidget& window);

} // namespace tallowmere
