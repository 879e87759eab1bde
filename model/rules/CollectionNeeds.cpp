/*
 * Counts the copies decks need against the collection. NeedCounter is the one path: each deck is
 * fed card by card in the deck's order, each card is folded into an entry found by its key (the
 * card itself, or its title group when counting per title), and the owned count is fixed when the
 * entry is first made. The per-title owned counts are summed once per call from the catalogue and
 * shared, read-only, by every counter of that call. The totals, Find and WantList then only read
 * the entries.
 */
#include "CollectionNeeds.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "DeckList.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace tallowmere {
namespace {

// The key a card's copies are counted under.
const void* NeedKey(const TCardInfoItem* card, TNeedCounting counting) {
    // A negative title group falls back to the printing, so such a card is counted on its own even
    // per title. Example: title group 5 gives the key 11.
    if (counting == TNeedCounting::PerTitle && card->TitleGroup >= 0) {
        // Title groups are small numbers: kept apart from card addresses by the low bit.
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(card->TitleGroup) * 2 + 1);
    }
    return card;
}

using OwnedByTitle = std::unordered_map<int, int>;

// The copies owned of every title group, counted once for all the decks of a call.
OwnedByTitle CountOwnedByTitle(TNeedCounting counting, const TCardInfoList* catalogue) {
    // Stays empty per printing or without a catalogue; Owned reads it only when counting per
    // title.
    OwnedByTitle owned;
    if (counting == TNeedCounting::PerTitle && catalogue) {
        for (int i = 0; i < catalogue->Count(); ++i) {
            const TCardInfoItem* card = catalogue->Items(i);
            if (card->TitleGroup >= 0 && card->CollectionQuantity > 0) {
                owned[card->TitleGroup] += card->CollectionQuantity;
            }
        }
    }
    return owned;
}

class NeedCounter {
public:
    NeedCounter(TDeckNeeds& needs, const OwnedByTitle& ownedByTitle)
        : needs_(needs), ownedByTitle_(ownedByTitle) {}

    void Add(TCardInfoItem* card, int copies) {
        if (!card || copies <= 0) {
            return;
        }
        // The map holds the entry's index in needs_.Cards, so entries keep their first-seen order,
        // and a later printing of the same title joins the first one's entry, whose Card stays the
        // first printing.
        const auto [it, added] = index_.emplace(NeedKey(card, needs_.Counting), 0);
        if (added) {
            it->second = needs_.Cards.size();
            needs_.Cards.push_back({card, 0, Owned(*card)});
        }
        TCardNeed& need = needs_.Cards[it->second];
        // Saturates at 1 << 30 instead of overflowing: Needed 2^30 - 1 plus 3 copies gives 3 > 1,
        // so Needed becomes 2^30.
        need.Needed = copies > kMaxCopies - need.Needed ? kMaxCopies : need.Needed + copies;
    }

    void AddDeck(const TDeckList& deck) {
        // A null card (an empty slot) or a line with no copies adds nothing, since Add returns
        // early for both.
        Add(deck.RingBearer, 1);
        Add(deck.OneRing(), 1);
        for (int slot = 1; slot <= kSiteSlotCount; ++slot) {
            Add(deck.GetSite(slot), 1);
        }
        for (const TDeckCardList* list : {&deck.FreePeople, &deck.Shadow}) {
            for (const auto& line : list->Lines()) {
                Add(line->Card, line->Quantity);
            }
        }
    }

private:
    static constexpr int kMaxCopies = 1 << 30;

    int Owned(const TCardInfoItem& card) const {
        if (needs_.Counting == TNeedCounting::PerTitle && card.TitleGroup >= 0 &&
            needs_.Counting == TNeedCounting::PerTitle) {
            const auto it = ownedByTitle_.find(card.TitleGroup);
            return it == ownedByTitle_.end() ? 0 : it->second;
        }
        // A count below 0 (a hand-written file may hold one) owns nothing.
        return std::max(card.CollectionQuantity, 0);
    }

    TDeckNeeds& needs_;
    std::unordered_map<const void*, std::size_t> index_;
    const OwnedByTitle& ownedByTitle_;
};

} // namespace

