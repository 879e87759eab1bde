/*
 * Presents the deck's scratch pad as a table model that reads the document on every call instead
 * of keeping a copy. Rows 0 to LineCount()-1 are the scratch pad lines and the next UnknownCount()
 * rows are the IDs the catalogue lacks. One blank row stands in when both are empty. Reload and
 * TextsChanged only tell views to read again. data sends unknown rows to UnknownEntryData and
 * builds card rows from the source grids' cell texts. TScratchPadDelegate reads the same roles
 * back to grey out inert quantity buttons and unknown entries and to draw the delete button.
 */
#include "ScratchPadModel.h"

#include "AddedTexts.h"
#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CellPainting.h"
#include "DeckDocument.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QPainter>

namespace tallowmere {

TScratchPadModel::TScratchPadModel(const TDeckDocument& document, const TEditorLanguage& language,
                                   QObject* parent)
    : QAbstractTableModel(parent), document_(document), language_(language) {}

void TScratchPadModel::Reload() {
    // Nothing is cached, so an empty reset is enough: views drop their rows and ask the document
    // again.
    beginResetModel();
    endResetModel();
}

void TScratchPadModel::TextsChanged() {
    // Only texts change here, not the table's shape, so change signals take the place of a reset
    // and the selection and current row stay put.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TScratchPadModel::LineCount() const {
    return document_.Deck().ScratchPad.Count();
}

int TScratchPadModel::UnknownCount() const {
    return static_cast<int>(document_.Deck().UnknownScratchPadIDs.size());
}

TCardInfoItem* TScratchPadModel::Card(int row) const {
    // Rows past the lines, meaning unknown entries and the empty row, give null, and so does a
    // negative row such as an invalid index's -1.
    if (row < 0 || row >= LineCount())
        return nullptr;
    return document_.Deck().ScratchPad.Items(row).Card;
}

std::optional<TDeckSide> TScratchPadModel::DrawDeckOf(int row) const {
    const TCardInfoItem* card = Card(row);
    // The card's Side is compared with the side each draw deck takes, in Free Peoples then Shadow
    // order, and the first match wins. A null card, or a card matching neither side, gives no
    // deck.
    for (const TDeckSide side : {TDeckSide::FreePeoples, TDeckSide::Shadow})
        if (card && card->Side == DrawDeckCardSide(side))
            return side;
    return std::nullopt;
}

int TScratchPadModel::RowOf(const TCardInfoItem* card) const {
    // Null never matches, so the empty row is never found. A card listed twice gives its first
    // row.
    if (!card)
        return -1;
    for (int row = 0; row < LineCount(); ++row)
        if (Card(row) == card)
            return row;
    return -1;
}

int TScratchPadModel::rowCount(const QModelIndex& parent) const {
    // An empty scratch pad still shows its one empty row.
    return parent.isValid() ? 0 : std::max(1, LineCount() + UnknownCount());
}

int TScratchPadModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSourceOwned; // the source grid's columns but the owned count
}

Qt::ItemFlags TScratchPadModel::flags(const QModelIndex& index) const {
    // Cells can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant TScratchPadModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // Only the last column differs from a source grid's header. Every other column takes the Free
    // Peoples source column name, whatever side a row's card plays on.
    if (section == kScratchPadDelete)
        return FromModel(GUIText(kTextDelete));
    return SourceColumnName(section, TDeckSide::FreePeoples);
}

QVariant TScratchPadModel::UnknownEntryData(int entry, int column, int role) const {
    // entry counts from 0 at the first unknown row, and the caller has already checked it against
    // UnknownCount().
    const QString id =
        FromModel(document_.Deck().UnknownScratchPadIDs[static_cast<std::size_t>(entry)]);
    switch (role) {
    case kUnknownScratchPadIDRole:
        return id;
    case kScratchPadLineRole:
        // An unknown entry is not a line, so the delete button and the Delete key pass it by.
        return false;
    case Qt::DisplayRole:
        if (column == kSourceNumber)
            return id;
        if (column == kSourceTitle)
            return FromModel(GUIText(kTextUnknownScratchPadCard));
        return QString();
    case Qt::AccessibleTextRole:
        // A screen reader hears the kind and the ID together in both the number and title columns.
        if (column == kSourceNumber || column == kSourceTitle)
            return FromModel(GUIText(kTextUnknownScratchPadCard)) + QStringLiteral(" ") + id;
        return QString();
    case Qt::ToolTipRole:
        return FromModel(GUIText(kTextUnknownScratchPadHint));
    default:
        return {};
    }
}

