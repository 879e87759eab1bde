/*
 * Counts the cards of a deck list for the statistics window, one side of the draw deck at a time.
 * Each side walks its lines once. A line whose card type has a row goes to that row's TypeCounter,
 * which adds its quantity and records its title group. Every line with a card also goes to
 * AddRarity, which files its quantity under one of four rarity classes. Totals are summed from the
 * type rows after the walk, and ComputeDeckStatistics adds the two side totals into the draw-deck
 * total.
 */
#include "DeckStatistics.h"

#include "CardInfo.h"
#include "DeckList.h"

namespace tallowmere {

namespace {

// One type row while counting: its figures and the title groups met so far.
struct TypeCounter {
    // Points into the figures being returned, so each Add writes straight into that row.
    TTypeFigures* figures;
    TIntegerList groups;

    // Titles is recounted from the list of distinct groups after each call, so a group seen before
    // leaves it unchanged: lines of groups 5, 5 and 8 give Titles 2.
    void AddTitle(int group) {
        if (groups.IndexOf(group) < 0) {
            groups.Add(group);
        }
        figures->Titles = groups.Count();
    }
    // Copies sum the quantities whatever the title: lines of 2 and 1 copies of one title give
    // Copies 3 and Titles 1.
    void Add(const TDeckCardItem& line) {
        AddTitle(line.Card->TitleGroup);
        figures->Copies += line.Quantity;
    }
};

void AddRarity(TRarityFigures& rarity, const TDeckCardItem& line) {
    switch (line.Card->Rarity) {
    case TRarity::Uncommon:
        rarity.Uncommon += line.Quantity;
        break;
    case TRarity::Rare:
    case TRarity::RarePlus:
    case TRarity::Legends:
    case TRarity::Masterworks:
        rarity.Rare += line.Quantity;
        break;
    case TRarity::Premium:
    case TRarity::Starter:
    case TRarity::Promo:
    case TRarity::PromoD:
        rarity.Premium += line.Quantity;
        break;
    // Common and any rarity not listed above, including none, land here.
    default:
        rarity.Common += line.Quantity;
        break;
    }
}

} // namespace

TFreePeoplesFigures CountFreePeoples(const TDeckList& deck) {
    TFreePeoplesFigures f;
    TypeCounter companions{&f.Companions, {}};
    TypeCounter allies{&f.Allies, {}};
    TypeCounter followers{&f.Followers, {}};
    TypeCounter artifacts{&f.Artifacts, {}};
    TypeCounter possessions{&f.Possessions, {}};
    TypeCounter conditions{&f.Conditions, {}};
    TypeCounter events{&f.Events, {}};
    // The ring-bearer only adds its title group to the companions, no copy, so Total leaves it
    // out.
    if (deck.RingBearer) {
        companions.AddTitle(deck.RingBearer->TitleGroup);
    }
    for (const auto& line : deck.FreePeople.Lines()) {
        // A line without a card counts nowhere, not even in the rarities.
        if (!line->Card) {
            continue;
        }
        switch (line->Card->CardType) {
        case TCardType::Ally:
            allies.Add(*line);
            break;
        case TCardType::Artifact:
            artifacts.Add(*line);
            break;
        case TCardType::Companion:
        case TCardType::RingBearer:
            companions.Add(*line);
            break;
        case TCardType::Condition:
            conditions.Add(*line);
            break;
        case TCardType::Event:
            events.Add(*line);
            break;
        case TCardType::Follower:
            followers.Add(*line);
            break;
        case TCardType::Possession:
            possessions.Add(*line);
            break;
        // Lines of another type stay out of the seven rows and of Total but are still counted by
        // rarity below.
        default:
            break;
        }
        AddRarity(f.Rarity, *line);
    }
    f.Total = f.Companions.Copies + f.Allies.Copies + f.Followers.Copies + f.Artifacts.Copies +
              f.Possessions.Copies + f.Conditions.Copies + f.Events.Copies;
    return f;
}

TShadowFigures CountShadow(const TDeckList& deck) {
    TShadowFigures f;
    TypeCounter minions{&f.Minions, {}};
    TypeCounter followers{&f.Followers, {}};
    TypeCounter artifacts{&f.Artifacts, {}};
    TypeCounter possessions{&f.Possessions, {}};
    TypeCounter conditions{&f.Conditions, {}};
    TypeCounter events{&f.Events, {}};
    for (const auto& line : deck.Shadow.Lines()) {
        if (!line->Card) {
            continue;
        }
        switch (line->Card->CardType) {
        case TCardType::Minion:
            minions.Add(*line);
            break;
        case TCardType::Follower:
            followers.Add(*line);
            break;
        case TCardType::Artifact:
            artifacts.Add(*line);
            break;
        case TCardType::Possession:
            possessions.Add(*line);
            break;
        case TCardType::Condition:
            conditions.Add(*line);
            break;
        case TCardType::Event:
            events.Add(*line);
            break;
        default:
            break;
        }
        AddRarity(f.Rarity, *line);
    }
    f.Total = f.Minions.Copies + f.Followers.Copies + f.Artifacts.Copies + f.Possessions.Copies +
              f.Conditions.Copies + f.Events.Copies;
    return f;
}

TDeckStatistics ComputeDeckStatistics(const TDeckList& deck) {
    TDeckStatistics s;
    s.FreePeoples = CountFreePeoples(deck);
    s.Shadow = CountShadow(deck);
    s.DrawDeckTotal = s.FreePeoples.Total + s.Shadow.Total;
    return s;
}

} // namespace tallowmere
