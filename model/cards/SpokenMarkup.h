// Card markup read aloud: the game texts and errata as a screen reader is given them, each
// symbol picture said in words of the interface language ("Gandalf culture", "twilight 1").
#pragma once

#include "CardVocabulary.h"
#include "Markup.h"

#include <string>
#include <string_view>

namespace tallowmere {

// The culture a symbol tag stands for ("DUN" ... "URUK"); Unknown for other tags.
TCulture MarkupSymbolCulture(TMarkupTag tag);

// The words said for a symbol tag in the language `french` names; empty for tags that are no
// symbol.
std::string SymbolWords(TMarkupTag tag, bool french);

// The markup as plain Windows-1252 text: symbols in words, a line break for each break tag,
// styles dropped, bracketed names that are no tag kept as written.
std::string MarkupToSpokenText(std::string_view markup, bool french);

} // namespace tallowmere
