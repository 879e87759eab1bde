// The chances of seeing cards of a deck in the opening hand and the turns after it: exact
// hypergeometric values over the draw deck, by card, by title and by group of cards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TDeckList;

// The opening hand, and the numbers of cards seen shown unless the player asks for others: the
// opening hand, then roughly one, two, three and five turns later.
inline constexpr int kOpeningHand = 8;
inline constexpr std::array<int, 5> kDefaultSeen = {8, 10, 12, 15, 20};
// The starting fellowship may cost at most this much twilight together.
inline constexpr int kFellowshipTwilightLimit = 4;

// One card of the draw deck with its copies still in the draw deck.
struct TDrawCard {
    const TCardInfoItem* Card = nullptr;
    int Copies = 0;
};

// The draw deck as it is shuffled: the Free Peoples and Shadow cards (never the ring-bearer, the
// One Ring or a site, even from a damaged or imported deck), the starting fellowship taken out.
// Each card once, Free Peoples lines first, in the deck's order: the order the sample hands
// shuffle from, so that a seed deals the same hand everywhere.
struct TDrawPile {
    std::vector<TDrawCard> Cards;
    int Size = 0;

    int CopiesOf(const TCardInfoItem* card) const;
};

// Whether a card may lie in the draw deck at all.
bool BelongsToDrawDeck(const TCardInfoItem& card);

// What keeps a card out of the starting fellowship.
enum class TFellowshipProblem { None, NotCompanion, NotInDrawDeck };

struct TFellowshipCheck {
    // One entry per card given, in order; a card given twice is NotInDrawDeck the second time
    // when the deck holds only one copy.
    std::vector<TFellowshipProblem> Problems;
    int Twilight = 0; // numeric twilight costs of the accepted cards together
    bool Accepted() const;
};

// Checks a starting fellowship against the deck (one copy per card given).
TFellowshipCheck CheckFellowship(const TDeckList& deck,
                                 const std::vector<const TCardInfoItem*>& fellowship);

// The draw deck of `deck` with one copy of every acceptable fellowship card taken out; the
// others are ignored (CheckFellowship says which).
TDrawPile BuildDrawPile(const TDeckList& deck,
                        const std::vector<const TCardInfoItem*>& fellowship = {});

// P(at least `atLeast` of the `copies` cards are among the first `seen` of a shuffled deck of
// `deckSize`), exact to long double precision. Seeing more cards than the deck holds sees the
// whole deck; at least 0 is certain; an empty deck shows nothing. Throws std::invalid_argument
// for negative arguments or more copies than cards.
double ChanceAtLeast(int deckSize, int copies, int seen, int atLeast);

// ChanceAtLeast with a memory: the figures of a table change little between two edits of a deck,
// and a value asked again is not computed again. Not thread-safe, like the windows using it.
class TOddsCalculator {
public:
    double AtLeast(int deckSize, int copies, int seen, int atLeast);
    // Values computed (not found in the memory) since construction, for tests and benchmarks.
    long long Computed() const { return computed_; }

private:
    std::unordered_map<std::uint64_t, double> memory_;
    long long computed_ = 0;
};

// A line of the odds table: a title (its printings in the deck together), then, when the deck
// holds several printings of it, one line per printing.
struct TOddsRow {
    bool Printing = false;               // false: a title line
    const TCardInfoItem* Card = nullptr; // a title line: its first printing in the deck
    int Copies = 0;
    std::vector<double> AtLeastOne; // one value per number of cards seen
    std::vector<double> AtLeastTwo; // empty unless asked for
};

// A chance as a percentage with one decimal, without the sign ("44.5"), rounded half up; the
// decimal sign is given (the interface language's), never taken from the C locale.
std::string PercentText(double chance, char decimalSign);

std::vector<TOddsRow> ComputeOddsRows(const TDrawPile& pile, const std::vector<int>& seen,
                                      bool atLeastTwo, TOddsCalculator& calculator);

} // namespace tallowmere
