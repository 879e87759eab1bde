/*
 * Finds the deck files under a folder that hold every wanted card. SearchDecks scans the tree with
 * ScanDeckFolder, flattens it with CollectDeckFiles, loads each file into one reused TDeckList and
 * tests it with DeckHasAllCards. The optional progress callback runs before each file and can stop
 * the loop. A file that fails to load is counted and skipped.
 */
#include "DeckSearch.h"

#include "DeckFolderScan.h"
#include "DeckList.h"

#include <algorithm>

namespace tallowmere {
namespace {

bool DeckHolds(const TDeckList& deck, const TCardInfoItem* card) {
    // A null wanted card matches any deck with no ring-bearer or an empty slot, since cleared
    // fields are null.
    if (deck.RingBearer == card || deck.OneRing() == card) {
        return true;
    }
    // The loop covers slots 1..kSiteSlotCount, the only range GetSite accepts without throwing.
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (deck.GetSite(n) == card) {
            return true;
        }
    }
    return deck.FreePeople.IndexOfCard(card) >= 0 || deck.Shadow.IndexOfCard(card) >= 0;
}

} // namespace

bool DeckHasAllCards(const TDeckList& deck, const std::vector<const TCardInfoItem*>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&deck](const TCardInfoItem* card) { return DeckHolds(deck, card); });
}

TDeckSearchResult SearchDecks(const std::string& folder,
                              const std::vector<const TCardInfoItem*>& wanted,
                              const TCardInfoList& catalogue,
                              const TDeckSearchProgressFn& progress) {
    TDeckSearchResult result;
    const TDeckFolderNode root = ScanDeckFolder(folder);
    std::vector<std::string> paths;
    CollectDeckFiles(root, paths);
    const int total = static_cast<int>(paths.size());
    // One deck reused from file to file: loading clears it.
    TDeckList deck;
    std::string currentFolder;
    for (const std::string& path : paths) {
        if (progress) {
            // rfind('/') + 1 keeps the path up to and including its last slash. Every collected
            // path has one, because each folder path ends with '/'.
            currentFolder.assign(path, 0, path.rfind('/') + 1);
            // DecksRead is passed before it is incremented, so it counts the files already read.
            if (!progress({currentFolder, result.DecksRead, total})) {
                result.Cancelled = true;
                break;
            }
        }
        // The count is raised before loading, so DecksRead includes unreadable files.
        ++result.DecksRead;
        try {
            deck.LoadFromFile(path, catalogue);
        } catch (const std::exception&) {
            ++result.UnreadableDecks;
            continue;
        }
        if (DeckHasAllCards(deck, wanted)) {
            // The relative path is what follows the root prefix. Every collected path starts with
            // that prefix, because each child's path extends its parent's.
            result.Matches.push_back({path, path.substr(root.Path.size())});
        }
    }
    return result;
}

} // namespace tallowmere
