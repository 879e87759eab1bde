// The colours of the cells our delegates draw themselves: the highlight in the selected row, the
// base colours elsewhere, the inactive or disabled shades where the view has them.
#pragma once

#include <QColor>

class QPainter;
class QStyleOptionViewItem;

namespace tallowmere {

struct TCellColours {
    QColor Background;
    QColor Text;
};

TCellColours CellColours(const QStyleOptionViewItem& option);

// Fills the cell with its background and sets the pen and font its text is drawn with.
void FillCell(QPainter& painter, const QStyleOptionViewItem& option);

} // namespace tallowmere
