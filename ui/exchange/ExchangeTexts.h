// The interface texts of the import and deck search windows that the first table lacks, by
// name: their numbers in the interface text table may change, so nothing else spells them out.
#pragma once

namespace tallowmere {

inline constexpr int kTextCardListFilter = 441;      // "Card lists (*.txt)|*.txt"
inline constexpr int kTextImportFromClipboard = 442; // the action that pastes a list
inline constexpr int kTextAddWantedCard = 443;
inline constexpr int kTextRemoveWantedCard = 444;
inline constexpr int kTextChooseSearchFolder = 445;
inline constexpr int kTextCatalogueCards = 446;
inline constexpr int kTextWantedCards = 447;
inline constexpr int kTextSearchCancelled = 448; // "%d of %d decks read"
inline constexpr int kTextImportGroupKeys = 449; // how the keyboard reaches "all" and "none"
inline constexpr int kTextClipboardEmpty = 450;

inline constexpr int kTextAddQuantities = 654;     // the import adds the list's copies
inline constexpr int kTextReplaceQuantities = 655; // the import sets the list's copies
inline constexpr int kTextCorrectedLine = 656;     // the line left out, being corrected
inline constexpr int kTextMatchAgain = 657;
inline constexpr int kTextChooseCandidate = 658; // the cards an ambiguous title could mean
inline constexpr int kTextSiteSlot = 659;        // "Site %d : "

} // namespace tallowmere
