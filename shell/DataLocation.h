// Where the card data a user brings is kept: the catalogue, the collection, the picture list,
// the pictures and the custom formats. A portable copy keeps them beside the programs; an
// installed copy cannot write its program folder, so a user's own data lives in their data folder.
#pragma once

#include <string>

namespace tallowmere {

// The folder a program writes card data into (an import of card data, for one), ending with '/'.
// `programDir` ends with '/'.
std::string WritableDataDir(const std::string& programDir);

} // namespace tallowmere
