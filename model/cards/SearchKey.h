#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// Upper-cases a Windows-1252 title and folds its accented letters to plain ones ("Œ" gives
// "OE", "ß" gives "SS"); control bytes become spaces. Title filters compare against it.
std::string MakeSearchKey(std::string_view text);

} // namespace tallowmere
