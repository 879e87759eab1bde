/*
 * Computes hypergeometric drawing odds for a deck's draw pile. CountDrawDeck merges both draw-deck
 * lists into copy counts per printing. CheckFellowship and BuildDrawPile both pass the starting
 * fellowship through ForEachFellowshipCard, which removes one copy from the pile for each valid
 * companion. ChanceAtLeast sums the upper tail in log space, and TOddsCalculator memoises it by a
 * packed key. ComputeOddsRows groups printings by title group into one row per title, plus one row
 * per printing when a title has several.
 */
#include "DrawOdds.h"

#include "CardInfo.h"
#include "DeckList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tallowmere {

namespace {

// log(n!) for n up to the largest deck met so far; sums of logarithms keep every value within a
// few units in the last place of a long double for any deck a player builds.
long double LogFactorial(int n) {
    // Being thread_local, the growing table is not shared between threads; entry k holds log 1 +
    // ... + log k, for example table[3] = log 2 + log 3.
    thread_local std::vector<long double> table{0.0L};
    while (static_cast<int>(table.size()) <= n) {
        const auto next = static_cast<long double>(table.size());
        table.push_back(table.back() + std::log(next));
    }
    return table[static_cast<std::size_t>(n)];
}

// Every caller in this file passes 0 ≤ k ≤ n, since ChanceAtLeast's bounds keep both i and drawn −
// i inside their ranges.
long double LogChoose(int n, int k) {
    return LogFactorial(n) - LogFactorial(k) - LogFactorial(n - k);
}

int AddClamped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    // The sum is capped at one billion, so quantities added up over many lines cannot overflow
    // int.
    return sum > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(sum);
}

// The fellowship cards the pile may give up, one copy each; `copies` is consumed as it goes.
template <typename OnCard>
void ForEachFellowshipCard(const std::vector<const TCardInfoItem*>& fellowship,
                           std::vector<TDrawCard>& copies, OnCard onCard) {
    for (const TCardInfoItem* card : fellowship) {
        if (!card || card->CardType != TCardType::Companion) {
            onCard(card, TFellowshipProblem::NotCompanion);
            continue;
        }
        auto line = std::find_if(copies.begin(), copies.end(),
                                 [card](const TDrawCard& c) { return c.Card == card; });
        // A companion whose copies were all taken by earlier fellowship entries is NotInDrawDeck,
        // so listing a card twice needs two copies.
        if (line == copies.end() || line->Copies == 0) {
            onCard(card, TFellowshipProblem::NotInDrawDeck);
            continue;
        }
        --line->Copies;
        onCard(card, TFellowshipProblem::None);
    }
}

// Every card of both draw-deck lists once, with its copies, in the deck's order.
std::vector<TDrawCard> CountDrawDeck(const TDeckList& deck) {
    std::vector<TDrawCard> cards;
    for (const TDeckCardList* list : {&deck.FreePeople, &deck.Shadow}) {
        for (const auto& line : list->Lines()) {
            if (!line || !line->Card || line->Quantity <= 0 || !BelongsToDrawDeck(*line->Card))
                continue;
            auto same = std::find_if(cards.begin(), cards.end(),
                                     [&](const TDrawCard& c) { return c.Card == line->Card; });
            // The same printing on several lines or in both lists is merged into its first entry,
            // which keeps first-seen order.
            if (same == cards.end())
                cards.push_back({line->Card, line->Quantity});
            else
                same->Copies = AddClamped(same->Copies, line->Quantity);
        }
    }
    return cards;
}

} // namespace

int TDrawPile::CopiesOf(const TCardInfoItem* card) const {
    for (const TDrawCard& c : Cards)
        if (c.Card == card)
            return c.Copies;
    return 0;
}

bool BelongsToDrawDeck(const TCardInfoItem& card) {
    if (card.Side != TCardSide::FP && card.Side != TCardSide::Shadow)
        return false;
    return card.CardType != TCardType::RingBearer && card.CardType != TCardType::OneRing &&
           !IsSiteType(card.CardType);
}

bool TFellowshipCheck::Accepted() const {
    // Needs every entry free of problems and the total twilight within kFellowshipTwilightLimit;
    // an empty fellowship is accepted.
    return std::all_of(Problems.begin(), Problems.end(),
                       [](TFellowshipProblem p) { return p == TFellowshipProblem::None; }) &&
           Twilight <= kFellowshipTwilightLimit;
}

TFellowshipCheck CheckFellowship(const TDeckList& deck,
                                 const std::vector<const TCardInfoItem*>& fellowship) {
    TFellowshipCheck check;
    std::vector<TDrawCard> copies = CountDrawDeck(deck);
    ForEachFellowshipCard(fellowship, copies,
                          [&](const TCardInfoItem* card, TFellowshipProblem problem) {
                              check.Problems.push_back(problem);
                              if (problem == TFellowshipProblem::None && card->CostValue > 0)
                                  check.Twilight += card->CostValue;
                          });
    return check;
}

TDrawPile BuildDrawPile(const TDeckList& deck,
                        const std::vector<const TCardInfoItem*>& fellowship) {
    TDrawPile pile;
    pile.Cards = CountDrawDeck(deck);
    // Problems are ignored here: an invalid entry simply removes no copy.
    ForEachFellowshipCard(fellowship, pile.Cards, [](const TCardInfoItem*, TFellowshipProblem) {});
    // Printings whose every copy went into the fellowship leave the pile, so Cards holds no zero
    // counts.
    std::erase_if(pile.Cards, [](const TDrawCard& c) { return c.Copies == 0; });
    for (const TDrawCard& c : pile.Cards)
        pile.Size = AddClamped(pile.Size, c.Copies);
    return pile;
}

