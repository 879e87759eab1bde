#include "CardGridView.h"

#include "CardGridCells.h"
#include "Pictures.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace tallowmere {

// In the source grid the column alone decides, and the position is unused. In a selected line's
// quantity cell from L to R, with buttons B wide, x ≥ R − B is delete, x ≥ R − 2B is plus and x ≤
// L + B is minus. Checking delete first means it wins where these ranges overlap.
TGridHit GridHit(TCardGridKind kind, int column, const QRect& cell, QPoint pos) {
    if (kind == TCardGridKind::Source) {
        if (column >= kSourceQuantity1 && column < kSourceScratchPad)
            return TGridHit::Quantity;
        return column == kSourceScratchPad ? TGridHit::ScratchPad : TGridHit::None;
    }
    if (column == kSelectedScratchPad)
        return TGridHit::ScratchPad;
    if (column != kSelectedQuantity)
        return TGridHit::None;
    const int right = cell.x() + cell.width();
    if (pos.x() >= right - kGridButtonSize)
        return TGridHit::Delete;
    if (pos.x() >= right - 2 * kGridButtonSize)
        return TGridHit::Plus;
    if (pos.x() <= cell.left() + kGridButtonSize)
        return TGridHit::Minus;
    // A release over the quantity text between the buttons does nothing.
    return TGridHit::None;
}

// Configures the look once. Columns are set later, in SetUpColumns.
TCardGridView::TCardGridView(TCardGridKind kind, QWidget* parent)
    : TOnShowCellsView<QTableView>(parent), kind_(kind) {
    // The font is set on both the view and the header, so the header matches the rows.
    QFont gridFont(QStringLiteral("Liberation Sans"));
    gridFont.setPointSize(8);
    setFont(gridFont);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the source grid's owned column is editable (its model says so).
    setEditTriggers(kind == TCardGridKind::Source
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    // With the vertical bar always shown, the viewport width, and so the stretched title column,
    // stays the same whether or not the list needs scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the grid instead of moving from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Rows are fixed at kGridRowHeight, the same height the delegate's sizeHint gives.
    verticalHeader()->setMinimumSectionSize(kGridRowHeight);
    verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = horizontalHeader();
    header->setFont(gridFont);
    // A header click neither sorts nor selects a column.
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    // The narrowest column is the scratch pad, so this minimum lets resizeSection give it its full
    // narrow width.
    header->setMinimumSectionSize(kScratchPadColumnWidth);
    header->setVisible(kind == TCardGridKind::Selected);
}

// Any column not named below keeps the quantity-button width, which covers the source grid's
// columns 4 to 7.
void TCardGridView::SetUpColumns() {
    QHeaderView* header = horizontalHeader();
    const bool source = kind_ == TCardGridKind::Source;
    // The scratch pad shows the source columns but the owned count: the model says how many.
    const int count = std::min(source ? kSourceColumnCount : kSelectedColumnCount,
                               model() ? model()->columnCount() : 0);
    // With no model the count is 0 and nothing is set.
    for (int column = 0; column < count; ++column) {
        int width = kQuantityButtonColumnWidth;
        if (column == kSourceCulture)
            width = kCultureColumnWidth;
        else if (column == kSourceType)
            width = kTypeColumnWidth;
        else if (column == kSourceNumber)
            width = kNumberColumnWidth;
        else if (column == (source ? kSourceScratchPad : kSelectedScratchPad))
            width = kScratchPadColumnWidth;
        else if (!source && column == kSelectedQuantity)
            width = kSelectedQuantityColumnWidth;
        else if (source && column == kSourceOwned)
            width = kOwnedColumnWidth;
        // The title column stretches over whatever the fixed columns leave.
        if (column == kSourceTitle) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            header->resizeSection(column, width);
        }
    }
}

void TCardGridView::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first, so the row under the pointer is already current when the signal
    // goes out.
    QTableView::mouseReleaseEvent(event);
    // A release while the grid lacks focus, or with another button, activates nothing.
    if (event->button() != Qt::LeftButton || !hasFocus())
        return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    const TGridHit hit = GridHit(kind_, index.column(), visualRect(index), pos);
    if (hit == TGridHit::None)
        return;
    // Column 6 gives 6 − 4 + 1 = 3 copies; the other hits carry 0.
    const int quantity = hit == TGridHit::Quantity ? index.column() - kSourceQuantity1 + 1 : 0;
    emit ButtonActivated(index.row(), hit, quantity, true);
}

void TCardGridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // Copy is handled before everything else, so it never reaches the base class.
    if (current.isValid() && event->matches(QKeySequence::Copy)) {
        emit CopyRequested(current.row());
        return;
    }
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // Equal is accepted with Plus for keyboards where plus is shifted equals.
    if (current.isValid() && kind_ == TCardGridKind::Source && control &&
        (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal ||
         event->key() == Qt::Key_Minus)) {
        emit OwnedStepRequested(current.row(), event->key() == Qt::Key_Minus ? -1 : 1);
        return;
    }
    // Shift is allowed, so a shifted plus still counts as a plain key.
    const bool plainKey =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (current.isValid() && plainKey) {
        const int key = event->key();
        // Insert opens the scratch pad in both grids.
        if (key == Qt::Key_Insert) {
            emit ButtonActivated(current.row(), TGridHit::ScratchPad, 0, false);
            return;
        }
        // In the owned column a digit is the start of a count typed in place.
        if (kind_ == TCardGridKind::Source && key >= Qt::Key_1 && key <= Qt::Key_4 &&
            current.column() != kSourceOwned) {
            // Keys 1 to 4 give quantities 1 to 4.
            emit ButtonActivated(current.row(), TGridHit::Quantity, key - Qt::Key_1 + 1, false);
            return;
        }
        if (kind_ == TCardGridKind::Selected) {
            // In the selected grid, Plus, Minus and Delete act on the current line's buttons.
            const TGridHit hit = key == Qt::Key_Plus     ? TGridHit::Plus
                                 : key == Qt::Key_Minus  ? TGridHit::Minus
                                 : key == Qt::Key_Delete ? TGridHit::Delete
                                                         : TGridHit::None;
            if (hit != TGridHit::None) {
                emit ButtonActivated(current.row(), hit, 0, false);
                return;
            }
        }
    }
    // Any other key goes to the base class, which handles navigation and, in the source grid,
    // starts an edit.
    QTableView::keyPressEvent(event);
}

} // namespace tallowmere
