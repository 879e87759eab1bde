// The interface texts of text decklists and of the deck search, by name: their numbers in the
// interface text table may change, so nothing else spells them out.
#pragma once

namespace tallowmere {

inline constexpr int kTextDecklistLine = 431;      // "Line %d : "
inline constexpr int kTextDecklistNoCard = 432;    // no title or ID matches
inline constexpr int kTextDecklistAmbiguous = 433; // followed by the cards bearing it
inline constexpr int kTextDecklistNotInDeck = 434; // the card has no place in a deck
inline constexpr int kTextDecklistRingBearerTaken = 435;
inline constexpr int kTextDecklistOneRingTaken = 436;
inline constexpr int kTextDecklistSiteSlotTaken = 437; // "%d": the slot
inline constexpr int kTextDecklistSiteSlotsFull = 438;
inline constexpr int kTextDecklistUnmatchedCount = 439; // "%d": lines left out
inline constexpr int kTextDeckSearchUnreadable = 440;   // "%d": deck files skipped
inline constexpr int kTextDecklistUnknownID = 650;      // followed by the ID
inline constexpr int kTextDecklistTakenByTitle = 651;
inline constexpr int kTextDecklistNotARingBearer = 652;
inline constexpr int kTextDecklistOneCopyOnly = 653;
inline constexpr int kTextDecklistQuantityOutOfRange = 1100; // "%d": the largest
inline constexpr int kTextDecklistCopiesCapped = 1101;       // "%d": the largest
inline constexpr int kTextDecklistQuantityUnclear = 1102;
inline constexpr int kTextDecklistSiteWrongSlot = 1103; // "%d": the site's number, the slot
inline constexpr int kTextDecklistClosestTitles = 1104; // followed by the cards
inline constexpr int kTextDecklistSideboardKept = 1105;
inline constexpr int kTextDecklistReadAsTitle = 1106;
inline constexpr int kTextDecklistReadAsFormat = 1107;
inline constexpr int kTextDecklistReadAsAuthor = 1108;
inline constexpr int kTextDecklistReadAsNotes = 1109;
inline constexpr int kTextDecklistNotACard = 1110;
inline constexpr int kTextDecklistRemarkCount = 1111; // "%d": lines read as no cards
inline constexpr int kTextReadAsDeckFile = 1112;
inline constexpr int kTextReadAsApprentice = 1113;
inline constexpr int kTextReadAsTextList = 1114;
inline constexpr int kTextNoTextInFile = 1115;

} // namespace tallowmere
