// The figures of the statistics window: copies and different titles per card type, a total
// and copies per rarity class for each side of the draw deck, and their HTML table.
#pragma once

#include <string>
#include <vector>

namespace tallowmere {

// The captions of the statistics' rows and groups: entries of the interface text table, shared
// by the window, the HTML listing and tmtool.
inline constexpr int kTextFreePeoplesGroup = 46;
inline constexpr int kTextCompanions = 47;
inline constexpr int kTextAllies = 48;
inline constexpr int kTextFreePeoplesArtifacts = 49;
inline constexpr int kTextFreePeoplesPossessions = 50;
inline constexpr int kTextFreePeoplesConditions = 51;
inline constexpr int kTextFreePeoplesEvents = 52;
inline constexpr int kTextFreePeoplesTotal = 53;
inline constexpr int kTextFreePeoplesFollowers = 349;
inline constexpr int kTextShadowGroup = 70;
inline constexpr int kTextMinions = 71;
inline constexpr int kTextShadowArtifacts = 72;
inline constexpr int kTextShadowPossessions = 73;
inline constexpr int kTextShadowConditions = 74;
inline constexpr int kTextShadowEvents = 75;
inline constexpr int kTextShadowTotal = 76;
inline constexpr int kTextShadowFollowers = 374;
inline constexpr int kTextDrawDeckGroup = 173;
inline constexpr int kTextDrawDeckTotal = 174;

class TDeckList;

struct TTypeFigures {
    int Copies = 0;
    int Titles = 0; // different title groups
};

struct TRarityFigures {
    int Premium = 0; // premium, starter and promotional cards
    int Rare = 0;    // rare, rare+ and both Legends series
    int Uncommon = 0;
    int Common = 0; // everything else, cards without a rarity included
};

struct TFreePeoplesFigures {
    TTypeFigures Companions; // the ring-bearer adds its title, not a copy
    TTypeFigures Allies;
    TTypeFigures Followers;
    TTypeFigures Artifacts;
    TTypeFigures Possessions;
    TTypeFigures Conditions;
    TTypeFigures Events;
    int Total = 0; // the seven rows; lines of other types only count in the rarities
    TRarityFigures Rarity;
};

struct TShadowFigures {
    TTypeFigures Minions;
    TTypeFigures Followers;
    TTypeFigures Artifacts;
    TTypeFigures Possessions;
    TTypeFigures Conditions;
    TTypeFigures Events;
    int Total = 0;
    TRarityFigures Rarity;
};

struct TDeckStatistics {
    TFreePeoplesFigures FreePeoples;
    TShadowFigures Shadow;
    int DrawDeckTotal = 0;
};

// What UpdateFreePeoples and UpdateShadow count, one side at a time, and both together.
TFreePeoplesFigures CountFreePeoples(const TDeckList& deck);
TShadowFigures CountShadow(const TDeckList& deck);
TDeckStatistics ComputeDeckStatistics(const TDeckList& deck);

// Appends the statistics table of the HTML deck page, captions in French when `french`.
void WriteStatisticsHtml(const TDeckStatistics& figures, std::vector<std::string>& lines,
                         bool french);
// The same block for a deck, as the HTML page of the deck export carries it.
std::vector<std::string> DeckStatisticsHtml(const TDeckList& deck, bool french);

} // namespace tallowmere
