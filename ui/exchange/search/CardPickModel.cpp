/*
 * A table model of a card list to pick from: one row per card, with culture, collector number and
 * title columns. SetCards replaces the list inside a model reset. Card and RowOf map rows to cards
 * and back, and data answers every role from the card at the row. Culture names follow the
 * interface language, and titles the card language, both read from the language object held by
 * reference.
 */
#include "search/CardPickModel.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CardText.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "Pictures.h"

#include <algorithm>

namespace tallowmere {

namespace {

constexpr int kTextCultureColumn = 31;
constexpr int kTextNumberColumn = 191;
constexpr int kTextTitleColumn = 192;

} // namespace

TCardPickModel::TCardPickModel(const TEditorLanguage& language, QObject* parent)
    : QAbstractTableModel(parent), language_(language) {}

void TCardPickModel::SetCards(std::vector<TCardInfoItem*> cards) {
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

// Rows out of range give null, which data relies on to answer nothing for an invalid index.
TCardInfoItem* TCardPickModel::Card(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return cards_[static_cast<std::size_t>(row)];
}

// A null card gives -1, even if the list holds null entries.
int TCardPickModel::RowOf(const TCardInfoItem* card) const {
    const auto found = std::find(cards_.begin(), cards_.end(), card);
    return card && found != cards_.end() ? static_cast<int>(found - cards_.begin()) : -1;
}

int TCardPickModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

int TCardPickModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPickColumnCount;
}

Qt::ItemFlags TCardPickModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Vertical headers and other roles fall back to the base class.
QVariant TCardPickModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // The names are indexed by section, so their order is the column order.
    static constexpr int kColumnNames[kPickColumnCount] = {kTextCultureColumn, kTextNumberColumn,
                                                           kTextTitleColumn};
    if (section < 0 || section >= kPickColumnCount)
        return {};
    return FromModel(GUIText(kColumnNames[section]));
}

QVariant TCardPickModel::data(const QModelIndex& index, int role) const {
    TCardInfoItem* card = Card(index.row());
    if (!card)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case kPickCulture:
            // Named only where an icon is drawn: One Ring, sites and unknown cultures have none.
            if (CultureIconIndex(card->Culture) < 0)
                return {};
            return FromModel(CultureName(card->Culture, language_.Interface() == kLanguageFrench));
        case kPickNumber:
            return FromModel(card->CollectorInfo);
        case kPickTitle:
            // Screen readers get the shown title extended by CardRowAccessibleText, while the
            // display role keeps the bare title.
            if (role == Qt::AccessibleTextRole)
                return CardRowAccessibleText(
                    FromModel(DisplayTitle(*card, language_.CardFrench(), true)), *card,
                    language_.CardFrench());
            return FromModel(DisplayTitle(*card, language_.CardFrench(), true));
        default:
            return {};
        }
    case Qt::ToolTipRole:
        if (index.column() == kPickTitle)
            return CardFlagsToolTip(*card, language_.CardFrench());
        return {};
    // The card pointer is returned for every column, so any cell of a row leads to its card.
    case kCardRole:
        return QVariant::fromValue(card);
    case kCultureIconRole:
        // The icon index is given only for the culture column, and it may be -1 when the culture
        // has no icon.
        if (index.column() == kPickCulture)
            return CultureIconIndex(card->Culture);
        return {};
    default:
        return {};
    }
}

} // namespace tallowmere
