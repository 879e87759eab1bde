// The order of file and folder names wherever the programs list them: the deck report's tree,
// `tmtool report` and the deck search.
#pragma once

#include <string_view>

namespace tallowmere {

// Orders names as the file system compares them: without regard to letter case, for accented
// and other non-ASCII letters as for ASCII ones ("éa" before "Éb"), then byte for byte so that
// the order is total. Names are the file system's bytes, read as UTF-8; a byte that is not part
// of valid UTF-8 compares as itself.
bool DeckNameLess(std::string_view a, std::string_view b);

} // namespace tallowmere
