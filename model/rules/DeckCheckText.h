// The texts of the deck check grid and of its details box, shared by the window and tmtool.
// Headings follow the interface language; card titles follow `french` (the title language).
#pragma once

#include <string>
#include <vector>

namespace tallowmere {

class TCustomCheckItem;

// Header of grid column 1..5 (the blocks) and of grid row 1..8 (the formats).
const std::string& DeckCheckColumnHeader(int column);
const std::string& DeckCheckRowHeader(int row);
// Label of a cell of result level 0, 1 or 2.
const std::string& DeckCheckLevelLabel(int level);

// The lines of the details box for one check after its last run.
std::vector<std::string> DeckCheckDetails(const TCustomCheckItem& check, bool french);

} // namespace tallowmere
