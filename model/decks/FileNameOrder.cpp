#include "FileNameOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tallowmere {
namespace {

// Small letters and their capitals beyond ASCII, from the simple upper-case mappings of the
// Unicode character database: the characters first..last, taking every `step`-th, each gain
// `delta` when made upper case. Letters outside these blocks compare as they are.
struct CaseRun {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::uint8_t step;
};

constexpr CaseRun kCaseRuns[] = {
    // Latin-1 Supplement
    {0x00B5, 0x00B5, 743, 1},
    {0x00E0, 0x00F6, -32, 1},
    {0x00F8, 0x00FE, -32, 1},
    {0x00FF, 0x00FF, 121, 1},
    // Latin Extended-A
    {0x0101, 0x012F, -1, 2},
    {0x0131, 0x0131, -232, 1},
    {0x0133, 0x0137, -1, 2},
    {0x013A, 0x0148, -1, 2},
    {0x014B, 0x0177, -1, 2},
    {0x017A, 0x017E, -1, 2},
    {0x017F, 0x017F, -300, 1},
    // Latin Extended-B
    {0x0180, 0x0180, 195, 1},
    {0x0183, 0x0185, -1, 2},
    {0x0188, 0x0188, -1, 1},
    {0x018C, 0x018C, -1, 1},
    {0x0192, 0x0192, -1, 1},
    {0x0195, 0x0195, 97, 1},
    {0x0199, 0x0199, -1, 1},
    {0x019A, 0x019A, 163, 1},
    {0x019E, 0x019E, 130, 1},
    {0x01A1, 0x01A5, -1, 2},
    {0x01A8, 0x01A8, -1, 1},
    {0x01AD, 0x01AD, -1, 1},
    {0x01B0, 0x01B0, -1, 1},
    {0x01B4, 0x01B6, -1, 2},
    {0x01B9, 0x01B9, -1, 1},
    {0x01BD, 0x01BD, -1, 1},
    {0x01BF, 0x01BF, 56, 1},
    {0x01C5, 0x01C5, -1, 1},
    {0x01C6, 0x01C6, -2, 1},
    {0x01C8, 0x01C8, -1, 1},
    {0x01C9, 0x01C9, -2, 1},
    {0x01CB, 0x01CB, -1, 1},
    {0x01CC, 0x01CC, -2, 1},
    {0x01CE, 0x01DC, -1, 2},
    {0x01DD, 0x01DD, -79, 1},
    {0x01DF, 0x01EF, -1, 2},
    {0x01F2, 0x01F2, -1, 1},
    {0x01F3, 0x01F3, -2, 1},
    {0x01F5, 0x01F5, -1, 1},
    {0x01F9, 0x021F, -1, 2},
    {0x0223, 0x0233, -1, 2},
    {0x023C, 0x023C, -1, 1},
    {0x023F, 0x0240, 10815, 1},
    {0x0242, 0x0242, -1, 1},
    {0x0247, 0x024F, -1, 2},
    // Greek
    {0x0371, 0x0373, -1, 2},
    {0x0377, 0x0377, -1, 1},
    {0x037B, 0x037D, 130, 1},
    {0x03AC, 0x03AC, -38, 1},
    {0x03AD, 0x03AF, -37, 1},
    {0x03B1, 0x03C1, -32, 1},
    {0x03C2, 0x03C2, -31, 1},
    {0x03C3, 0x03CB, -32, 1},
    {0x03CC, 0x03CC, -64, 1},
    {0x03CD, 0x03CE, -63, 1},
    {0x03D0, 0x03D0, -62, 1},
    {0x03D1, 0x03D1, -57, 1},
    {0x03D5, 0x03D5, -47, 1},
    {0x03D6, 0x03D6, -54, 1},
    {0x03D7, 0x03D7, -8, 1},
    {0x03D9, 0x03EF, -1, 2},
    {0x03F0, 0x03F0, -86, 1},
    {0x03F1, 0x03F1, -80, 1},
    {0x03F2, 0x03F2, 7, 1},
    {0x03F3, 0x03F3, -116, 1},
    {0x03F5, 0x03F5, -96, 1},
    {0x03F8, 0x03F8, -1, 1},
    {0x03FB, 0x03FB, -1, 1},
    // Cyrillic and its supplement
    {0x0430, 0x044F, -32, 1},
    {0x0450, 0x045F, -80, 1},
    {0x0461, 0x0481, -1, 2},
    {0x048B, 0x04BF, -1, 2},
    {0x04C2, 0x04CE, -1, 2},
    {0x04CF, 0x04CF, -15, 1},
    {0x04D1, 0x052F, -1, 2},
    // Latin Extended Additional (Vietnamese and others)
    {0x1E01, 0x1E95, -1, 2},
    {0x1E9B, 0x1E9B, -59, 1},
    {0x1EA1, 0x1EFF, -1, 2},
};

char32_t UpperCase(char32_t c) {
    if (c < 0x80) {
        return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
    }
    // The last run starting at or before c.
    const auto after =
        std::upper_bound(std::begin(kCaseRuns), std::end(kCaseRuns), c,
                         [](char32_t v, const CaseRun& run) { return v < run.first; });
    if (after == std::begin(kCaseRuns)) {
        return c;
    }
    const CaseRun& run = *std::prev(after);
    if (c > run.last || (c - run.first) % run.step != 0) {
        return c;
    }
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta);
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The character at `at` of a UTF-8 name, and its length in bytes. A byte that does not start a
// well-formed sequence (overlong forms and surrogates included) stands alone, as its own value.
char32_t DecodeAt(std::string_view name, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(name[at + k]); };
    const unsigned char lead = byte(0);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    std::size_t size = 0;
    char32_t value = 0;
    unsigned char low = 0x80; // allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return lead;
    }
    if (at + size > name.size() || byte(1) < low || byte(1) > high) {
        return lead;
    }
    for (std::size_t k = 1; k < size; ++k) {
        if (!IsContinuation(byte(k))) {
            return lead;
        }
        value = (value << 6) | (byte(k) & 0x3F);
    }
    length = size;
    return value;
}

// The next character of a name for comparing, upper case; advances `at` past it.
char32_t NextFolded(std::string_view name, std::size_t& at) {
    std::size_t length = 1;
    const char32_t c = DecodeAt(name, at, length);
    const bool valid = length > 1 || c < 0x80;
    at += length;
    return valid ? UpperCase(c) : c;
}

} // namespace

bool DeckNameLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = NextFolded(a, i);
        const char32_t cb = NextFolded(b, j);
        if (ca != cb) {
            return ca < cb;
        }
    }
    const bool aEnded = i >= a.size();
    const bool bEnded = j >= b.size();
    if (aEnded != bEnded) {
        return aEnded;
    }
    return a < b;
}

} // namespace tallowmere
