// A read-only tree view whose items carry a state picture (checked, unchecked, partly checked)
// in front of their own picture. A press of the left button without Shift, Ctrl or Alt on the
// state picture, and Space on the current item, are reported; the view never changes a state by
// itself, so the window decides what a click means. Enter opens or closes the current item
// instead of pressing the window's default button. A change of the current item's state is
// announced to screen readers, which read the items as check boxes when the model makes them
// user-checkable.
#pragma once

#include "OnShowCellsView.h"

#include <QTreeView>

namespace tallowmere {

// The three state pictures, numbered as the windows number them.
inline constexpr int kStateChecked = 1;
inline constexpr int kStateUnchecked = 2;
inline constexpr int kStatePartly = 3;

// The state of an item, stored as its check state so that the style draws the picture.
int ItemState(const QModelIndex& index);
Qt::CheckState StateToCheckState(int state);

class TStateTreeView : public TOnShowCellsView<QTreeView> {
    Q_OBJECT

public:
    explicit TStateTreeView(QWidget* parent = nullptr);

    // Where the state picture of an item is drawn, in viewport coordinates; empty when the item
    // has none or is not visible.
    QRect StatePictureRect(const QModelIndex& index) const;

    void setModel(QAbstractItemModel* model) override;

signals:
    // A click on the state picture of `index`, or Space with `index` current.
    void statePictureClicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A press of the left button without Shift, Ctrl or Alt on a state picture.
    bool OnStatePicture(QMouseEvent* event) const;
};

} // namespace tallowmere
