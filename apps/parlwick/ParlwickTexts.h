// The interface texts of Parlwick's window, by name. Entries of the first table keep their
// numbers; the added ones are renumbered by the table's owner, so nothing else names them.
#pragma once

namespace tallowmere::parlwick {

// Added texts.
inline constexpr int kTextCardInList = 1251;    // the same for a count of one
inline constexpr int kTextCountOfTotal = 562;   // "%1 sur %2 cartes" / "%1 of %2 cards"
inline constexpr int kTextCardsInList = 460;    // " cartes dans la liste" / " cards in list"
inline constexpr int kTextGametextVO = 461;     // the English game text search
inline constexpr int kTextEnglishDisplay = 462; // the caption suffix of the English display
inline constexpr int kTextFrenchDisplay = 463;  // ... and of the French one
inline constexpr int kTextCardList = 464;       // the grid, for a screen reader

// Entries of the first table (the Free Peoples page says the same).
inline constexpr int kTextSourceAction = 35;
inline constexpr int kTextFilters = 37;
inline constexpr int kTextTitleSearch = 38;
inline constexpr int kTextNumberSearch = 39;
inline constexpr int kTextStartOfWord = 44;
inline constexpr int kTextAnywhere = 45;
inline constexpr int kTextCultureColumn = 31;
inline constexpr int kTextTypeColumn = 32;
inline constexpr int kTextIDColumn = 335;
inline constexpr int kTextTitleColumn = 336;

} // namespace tallowmere::parlwick
