// Comparison of Windows-1252 texts for sorting card lists: case-insensitive and accent-aware,
// with the accented letters next to their base letter ("éclair" between "eclair" and
// "ecrin"; "Œ" as "OE"). Accents only decide between texts whose letters are the same, the
// first accent that differs deciding (plain before acute, grave, circumflex, diaeresis). Our
// own tables: the result never depends on the machine's locale.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tallowmere {

// Up to three pieces read as one text, so that "title, subtitle" compares without building
// the joined string.
struct TCollationText {
    std::array<std::string_view, 3> Pieces;
};

// Negative, zero or positive.
int CompareCollated(const TCollationText& a, const TCollationText& b);
int CompareCollated(std::string_view a, std::string_view b);

// A byte string whose plain byte order is the order of CompareCollated: the primary weights
// (two bytes each, never zero), a zero pair, then the accents. Sorting thousands of cards
// builds one key per card instead of walking both texts at every comparison.
std::string CollationKey(const TCollationText& text);

} // namespace tallowmere
