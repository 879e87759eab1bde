// Tells screen readers when the tick of a view's current item changes. Qt reads an item's tick
// when asked but sends no state change when it flips, so a reader pressing Space hears nothing.
// Only the current item is announced: ticking a group flips many items, and a reader speaks the
// one under the keyboard.
#pragma once

class QAbstractItemView;
class QModelIndex;

namespace tallowmere {

// Announces `index`'s changed tick as a state change of its accessible cell.
void AnnounceCheckState(QAbstractItemView* view, const QModelIndex& index);

// From now on, every tick change of the view's current item in the view's model (set before
// the call) is announced.
void AnnounceCheckStateChanges(QAbstractItemView* view);

} // namespace tallowmere
