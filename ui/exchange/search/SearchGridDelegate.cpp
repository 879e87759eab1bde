/*
 * Draws cells for the search grids: every row gets the same fixed height, and each cell shows
 * either a culture icon or one line of elided text.
 */
#include "search/SearchGridDelegate.h"

#include "CardGridCells.h"
#include "CellPainting.h"
#include "Pictures.h"

#include <QPainter>

namespace tallowmere {

QSize TSearchGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Keeps the base width but forces kGridRowHeight.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kGridRowHeight);
}

void TSearchGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect cell = option.rect;
    painter->save();
    FillCell(*painter, option);
    // If the model gives any icon role value, the cell is an icon cell; a negative value leaves it
    // only filled.
    if (const QVariant icon = index.data(kCultureIconRole); icon.isValid()) {
        if (icon.toInt() >= 0)
            PaintCultureIcon(*painter, cell.topLeft() + QPoint(2, 1), icon.toInt());
    } else {
        // Text is inset 2 pixels at the sides and 1 pixel at top and bottom, and elided where
        // elide_ says.
        const QRect area = cell.adjusted(2, 1, -2, -1);
        const QString text = painter->fontMetrics().elidedText(
            index.data(Qt::DisplayRole).toString(), elide_, area.width());
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

} // namespace tallowmere
