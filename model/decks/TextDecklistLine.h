// The shape of one line of a text decklist before any card is looked up: a heading, a quantity
// wherever players put it ("4x Title", "Title x4", "Title (4)", "[x3]"...), a site slot, a card
// ID named beside the title, and the title. Forum markup and the fields of the suite's own
// exports (BBCode, tab-separated text, Apprentice) read as the same parts.
#pragma once

#include "TextDecklist.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

enum class TDecklistLineKind {
    Skip,    // empty, a comment, an empty site slot
    Heading, // a heading alone
    Card,    // names a card (maybe after a heading: Section)
    Detail,  // the deck's title, format, author or a note, as share pages write them
};

// What a Detail line gives.
enum class TDecklistDetail { None, DeckTitle, DeckFormat, Author, Notes };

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
    // A number before the title that is a site's slot when the card is a site ("1. Title",
    // "[1] Title", "1: Title", "1 - Title"); for another card its quantity, unless the number
    // only counts the lines ("1. Title").
    int SlotHint = 0;
    bool HintIsQuantity = false;
    // "4x4 Title": two quantities, neither of which the reader may pick.
    bool QuantityUnclear = false;
    // The fields of a line in columns (tabs), each tried as the title when the whole fails.
    std::vector<std::string> Columns;
    TDecklistDetail Detail = TDecklistDetail::None;
    std::string DetailValue;
};

// The largest quantity a line may give: far above any format's limit, far below what sums of
// copies could overflow.
inline constexpr int kMaxDecklistQuantity = 99;

// `section`: the heading in force, under which a bare number before a site is its slot.
TDecklistLineShape ParseDecklistLine(std::string_view line, TDecklistSection section);

// The line without the notes players write after a title: " // note", " # note", a trailing
// period, and brackets at its end that hold neither a quantity nor a card ID. The line itself
// when it has none.
std::string_view WithoutLineNotes(std::string_view line);

// A quantity as a line writes it ("4", "x4", "4x", "4\xD7"); a bare number only when `bare`.
// Larger numbers than an int holds give the largest int.
std::optional<int> DecklistQuantityOf(std::string_view text, bool bare);

// "1R2T", "15RF1", "0P9", "9R+41", or a collector number as the exports write it ("4R1*").
bool LooksLikeCardID(std::string_view text);

// A line of the exports' deck details or totals ("Event : ...", "Free Peoples Total 7") in
// either language: said nothing of when it names no card.
bool IsDecklistDetailLine(std::string_view line);

} // namespace tallowmere
