// Where a window goes so that a screen shows the whole of it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace tallowmere {

// The top left corner nearest to `topLeft` that puts a window of `outer` size (its frame
// included) wholly inside `area`. A window larger than the area keeps its top left corner in it:
// its caption stays within reach.
QPoint TopLeftWithin(const QRect& area, QPoint topLeft, QSize outer);

// The top left corner inside `area` where a window of `outer` size covers the least of `taken`
// (the frames of windows it should not hide), nearest to `topLeft` among equals: beside the
// others where the area has room for it, else where it hides the least of them.
QPoint TopLeftAvoiding(const QRect& area, QPoint topLeft, QSize outer,
                       const std::vector<QRect>& taken);

// Moves a shown top-level window, its frame included, wholly onto the available area of the
// screen that holds its centre (else its own screen); a window already there stays put.
void KeepWhollyOnScreen(QWidget& window);

// Moves a shown top-level window, as KeepWhollyOnScreen does, to where it hides the least of
// `others` (shown windows it should not open over).
void KeepOnScreenBeside(QWidget& window, const std::vector<const QWidget*>& others);

// From now on every window of the program opens wholly on its screen: a window or dialog
// larger than the screen's area is brought down to it (never below what its controls need),
// then moved onto it, once it has shown and its layout has settled.
void KeepEveryWindowOnScreen();

} // namespace tallowmere