QVariant TScratchPadModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = index.column();
    // line is true on every scratch pad row, even one whose Card() is null. Unknown entries and
    // the empty row fall outside it.
    const bool line = index.row() < LineCount();
    TCardInfoItem* card = Card(index.row());
    // The quantity buttons run from kSourceQuantity1 up to the column before kScratchPadDelete.
    // Each button's number is its offset plus one, so the first button column gives 1 and the next
    // gives 2.
    const int quantity = column - kSourceQuantity1 + 1;
    const bool quantityButton = column >= kSourceQuantity1 && column < kScratchPadDelete;
    const int unknown = index.row() - LineCount();
    // Unknown entries are answered before any card role, so they never get a card, a quantity or a
    // culture icon.
    if (unknown >= 0 && unknown < UnknownCount())
        return UnknownEntryData(unknown, column, role);
    switch (role) {
    case kScratchPadLineRole:
        return line;
    case kCardRole:
        return QVariant::fromValue(card);
    case kQuantityRole:
        // A quantity is given only where the card can go into a draw deck. The delegate reads an
        // invalid value here as the sign to grey the button.
        return card && quantityButton && DrawDeckOf(index.row()) ? QVariant(quantity) : QVariant();
    case kCultureIconRole:
        return card ? CultureIconIndex(card->Culture) : -1;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (column == kScratchPadDelete)
            return line ? FromModel(GUIText(kTextDelete)) : QString();
        if (!card)
            return QString();
        if (quantityButton) {
            // Only the screen reader is told why the button is inert; the visible cell shows the
            // plain quantity.
            if (role == Qt::AccessibleTextRole && !DrawDeckOf(index.row()))
                return QuantityText(quantity) + QStringLiteral(" - ") +
                       FromModel(GUIText(kTextNoDrawDeck));
            return QuantityText(quantity);
        }
        if (column == kSourceCulture) {
            // Every culture with an icon is named, whichever side the card plays on.
            if (CultureIconIndex(card->Culture) < 0)
                return QString();
            return FromModel(CultureName(card->Culture, language_.Interface() == kLanguageFrench));
        }
        // The title's accessible text is built from the cell text and the card itself, with the
        // card language's French choice.
        if (column == kSourceTitle && role == Qt::AccessibleTextRole)
            return CardRowAccessibleText(
                CardCellText(*card, column, TDeckSide::FreePeoples, language_), *card,
                language_.CardFrench());
        return CardCellText(*card, column, TDeckSide::FreePeoples, language_);
    case Qt::ToolTipRole:
        if (card && column == kSourceTitle)
            return CardFlagsToolTip(*card, language_.CardFrench());
        // A card no draw deck holds says why its buttons are greyed before anything else.
        if (card && quantityButton && !DrawDeckOf(index.row()))
            return FromModel(GUIText(kTextNoDrawDeck));
        // The buttons of a card that can be placed show its owned count as their tooltip.
        if (card && quantityButton)
            return OwnedText(*card);
        return {};
    default:
        return {};
    }
}

TScratchPadDelegate::TScratchPadDelegate(const TEditorLanguage& language, QObject* parent)
    : TCardGridDelegate(TCardGridKind::Source, language, parent) {}

void TScratchPadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool quantityButton =
        index.column() >= kSourceQuantity1 && index.column() < kScratchPadDelete;
    // A row with a card but no quantity value holds a card that fits no draw deck. Its quantity
    // text is drawn centred in the disabled text colour over the usual background.
    if (quantityButton && index.data(kCardRole).value<TCardInfoItem*>() &&
        !index.data(kQuantityRole).isValid()) {
        // The buttons of a card that goes in no draw deck, greyed: they do nothing.
        painter->save();
        painter->fillRect(option.rect, CellColours(option).Background);
        painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 1, -2, -1), Qt::AlignCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    // Unknown rows hold no card, so they fail the test above and only this branch catches them.
    if (const QVariant unknown = index.data(kUnknownScratchPadIDRole); unknown.isValid()) {
        // An entry the card data lacks: its ID and "Unknown card", greyed, nothing to click.
        painter->save();
        painter->fillRect(option.rect, CellColours(option).Background);
        painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 1, -2, -1), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    // Every column but the last keeps the source grid's painting.
    if (index.column() != kScratchPadDelete) {
        TCardGridDelegate::paint(painter, option, index);
        return;
    }
    // The empty row gets only the background. Line rows also get the delete button, one pixel down
    // from the cell's top left.
    painter->fillRect(option.rect, CellColours(option).Background);
    if (index.data(kScratchPadLineRole).toBool())
        PaintGridButton(*painter, option.rect.topLeft() + QPoint(0, 1), TGridButton::Delete);
}

} // namespace tallowmere
