// The interface texts of the import and deck search windows that the first table lacks, by
// name: their numbers in the interface text table may change, so nothing else spells them out.
#pragma once

namespace tallowmere {

inline constexpr int kTextCardListFilter = 470;      // "Card lists (*.txt)|*.txt"
inline constexpr int kTextImportFromClipboard = 471; // the action that pastes a list
inline constexpr int kTextAddWantedCard = 472;
inline constexpr int kTextRemoveWantedCard = 473;
inline constexpr int kTextChooseSearchFolder = 474;
inline constexpr int kTextCatalogueCards = 475;
inline constexpr int kTextWantedCards = 476;
inline constexpr int kTextSearchCancelled = 477; // "%d of %d decks read"
inline constexpr int kTextImportGroupKeys = 478; // how the keyboard reaches "all" and "none"
inline constexpr int kTextClipboardEmpty = 479;

} // namespace tallowmere
