// The parts of a text decklist that know no cards: its encoding and its headings.
#include "Codec.h"
#include "DecklistTitleIndex.h"
#include "TextDecklist.h"
#include "TextUtil.h"

#include <array>
#include <cctype>
#include <utility>

namespace tallowmere {
namespace {

struct Heading {
    TDecklistSection section;
    std::string_view english;
    std::string_view french; // UTF-8 source text; these are all ASCII
};

constexpr std::array<Heading, 7> kHeadings{{
    {TDecklistSection::RingBearer, "Ring-bearer", "Porteur de l'Anneau"},
    {TDecklistSection::OneRing, "Ring", "Anneau"},
    {TDecklistSection::AdventureDeck, "Adventure deck", "Paquet d'aventure"},
    {TDecklistSection::Sites, "Sites", "Sites"},
    {TDecklistSection::FreePeoples, "Free Peoples", "Peuples Libres"},
    {TDecklistSection::Shadow, "Shadow", "Ombre"},
    {TDecklistSection::DrawDeck, "Draw deck", "Pioche"},
}};

// The longest heading with a count and a colon is far shorter: longer lines are cards.
constexpr std::size_t kLongestHeadingLine = 64;

// The heading's key: the title key without its blanks and hyphens, so that "Ring bearer" and
// "RINGBEARER" are the same heading.
std::string HeadingKey(std::string_view text) {
    std::string key;
    for (char c : DecklistTitleKey(text)) {
        if (c != ' ' && c != '-') {
            key += c;
        }
    }
    return key;
}

std::string_view DropTrailingColon(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.back() == ':') {
        text = Trim(text.substr(0, text.size() - 1));
    }
    return text;
}

// "(30)" at the end, as headings carry the count of their part.
std::string_view DropTrailingCount(std::string_view text) {
    if (text.empty() || text.back() != ')') {
        return text;
    }
    const auto open = text.rfind('(');
    if (open == std::string_view::npos || open + 2 > text.size() - 1) {
        return text;
    }
    for (std::size_t i = open + 1; i + 1 < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return text;
        }
    }
    return Trim(text.substr(0, open));
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text, bool& nonAscii) {
    nonAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > n || p[i + 1] < low || p[i + 1] > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if (!IsContinuation(p[i + k])) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

std::string_view DecklistHeading(TDecklistSection section, bool french) {
    for (const auto& h : kHeadings) {
        if (h.section == section) {
            return french ? h.french : h.english;
        }
    }
    return {};
}

TDecklistSection DecklistHeadingOf(std::string_view line) {
    if (line.size() > kLongestHeadingLine) {
        return TDecklistSection::None;
    }
    const std::string key =
        HeadingKey(DropTrailingColon(DropTrailingCount(DropTrailingColon(line))));
    if (key.empty()) {
        return TDecklistSection::None;
    }
    static const auto kKeys = [] {
        std::array<std::pair<std::string, std::string>, kHeadings.size()> keys;
        for (std::size_t i = 0; i < kHeadings.size(); ++i) {
            keys[i] = {HeadingKey(kHeadings[i].english), HeadingKey(kHeadings[i].french)};
        }
        return keys;
    }();
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        if (key == kKeys[i].first || key == kKeys[i].second) {
            return kHeadings[i].section;
        }
    }
    return TDecklistSection::None;
}

std::string DecodeDecklistText(std::string_view bytes, bool* utf8) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (marked) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool nonAscii = false;
    const bool isUtf8 = IsValidUtf8(bytes, nonAscii) && (nonAscii || marked);
    if (utf8) {
        *utf8 = isUtf8;
    }
    return isUtf8 ? Utf8ToCp1252(bytes) : std::string(bytes);
}

} // namespace tallowmere
