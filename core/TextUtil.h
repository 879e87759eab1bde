// Small text helpers over Windows-1252 bytes shared by the readers.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// Removes leading and trailing bytes 0..32 (spaces and control characters).
std::string_view Trim(std::string_view s);
// string_view::find_first_of in one pass over the text: the standard library searches the set
// again for every character, which long lines feel.
std::size_t FindFirstOf(std::string_view text, std::string_view chars, std::size_t from = 0);

// ASCII-only case folding: other bytes compare exactly.
char UpperAscii(char c);
std::string UpperAscii(std::string_view s);
bool SameTextAscii(std::string_view a, std::string_view b);

// In-memory indexes of short names (INI keys, card IDs) compare them as two words. For a text
// of at most kExactWordsSize bytes, two texts of the same length have equal words exactly when
// they are equal, ASCII letter case ignored when `foldCase`; longer texts must be compared
// whole once their words match. Whole words only, the last one overlapping the first: loading
// part of a word byte by byte costs more than the rest of a lookup.
struct TextWords {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    bool operator==(const TextWords&) const = default;
};
inline constexpr std::size_t kExactWordsSize = 16;

inline TextWords WordsOf(std::string_view s, bool foldCase) {
    auto load64 = [](const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    };
    auto load32 = [](const char* p) {
        std::uint32_t word;
        std::memcpy(&word, p, sizeof word);
        return std::uint64_t{word};
    };
    // Upper-cases the ASCII letters of eight bytes at once; other bytes stay.
    auto upper = [](std::uint64_t word) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        const std::uint64_t low7 = word & (0x7F * kOnes);
        const std::uint64_t fromA = low7 + (0x80 - 'a') * kOnes;     // high bit: >= 'a'
        const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kOnes; // high bit: > 'z'
        const std::uint64_t lower = fromA & ~pastZ & ~word & (0x80 * kOnes);
        return word ^ (lower >> 2);
    };
    const char* p = s.data();
    const std::size_t n = s.size();
    TextWords words;
    if (n >= 8) {
        words.first = load64(p);
        words.last = load64(p + n - 8);
    } else if (n >= 4) {
        words.first = load32(p) | load32(p + n - 4) << 32;
    } else if (n > 0) {
        words.first = std::uint64_t{static_cast<unsigned char>(p[0])} |
                      std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
                      std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16;
    }
    if (foldCase) {
        words.first = upper(words.first);
        words.last = upper(words.last);
    }
    return words;
}

// Where a text starts looking in an index, from its words and length.
inline std::uint64_t HashWords(TextWords words, std::size_t size) {
    auto mix = [](std::uint64_t x) {
        x *= 0xff51afd7ed558ccdull;
        return x ^ (x >> 32);
    };
    return mix(mix(words.first ^ (size * 0x9e3779b97f4a7c15ull)) ^ words.last);
}

// A decimal integer with an optional sign that fits in 32 bits; nothing otherwise.
std::optional<int> ParseInt(std::string_view s);
inline int ParseIntOr(std::string_view s, int fallback) {
    return ParseInt(s).value_or(fallback);
}

// Splits at every occurrence of `sep`; n separators give n + 1 fields.
std::vector<std::string_view> SplitFields(std::string_view s, char sep);

// Splits text into lines at CR LF, a lone CR or a lone LF. A break at the very end does not
// start another line; a NUL byte ends the text.
std::vector<std::string> SplitLines(std::string_view text);
// The same as views into `text`, which must outlive them.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// printf-style formatting of "%d" placeholders only, as the interface texts use them.
std::string FormatInts(std::string_view format, std::initializer_list<long long> values);

} // namespace tallowmere
