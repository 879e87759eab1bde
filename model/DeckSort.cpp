// Placeholder until the sort orders land: keeps the lines in their order.
#include "DeckList.h"

namespace tallowmere {
void TDeckCardList::SortByTitle(bool) {}
void TDeckCardList::SortByNumber() {}
void TDeckCardList::SortByTypeTitle(bool) {}
void TDeckCardList::SortByTypeNumber(bool) {}
void TDeckCardList::SortByTypeCultTitle(bool) {}
void TDeckCardList::SortByTypeCultNumber(bool) {}
void TDeckCardList::SortByCultTitle(bool) {}
void TDeckCardList::SortByCultNumber(bool) {}
void TDeckCardList::SortByCultTypeTitle(bool) {}
void TDeckCardList::SortByCultTypeNumber(bool) {}
void TDeckCardList::SortForCardTexts(bool) {}
void TDeckCardList::SortForScratchPad(bool) {}
} // namespace tallowmere