int TDeckNeeds::NeededTotal() const {
    long long total = 0;
    for (const TCardNeed& need : Cards) {
        total += need.Needed;
    }
    // The sum runs in long long and is capped at 1 << 30 so that it fits an int.
    return static_cast<int>(std::min<long long>(total, 1 << 30));
}

int TDeckNeeds::OwnedTotal() const {
    // Missing never exceeds Needed per entry, so this counts owned copies only up to the needed
    // ones: Needed 3 and Owned 5 count 3.
    return NeededTotal() - MissingTotal();
}

int TDeckNeeds::MissingTotal() const {
    long long total = 0;
    for (const TCardNeed& need : Cards) {
        total += need.Missing();
    }
    return static_cast<int>(std::min<long long>(total, 1 << 30));
}

const TCardNeed* TDeckNeeds::Find(const TCardInfoItem* card) const {
    if (!card) {
        return nullptr;
    }
    // A linear walk comparing keys, so per title any printing of the title finds the title's
    // entry.
    const void* key = NeedKey(card, Counting);
    for (const TCardNeed& need : Cards) {
        if (NeedKey(need.Card, Counting) == key) {
            return &need;
        }
    }
    return nullptr;
}

// Sums the positive counts of every catalogue card sharing the title group; a card without a group
// returns its own count as it stands.
int OwnedOfTitle(const TCardInfoList& catalogue, const TCardInfoItem& card) {
    if (card.TitleGroup < 0) {
        return card.CollectionQuantity;
    }
    int owned = 0;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TCardInfoItem* other = catalogue.Items(i);
        if (other->TitleGroup == card.TitleGroup && other->CollectionQuantity > 0) {
            owned += other->CollectionQuantity;
        }
    }
    return owned;
}

TDeckNeeds DeckNeeds(const TDeckList& deck, TNeedCounting counting,
                     const TCardInfoList* catalogue) {
    TDeckNeeds needs;
    // Without a catalogue the per-title counts cannot be read, so counting falls back to per
    // printing.
    needs.Counting = catalogue ? counting : TNeedCounting::PerPrinting;
    const OwnedByTitle owned = CountOwnedByTitle(needs.Counting, catalogue);
    NeedCounter counter(needs, owned);
    counter.AddDeck(deck);
    return needs;
}

TTogetherNeeds TogetherNeeds(const std::vector<const TDeckList*>& decks, TNeedCounting counting,
                             const TCardInfoList* catalogue) {
    TTogetherNeeds result;
    result.Together.Counting = catalogue ? counting : TNeedCounting::PerPrinting;
    const OwnedByTitle owned = CountOwnedByTitle(result.Together.Counting, catalogue);
    NeedCounter counter(result.Together, owned);
    for (const TDeckList* deck : decks) {
        counter.AddDeck(*deck);
        // Each deck is also counted on its own with the same owned counts, so BuildableAlone stays
        // parallel to decks.
        TDeckNeeds alone;
        alone.Counting = result.Together.Counting;
        NeedCounter aloneCounter(alone, owned);
        aloneCounter.AddDeck(*deck);
        result.BuildableAlone.push_back(alone.MissingTotal() == 0);
    }
    return result;
}

std::string WantList(const TDeckNeeds& needs, TWantListShape shape, bool french,
                     const std::string& heading, bool all) {
    std::string text;
    if (!heading.empty()) {
        text += shape == TWantListShape::BBCode ? "[b]" + heading + "[/b]" : heading;
        text += "\r\n";
    }
    for (const TCardNeed& need : needs.Cards) {
        // Example: Needed 3 and Owned 1 write a line of 2 copies, or of 3 with all; a count of 0
        // writes no line.
        const int copies = all ? need.Needed : need.Missing();
        if (copies <= 0) {
            continue;
        }
        const std::string title = DisplayTitle(*need.Card, french, false);
        switch (shape) {
        case TWantListShape::Text:
            text += std::to_string(copies) + ' ' + title + " (" + need.Card->ID + ")";
            break;
        case TWantListShape::BBCode:
            text += std::to_string(copies) + "x [i]" + title + "[/i] (" + need.Card->ID + ")";
            break;
        case TWantListShape::Decklist:
            text += std::to_string(copies) + "x " + title + " (" + need.Card->ID + ")";
            break;
        }
        text += "\r\n";
    }
    return text;
}

} // namespace tallowmere
