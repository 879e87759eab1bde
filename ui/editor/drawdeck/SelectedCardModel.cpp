/*
 * Presents one draw-deck list of the document as a table model, working from its own copy of the
 * card lines. Refill takes a fresh copy of those lines. When the cards are the same as before,
 * only the cells are redrawn; otherwise the model is reset. Card and Quantity read the copy by row
 * and give null or zero outside it, so data and headerData can call them with any index. The two
 * language hooks only tell the view to ask for texts again, since every text is made when asked.
 */
#include "SelectedCardModel.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardIconTexts.h"
#include "DrawDeckSides.h"
#include "EditorLanguage.h"
#include "ModelText.h"

#include <algorithm>

namespace tallowmere {

TSelectedCardModel::TSelectedCardModel(TDeckSide side, const TDeckDocument& document,
                                       const TEditorLanguage& language, QObject* parent)
    : QAbstractTableModel(parent), side_(side), document_(document), language_(language) {
    Refill();
}

void TSelectedCardModel::Refill() {
    const TDeckCardList& list = document_.List(side_);
    std::vector<TDeckCardItem> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (const auto& line : list.Lines())
        lines.push_back(*line);
    // The four-iterator std::equal also compares lengths, so this holds only when both copies list
    // the same card pointers in the same order. For example, A×2, B×1 becoming A×3, B×1 counts as
    // the same cards, but adding C does not.
    const bool sameCards =
        std::equal(lines.begin(), lines.end(), lines_.begin(), lines_.end(),
                   [](const TDeckCardItem& a, const TDeckCardItem& b) { return a.Card == b.Card; });
    // Only quantities changed, so the rows keep their identity and a dataChanged signal keeps the
    // view's selection and scroll position.
    if (sameCards) {
        lines_ = std::move(lines);
        AllRowsChanged();
        return;
    }
    // Rows were added, removed or reordered, so the view's row indexes no longer hold and the
    // model must be reset.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

TCardInfoItem* TSelectedCardModel::Card(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return lines_[static_cast<std::size_t>(row)].Card;
}

int TSelectedCardModel::Quantity(int row) const {
    if (row < 0 || row >= rowCount())
        return 0;
    return lines_[static_cast<std::size_t>(row)].Quantity;
}

void TSelectedCardModel::InterfaceTextsChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, kSelectedColumnCount - 1);
    AllRowsChanged();
}

void TSelectedCardModel::CardTextsChanged() {
    AllRowsChanged();
}

// An empty copy has no valid index to name, so nothing is emitted then.
void TSelectedCardModel::AllRowsChanged() {
    if (!lines_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kSelectedColumnCount - 1));
}

int TSelectedCardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int TSelectedCardModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSelectedColumnCount;
}

Qt::ItemFlags TSelectedCardModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant TSelectedCardModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The rows are numbered, as in the source list, so that a screen reader names each row.
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= kSelectedColumnCount)
        return {};
    // The scratch pad column has no visible header. Every other caption comes from the side's
    // header table, indexed by column.
    if (role == Qt::DisplayRole) {
        if (section == kSelectedScratchPad)
            return QString();
        return FromModel(
            GUIText(DrawDeckSideInfo(side_).Headers[static_cast<std::size_t>(section)]));
    }
    // The scratch pad column still gets an accessible header name.
    if (role == Qt::AccessibleTextRole && section == kSelectedScratchPad)
        return ScratchPadCellText();
    return {};
}

QVariant TSelectedCardModel::data(const QModelIndex& index, int role) const {
    // Card returns null for a row outside the copy, so a stale or invalid index gives an empty
    // value.
    TCardInfoItem* card = Card(index.row());
    if (!card || index.column() < 0 || index.column() >= kSelectedColumnCount)
        return {};
    const int column = index.column();
    const int quantity = Quantity(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (column == kSelectedQuantity)
            return QuantityText(quantity);
        if (column == kSelectedScratchPad)
            return {};
        return CardCellText(*card, column, side_, language_);
    case Qt::AccessibleTextRole:
        if (column == kSelectedScratchPad)
            return ScratchPadCellText();
        // The title cell speaks its displayed text plus what CardRowAccessibleText adds from the
        // card. It recurses once into the display role.
        if (column == kSourceTitle)
            return CardRowAccessibleText(data(index, Qt::DisplayRole).toString(), *card,
                                         language_.CardFrench());
        // Other cells speak exactly what they show.
        return data(index, Qt::DisplayRole);
    case Qt::ToolTipRole:
        if (column == kSourceTitle)
            return CardFlagsToolTip(*card, language_.CardFrench());
        if (column == kSelectedQuantity)
            return OwnedText(*card);
        return {};
    case kCardRole:
        return QVariant::fromValue(card);
    // The quantity is given only on the quantity column, so a delegate on any other column gets
    // nothing.
    case kQuantityRole:
        if (column == kSelectedQuantity)
            return quantity;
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
