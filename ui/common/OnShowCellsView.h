// An item view whose cells tell screen readers that they are not on show while the view is
// hidden (its page not in front, its window closed). Qt judges a cell on show from the cell's
// place inside the view alone, so the cells of a page behind the one in front would be read as
// showing.
#pragma once

#include <QModelIndex>
#include <QRect>

namespace tallowmere {

template <typename View> class TOnShowCellsView : public View {
public:
    using View::View;

    // A hidden view has no place on screen for any of its cells.
    QRect visualRect(const QModelIndex& index) const override {
        return this->isVisible() ? View::visualRect(index) : QRect();
    }
};

} // namespace tallowmere
