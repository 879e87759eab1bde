// The game text of the community's card data (HTML-like: <b>, <i>, <br>, culture symbols in
// brackets, twilight in parentheses) in our card markup.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// `html` is Windows-1252 already. Bold and italic become style tags, <br> and line breaks
// paragraph breaks, [shire] and the other culture words the culture symbols, (1)..(12) and (X)
// the cost symbols, ';' the [COMMA] tag; other tags are dropped with their text kept, the
// common entities decoded, and whatever else stays plain text.
std::string ImportedGameText(std::string_view html);

} // namespace tallowmere
