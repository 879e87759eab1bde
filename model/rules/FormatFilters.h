// The filters of the format and exclusion menus and of the custom format: each reads the
// tournament flags, the rarity or the custom format allowance of the card.
#pragma once

#include "CardFilters.h"

namespace tallowmere {

// A filter given by a plain test of the card; each test makes its own class, so that a list
// says which menu items made it.
template <bool (*Test)(const TCardInfoItem&)> class TCardFilterFlag : public TCustomCardFilter {
public:
    bool Accepts(const TCardInfoItem& card) const override { return Test(card); }
};

namespace format_rules {
inline bool TournamentLegal(const TCardInfoItem& c) {
    return !c.NotLegal;
}
// Not legal, on the X-list or rotated out at either release.
inline bool StandardTournament(const TCardInfoItem& c) {
    return !c.NotLegal && !c.StandardXList && !c.StandardXListBlackRider && !c.StandardXListHunters;
}
inline bool ExpandedTournament(const TCardInfoItem& c) {
    return !c.NotLegal && !c.ExpandedXList;
}
inline bool StandardXList(const TCardInfoItem& c) {
    return c.StandardXList;
}
// The cards rotated out of Standard at either release: a list view, not a format.
inline bool StandardRotation(const TCardInfoItem& c) {
    return c.StandardXListBlackRider || c.StandardXListHunters;
}
inline bool OpenRList(const TCardInfoItem& c) {
    return c.OpenBlockRList;
}
inline bool ExpandedXList(const TCardInfoItem& c) {
    return c.ExpandedXList;
}
inline bool ExpandedRList(const TCardInfoItem& c) {
    return c.ExpandedRList;
}
inline bool CustomFormat(const TCardInfoItem& c) {
    return c.MaxCopies > 0;
}
inline bool NotStandardXList(const TCardInfoItem& c) {
    return !c.StandardXList;
}
inline bool NotOpenRList(const TCardInfoItem& c) {
    return !c.OpenBlockRList;
}
inline bool NotExpandedXList(const TCardInfoItem& c) {
    return !c.ExpandedXList;
}
inline bool NotExpandedRList(const TCardInfoItem& c) {
    return !c.ExpandedRList;
}
inline bool NotPromos(const TCardInfoItem& c) {
    return c.Rarity != TRarity::Promo;
}
inline bool NotLegends(const TCardInfoItem& c) {
    return c.Rarity != TRarity::Legends;
}
inline bool NotMasterworks(const TCardInfoItem& c) {
    return c.Rarity != TRarity::Masterworks;
}
} // namespace format_rules

using TCardFilterTournamentLegal = TCardFilterFlag<format_rules::TournamentLegal>;
using TCardFilterStandardTournament = TCardFilterFlag<format_rules::StandardTournament>;
using TCardFilterExpandedTournament = TCardFilterFlag<format_rules::ExpandedTournament>;
using TCardFilterStandardXList = TCardFilterFlag<format_rules::StandardXList>;
using TCardFilterStandardRotation = TCardFilterFlag<format_rules::StandardRotation>;
using TCardFilterOpenRList = TCardFilterFlag<format_rules::OpenRList>;
using TCardFilterExpandedXList = TCardFilterFlag<format_rules::ExpandedXList>;
using TCardFilterExpandedRList = TCardFilterFlag<format_rules::ExpandedRList>;
using TCardFilterCustomFormat = TCardFilterFlag<format_rules::CustomFormat>;
using TCardFilterNotStandardXList = TCardFilterFlag<format_rules::NotStandardXList>;
using TCardFilterNotOpenRList = TCardFilterFlag<format_rules::NotOpenRList>;
using TCardFilterNotExpandedXList = TCardFilterFlag<format_rules::NotExpandedXList>;
using TCardFilterNotExpandedRList = TCardFilterFlag<format_rules::NotExpandedRList>;
using TCardFilterNotPromos = TCardFilterFlag<format_rules::NotPromos>;
using TCardFilterNotLegends = TCardFilterFlag<format_rules::NotLegends>;
using TCardFilterNotMasterworks = TCardFilterFlag<format_rules::NotMasterworks>;

} // namespace tallowmere
