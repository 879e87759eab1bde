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
// A text list's unnumbered sites outnumber the deck's free slots.
inline constexpr int kTextTooFewFreeSiteSlots = 503;

struct TSiteAssignment {
    int Slot = 0;         // 1..9: the slot the site goes into (replacing what is there)
    int WarningEntry = 0; // the interface text shown instead when the site is refused; Slot is 0
};

// A numbered site goes into the slot of its number, replacing whatever is there; an unnumbered
// site into the first empty slot, unless no slot is empty or an unnumbered slot already holds a
// site of its title group.
TSiteAssignment PlanSiteAssignment(const TDeckList& deck, const TCardInfoItem& card);

// A text list gives its unnumbered sites in no slot: reading puts them into slots 1, 2 and on.
// Imported into `target` they must not replace sites the user chose, so they move, in list
// order, to the free slots of `target` (a site whose title `target` already holds goes to that
// slot instead). False, with `listed` unchanged, when `target` has too few free slots; nothing
// moves either when `target` holds numbered sites, which unnumbered ones cannot join anyway.
bool MoveListedSitesToFreeSlots(TDeckList& listed, const TDeckList& target);

} // namespace tallowmere
