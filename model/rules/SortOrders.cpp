/*
 * Ranks and compares catalogue cards. Type and culture map to integers through rank tables, and
 * the ten user orders chain type rank, culture rank, collated title and set-then-number through
 * CompareInOrder. CompareCards collates the texts at every comparison, while SortCards builds
 * collation keys once per card and runs the same chain over them. The card text and scratch pad
 * orders use no text.
 */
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
// Any type index past kTypeRanks gets this rank, like none and The One Ring, which places such
// cards after events (6).
constexpr int kSiteTypeRank = 100;

// Ranks repeat across cultures (Dwarven and Moria are both 0), so cultures sharing a rank fall
// together and the next key splits them; unknown and One Ring come last at 200.
constexpr std::array<int, kCultureCount> kCultureRanks = {
    200, 200, // unknown, One Ring
    0, 1, 2, 3, // Dwarven, Elven, Gandalf, Gondor
    2, 0, 3, 4, // Isengard, Moria, Ringwraith, Sauron
    6, 100,     // Shire, sites
    1, 6, 4, 5, // Dunland, Raider, Rohan, Gollum
    7, 8, 9,    // Men, Orc, Uruk-hai
};

// One Ring first at 0, then the cultures by English name (Ringwraith filed as Wraith, 16), then
// sites at 100 and unknown at 200.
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
    // Needs only operator<: 3 against 5 gives -1, and 5 against 3 gives 1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The title text: title, then ", " and the subtitle when there is one; no bullet.
TCollationText TitleText(const TCardInfoItem& card, bool french) {
    const std::string& title = french ? card.TitleVF : card.TitleVO;
    const std::string& subtitle = french ? card.SubtitleVF : card.SubtitleVO;
    // Without a subtitle the separator is left out too, so no ', ' takes part in the comparison.
    if (subtitle.empty()) {
        return {{title, {}, {}}};
    }
    return {{title, ", ", subtitle}};
}

int ByTitle(const TCardInfoItem& a, const TCardInfoItem& b, bool french) {
    return CompareCollated(TitleText(a, french), TitleText(b, french));
}

int ByNumber(const TCardInfoItem& a, const TCardInfoItem& b) {
    // Set first, then number: set 1 number 300 sorts before set 2 number 5.
    if (const int c = Three(a.Serie, b.Serie)) {
        return c;
    }
    return Three(a.Number, b.Number);
}

// Type rank, then the type label: companions, ring-bearers and minions share a rank.
int ByType(const TCardInfoItem& a, const TCardInfoItem& b, bool french) {
    // A companion (0) precedes an ally (1) whatever their labels; equal ranks, such as companion
    // and minion, fall back to the type line.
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
    // Values outside the enum give Title's name.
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
    // Out-of-range values rank as unknown, last.
    return i < kCultureRanks.size() ? kCultureRanks[i] : kCultureRanks[0];
}

int CultureNameRank(TCulture culture) {
    const auto i = static_cast<std::size_t>(culture);
    return i < kCultureNameRanks.size() ? kCultureNameRanks[i] : kCultureNameRanks[0];
}

namespace {

// The ten orders over any way of comparing titles and type labels: texts walked at each
// comparison, or collation keys built once per card.
template <typename Card, typename ByTitleFn, typename ByTypeFn>
int CompareInOrder(const Card& a, const Card& b, TSourceListOrder order, ByTitleFn byTitle,
                   ByTypeFn byType, const TCardInfoItem& ca, const TCardInfoItem& cb) {
    using O = TSourceListOrder;
    // Each later key is tried only when the earlier ones return zero, and the assignment in the
    // condition keeps the first non-zero result. Title and type go through the given functions on
    // a and b, while culture and number always read the cards ca and cb.
    int c = 0;
    switch (order) {
    case O::Title:
        return byTitle(a, b);
    case O::Number:
        return ByNumber(ca, cb);
    case O::TypeTitle:
        return (c = byType(a, b)) ? c : byTitle(a, b);
    case O::TypeNumber:
        return (c = byType(a, b)) ? c : ByNumber(ca, cb);
    case O::TypeCultTitle:
        if ((c = byType(a, b)) || (c = ByCulture(ca, cb))) {
            return c;
        }
        return byTitle(a, b);
    case O::TypeCultNumber:
        if ((c = byType(a, b)) || (c = ByCulture(ca, cb))) {
            return c;
        }
        return ByNumber(ca, cb);
    case O::CultTitle:
        return (c = ByCulture(ca, cb)) ? c : byTitle(a, b);
    case O::CultNumber:
        return (c = ByCulture(ca, cb)) ? c : ByNumber(ca, cb);
    case O::CultTypeTitle:
        if ((c = ByCulture(ca, cb)) || (c = byType(a, b))) {
            return c;
        }
        return byTitle(a, b);
    case O::CultTypeNumber:
        if ((c = ByCulture(ca, cb)) || (c = byType(a, b))) {
            return c;
        }
        return ByNumber(ca, cb);
    }
    // Reached only for a value that names no order; the cards then compare equal.
    return 0;
}

} // namespace

