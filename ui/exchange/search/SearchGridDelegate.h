// Paints the cells of the deck search window's grids: a culture icon where the model gives one
// (the card grids' first column), elsewhere the text on one line inset by two pixels and cut
// with an ellipsis, at the end for card texts and in the middle for deck paths.
#pragma once

#include <QStyledItemDelegate>

namespace tallowmere {

class TSearchGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TSearchGridDelegate(Qt::TextElideMode elide, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), elide_(elide) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Qt::TextElideMode elide_;
};

} // namespace tallowmere
