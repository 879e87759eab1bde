#include "SiteAssignment.h"

#include "CardInfo.h"
#include "DeckList.h"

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
    if (numbered)
        return {card.SiteNumber, 0};
    if (firstEmpty == 0)
        return {0, kTextSiteSlotsFull};
    if (sameTitle)
        return {0, kTextSiteAlreadyChosen};
    return {firstEmpty, 0};
}

} // namespace tallowmere