int CompareCards(const TCardInfoItem& a, const TCardInfoItem& b, TSourceListOrder order,
                 bool french) {
    // The compared items are the cards themselves, so a and b also serve as ca and cb.
    return CompareInOrder(
        a, b, order, [french](const TCardInfoItem& x, const TCardInfoItem& y) { return ByTitle(x, y, french); },
        [french](const TCardInfoItem& x, const TCardInfoItem& y) { return ByType(x, y, french); }, a, b);
}

int CompareForCardTexts(const TCardInfoItem& a, const TCardInfoItem& b) {
    // Any One Ring card (0) precedes any Dunland card (1); ties go to set and number.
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

namespace {

// A card with the collation keys of its title and type label, built once for a sort.
struct KeyedCard {
    // Not owned; copied back into the caller's vector after the sort.
    TCardInfoItem* Card;
    // Left empty when the order does not compare it, and then never read.
    std::string Title;
    std::string Type;
};

bool UsesTitle(TSourceListOrder order) {
    using O = TSourceListOrder;
    return order == O::Title || order == O::TypeTitle || order == O::TypeCultTitle || order == O::CultTitle ||
           order == O::CultTypeTitle;
}

bool UsesType(TSourceListOrder order) {
    using O = TSourceListOrder;
    return order == O::TypeTitle || order == O::TypeNumber || order == O::TypeCultTitle ||
           order == O::TypeCultNumber || order == O::CultTypeTitle || order == O::CultTypeNumber;
}

} // namespace

void SortCards(std::vector<TCardInfoItem*>& cards, TSourceListOrder order, bool french) {
    std::vector<KeyedCard> keyed;
    keyed.reserve(cards.size());
    // Keys are built only for what the order compares, so Number and CultNumber collate no text.
    const bool title = UsesTitle(order);
    const bool type = UsesType(order);
    for (TCardInfoItem* card : cards)
        keyed.push_back({card, title ? CollationKey(TitleText(*card, french)) : std::string(),
                         type ? CollationKey({{TypeLine(*card, french), {}, {}}}) : std::string()});
    // Collation keys compare as plain strings, replacing a walk over both texts.
    const auto byTitle = [](const KeyedCard& x, const KeyedCard& y) { return x.Title.compare(y.Title); };
    const auto byType = [](const KeyedCard& x, const KeyedCard& y) {
        if (const int c = Three(TypeSortRank(x.Card->CardType), TypeSortRank(y.Card->CardType)))
            return c;
        return x.Type.compare(y.Type);
    };
    // stable_sort keeps equal cards in their incoming order; the predicate turns the three-way
    // result into the strict less-than it requires.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const KeyedCard& a, const KeyedCard& b) {
        return CompareInOrder(a, b, order, byTitle, byType, *a.Card, *b.Card) < 0;
    });
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = keyed[i].Card;
}

void SortCatalogue(TCardInfoList& catalogue, TSourceListOrder order, bool french) {
    // Each sub-list is sorted on its own, so no card changes sub-list.
    for (int i = 0; i < kCardSubListCount; ++i) {
        SortCards(catalogue.MutableSubList(static_cast<TCardSubList>(i)), order, french);
    }
}

} // namespace tallowmere
