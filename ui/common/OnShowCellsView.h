// An item view that tells screen readers only what a user meets:
// - its cells are not on show while the view is hidden (its page not in front, its window
//   closed). Qt judges a cell on show from the cell's place inside the view alone, so the cells
//   of a page behind the one in front would be read as showing;
// - a new current cell is announced as the focus only while the view has the keyboard. Qt's
//   views announce every change of their current cell as a focus change, so a list refilled
//   behind a filter, a deck list following a quantity typed in another or a page filled at
//   start-up would pull the reader's focus away from where the keys are.
#pragma once

#include <QModelIndex>
#include <QRect>
#include <QTreeView>
#include <type_traits>

namespace tallowmere {

template <typename View> class TOnShowCellsView : public View {
public:
    using View::View;

    // A hidden view has no place on screen for any of its cells.
    QRect visualRect(const QModelIndex& index) const override {
        return this->isVisible() ? View::visualRect(index) : QRect();
    }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (this->hasFocus()) {
            View::currentChanged(current, previous);
            return;
        }
        // What the view's own override adds beyond the focus announcement: a tree drawing its
        // whole current row repaints the rows.
        QAbstractItemView::currentChanged(current, previous);
        if constexpr (std::is_base_of_v<QTreeView, View>) {
            if (this->allColumnsShowFocus())
                this->viewport()->update();
        }
    }
};

} // namespace tallowmere
