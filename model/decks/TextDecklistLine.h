// The shape of one line of a text decklist before any card is looked up: a heading, a quantity
// wherever players put it ("4x Title", "Title x4", "Title (4)", "[x3]"...), a site slot, a card
// ID named beside the title, and the title. Forum markup and the fields of the suite's own
// exports (BBCode, tab-separated text, Apprentice) read as the same parts.
#pragma once

#include "TextDecklist.h"

#include <string>
#include <string_view>

namespace tallowmere {

enum class TDecklistLineKind {
    Skip,    // empty, a comment, an empty site slot
    Heading, // a heading alone
    Card,    // names a card (maybe after a heading: Section)
};

struct TDecklistLineShape {
    TDecklistLineKind Kind = TDecklistLineKind::Skip;
    TDecklistSection Section = TDecklistSection::None; // the heading the line starts with
    int Quantity = 1;
    bool QuantityGiven = false;
    int Slot = 0;      // 1..9 when the line places a site in a slot of its own
    std::string Id;    // a card ID the line names, as written
    std::string Title; // the title as written, notes in brackets included
    // Tried after Title: Title without its notes in brackets (empty when it has none), then,
    // with a quantity of 1, the whole card text (empty unless it differs from Title): a title
    // may begin or end with what looks like a quantity.
    std::string BareTitle;
    std::string WholeText;
};

// `section`: the heading in force, under which a bare number before a site is its slot.
TDecklistLineShape ParseDecklistLine(std::string_view line, TDecklistSection section);

// "1R2T", "15RF1", "0P9", or a collector number as the exports write it ("4R1*").
bool LooksLikeCardID(std::string_view text);

// A line of the exports' deck details or totals ("Event : ...", "Free Peoples Total 7") in
// either language: said nothing of when it names no card.
bool IsDecklistDetailLine(std::string_view line);

} // namespace tallowmere
