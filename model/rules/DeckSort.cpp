// The sorts of a deck's card lists, by the orders of the card lists (SortOrders.h).
#include "CardInfo.h"
#include "DeckList.h"
#include "SortOrders.h"

#include <algorithm>

namespace tallowmere {
namespace {

// Stable: lines whose cards compare equal keep their order. A line without a card goes last.
template <typename Compare> void SortLines(TDeckCardList& list, Compare compare) {
    // Each line is held by a unique_ptr, so sorting moves the pointers and the line objects keep
    // their addresses.
    std::stable_sort(list.Lines().begin(), list.Lines().end(),
                     [&compare](const std::unique_ptr<TDeckCardItem>& a,
                                const std::unique_ptr<TDeckCardItem>& b) {
                         // When either line is empty, a card line comes before the empty one, and
                         // two empty lines compare equal. Empty lines therefore collect at the end
                         // in their old order.
                         if (!a->Card || !b->Card) {
                             return a->Card && !b->Card;
                         }
                         // The comparers return a negative, zero or positive order; only a
                         // negative result puts a before b.
                         return compare(*a->Card, *b->Card) < 0;
                     });
}

// Every order goes through CompareCards with the given language flag, and the number order always
// passes false.
void SortLinesBy(TDeckCardList& list, TSourceListOrder order, bool french) {
    SortLines(list, [order, french](const TCardInfoItem& a, const TCardInfoItem& b) {
        return CompareCards(a, b, order, french);
    });
}

} // namespace

void TDeckCardList::SortByTitle(bool french) {
    SortLinesBy(*this, TSourceListOrder::Title, french);
}
void TDeckCardList::SortByNumber() {
    SortLinesBy(*this, TSourceListOrder::Number, false);
}
void TDeckCardList::SortByTypeTitle(bool french) {
    SortLinesBy(*this, TSourceListOrder::TypeTitle, french);
}
void TDeckCardList::SortByTypeNumber(bool french) {
    SortLinesBy(*this, TSourceListOrder::TypeNumber, french);
}
void TDeckCardList::SortByTypeCultTitle(bool french) {
    SortLinesBy(*this, TSourceListOrder::TypeCultTitle, french);
}
void TDeckCardList::SortByTypeCultNumber(bool french) {
    SortLinesBy(*this, TSourceListOrder::TypeCultNumber, french);
}
void TDeckCardList::SortByCultTitle(bool french) {
    SortLinesBy(*this, TSourceListOrder::CultTitle, french);
}
void TDeckCardList::SortByCultNumber(bool french) {
    SortLinesBy(*this, TSourceListOrder::CultNumber, french);
}
void TDeckCardList::SortByCultTypeTitle(bool french) {
    SortLinesBy(*this, TSourceListOrder::CultTypeTitle, french);
}
void TDeckCardList::SortByCultTypeNumber(bool french) {
    SortLinesBy(*this, TSourceListOrder::CultTypeNumber, french);
}
// The flag is unused here because the card-text and scratch-pad comparers take no language.
void TDeckCardList::SortForCardTexts(bool) {
    SortLines(*this, CompareForCardTexts);
}
void TDeckCardList::SortForScratchPad(bool) {
    SortLines(*this, CompareForScratchPad);
}

} // namespace tallowmere
