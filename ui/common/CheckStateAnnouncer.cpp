/*
 * Sends a state change when a tick flips. A dataChanged connection lets through only changes that
 * cover the view's current item. AnnounceCheckState then maps that item's model row to the
 * accessible table's row and sends the event to the cell found there.
 */
#include "CheckStateAnnouncer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTreeView>

namespace tallowmere {

void AnnounceCheckState(QAbstractItemView* view, const QModelIndex& index) {
    QAccessibleInterface* viewInterface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = viewInterface ? viewInterface->tableInterface() : nullptr;
    // Views without a table interface, or an invalid index, get no announcement.
    if (!table || !index.isValid()) {
        return;
    }
    // A tree's accessible rows are its visible rows counted from the top; a list's and a
    // table's are the model's.
    int row = index.row();
    // For example, a first child under the second top-level item, with the first item expanded to
    // two children, gives row 4: the first item, its two children and the second item lie above
    // it.
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        row = 0;
        for (QModelIndex above = tree->indexAbove(index); above.isValid();
             above = tree->indexAbove(above)) {
            ++row;
        }
    }
    // Rows or columns the accessible table does not have are skipped rather than asked for.
    if (row >= table->rowCount() || index.column() >= table->columnCount()) {
        return;
    }
    if (QAccessibleInterface* cell = table->cellAt(row, index.column())) {
        QAccessible::State changed;
        // Both checked and mixed are flagged as changed, so a reader rereads the state whether the
        // tick went on, off or to partly.
        changed.checked = true;
        changed.checkStateMixed = true;
        QAccessibleStateChangeEvent event(cell, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceCheckStateChanges(QAbstractItemView* view) {
    QAbstractItemModel* model = view->model();
    if (!model) {
        return;
    }
    QObject::connect(model, &QAbstractItemModel::dataChanged, view,
                     [view](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
                         const QModelIndex current = view->currentIndex();
                         // An empty roles list means any role may have changed, so it passes; the
                         // current index must lie in the changed rectangle under the same parent.
                         if (!current.isValid() || view->model() != current.model() ||
                             (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)) ||
                             current.parent() != topLeft.parent() ||
                             current.row() < topLeft.row() || current.row() > bottomRight.row() ||
                             current.column() < topLeft.column() ||
                             current.column() > bottomRight.column()) {
                             return;
                         }
                         AnnounceCheckState(view, current);
                     });
}

} // namespace tallowmere
