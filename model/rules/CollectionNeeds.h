// What decks need from a collection: per card the copies a deck uses, the copies owned and the
// copies missing. The deck check's availability finding and the want lists are both read from
// here, so they never disagree about a card.
#pragma once

#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;
class TDeckList;

// How copies are counted.
enum class TNeedCounting {
    PerPrinting, // each printing (card ID) on its own, as the deck check counts availability
    PerTitle,    // every printing of a title together, as the formats' copy limit counts them:
                 // owned copies of any printing stand in for each other
};

struct TCardNeed {
    TCardInfoItem* Card = nullptr; // the first printing the deck(s) use, for its title
    int Needed = 0;
    int Owned = 0;
    int Missing() const { return Needed > Owned ? Needed - Owned : 0; }
};

struct TDeckNeeds {
    // In the deck's order: ring-bearer, The One Ring, sites by slot, Free Peoples lines, Shadow
    // lines; a card used twice (a ring-bearer also in the draw deck) is one entry.
    std::vector<TCardNeed> Cards;
    int NeededTotal() const;
    int OwnedTotal() const; // owned copies that serve the deck (at most the needed ones)
    int MissingTotal() const;
    // The entry of a card (of its title when counted per title), or nullptr.
    const TCardNeed* Find(const TCardInfoItem* card) const;
    TNeedCounting Counting = TNeedCounting::PerPrinting;
};

// The owned copies of every printing of the card's title in `catalogue`.
int OwnedOfTitle(const TCardInfoList& catalogue, const TCardInfoItem& card);

// What one deck needs. `catalogue` is only read for PerTitle (the other printings' counts).
TDeckNeeds DeckNeeds(const TDeckList& deck, TNeedCounting counting,
                     const TCardInfoList* catalogue = nullptr);

// Several decks built at the same time.
struct TTogetherNeeds {
    TDeckNeeds Together;              // the copies all decks need at once, card by card
    std::vector<bool> BuildableAlone; // per deck, in the order given: nothing missing alone
    bool BuildableTogether() const { return Together.MissingTotal() == 0; }
};
TTogetherNeeds TogetherNeeds(const std::vector<const TDeckList*>& decks, TNeedCounting counting,
                             const TCardInfoList* catalogue = nullptr);

// A want list of the missing copies (or, with `all`, every needed card). `french` picks the card
// titles. Plain: "2 Title, Subtitle (1R12)" lines; BBCode: the same under a bold heading; decklist:
// "2x Title, Subtitle" lines a text decklist reader reads back. Each line ends with CR LF.
enum class TWantListShape { Text, BBCode, Decklist };
std::string WantList(const TDeckNeeds& needs, TWantListShape shape, bool french,
                     const std::string& heading, bool all = false);

} // namespace tallowmere
