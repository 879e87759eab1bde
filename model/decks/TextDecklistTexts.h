// The interface texts of text decklists and of the deck search, by name: their numbers in the
// interface text table may change, so nothing else spells them out.
#pragma once

namespace tallowmere {

inline constexpr int kTextDecklistLine = 460;      // "Line %d : "
inline constexpr int kTextDecklistNoCard = 461;    // no title or ID matches
inline constexpr int kTextDecklistAmbiguous = 462; // followed by the cards bearing it
inline constexpr int kTextDecklistNotInDeck = 463; // the card has no place in a deck
inline constexpr int kTextDecklistRingBearerTaken = 464;
inline constexpr int kTextDecklistOneRingTaken = 465;
inline constexpr int kTextDecklistSiteSlotTaken = 466; // "%d": the slot
inline constexpr int kTextDecklistSiteSlotsFull = 467;
inline constexpr int kTextDecklistUnmatchedCount = 468; // "%d": lines left out
inline constexpr int kTextDeckSearchUnreadable = 469;   // "%d": deck files skipped

} // namespace tallowmere
