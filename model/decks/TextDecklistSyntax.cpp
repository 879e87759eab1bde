// The headings of a text decklist, which know no cards.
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

constexpr std::array<Heading, 14> kHeadings{{
    {TDecklistSection::RingBearer, "Ring-bearer", "Porteur de l'Anneau"},
    {TDecklistSection::OneRing, "Ring", "Anneau"},
    {TDecklistSection::AdventureDeck, "Adventure deck", "Paquet d'aventure"},
    {TDecklistSection::Sites, "Sites", "Sites"},
    {TDecklistSection::FreePeoples, "Free Peoples", "Peuples Libres"},
    {TDecklistSection::Shadow, "Shadow", "Ombre"},
    {TDecklistSection::DrawDeck, "Draw deck", "Pioche"},
    // As the suite's own exports title the draw decks.
    {TDecklistSection::FreePeoples, "Free Peoples Draw Deck", "Pioche Peuples Libres"},
    {TDecklistSection::Shadow, "Shadow Draw Deck", "Pioche de l'Ombre"},
    // Cards kept beside the deck, and the community server's headings.
    {TDecklistSection::Sideboard, "Sideboard", "Reserve"},
    {TDecklistSection::Sideboard, "SB", "Side"},
    {TDecklistSection::StartingFellowship, "Starting Fellowship", "Communaute de depart"},
    {TDecklistSection::FreePeoples, "Free Peoples Cards", "Cartes Peuples Libres"},
    {TDecklistSection::Shadow, "Shadow Cards", "Cartes de l'Ombre"},
}};

// Labels that head a card on its own line only: alone, "The One Ring" is the card's title.
constexpr std::array<Heading, 1> kCardLabels{{
    {TDecklistSection::OneRing, "The One Ring", "L'Anneau Unique"},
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

} // namespace

std::string_view DecklistHeading(TDecklistSection section, bool french) {
    for (const auto& h : kHeadings) {
        if (h.section == section) {
            return french ? h.french : h.english;
        }
    }
    return {};
}

TDecklistSection DecklistHeadingOf(std::string_view line, bool beforeCard) {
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
    if (beforeCard) {
        for (const auto& label : kCardLabels) {
            if (key == HeadingKey(label.english) || key == HeadingKey(label.french)) {
                return label.section;
            }
        }
    }
    return TDecklistSection::None;
}

TDeckTextKind DeckTextKindOf(std::string_view bytes) {
    // The first lines decide: deck files open with their comment and "[General]", or hold a
    // draw deck's "[FreePeople]" or "[Shadow]" followed by its keys; Apprentice decks open with
    // "//NAME:". A text list may head a part "[Shadow]", but no key follows it.
    constexpr int kLinesLookedAt = 20;
    const std::string_view start = bytes.substr(0, 4096);
    const bool utf16 = start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF";
    if (!utf16) {
        // Text holds few control bytes; UTF-16 without its mark holds NULs every other byte,
        // which leave its other bytes text.
        std::size_t control = 0;
        std::size_t nuls[2] = {0, 0};
        for (std::size_t i = 0; i < start.size(); ++i) {
            const auto c = static_cast<unsigned char>(start[i]);
            if (c == 0) {
                ++nuls[i % 2];
            } else if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') {
                ++control;
            }
        }
        const std::size_t half = start.size() / 2;
        const bool utf16Unmarked =
            half > 0 && (nuls[0] * 10 >= half * 9 || nuls[1] * 10 >= half * 9);
        const std::size_t nul = nuls[0] + nuls[1];
        if (!utf16Unmarked && (control + nul) * 20 > start.size()) {
            return TDeckTextKind::Binary;
        }
        if (utf16Unmarked) {
            return TDeckTextKind::TextList;
        }
    }
    int looked = 0;
    bool drawDeckSection = false;
    for (std::string_view line : SplitLineViews(start)) {
        line = Trim(line);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (SameTextAscii(line, "[General]")) {
            return TDeckTextKind::DeckFile;
        }
        if (drawDeckSection) {
            const std::string_view key = Trim(line.substr(0, line.find('=')));
            if (line.find('=') != std::string_view::npos &&
                (SameTextAscii(key.substr(0, 6), "CardID") ||
                 SameTextAscii(key.substr(0, 3), "Qty"))) {
                return TDeckTextKind::DeckFile;
            }
            drawDeckSection = false;
        }
        if (SameTextAscii(line, "[FreePeople]") || SameTextAscii(line, "[Shadow]")) {
            drawDeckSection = true;
            continue;
        }
        if (line.size() >= 7 && SameTextAscii(line.substr(0, 7), "//NAME:")) {
            return TDeckTextKind::Apprentice;
        }
        if (++looked == kLinesLookedAt) {
            break;
        }
    }
    return TDeckTextKind::TextList;
}

} // namespace tallowmere
