// The table view both card grids of a draw-deck page use: whole rows selected, one line per row
// 18 pixels high, fixed column widths with the title column taking the rest, only a vertical
// scroll bar. It turns releases over the drawn buttons and the grid's keys into one signal:
// digits 1 to 4 the source quantities, plus, minus and Delete a line's buttons, Insert the scratch
// pad's button in both grids.
#pragma once

#include "CardGridDelegate.h"
#include "OnShowCellsView.h"

#include <QTableView>

namespace tallowmere {

enum class TGridHit { None, Quantity, Minus, Plus, Delete, ScratchPad };

// What a pointer at `pos` touches in `cell`, a cell of `column`. In a selected line's quantity
// cell the delete button wins over plus, plus over minus.
TGridHit GridHit(TCardGridKind kind, int column, const QRect& cell, QPoint pos);

class TCardGridView : public TOnShowCellsView<QTableView> {
    Q_OBJECT
public:
    TCardGridView(TCardGridKind kind, QWidget* parent = nullptr);

    // Column widths and header; call after the model is set.
    void SetUpColumns();

signals:
    // A button of `row` released over by the mouse, or its key pressed, while the grid has the
    // keyboard focus. `quantity`: the quantity of a source quantity button, else 0.
    void ButtonActivated(int row, tallowmere::TGridHit hit, int quantity, bool byMouse);
    // Ctrl+C on a row.
    void CopyRequested(int row);
    // Ctrl+Plus or Ctrl+Minus on a source row: one copy more or less owned.
    void OwnedStepRequested(int row, int delta);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TCardGridKind kind_;
};

} // namespace tallowmere
