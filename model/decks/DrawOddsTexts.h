// The interface texts of the draw odds and sample hands, by name: the model's messages, tmtool's
// captions and the window's.
#pragma once

namespace tallowmere {

inline constexpr int kTextFellowshipNotCompanion = 1453; // followed by the card
inline constexpr int kTextFellowshipNotInDeck = 1454;    // followed by the card
inline constexpr int kTextFellowshipTooCostly = 1455;    // %d: its twilight
inline constexpr int kTextDrawPileSize = 1456;           // %d: cards
inline constexpr int kTextOddsCard = 1457;
inline constexpr int kTextOddsCopies = 1458;
inline constexpr int kTextOddsSeen = 1459;    // %d: cards seen, a column header
inline constexpr int kTextOddsSeenTwo = 1460; // %d: cards seen, at least 2
inline constexpr int kTextHandSeed = 1461;
inline constexpr int kTextHandSides = 1462;  // %d, %d: cards of each side
inline constexpr int kTextDrawWindow = 1463; // the window's caption and toggle
inline constexpr int kTextNewHand = 1464;
inline constexpr int kTextDrawOne = 1465; // the button adding one card
inline constexpr int kTextAtLeastTwo = 1466;
inline constexpr int kTextOtherSeen = 1467;
inline constexpr int kTextOddsGroups = 1468;
inline constexpr int kTextGroupAtLeast = 1469;
inline constexpr int kTextAddGroup = 1470;
inline constexpr int kTextGroupSelected = 1471;
inline constexpr int kTextRemoveGroup = 1472;
inline constexpr int kTextFellowship = 1473;
inline constexpr int kTextOddsPage = 1474;
inline constexpr int kTextHandsPage = 1475;
inline constexpr int kTextGroupPlaceholder = 1476;
inline constexpr int kTextOddsGroup = 1477;
inline constexpr int kTextHandTitle = 1478;
inline constexpr int kTextHandSide = 1479;
inline constexpr int kTextHandType = 1480;
inline constexpr int kTextBadSeen = 1481;         // followed by the value
inline constexpr int kTextBadSeed = 1482;         // followed by the value
inline constexpr int kTextOddsUnknownCard = 1483; // followed by the ID
inline constexpr int kTextSideFreePeoples = 1484;
inline constexpr int kTextSideShadow = 1485;
inline constexpr int kTextHandPlace = 1486;             // the place of a card in the hand
inline constexpr int kTextAtLeastK = 1487;              // %d: copies
inline constexpr int kTextDrawWindowDescription = 1488; // what a screen reader says of the window

} // namespace tallowmere
