/*
 * Supplies the Windows-1252 upper-casing and the folded search keys that the title and game text
 * filters use. Both mappings are 256-entry tables, built on first use and kept in function-local
 * statics. The title filters fold their query once, in the constructor, and fold each card's
 * search key on every call. The game text filter compares the upper-cased plain text of the card's
 * markup.
 */
#include "CardTextFilters.h"

#include "CardText.h"
#include "Markup.h"
#include "SearchKey.h"

#include <array>
#include <cstdint>

namespace tallowmere {
namespace {

// Lower-case ASCII moves down 32, as 'a' (0x61) becomes 'A' (0x41). The 0xE0 to 0xFE range, except
// 0xF7, moves down 32 as well, and the three marked bytes move down 16. Every other byte maps to
// itself.
std::array<char, 256> BuildUpperTable() {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        int upper = b;
        if (b >= 'a' && b <= 'z') {
            upper = b - 32;
        } else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
            upper = b - 32;
        } else if (b == 0x9A || b == 0x9C || b == 0x9E) { // š œ ž
            upper = b - 16;
        } else if (b == 0xFF) { // ÿ
            upper = 0x9F;
        }
        t[static_cast<std::size_t>(b)] = static_cast<char>(upper);
    }
    return t;
}

const std::array<char, 256>& UpperTable() {
    static const auto kTable = BuildUpperTable();
    return kTable;
}

// What each byte becomes in a folded search key: one or two bytes.
struct FoldedByte {
    char bytes[2];
    std::uint8_t size;
};

// A byte's entry is MakeSearchKey of that byte alone, upper-cased and cut to at most two bytes. A
// byte whose key is empty vanishes from folded text.
std::array<FoldedByte, 256> BuildFoldTable() {
    std::array<FoldedByte, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const std::string key = UpperCp1252(MakeSearchKey(std::string(1, static_cast<char>(b))));
        FoldedByte& f = t[static_cast<std::size_t>(b)];
        f.size = static_cast<std::uint8_t>(key.size() < 2 ? key.size() : 2);
        for (std::size_t i = 0; i < f.size; ++i) {
            f.bytes[i] = key[i];
        }
    }
    return t;
}

const std::array<FoldedByte, 256>& FoldTable() {
    static const auto kTable = BuildFoldTable();
    return kTable;
}

void AppendFolded(std::string& out, std::string_view text) {
    const auto& table = FoldTable();
    for (char c : text) {
        const FoldedByte& f = table[static_cast<unsigned char>(c)];
        out.append(f.bytes, f.size);
    }
}

} // namespace

char UpperCp1252(char c) {
    return UpperTable()[static_cast<unsigned char>(c)];
}

std::string UpperCp1252(std::string_view text) {
    std::string out(text);
    const auto& table = UpperTable();
    for (char& c : out) {
        c = table[static_cast<unsigned char>(c)];
    }
    return out;
}

std::string FoldedSearchKey(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendFolded(out, text);
    return out;
}

TCardFilterTitleStart::TCardFilterTitleStart(std::string_view text, bool french)
    : key_(FoldedSearchKey(text)), french_(french) {}

// An empty query accepts every card, even one whose key is empty.
bool TCardFilterTitleStart::Accepts(const TCardInfoItem& card) const {
    // Folds only as much of the card's key as the comparison needs.
    const auto& table = FoldTable();
    std::size_t matched = 0;
    for (char c : SearchKey(card, french_)) {
        // This check sits at the top of the loop so that a match finished by the previous byte
        // returns before more of the card key is read.
        if (matched == key_.size()) {
            return true;
        }
        const FoldedByte& f = table[static_cast<unsigned char>(c)];
        for (std::size_t i = 0; i < f.size; ++i) {
            // A byte that folds to two bytes can complete the query after its first byte.
            if (matched == key_.size()) {
                return true;
            }
            if (f.bytes[i] != key_[matched]) {
                return false;
            }
            ++matched;
        }
    }
    return matched == key_.size();
}

TCardFilterTitleMiddle::TCardFilterTitleMiddle(std::string_view text, bool french)
    : key_(FoldedSearchKey(text)), french_(french) {}

bool TCardFilterTitleMiddle::Accepts(const TCardInfoItem& card) const {
    // scratch_ is a member reused on each call to keep its buffer, so every call on one filter
    // object writes the same string.
    scratch_.clear();
    AppendFolded(scratch_, SearchKey(card, french_));
    return scratch_.find(key_) != std::string::npos;
}

// The query is upper-cased once here, and each card's text is upper-cased per call.
TCardFilterGameText::TCardFilterGameText(std::string_view text, bool french)
    : text_(UpperCp1252(text)), french_(french) {}

// Markup is stripped and both sides are upper-cased, so the match ignores case but not the other
// search-key folding that the title filters apply.
bool TCardFilterGameText::Accepts(const TCardInfoItem& card) const {
    const std::string plain =
        UpperCp1252(MarkupToPlainText(french_ ? card.GameTextVF : card.GameTextVO));
    return plain.find(text_) != std::string::npos;
}

} // namespace tallowmere
