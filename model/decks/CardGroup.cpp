/*
 * Parses a group expression into terms and tests cards against them. Parse splits the trimmed
 * expression at spaces into kind:value words. Each word becomes one Term, whose vector for that
 * kind collects the values separated by "|". Any unreadable part throws through Refuse. Contains
 * needs every term to hold, a term holds when any one of its values matches, and CopiesIn adds up
 * the copies of matching cards in a pile.
 */
#include "CardGroup.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "DrawOdds.h"
#include "Errors.h"
#include "TextUtil.h"

#include <algorithm>
#include <optional>

namespace tallowmere {

namespace {

// Names compare without case (ASCII) and without spaces, so that a name of several words can be
// written as one value of an expression.
std::string NameKey(std::string_view name) {
    // "Free Peoples" and "freepeoples" both give "FREEPEOPLES".
    std::string key;
    for (char c : name)
        if (c != ' ')
            key += static_cast<char>(UpperAscii(c));
    return key;
}

template <typename Enum, int Count, typename Code, typename Name>
bool FindNamed(std::string_view value, Code code, Name name, std::vector<Enum>& out) {
    const std::string wanted = NameKey(value);
    for (int i = 1; i < Count; ++i) {
        const auto v = static_cast<Enum>(i);
        if (NameKey(code(v)) == wanted || NameKey(name(v, false)) == wanted ||
            NameKey(name(v, true)) == wanted) {
            out.push_back(v);
            return true;
        }
    }
    return false;
}

std::optional<int> Cost(std::string_view text) {
    // Empty text, as left by "<=" or "0-", reads as no number.
    return text.empty() ? std::nullopt : ParseInt(text);
}

bool ParseCost(std::string_view value, int& low, int& high) {
    // "<=2" gives 0..2, ">=4" gives 4..1000000, "3" gives 3..3 and "0-2" gives 0..2. Negative
    // costs and "2-1" are refused, and on failure low or high may hold -1.
    constexpr int kAny = 1'000'000;
    std::optional<int> a;
    std::optional<int> b;
    if (value.starts_with("<=")) {
        low = 0;
        b = Cost(value.substr(2));
        high = b.value_or(-1);
        return b && *b >= 0;
    }
    if (value.starts_with(">=")) {
        a = Cost(value.substr(2));
        low = a.value_or(-1);
        high = kAny;
        return a && *a >= 0;
    }
    // Searching from position 1 keeps a leading minus from being taken as the range dash: "-3" is
    // read as a single negative cost and refused.
    const auto dash = value.find('-', 1);
    if (dash == std::string_view::npos) {
        a = Cost(value);
        low = high = a.value_or(-1);
        return a && *a >= 0;
    }
    a = Cost(value.substr(0, dash));
    b = Cost(value.substr(dash + 1));
    low = a.value_or(-1);
    high = b.value_or(-1);
    return a && b && low >= 0 && low <= high;
}

[[noreturn]] void Refuse(int text, std::string_view what) {
    throw TmError(GUIText(text) + std::string(what));
}

} // namespace

TCardGroup TCardGroup::Parse(std::string_view expression) {
    TCardGroup group;
    group.expression_ = std::string(Trim(expression));
    for (std::string_view word : SplitFields(group.expression_, ' ')) {
        word = Trim(word);
        // Runs of spaces give empty fields, which are skipped.
        if (word.empty())
            continue;
        const auto colon = word.find(':');
        // Both "gondor" and "culture:" are refused as unknown terms.
        if (colon == std::string_view::npos || colon + 1 == word.size())
            Refuse(kTextGroupUnknownTerm, word);
        // The kind is compared in NameKey form, so "Culture:" and "CULTURE:" read alike.
        const std::string kind = NameKey(word.substr(0, colon));
        Term term;
        for (std::string_view value : SplitFields(word.substr(colon + 1), '|')) {
            bool known = false;
            // An empty alternative, as in "culture:gondor||elven", is refused.
            if (value.empty()) {
                known = false;
            } else if (kind == "SIDE") {
                const std::string v = NameKey(value);
                if (v == "FP" || v == "FREEPEOPLES" || v == "PL" || v == "PEUPLESLIBRES") {
                    term.sides.push_back(TCardSide::FP);
                    known = true;
                } else if (v == "SHADOW" || v == "S" || v == "OMBRE") {
                    term.sides.push_back(TCardSide::Shadow);
                    known = true;
                }
            } else if (kind == "CULTURE") {
                known = FindNamed<TCulture, kCultureCount>(value, CultureCode, CultureName,
                                                           term.cultures);
            } else if (kind == "TYPE") {
                // Every type whose code or name matches: "companion" names the ring-bearer's type
                // too, which no draw deck holds anyway.
                const std::string wanted = NameKey(value);
                // This loop does not stop at the first match, and site types are never added,
                // whatever the value.
                for (int i = 1; i < kCardTypeCount; ++i) {
                    const auto t = static_cast<TCardType>(i);
                    if (!IsSiteType(t) && (NameKey(CardTypeCode(t)) == wanted ||
                                           NameKey(CardTypeName(t, false)) == wanted ||
                                           NameKey(CardTypeName(t, true)) == wanted)) {
                        term.types.push_back(t);
                        known = true;
                    }
                }
            } else if (kind == "KEYWORD") {
                known = FindNamed<TKeyword, kKeywordCount>(value, KeywordCode, KeywordName,
                                                           term.keywords);
            } else if (kind == "COST") {
                int low = 0;
                int high = 0;
                known = ParseCost(value, low, high);
                if (known)
                    term.costs.push_back({low, high});
            } else if (kind == "CARD") {
                // IDs are not checked against the catalogue here; any non-empty value is accepted.
                term.ids.emplace_back(value);
                known = true;
            } else {
                // An unknown kind is refused at its first value.
                Refuse(kTextGroupUnknownTerm, word);
            }
            if (!known)
                Refuse(kTextGroupUnknownValue, word);
        }
        group.terms_.push_back(std::move(term));
    }
    // An empty expression, or one of only spaces, is refused.
    if (group.terms_.empty())
        Refuse(kTextGroupEmpty, "");
    return group;
}

TCardGroup TCardGroup::OfCards(const std::vector<std::string>& ids) {
    TCardGroup group;
    Term term;
    term.ids = ids;
    // {"1R89", "1R90"} gives "card:1R89|1R90". An empty list gives "card:" and a term with no
    // values, which no card meets.
    group.expression_ = "card:";
    for (std::size_t i = 0; i < ids.size(); ++i)
        group.expression_ += (i ? "|" : "") + ids[i];
    group.terms_.push_back(std::move(term));
    return group;
}

bool TCardGroup::Meets(const Term& term, const TCardInfoItem& card) {
    auto has = [](const auto& values, auto value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    // A term whose vectors are all empty meets no card.
    if (has(term.sides, card.Side) || has(term.cultures, card.Culture) ||
        has(term.types, card.CardType) || has(term.ids, card.ID))
        return true;
    for (TKeyword k : term.keywords)
        if (card.Keywords.Contains(k))
            return true;
    // A cost that is no number ("X", "-") has the value -1 and meets no range.
    for (const CostRange& range : term.costs)
        if (card.CostValue >= 0 && card.CostValue >= range.low && card.CostValue <= range.high)
            return true;
    return false;
}

bool TCardGroup::Contains(const TCardInfoItem& card) const {
    // A group with no terms contains nothing rather than everything.
    return !terms_.empty() &&
           std::all_of(terms_.begin(), terms_.end(), [&](const Term& t) { return Meets(t, card); });
}

int TCardGroup::CopiesIn(const TDrawPile& pile) const {
    int copies = 0;
    // Each matching pile entry adds its Copies. Its Card pointer is dereferenced, so it must not
    // be null.
    for (const TDrawCard& c : pile.Cards)
        if (Contains(*c.Card))
            copies += c.Copies;
    return copies;
}

} // namespace tallowmere
