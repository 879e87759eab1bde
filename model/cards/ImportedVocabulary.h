// Our vocabulary looked up by the names the community's card data uses ("Free Peoples",
// "Uruk-hai", "The One Ring", "Damage+1"): letter case, spaces, hyphens and underscores ignored.
// The data's texts themselves become our fields here too.
#pragma once

#include "CardVocabulary.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallowmere {

// Texts are Windows-1252. Each returns nothing for a name our vocabulary lacks.
std::optional<TCardSide> ImportedSide(std::string_view name);
std::optional<TCulture> ImportedCulture(std::string_view name);
// The card type without site numbers: SITE stands for every site, RINGBEARER is never returned.
std::optional<TCardType> ImportedCardType(std::string_view name);
// A race or an item class.
std::optional<TCardSubType> ImportedSubType(std::string_view name);
// "Damage+1", "Toil 2" (our keyword without its number when only that one is known).
std::optional<TKeyword> ImportedKeyword(std::string_view name);
// Aragorn, Frodo, Gandalf, Théoden.
std::optional<TSignet> ImportedSignet(std::string_view name);

// The key names are compared by: ASCII letters lowered, spaces, '-', '_' and '.' left out,
// é read as e.
std::string ImportedNameKey(std::string_view name);

// One UTF-8 value of the data as a field of ours: Windows-1252 with no control byte (a TAB or a
// line break would split a catalogue or format line, a NUL would end the text), trimmed.
std::string ImportedFieldText(std::string_view utf8);

} // namespace tallowmere
