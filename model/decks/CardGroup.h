// A group of cards for the draw odds: every card of a culture, a card type, a keyword, a range
// of twilight costs, a side, a hand-picked set, or cards meeting several of these at once,
// written as a short expression the window and tmtool share:
//
//   culture:gondor type:possession|artifact cost:0-2 keyword:ranger side:shadow card:1R89|1R90
//
// Terms separated by spaces must all hold; the values of one term, separated by "|", are
// alternatives. Names are the catalogue's codes or the English or French names (case and spaces
// ignored); costs are "3", "0-2", "<=2" or ">=4" (a cost that is no number meets none of them).
#pragma once

#include "CardVocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
struct TDrawPile;

// Texts of the group expressions' errors (each followed by the term it names).
inline constexpr int kTextGroupUnknownTerm = 1450;
inline constexpr int kTextGroupUnknownValue = 1451;
inline constexpr int kTextGroupEmpty = 1452;

class TCardGroup {
public:
    // Throws TmError in the interface language naming the first term or value it cannot read.
    static TCardGroup Parse(std::string_view expression);
    // A hand-picked group: the cards of these IDs.
    static TCardGroup OfCards(const std::vector<std::string>& ids);

    bool Contains(const TCardInfoItem& card) const;
    // Copies of the group's cards in the pile.
    int CopiesIn(const TDrawPile& pile) const;
    // The expression, as written (trimmed), or as built for a hand-picked group.
    const std::string& Expression() const { return expression_; }

private:
    struct CostRange {
        int low;
        int high;
    };
    // One term: the card meets it when it meets any of its values.
    struct Term {
        std::vector<TCardSide> sides;
        std::vector<TCulture> cultures;
        std::vector<TCardType> types;
        std::vector<TKeyword> keywords;
        std::vector<CostRange> costs;
        std::vector<std::string> ids;
    };
    static bool Meets(const Term& term, const TCardInfoItem& card);

    std::string expression_;
    std::vector<Term> terms_;
};

} // namespace tallowmere
