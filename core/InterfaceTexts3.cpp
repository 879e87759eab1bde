// Interface texts added after the first table, French then English. New texts go at the end,
// so that no entry ever changes its number.
#include "InterfaceTexts.h"

#include <array>

namespace tallowmere::detail {

namespace {

constexpr std::array<InterfaceTextSource, 1> kTexts{{
    {400, "Fichier introuvable : ", "File not found : "},
}};

} // namespace

std::span<const InterfaceTextSource> InterfaceTextsPart3() {
    return kTexts;
}

} // namespace tallowmere::detail
