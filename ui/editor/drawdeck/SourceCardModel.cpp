/*
 * Presents the catalogue cards of one side as a table model, replaced whole by SetCards. Each row
 * is a card pointer, and every cell text is built in data when asked. The owned column can be
 * edited in place. setData does not store the typed count but passes it out through OwnedEdited.
 * Whoever keeps the collection then calls OwnedChanged so the owned and quantity cells are drawn
 * again. TextsChanged serves both language changes.
 */
#include "SourceCardModel.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CollectionTexts.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <algorithm>

namespace tallowmere {

TSourceCardModel::TSourceCardModel(TDeckSide side, const TEditorLanguage& language, QObject* parent)
    : QAbstractTableModel(parent), side_(side), language_(language) {}

// Any change in the list resets the whole model, because the filtered list can differ anywhere.
void TSourceCardModel::SetCards(std::vector<TCardInfoItem*> cards) {
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

TCardInfoItem* TSourceCardModel::Card(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return cards_[static_cast<std::size_t>(row)];
}

// This is a linear search, so its cost grows with the number of listed cards. It returns -1 for
// null or for a card the filters left out.
int TSourceCardModel::RowOf(const TCardInfoItem* card) const {
    if (!card)
        return -1;
    const auto found = std::find(cards_.begin(), cards_.end(), card);
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

void TSourceCardModel::TextsChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, kSourceColumnCount - 1);
    // An empty list has no valid index to name, so only the headers are signalled then.
    if (!cards_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kSourceColumnCount - 1));
}

int TSourceCardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

int TSourceCardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSourceColumnCount;
}

Qt::ItemFlags TSourceCardModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the owned column of a real card row can be edited in place.
    return index.column() == kSourceOwned && Card(index.row()) ? flags | Qt::ItemIsEditable : flags;
}

bool TSourceCardModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TCardInfoItem* card = Card(index.row());
    bool number = false;
    // The value is parsed before the checks. A non-numeric entry such as "abc" leaves number false
    // and the edit is refused.
    const int copies = value.toInt(&number);
    if (role != Qt::EditRole || index.column() != kSourceOwned || !card || !number)
        return false;
    // The count is only reported here; the cell shows the new value once OwnedChanged is called
    // after the collection has stored it.
    emit OwnedEdited(card, copies);
    return true;
}

void TSourceCardModel::OwnedChanged() {
    // The range runs from the first quantity column through the owned column, because the quantity
    // cells' look depends on the owned count.
    if (!cards_.empty())
        emit dataChanged(index(0, kSourceQuantity1), index(rowCount() - 1, kSourceOwned));
}

QVariant TSourceCardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // The display text and the accessible text of a header are the same column name.
    return SourceColumnName(section, side_);
}

QVariant TSourceCardModel::data(const QModelIndex& index, int role) const {
    TCardInfoItem* card = Card(index.row());
    if (!card || index.column() < 0 || index.column() >= kSourceColumnCount)
        return {};
    const int column = index.column();
    // The columns from kSourceQuantity1 up to the scratch pad are quantity buttons. The button at
    // kSourceQuantity1 + n stands for n + 1 copies; for example, kSourceQuantity1 + 2 stands for
    // 3.
    const bool quantityButton = column >= kSourceQuantity1 && column < kSourceScratchPad;
    switch (role) {
    case Qt::EditRole:
        if (column == kSourceOwned)
            return std::max(card->CollectionQuantity, 0);
        return {};
    case Qt::DisplayRole:
        if (column == kSourceOwned)
            return QString::number(card->CollectionQuantity);
        if (quantityButton)
            return QuantityText(column - kSourceQuantity1 + 1);
        if (column == kSourceScratchPad)
            return {};
        return CardCellText(*card, column, side_, language_);
    case Qt::AccessibleTextRole:
        if (column == kSourceScratchPad)
            return ScratchPadCellText();
        if (column == kSourceOwned)
            return FromModel(FormatInts(GUIText(kTextOwnedCount), {card->CollectionQuantity}));
        // The title cell speaks its displayed text with the extra words CardRowAccessibleText
        // adds. Other cells speak what they show.
        if (column == kSourceTitle)
            return CardRowAccessibleText(data(index, Qt::DisplayRole).toString(), *card,
                                         language_.CardFrench());
        return data(index, Qt::DisplayRole);
    case Qt::ToolTipRole:
        if (column == kSourceTitle)
            return CardFlagsToolTip(*card, language_.CardFrench());
        // A quantity button or the owned cell shows the owned text as its tip.
        if (quantityButton || column == kSourceOwned)
            return OwnedText(*card);
        return {};
    case kCardRole:
        return QVariant::fromValue(card);
    case kQuantityRole:
        if (quantityButton)
            return column - kSourceQuantity1 + 1;
        return {};
    case kCultureIconRole:
        if (column == kSourceCulture)
            return CultureIconOf(*card, side_);
        return {};
    default:
        return {};
    }
}

} // namespace tallowmere
