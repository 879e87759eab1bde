#include "SampleHand.h"

#include "CardInfo.h"
#include "DrawOdds.h"

#include <algorithm>

namespace tallowmere {

std::uint64_t UniformBelow(std::mt19937_64& engine, std::uint64_t bound) {
    // Values below `threshold` would make the low remainders more likely: they are drawn again
    // (at most half of the draws, and almost none for the small bounds a deck needs).
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t value = engine();
        if (value >= threshold)
            return value % bound;
    }
}

std::vector<const TCardInfoItem*> ShuffledPile(const TDrawPile& pile, std::uint64_t seed) {
    std::vector<const TCardInfoItem*> cards;
    cards.reserve(static_cast<std::size_t>(pile.Size));
    for (const TDrawCard& c : pile.Cards)
        cards.insert(cards.end(), static_cast<std::size_t>(c.Copies), c.Card);
    std::mt19937_64 engine(seed);
    for (std::size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[UniformBelow(engine, i)]);
    return cards;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

THandSides CountSides(const std::vector<const TCardInfoItem*>& cards, std::size_t count) {
    THandSides sides;
    for (std::size_t i = 0; i < std::min(count, cards.size()); ++i) {
        if (cards[i]->Side == TCardSide::FP)
            ++sides.FreePeoples;
        else if (cards[i]->Side == TCardSide::Shadow)
            ++sides.Shadow;
    }
    return sides;
}

} // namespace tallowmere
