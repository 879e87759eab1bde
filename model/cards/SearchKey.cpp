/*
 * Builds the search key of a title by looking up each byte in a 256-entry table of replacements
 * that is built on first use. Lower-case ASCII is upper-cased, control bytes become spaces, the
 * listed high bytes fold to plain capitals, and any byte with an empty entry is copied.
 */
#include "SearchKey.h"

#include <array>

namespace tallowmere {
namespace {

// Replacement of every byte; an empty entry means the byte stays as it is.
std::array<std::string_view, 256> BuildTable() {
    // t{} leaves every entry as an empty view, which marks a byte that is kept as is. The views
    // set below point at string literals, so the static table stays valid.
    std::array<std::string_view, 256> t{};
    for (int b = 0; b < 32; ++b) {
        t[b] = " ";
    }
    static const char* const kUpper[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                           "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                           "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int b = 'a'; b <= 'z'; ++b) {
        t[b] = kUpper[b - 'a'];
    }
    auto set = [&t](std::initializer_list<int> bytes, std::string_view to) {
        for (int b : bytes) {
            t[b] = to;
        }
    };
    set({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "A");
    set({0xC6, 0xE6}, "AE");
    set({0xC7, 0xE7}, "C");
    set({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "E");
    set({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "I");
    set({0xD0, 0xF0}, "O");
    set({0xD1, 0xF1}, "N");
    set({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6}, "O");
    set({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "U");
    set({0xDD, 0xFD, 0x9F, 0xFF}, "Y");
    set({0x8C, 0x9C}, "OE");
    set({0x8A, 0x9A}, "S");
    set({0x8E, 0x9E}, "Z");
    set({0xDF}, "SS");
    return t;
}

} // namespace

std::string MakeSearchKey(std::string_view text) {
    static const auto kTable = BuildTable();
    std::string out;
    // This is only a lower bound: entries such as "AE" and "SS" make the key longer than the
    // title.
    out.reserve(text.size());
    for (char c : text) {
        const std::string_view to = kTable[static_cast<unsigned char>(c)];
        if (to.empty()) {
            out += c;
        } else {
            out += to;
        }
    }
    return out;
}

} // namespace tallowmere
