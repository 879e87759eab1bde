// A collection as a plain-text list: read by the text decklist reader (every shape it reads, each
// line a card and its copies, whatever part of a deck the card would go to) and written in a
// shape it reads back.
#pragma once

#include "TextDecklist.h"

#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;

enum class TCollectionImportMode {
    Add,     // the list's copies come on top of those owned
    Replace, // the list is the whole collection: cards it does not name are owned no more
};

struct TCollectionChange {
    TCardInfoItem* Card = nullptr;
    int Before = 0;
    int After = 0;
};

// What reading `list` into the collection changes, card by card in catalogue order; cards whose
// count stays are left out. Copies are held to kMaxOwnedCopies.
std::vector<TCollectionChange> CollectionListChanges(const TTextDecklist& list,
                                                     const TCardInfoList& catalogue,
                                                     TCollectionImportMode mode);

// Every owned card of the catalogue, one "3x Title, Subtitle (ID)" line each (CR LF), titles in
// English or French.
std::string CollectionListText(const TCardInfoList& catalogue, bool french);

} // namespace tallowmere
