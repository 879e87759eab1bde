#include "SiteSlotsView.h"

#include "SiteSlotsModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace tallowmere {

namespace {

// Collector's numbers of the longest form, one for each rarity letter a site carries: the
// letters differ in width in a proportional font.
constexpr const char* kWidestSiteIDs[] = {"12U190", "13U188", "12R190", "12C190",
                                          "12P190", "12S190", "12A190"};
// What the delegate leaves free on either side of a cell's text, and the grid line.
constexpr int kCellTextMargin = 2;
constexpr int kGridLine = 1;
// A pixel more than measured: the painter's metrics at another pixel ratio may be a hair wider.
constexpr int kRoundingSpare = 1;

} // namespace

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
    // Measured unrounded: the text is elided against its exact width, which at a scaled
    // resolution can be a fraction above the whole pixels a rounded measure gives.
    const QFontMetricsF cells(font());
    qreal widest = 0;
    for (const char* id : kWidestSiteIDs)
        widest = std::max(widest, cells.horizontalAdvance(QString::fromLatin1(id)));
    int idWidth = static_cast<int>(std::ceil(widest)) + kRoundingSpare;
    idWidth += 2 * kCellTextMargin + kGridLine;
    if (model())
        idWidth = std::max(idWidth, horizontalHeader()->sectionSizeHint(kSlotID));
    horizontalHeader()->resizeSection(kSlotID, std::max(idWidth, kSlotColumnWidths[kSlotID]));
    updateGeometry();
}

int TSiteSlotsView::IDTextWidth() const {
    return columnWidth(kSlotID) - 2 * kCellTextMargin - kGridLine;
}

int TSiteSlotsView::CurrentSlot() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

QSize TSiteSlotsView::sizeHint() const {
    int width = 0;
    for (int column = 0; column < kSlotColumnCount; ++column)
        width += std::max(columnWidth(column), kSlotColumnWidths[column]);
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

void TSiteSlotsView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        SetUpColumns();
}

} // namespace tallowmere
