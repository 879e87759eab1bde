// The deck as a plain decklist: a heading before each part, then one "N Title, Subtitle" line
// a card, in the form the text decklist reader reads back (TextDecklist.h). It stays out of the
// export formats that the configuration stores: the export window offers those.
#pragma once

#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoList;
class TDecklistTitleIndex;
class TDeckList;

// Appends the ring-bearer, The One Ring, the sites in slot order, the Free Peoples and the
// Shadow cards, each part under its heading (the draw-deck ones with their card count), parts
// apart by an empty line and empty parts left out. Titles are in the card-title language
// `french`, without the uniqueness bullet; a card its title would not name when read back (a
// later printing, a title that several cards bear) is written by its ID, with its title after
// it as a note: "2 15RF1 (Aragorn, Ranger of the North)". A site that reading the list back
// would put in another slot (the deck mixes numbered and unnumbered sites, or leaves gaps)
// says its slot: "Site 6: Caras Galadhon". Lines are Windows-1252.
void WritePlainDecklist(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                        const TDecklistTitleIndex& index);
// The same with an index built for the call.
void WritePlainDecklist(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                        const TCardInfoList& catalogue);

} // namespace tallowmere
