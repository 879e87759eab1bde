// Large synthetic catalogues for the benchmarks: realistic field shapes, varied values.
#pragma once

#include <string>

namespace tallowmere::bench {

// A catalogue text (header line plus `cards` card lines, CR LF) with a fixed seed.
std::string GenerateCatalogueText(int cards, unsigned seed = 42);

// Writes a packed catalogue of `cards` cards under the system's temporary folder once per
// process and returns its path.
std::string GeneratedCatalogueFile(int cards);

} // namespace tallowmere::bench