double ChanceAtLeast(int deckSize, int copies, int seen, int atLeast) {
    if (deckSize < 0 || copies < 0 || seen < 0 || copies > deckSize)
        throw std::invalid_argument("ChanceAtLeast: no such deck");
    if (atLeast <= 0)
        return 1.0;
    const int drawn = std::min(seen, deckSize);
    const int others = deckSize - copies;
    // Only these numbers of copies can be among the cards drawn.
    const int lowest = std::max(atLeast, drawn - others);
    const int highest = std::min(copies, drawn);
    if (lowest > highest)
        return 0.0;
    // The upper tail summed term by term: no subtraction, so no cancellation near 0 or 1.
    const long double all = LogChoose(deckSize, drawn);
    long double sum = 0.0L;
    // Each term is C(copies,i)·C(others,drawn−i)/C(deckSize,drawn), formed as the exp of a log
    // difference so the large binomials never appear themselves.
    for (int i = lowest; i <= highest; ++i)
        sum += std::exp(LogChoose(copies, i) + LogChoose(others, drawn - i) - all);
    // Clamping absorbs rounding that could push the sum slightly outside 0..1.
    return static_cast<double>(std::clamp(sum, 0.0L, 1.0L));
}

double TOddsCalculator::AtLeast(int deckSize, int copies, int seen, int atLeast) {
    constexpr int kKeyLimit = 0xFFFF;
    // Only arguments that each fit in 16 bits can be packed into the key; any others, invalid ones
    // included, are computed every time and never stored.
    const bool keyed = deckSize >= 0 && copies >= 0 && seen >= 0 && atLeast >= 0 &&
                       deckSize <= kKeyLimit && copies <= kKeyLimit && seen <= kKeyLimit &&
                       atLeast <= kKeyLimit;
    if (!keyed) {
        ++computed_;
        return ChanceAtLeast(deckSize, copies, seen, atLeast);
    }
    // More cards seen than the deck holds are the whole deck: one entry for all of them.
    seen = std::min(seen, deckSize);
    // The key holds four 16-bit fields with deckSize highest: deck 60, copies 4, seen 8, atLeast 1
    // packs as 60<<48 | 4<<32 | 8<<16 | 1.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(deckSize) << 48) | (static_cast<std::uint64_t>(copies) << 32) |
        (static_cast<std::uint64_t>(seen) << 16) | static_cast<std::uint64_t>(atLeast);
    if (auto found = memory_.find(key); found != memory_.end())
        return found->second;
    ++computed_;
    const double value = ChanceAtLeast(deckSize, copies, seen, atLeast);
    memory_.emplace(key, value);
    return value;
}

std::string PercentText(double chance, char decimalSign) {
    // Rounds to tenths of a percent: 0.12345 gives 123 tenths, which prints as "12", then the
    // decimal sign, then "3".
    const long long tenths = std::llround(std::clamp(chance, 0.0, 1.0) * 1000.0);
    return std::to_string(tenths / 10) + decimalSign + std::to_string(tenths % 10);
}

std::vector<TOddsRow> ComputeOddsRows(const TDrawPile& pile, const std::vector<int>& seen,
                                      bool atLeastTwo, TOddsCalculator& calculator) {
    // Titles in the order their first printing comes in the pile; a card of no title group is
    // a title of its own.
    struct Title {
        int group;
        std::vector<const TDrawCard*> printings;
    };
    std::vector<Title> titles;
    for (const TDrawCard& c : pile.Cards) {
        const int group = c.Card->TitleGroup;
        auto same = group < 0 ? titles.end()
                              : std::find_if(titles.begin(), titles.end(),
                                             [group](const Title& t) { return t.group == group; });
        if (same == titles.end())
            titles.push_back({group, {&c}});
        else
            same->printings.push_back(&c);
    }
    auto fill = [&](TOddsRow& row) {
        for (int n : seen) {
            // Each entry of seen adds one probability to the row, in the same order; AtLeastTwo
            // stays empty unless atLeastTwo is set.
            row.AtLeastOne.push_back(calculator.AtLeast(pile.Size, row.Copies, n, 1));
            if (atLeastTwo)
                row.AtLeastTwo.push_back(calculator.AtLeast(pile.Size, row.Copies, n, 2));
        }
    };
    std::vector<TOddsRow> rows;
    for (const Title& title : titles) {
        TOddsRow row;
        // A title row shows its first printing's card with the copies of all its printings summed,
        // so printings of 2 and 1 copies give odds for 3.
        row.Card = title.printings.front()->Card;
        for (const TDrawCard* printing : title.printings)
            row.Copies = AddClamped(row.Copies, printing->Copies);
        fill(row);
        rows.push_back(std::move(row));
        // Rows for single printings follow their title row only when the title has two or more
        // printings.
        if (title.printings.size() < 2)
            continue;
        for (const TDrawCard* printing : title.printings) {
            TOddsRow line;
            line.Printing = true;
            line.Card = printing->Card;
            line.Copies = printing->Copies;
            fill(line);
            rows.push_back(std::move(line));
        }
    }
    return rows;
}

} // namespace tallowmere
