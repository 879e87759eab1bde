// Values that survive the INI reader. The reader trims blanks around a value and removes one
// pair of matching quotes, so a value with blanks at either end (the export separator " x ")
// or already enclosed in quotes would come back changed; such a value is written in double
// quotes, which the reader takes off again.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

std::string QuoteIniValue(std::string_view value);

} // namespace tallowmere
