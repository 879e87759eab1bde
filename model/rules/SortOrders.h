// The orders in which card lists are shown: ten user-selectable orders built from title,
// collector number and two rank tables, plus two fixed orders for the card text export and
// the scratch pad. Every comparison is three-way (negative, zero, positive).
#pragma once

#include "CardVocabulary.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;

enum class TSourceListOrder {
    Title,
    Number,
    TypeTitle,
    TypeNumber,
    TypeCultTitle,
    TypeCultNumber,
    CultTitle,
    CultNumber,
    CultTypeTitle,
    CultTypeNumber,
};
inline constexpr int kSourceListOrderCount = 10;

// The stored names of the ten orders, indexed by the enum.
inline constexpr std::string_view kSourceListOrderNames[kSourceListOrderCount] = {
    "Title",          "Number",    "TypeTitle",  "TypeNumber",    "TypeCultTitle",
    "TypeCultNumber", "CultTitle", "CultNumber", "CultTypeTitle", "CultTypeNumber",
};

std::string_view SourceListOrderName(TSourceListOrder order);
// The order of a stored name, compared case-insensitively; any other text gives Title.
TSourceListOrder SourceListOrderFromName(std::string_view name);
// The same, but nothing for a text that names no order.
std::optional<TSourceListOrder> FindSourceListOrder(std::string_view name);

// The rank tables: characters before allies, artifacts, followers, possessions, conditions and
// events; the cultures of each side in the order players think of them.
int TypeSortRank(TCardType type);
int CultureSortRank(TCulture culture);
// One Ring, the cultures alphabetically by English name, sites, unknown: for the card texts.
int CultureNameRank(TCulture culture);

// Three-way comparisons: negative, zero or positive. `french` picks the title and type texts.
int CompareCards(const TCardInfoItem& a, const TCardInfoItem& b, TSourceListOrder order,
                 bool french);
// Culture by name, set, number: the order of the card text export.
int CompareForCardTexts(const TCardInfoItem& a, const TCardInfoItem& b);
// Side, culture, set, number: the order of the scratch pad.
int CompareForScratchPad(const TCardInfoItem& a, const TCardInfoItem& b);

// Stable sorts: cards that compare equal keep their relative order.
void SortCards(std::vector<TCardInfoItem*>& cards, TSourceListOrder order, bool french);
// Sorts the five sub-lists of the catalogue, never the catalogue's own file order.
void SortCatalogue(TCardInfoList& catalogue, TSourceListOrder order, bool french);

} // namespace tallowmere
