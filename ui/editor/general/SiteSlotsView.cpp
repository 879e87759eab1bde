#include "SiteSlotsView.h"

#include "SiteSlotsModel.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace tallowmere {

TSiteSlotsView::TSiteSlotsView(QWidget* parent) : TOnShowCellsView<QTableView>(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the grid: the arrows move between the slots.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsMovable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(kSlotColumnWidths[kSlotDelete]);
    verticalHeader()->setMinimumSectionSize(kSlotRowHeight);
    verticalHeader()->setDefaultSectionSize(kSlotRowHeight);
    horizontalHeader()->setFixedHeight(kSlotRowHeight);
}

void TSiteSlotsView::SetUpColumns() {
    for (int column = 0; column < kSlotColumnCount; ++column)
        horizontalHeader()->resizeSection(column, kSlotColumnWidths[column]);
    updateGeometry();
}

int TSiteSlotsView::CurrentSlot() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

QSize TSiteSlotsView::sizeHint() const {
    int width = 0;
    for (int column : kSlotColumnWidths)
        width += column;
    const int rows = model() ? model()->rowCount() : 0;
    const int frame = 2 * frameWidth();
    return QSize(verticalHeader()->sizeHint().width() + width + frame,
                 horizontalHeader()->height() + rows * kSlotRowHeight + frame);
}

void TSiteSlotsView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier &&
        CurrentSlot() > 0) {
        emit DeletePressed(CurrentSlot());
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        event->modifiers() == Qt::AltModifier) {
        emit MovePressed(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace tallowmere
