// A card record as "Field=Value" lines, in the order of the record's declaration.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tallowmere {
class TCardInfoItem;
}

namespace tallowmere::tool {

// Texts stay Windows-1252; booleans are "true"/"false", enumerations their numeric value, sets
// their ascending values joined by commas.
std::vector<std::pair<std::string, std::string>> CardFields(const TCardInfoItem& card);

} // namespace tallowmere::tool
