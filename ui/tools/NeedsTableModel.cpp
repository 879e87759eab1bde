/*
 * Serves a list of card needs to a Qt view as a flat table with one row per entry of needs_.Cards
 * and five columns: needed, owned, missing, ID and title. SetNeeds swaps in the whole list inside
 * a model reset, so views reread every row. data reads straight from the stored list, and
 * headerData fetches the interface texts each time it is asked.
 */
#include "NeedsTableModel.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CollectionTexts.h"
#include "ModelText.h"

#include <QColor>

namespace tallowmere {

// The list is taken by value and moved in. The reset brackets both fields, so a view never reads
// new rows with the old title language.
void TNeedsTableModel::SetNeeds(TDeckNeeds needs, bool frenchTitles) {
    beginResetModel();
    needs_ = std::move(needs);
    french_ = frenchTitles;
    endResetModel();
}

int TNeedsTableModel::rowCount(const QModelIndex& parent) const {
    // Rows exist only under the invalid root index, and any real parent gives zero, which keeps
    // the model flat.
    return parent.isValid() ? 0 : static_cast<int>(needs_.Cards.size());
}

int TNeedsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TNeedsTableModel::data(const QModelIndex& index, int role) const {
    // rowCount() with no argument counts the top-level rows, so an out-of-range row gives an empty
    // variant instead of reading past the list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TCardNeed& need = needs_.Cards[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case Needed:
            return need.Needed;
        case Owned:
            return need.Owned;
        case Missing:
            return need.Missing();
        case Id:
            return FromModel(need.Card->ID);
        case Title:
            return FromModel(DisplayTitle(*need.Card, french_, true));
        default:
            return {};
        }
    }
    // The three count columns come first in Column, so the test column <= Missing centres exactly
    // Needed, Owned and Missing.
    if (role == Qt::TextAlignmentRole && index.column() <= Missing)
        return static_cast<int>(Qt::AlignCenter);
    // Only a card with at least one copy missing gets the light red cell. A row whose Missing() is
    // 0 keeps the view's colours, and the black text set with the red keeps the number readable
    // whatever the palette.
    if (role == Qt::BackgroundRole && index.column() == Missing && need.Missing() > 0)
        return QColor(255, 192, 192);
    if (role == Qt::ForegroundRole && index.column() == Missing && need.Missing() > 0)
        return QColor(Qt::black);
    return {};
}

QVariant TNeedsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and every role but display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Needed:
        return FromModel(GUIText(kTextNeededHeader));
    case Owned:
        return FromModel(GUIText(kTextOwnedHeader));
    case Missing:
        return FromModel(GUIText(kTextMissingHeader));
    case Id:
        // The ID header is the same literal in both languages.
        return QStringLiteral("ID");
    case Title:
        return FromModel(GUIText(192)); // "Title, subtitle"
    default:
        return {};
    }
}

} // namespace tallowmere
