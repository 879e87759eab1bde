// The bracket markup of card game texts and errata, and its plain-text and BBCode renderings.
//
// A tag is a name between "[" and "]", looked up ignoring case. A style tag styles the run of
// text written since the previous tag ("Exert Gandalf[BOLD] to heal" makes "Exert Gandalf"
// bold). Bracketed names that are no tag stay ordinary text. Control bytes mean nothing in
// markup and are dropped: paragraphs come from tags only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallowmere {

enum class TMarkupTag : std::uint8_t {
    None = 0, // not a tag
    BR = 1,
    Bold = 2,
    Norm = 3,
    Comma = 4,
    Quote = 5,
    Head = 6,
    Italic = 7,
    X = 8,
    Number1 = 9, // "1" .. "12" are 9 .. 20
    Number12 = 20,
    Dunland = 21, // culture symbols "DUN" .. "URUK" are 21 .. 36
    Dwarven = 22,
    Elven = 23,
    Gandalf = 24,
    Gollum = 25,
    Gondor = 26,
    Isengard = 27,
    Moria = 28,
    Raider = 29,
    Ringwraith = 30,
    Rohan = 31,
    Sauron = 32,
    Shire = 33,
    Men = 34,
    Orc = 35,
    Uruk = 36,
};
inline constexpr int kMarkupTagCount = 37;

// Symbols (8..36) are drawn as small pictures by the card display.
bool IsSymbolTag(TMarkupTag tag);
// Style tags (BOLD, NORM, HEAD, ITALIC) close the run before them.
bool IsStyleTag(TMarkupTag tag);

// The tag's name as written in markup ("BR", "12", "URUK"); empty for None.
const std::string& MarkupTagName(TMarkupTag tag);
// The tag of a name, ignoring ASCII case; None when the name is no tag.
TMarkupTag MarkupTagFromName(std::string_view name);
// What each renderer writes for the tag itself: "" for style tags, " " / line break for BR.
const std::string& MarkupTagPlainText(TMarkupTag tag);
const std::string& MarkupTagBBCode(TMarkupTag tag);

struct TMarkupTagRead {
    TMarkupTag tag = TMarkupTag::None;
    std::string_view raw; // the bytes read, brackets included
    std::size_t next = 0; // position after the closing bracket
};

// `pos` points at a "[". Reads up to and including the next "]", or to the end of the text
// when none follows; an unclosed bracket is never a tag. Control bytes inside the name are
// ignored, like everywhere else in markup.
TMarkupTagRead ReadMarkupTag(std::string_view text, std::size_t pos);

std::string MarkupToPlainText(std::string_view text);

// Forum BBCode; the lines are separated by CR LF inside the one result, with no break at the
// end.
std::string MarkupToBBCode(std::string_view text);

} // namespace tallowmere
