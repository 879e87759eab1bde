/*
 * Turns a parsed text decklist into per-card collection changes, and writes the owned collection
 * back as text. Both functions walk the catalogue by index, so their output follows catalogue
 * order. The change list only proposes new counts: CollectionQuantity itself is left as it was.
 */
#include "CollectionList.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "CollectionFile.h"

#include <algorithm>
#include <unordered_map>

namespace tallowmere {

std::vector<TCollectionChange> CollectionListChanges(const TTextDecklist& list,
                                                     const TCardInfoList& catalogue,
                                                     TCollectionImportMode mode) {
    // Counts are summed per card pointer, so repeated lines of one card merge: "2x A" and "1x A"
    // give 3. The sum stays a long long until it is clamped.
    std::unordered_map<const TCardInfoItem*, long long> listed;
    for (const TDecklistCount& count : list.Counts) {
        listed[count.Card] += count.Quantity;
    }
    std::vector<TCollectionChange> changes;
    for (int i = 0; i < catalogue.Count(); ++i) {
        TCardInfoItem* card = catalogue.Items(i);
        const auto it = listed.find(card);
        const long long copies = it == listed.end() ? 0 : it->second;
        // Only Add mode skips a card the list does not name; Replace lets it fall through with 0
        // copies, so its count is cleared.
        if (it == listed.end() && mode == TCollectionImportMode::Add) {
            continue;
        }
        const int before = card->CollectionQuantity;
        // Add mode treats a negative owned count as none, so before -1 and 2 listed copies give 2.
        // Replace starts from zero.
        const long long base = mode == TCollectionImportMode::Add ? std::max(before, 0) : 0;
        const int after = static_cast<int>(std::min<long long>(base + copies, kMaxOwnedCopies));
        if (after != before) {
            changes.push_back({card, before, after});
        }
    }
    return changes;
}

std::string CollectionListText(const TCardInfoList& catalogue, bool french) {
    std::string text;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TCardInfoItem* card = catalogue.Items(i);
        if (card->CollectionQuantity > 0) {
            text += std::to_string(card->CollectionQuantity) + "x " +
                    DisplayTitle(*card, french, false) + " (" + card->ID + ")\r\n";
        }
    }
    return text;
}

} // namespace tallowmere
