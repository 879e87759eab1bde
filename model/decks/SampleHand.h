// Sample hands: the draw deck shuffled from a seed, the same order on every system and in every
// program (the window and tmtool), so that a seed written down replays its hand.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
struct TDrawPile;

// A number in [0, bound) from the engine, without bias. The standard distributions are left to
// each library to implement (and they differ between them); the engine itself is specified bit
// for bit, and this draw on top of it is ours. `bound` must be at least 1.
std::uint64_t UniformBelow(std::mt19937_64& engine, std::uint64_t bound);

// Every copy of the pile in shuffled order (Fisher-Yates from the last place down), the cards
// laid out in pile order, each card's copies together, before shuffling.
std::vector<const TCardInfoItem*> ShuffledPile(const TDrawPile& pile, std::uint64_t seed);

// A seed for a new hand from the system's entropy.
std::uint64_t FreshSeed();

// The cards of a hand on each side.
struct THandSides {
    int FreePeoples = 0;
    int Shadow = 0;
};
THandSides CountSides(const std::vector<const TCardInfoItem*>& cards, std::size_t count);

} // namespace tallowmere
