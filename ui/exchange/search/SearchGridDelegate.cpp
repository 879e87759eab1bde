#include "search/SearchGridDelegate.h"

#include "CardGridCells.h"
#include "Pictures.h"

#include <QPainter>

namespace tallowmere {

QSize TSearchGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kGridRowHeight);
}

void TSearchGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->fillRect(cell,
                      option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    if (const QVariant icon = index.data(kCultureIconRole); icon.isValid()) {
        if (icon.toInt() >= 0)
            PaintCultureIcon(*painter, cell.topLeft() + QPoint(2, 1), icon.toInt());
    } else {
        const QRect area = cell.adjusted(2, 1, -2, -1);
        const QString text = painter->fontMetrics().elidedText(
            index.data(Qt::DisplayRole).toString(), elide_, area.width());
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

} // namespace tallowmere
