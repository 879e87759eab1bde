// Where a site chosen from the site list goes in the adventure deck, or why it cannot go in.
// A deck holds either numbered sites, each in the slot of its number, or unnumbered sites in
// any order; the two kinds never mix.
#pragma once

namespace tallowmere {

class TCardInfoItem;
class TDeckList;

// Interface texts of the refusals.
inline constexpr int kTextSiteSlotsFull = 334;     // every slot holds a site
inline constexpr int kTextSitesCannotMix = 339;    // numbered with unnumbered
inline constexpr int kTextSiteAlreadyChosen = 340; // an unnumbered site of the same title

struct TSiteAssignment {
    int Slot = 0;         // 1..9: the slot the site goes into (replacing what is there)
    int WarningEntry = 0; // the interface text shown instead when the site is refused; Slot is 0
};

// A numbered site goes into the slot of its number, replacing whatever is there; an unnumbered
// site into the first empty slot, unless no slot is empty or an unnumbered slot already holds a
// site of its title group.
TSiteAssignment PlanSiteAssignment(const TDeckList& deck, const TCardInfoItem& card);

} // namespace tallowmere
