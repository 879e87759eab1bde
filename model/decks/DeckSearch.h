// The deck search: the deck files under a folder that hold every wanted card.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;
class TDeckList;

// True when the deck holds every wanted card, each compared by identity with the ring-bearer,
// The One Ring, the nine sites and the Free Peoples and Shadow cards; the scratch pad does not
// count. No wanted card at all is a match.
bool DeckHasAllCards(const TDeckList& deck, const std::vector<const TCardInfoItem*>& wanted);

struct TDeckSearchMatch {
    std::string Path;         // native path of the deck file
    std::string RelativePath; // the same below the searched folder ("Round 2/Scouts.tmd")
};

// Where a search is, for a progress window: called before each deck file is read.
struct TDeckSearchProgress {
    const std::string& Folder; // native path of the folder of that file, ending with '/'
    int DecksDone;             // deck files already read
    int DeckTotal;             // deck files found under the folder
};
// Returns false to stop the search; what was found until then is kept.
using TDeckSearchProgressFn = std::function<bool(const TDeckSearchProgress&)>;

struct TDeckSearchResult {
    std::vector<TDeckSearchMatch> Matches; // in folder order (DeckFolderScan.h)
    int DecksRead = 0;                     // deck files read, loaded or not
    int UnreadableDecks = 0;               // deck files that did not load, skipped
    bool Cancelled = false;
};

// Every ".tmd" file (any letter case) under `folder` and its sub-folders, in the order of
// ScanDeckFolder (sub-folders first, then files, each by name), loaded against `catalogue` and
// kept when DeckHasAllCards. A folder that does not exist gives nothing.
TDeckSearchResult SearchDecks(const std::string& folder,
                              const std::vector<const TCardInfoItem*>& wanted,
                              const TCardInfoList& catalogue,
                              const TDeckSearchProgressFn& progress = {});

} // namespace tallowmere
