// Decklists copied from a spreadsheet: a header row names the columns (quantity, card name, card
// ID, in any order, among columns the reader has no use for), then one card a row, the columns
// apart by tabs, commas or semicolons (CSV quoting understood).
#pragma once

#include "TextDecklistLine.h"

#include <optional>
#include <string_view>

namespace tallowmere {

struct TDecklistTable {
    char Separator = '\t';
    int QuantityColumn = -1;
    int TitleColumn = -1;
    int IdColumn = -1;
};

// The table a header row starts: a column of card names and one of quantities or IDs.
std::optional<TDecklistTable> DecklistTableOf(std::string_view line);

// A row of the table as a card line; Skip when it lacks the card name's column.
TDecklistLineShape DecklistTableRow(const TDecklistTable& table, std::string_view line);

} // namespace tallowmere
