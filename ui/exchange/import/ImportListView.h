// The import list: a left click released over a row's check box ticks or unticks it, over a
// header's "all" or "none" button ticks or unticks its whole group. From the keyboard, Space
// flips the current row (on a header: all, or none when all are ticked), "+" and "-" tick and
// untick it or its group.
#pragma once

#include "OnShowCellsView.h"

#include <QListView>
#include <optional>

namespace tallowmere {

class TImportLinesModel;

class TImportListView : public TOnShowCellsView<QListView> {
    Q_OBJECT
public:
    explicit TImportListView(QWidget* parent = nullptr);

    void SetLinesModel(TImportLinesModel* model);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // `checked`: true tick, false untick, empty flip.
    void Apply(int row, std::optional<bool> checked);

    TImportLinesModel* lines_ = nullptr;
};

} // namespace tallowmere
