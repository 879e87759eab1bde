// Paints the rows of the import list: headers on the button face with their "all" and "none"
// buttons, element rows with their check box, quantity, culture icon, type line and title at
// fixed places, so that the columns line up from one group to the next.
#pragma once

#include <QRect>
#include <QStyledItemDelegate>

namespace tallowmere {

// Places within a row, relative to its top left corner (the pointer hits them inclusively).
inline constexpr QRect kImportCheckBox{2, 1, 17, 17};    // x 2..18, y 1..17
inline constexpr QRect kImportAllButton{2, 1, 41, 17};   // x 2..42
inline constexpr QRect kImportNoneButton{44, 1, 41, 17}; // x 44..84
inline constexpr int kImportRowHeight = 18;

class TImportLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The list handles its clicks and keys itself: the style's own check box area differs.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }
};

} // namespace tallowmere
