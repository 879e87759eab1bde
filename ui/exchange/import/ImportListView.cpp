/*
 * Turns clicks and keys on the import list into tick changes on the lines model. The view keeps
 * the model pointer given to SetLinesModel, and every tick goes through Apply. Apply uses
 * SetChecked for element rows and the group calls for headers with buttons. The delegate's
 * editorEvent refuses events, so the hit rectangles shared with the delegate decide what a click
 * does.
 */
#include "import/ImportListView.h"

#include "CheckStateAnnouncer.h"
#include "import/ImportLineDelegate.h"
#include "import/ImportLinesModel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tallowmere {

TImportListView::TImportListView(QWidget* parent) : TOnShowCellsView<QListView>(parent) {
    setObjectName("LBMain");
    setItemDelegate(new TImportLineDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The first row becomes current so that the keyboard handlers have a row to act on at once.
void TImportListView::SetLinesModel(TImportLinesModel* model) {
    lines_ = model;
    setModel(model);
    AnnounceCheckStateChanges(this);
    if (model->rowCount() > 0)
        setCurrentIndex(model->index(0));
}

// On a header without buttons, nothing happens.
void TImportListView::Apply(int row, std::optional<bool> checked) {
    const TImportGridLine& line = lines_->Line(row);
    if (line.LineKind != TImportLineKind::Header) {
        lines_->SetChecked(row, checked.value_or(!line.Checked));
    } else if (line.HasButtons) {
        lines_->SetGroupChecked(row, checked.value_or(!lines_->GroupChecked(row)));
    }
}

void TImportListView::mouseReleaseEvent(QMouseEvent* event) {
    TOnShowCellsView<QListView>::mouseReleaseEvent(event);
    if (!lines_ || event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // Makes the click relative to the row's top left, the frame the hit rectangles use. A click 10
    // right and 5 down within an element row falls in the check box at x 2..18, y 1..17.
    const QPoint at = event->position().toPoint() - visualRect(index).topLeft();
    const TImportGridLine& line = lines_->Line(index.row());
    if (line.LineKind != TImportLineKind::Header) {
        if (kImportCheckBox.contains(at))
            Apply(index.row(), std::nullopt);
    } else if (line.HasButtons) {
        if (kImportAllButton.contains(at))
            Apply(index.row(), true);
        else if (kImportNoneButton.contains(at))
            Apply(index.row(), false);
    }
}

void TImportListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (lines_ && current.isValid()) {
        // The keypad modifier is ignored, so keypad keys still count as plain; Space with any
        // other modifier goes to the base view. "+" and "-" are handled whatever the modifiers.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int key = event->key();
        if (key == Qt::Key_Space && plain) {
            Apply(current.row(), std::nullopt);
            return;
        }
        if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
            Apply(current.row(), key == Qt::Key_Plus);
            return;
        }
    }
    TOnShowCellsView<QListView>::keyPressEvent(event);
}

} // namespace tallowmere
