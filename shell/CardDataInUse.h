// The card data file a program without settings of its own (tmtool, Quorrel) reads: the one the
// deck editor reads, so that after an import of the community's card data chosen in the editor's
// options every program of the suite works on the same catalogue.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// `name` ("CardList.dat", "Collection.txt"...) in the imported card data when the editor's
// settings choose it, else as FindDataFile finds it. The settings are only read.
std::string CardDataFileInUse(const std::string& programDir, std::string_view name);

} // namespace tallowmere
