// The grid of the nine site slots: fixed columns and rows, no scroll bars, the rows labelled
// "Site 1" to "Site 9" by the vertical header, whole rows selected. It is exactly as large as its
// cells. The Delete key asks for the current slot to be cleared, Alt+Up and Alt+Down for its site
// to move. The ID column is as wide as the widest collector's number in the grid's font.
#pragma once

#include "OnShowCellsView.h"

#include <QTableView>

namespace tallowmere {

class TSiteSlotsView : public TOnShowCellsView<QTableView> {
    Q_OBJECT
public:
    explicit TSiteSlotsView(QWidget* parent = nullptr);

    // Column widths and header sizes; call after the model is set and again when the header
    // texts change.
    void SetUpColumns();
    // The room the cells of the ID column leave for their text.
    int IDTextWidth() const;
    // The current slot, 1..9, or 0.
    int CurrentSlot() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void DeletePressed(int slot);
    // Alt+Up (-1) or Alt+Down (+1): the current site to move.
    void MovePressed(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace tallowmere
