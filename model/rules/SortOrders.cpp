#include "SortOrders.h"

#include "CardInfoList.h"
#include "CardText.h"
#include "Collation.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>

namespace tallowmere {
namespace {

// clang-format off
constexpr std::array<int, 11> kTypeRanks = {
    100, // none
    1,   // ally
    2,   // artifact
    0,   // companion
    5,   // condition
    6,   // event
    3,   // follower
    0,   // minion
    100, // The One Ring
    4,   // possession
    0,   // ring-bearer
};
constexpr int kSiteTypeRank = 100;

constexpr std::array<int, kCultureCount> kCultureRanks = {
    200, 200, // unknown, One Ring
    0, 1, 2, 3, // Dwarven, Elven, Gandalf, Gondor
    2, 0, 3, 4, // Isengard, Moria, Ringwraith, Sauron
    6, 100,     // Shire, sites
    1, 6, 4, 5, // Dunland, Raider, Rohan, Gollum
    7, 8, 9,    // Men, Orc, Uruk-hai
};

constexpr std::array<int, kCultureCount> kCultureNameRanks = {
    200, 0,       // unknown, One Ring
    2, 3, 4, 6,   // Dwarven, Elven, Gandalf, Gondor
    7, 9, 16, 13, // Isengard, Moria, Ringwraith ("Wraith"), Sauron
    14, 100,      // Shire, sites
    1, 11, 12, 5, // Dunland, Raider, Rohan, Gollum
    8, 10, 15,    // Men, Orc, Uruk-hai
};
// clang-format on

template <typename T> int Three(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The title text: title, then ", " and the subtitle when there is one; no bullet.
TCollationText TitleText(const TCardInfoItem& card, bool french) {
    const std::string& title = french ? card.TitleVF : card.TitleVO;
    const std::string& subtitle = french ? card.SubtitleVF : card.SubtitleVO;
    if (subtitle.empty()) {
        return {{title, {}, {}}};
    }
    return {{title, ", ", subtitle}};
}

int ByTitle(const TCardInfoItem& a, const TCardInfoItem& b, bool french) {
    return CompareCollated(TitleText(a, french), TitleText(b, french));
}

int ByNumber(const TCardInfoItem& a, const TCardInfoItem& b) {
    if (const int c = Three(a.Serie, b.Serie)) {
        return c;
    }
    return Three(a.Number, b.Number);
}

// Type rank, then the type label: companions, ring-bearers and minions share a rank.
int ByType(const TCardInfoItem& a, const TCardInfoItem& b, bool french) {
    if (const int c = Three(TypeSortRank(a.CardType), TypeSortRank(b.CardType))) {
        return c;
    }
    return CompareCollated(TypeLine(a, french), TypeLine(b, french));
}

int ByCulture(const TCardInfoItem& a, const TCardInfoItem& b) {
    return Three(CultureSortRank(a.Culture), CultureSortRank(b.Culture));
}

} // namespace

std::string_view SourceListOrderName(TSourceListOrder order) {
    const int i = static_cast<int>(order);
    return i >= 0 && i < kSourceListOrderCount ? kSourceListOrderNames[i]
                                               : kSourceListOrderNames[0];
}

std::optional<TSourceListOrder> FindSourceListOrder(std::string_view name) {
    for (int i = 0; i < kSourceListOrderCount; ++i) {
        if (SameTextAscii(name, kSourceListOrderNames[i])) {
            return static_cast<TSourceListOrder>(i);
        }
    }
    return std::nullopt;
}

TSourceListOrder SourceListOrderFromName(std::string_view name) {
    return FindSourceListOrder(name).value_or(TSourceListOrder::Title);
}

int TypeSortRank(TCardType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kTypeRanks.size() ? kTypeRanks[i] : kSiteTypeRank;
}

int CultureSortRank(TCulture culture) {
    const auto i = static_cast<std::size_t>(culture);
    return i < kCultureRanks.size() ? kCultureRanks[i] : kCultureRanks[0];
}

int CultureNameRank(TCulture culture) {
    const auto i = static_cast<std::size_t>(culture);
    return i < kCultureNameRanks.size() ? kCultureNameRanks[i] : kCultureNameRanks[0];
}

int CompareCards(const TCardInfoItem& a, const TCardInfoItem& b, TSourceListOrder order,
                 bool french) {
    using O = TSourceListOrder;
    int c = 0;
    switch (order) {
    case O::Title:
        return ByTitle(a, b, french);
    case O::Number:
        return ByNumber(a, b);
    case O::TypeTitle:
        return (c = ByType(a, b, french)) ? c : ByTitle(a, b, french);
    case O::TypeNumber:
        return (c = ByType(a, b, french)) ? c : ByNumber(a, b);
    case O::TypeCultTitle:
        if ((c = ByType(a, b, french)) || (c = ByCulture(a, b))) {
            return c;
        }
        return ByTitle(a, b, french);
    case O::TypeCultNumber:
        if ((c = ByType(a, b, french)) || (c = ByCulture(a, b))) {
            return c;
        }
        return ByNumber(a, b);
    case O::CultTitle:
        return (c = ByCulture(a, b)) ? c : ByTitle(a, b, french);
    case O::CultNumber:
        return (c = ByCulture(a, b)) ? c : ByNumber(a, b);
    case O::CultTypeTitle:
        if ((c = ByCulture(a, b)) || (c = ByType(a, b, french))) {
            return c;
        }
        return ByTitle(a, b, french);
    case O::CultTypeNumber:
        if ((c = ByCulture(a, b)) || (c = ByType(a, b, french))) {
            return c;
        }
        return ByNumber(a, b);
    }
    return 0;
}

int CompareForCardTexts(const TCardInfoItem& a, const TCardInfoItem& b) {
    if (const int c = Three(CultureNameRank(a.Culture), CultureNameRank(b.Culture))) {
        return c;
    }
    return ByNumber(a, b);
}

int CompareForScratchPad(const TCardInfoItem& a, const TCardInfoItem& b) {
    if (const int c = Three(static_cast<int>(a.Side), static_cast<int>(b.Side))) {
        return c;
    }
    if (const int c = ByCulture(a, b)) {
        return c;
    }
    return ByNumber(a, b);
}

void SortCards(std::vector<TCardInfoItem*>& cards, TSourceListOrder order, bool french) {
    std::stable_sort(cards.begin(), cards.end(),
                     [order, french](const TCardInfoItem* a, const TCardInfoItem* b) {
                         return CompareCards(*a, *b, order, french) < 0;
                     });
}

void SortCatalogue(TCardInfoList& catalogue, TSourceListOrder order, bool french) {
    for (int i = 0; i < kCardSubListCount; ++i) {
        SortCards(catalogue.MutableSubList(static_cast<TCardSubList>(i)), order, french);
    }
}

} // namespace tallowmere
