/*
 * Lists cards in a four-column grid and draws it. The model keeps a vector of card pointers that
 * SetCards replaces whole. data builds each cell's text on request and hands the culture column a
 * picture index under kCultureIconRole. The delegate paints each cell itself: the picture for the
 * culture column, and a single cut-short line of text for the other columns. The view sets
 * row-only selection and fixed 18-pixel rows. SetUpColumns must run after setModel, because the
 * header has sections only once the model reports its columns.
 */
#include "CardListGrid.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CardVocabulary.h"
#include "CellPainting.h"
#include "ModelText.h"
#include "ParlwickTexts.h"
#include "Pictures.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

namespace tallowmere::parlwick {

void TCardListModel::SetCards(std::vector<const TCardInfoItem*> cards) {
    // The reset signals around the swap make attached views drop their rows and current index and
    // read everything again; only pointers are kept, so the cards must outlive the model.
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

const TCardInfoItem* TCardListModel::Card(int row) const {
    // An invalid index has row -1, for example the current index of an empty grid, so asking with
    // it yields null instead of reading outside the vector.
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    return cards_[static_cast<std::size_t>(row)];
}

int TCardListModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so any valid parent gets zero, as Qt's flat models require.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

int TCardListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Qt::ItemFlags TCardListModel::flags(const QModelIndex& index) const {
    // Cells can be selected but never edited, since no edit flag is given.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant TCardListModel::data(const QModelIndex& index, int role) const {
    const TCardInfoItem* card = Card(index.row());
    // Indexes past the list or invalid ones get an empty value for every role.
    if (card == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case kColumnCulture:
            // Drawn as a picture; the name is what a screen reader says.
            return FromModel(CultureName(card->Culture, InterfaceLanguage() == kLanguageFrench));
        case kColumnType:
            return FromModel(TypeLine(*card, false));
        case kColumnID:
            return FromModel(card->ID);
        case kColumnTitle:
            return FromModel(DisplayTitle(*card, false, true));
        default:
            return {};
        }
    case Qt::ToolTipRole:
        if (index.column() == kColumnCulture) {
            // Hovering the culture picture shows the same culture name that the display role
            // gives.
            return data(index, Qt::DisplayRole);
        }
        return {};
    case kCultureIconRole:
        // A negative index means no picture, and the delegate then leaves the cell blank.
        return CultureIconIndex(card->Culture);
    default:
        return {};
    }
}

QVariant TCardListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The entries follow the column constants 0 to 3, so a section number picks its caption
    // directly.
    static constexpr int kHeaders[kColumnCount] = {kTextCultureColumn, kTextTypeColumn,
                                                   kTextIDColumn, kTextTitleColumn};
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return FromModel(GUIText(kHeaders[section]));
}

void TCardListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QRect cell = option.rect;
    painter->save();
    // The base painting is never called, so each cell gets its background here before its icon or
    // text.
    painter->fillRect(cell, CellColours(option).Background);
    if (index.column() == kColumnCulture) {
        const QVariant icon = index.data(kCultureIconRole);
        if (icon.isValid() && icon.toInt() >= 0) {
            PaintCultureIcon(*painter, cell.topLeft() + QPoint(2, 1), icon.toInt());
        }
    } else {
        painter->setPen(CellColours(option).Text);
        painter->setFont(option.font);
        // Text is cut to the inset width; the 496-pixel title column, for example, leaves 492
        // pixels before the ellipsis.
        const QRect area = cell.adjusted(2, 1, -2, -1);
        const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                           Qt::ElideRight, area.width());
        const Qt::Alignment horizontal =
            index.column() == kColumnType ? Qt::AlignHCenter : Qt::AlignLeft;
        painter->drawText(area, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    // Restoring undoes the pen and font changes so the next cell starts from the saved painter
    // state.
    painter->restore();
}

TCardListView::TCardListView(QWidget* parent) : TOnShowCellsView<QTableView>(parent) {
    // The view is the delegate's parent, so the delegate is deleted with it.
    setItemDelegate(new TCardListDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
}

// Rows are chosen whole, so Home and End go to the first and last card rather than to the first
// and last cell of the row.
QModelIndex TCardListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action == MoveHome || action == MoveEnd) && model() && model()->rowCount() > 0) {
        const int row = action == MoveHome ? 0 : model()->rowCount() - 1;
        // The current index may be invalid, with column -1, so std::max keeps the move in column
        // 0.
        return model()->index(row, std::max(0, currentIndex().column()));
    }
    return TOnShowCellsView<QTableView>::moveCursor(action, modifiers);
}

void TCardListView::SetUpColumns() {
    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(8);
    for (int column = 0; column < kColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        // The widths are 41, 200, 44 and 496 pixels; the last one is only a starting width once
        // stretching is on.
        header->resizeSection(column, kColumnWidths[column]);
    }
    // The title takes whatever width the window gives the grid.
    header->setStretchLastSection(true);
}

} // namespace tallowmere::parlwick
