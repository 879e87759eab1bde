/*
 * Places sites in an adventure deck's nine slots. PlanSiteAssignment scans the slots once and
 * records four things: whether numbered sites are present, whether unnumbered ones are, the first
 * empty slot, and whether an unnumbered site shares the card's title group. It then returns either
 * a slot or the refusal text that comes first. MoveListedSitesToFreeSlots works out a slot for
 * every unnumbered site of `listed` before it touches `listed`.
 */
#include "SiteAssignment.h"

#include "CardInfo.h"
#include "DeckList.h"

#include <vector>

namespace tallowmere {

TSiteAssignment PlanSiteAssignment(const TDeckList& deck, const TCardInfoItem& card) {
    const bool numbered = card.SiteNumber != 0;
    bool anyNumbered = false;
    bool anyUnnumbered = false;
    bool sameTitle = false;
    int firstEmpty = 0;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        const TCardInfoItem* site = deck.GetSite(n);
        if (!site) {
            // Slots count from 1, so firstEmpty stays 0 only when every slot holds a site.
            if (firstEmpty == 0)
                firstEmpty = n;
        } else if (site->SiteNumber != 0) {
            anyNumbered = true;
        } else {
            anyUnnumbered = true;
            sameTitle = sameTitle || site->TitleGroup == card.TitleGroup;
        }
    }
    // The checks run in this order so that a user who mixes kinds hears about the mix first,
    // whatever else is wrong.
    if ((numbered && anyUnnumbered) || (!numbered && anyNumbered))
        return {0, kTextSitesCannotMix};
    // A numbered site takes its own slot even when that slot is occupied; being full or having the
    // same title does not refuse it.
    if (numbered)
        return {card.SiteNumber, 0};
    if (firstEmpty == 0)
        return {0, kTextSiteSlotsFull};
    if (sameTitle)
        return {0, kTextSiteAlreadyChosen};
    // For example, with slots 1 and 2 holding unnumbered sites of other titles and slot 3 empty,
    // the result is {3, 0}.
    return {firstEmpty, 0};
}

bool MoveListedSitesToFreeSlots(TDeckList& listed, const TDeckList& target) {
    std::vector<TCardInfoItem*> sites;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        TCardInfoItem* site = listed.GetSite(n);
        if (site && site->SiteNumber == 0) {
            sites.push_back(site);
        }
    }
    std::vector<int> freeSlots;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        const TCardInfoItem* held = target.GetSite(n);
        if (held && held->SiteNumber != 0) {
            // Nothing moves, and the result is still true.
            return true;
        }
        if (!held) {
            freeSlots.push_back(n);
        }
    }
    std::vector<int> slots;
    std::size_t nextFree = 0;
    for (const TCardInfoItem* site : sites) {
        int slot = 0;
        for (int n = 1; n <= kSiteSlotCount && slot == 0; ++n) {
            const TCardInfoItem* held = target.GetSite(n);
            // A negative TitleGroup never matches by title, only by being the same card.
            if (held &&
                (held == site || (held->TitleGroup >= 0 && held->TitleGroup == site->TitleGroup))) {
                slot = n;
            }
        }
        if (slot == 0) {
            if (nextFree == freeSlots.size()) {
                // This returns before any SetSite, so `listed` is left as it was.
                return false;
            }
            slot = freeSlots[nextFree++];
        }
        slots.push_back(slot);
    }
    // Every unnumbered site is cleared before any is set again, because a site's new slot may be
    // another listed site's old slot, and that site has not moved yet.
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (const TCardInfoItem* site = listed.GetSite(n); site && site->SiteNumber == 0) {
            listed.SetSite(n, nullptr);
        }
    }
    for (std::size_t i = 0; i < sites.size(); ++i) {
        listed.SetSite(slots[i], sites[i]);
    }
    return true;
}

} // namespace tallowmere
