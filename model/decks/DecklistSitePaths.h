// The printing of each site a text decklist names. Many site titles are printed on several paths
// (the Fellowship, Towers and King blocks number their sites apart, later sets leave them
// unnumbered): a list means one path, which its other sites, the slots it gives and the format
// it names tell.
#pragma once

#include <string_view>
#include <vector>

namespace tallowmere {

class TCardInfoItem;

// 0 for an unnumbered site, 1 Fellowship, 2 Towers, 3 King; -1 for a card that is no site.
int SitePathOf(const TCardInfoItem& card);
// The path a format's name points to ("King block", "Towers Standard"...), or -1.
int SitePathOfFormat(std::string_view format);
// A site fits a slot when it is unnumbered or its number is the slot's.
bool SiteFitsSlot(const TCardInfoItem& card, int slot);

struct TListedSite {
    std::vector<TCardInfoItem*> Printings; // in catalogue order; one when an ID chose it
    int Slot = 0;                          // the slot the line gives, or 0
};

struct TSiteChoice {
    TCardInfoItem* Card = nullptr;          // the printing chosen
    bool WrongSlot = false;                 // no printing fits the slot the line gives
    std::vector<TCardInfoItem*> Candidates; // still ambiguous: one printing a path
};

// One choice a listed site, in order. The path most sites of one path only are on wins; ties and
// sites with no such help are decided by `formatPath` (-1: none), and are left ambiguous
// otherwise.
std::vector<TSiteChoice> ChooseSitePrintings(const std::vector<TListedSite>& sites, int formatPath);

} // namespace tallowmere
