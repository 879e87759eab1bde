// Card predicates that narrow the source lists, and the list that chains them.
//
// A filter is built with its parameters and never changes afterwards; it holds no reference to
// any card list. Filter lists are short-lived: built from the windows' state for one refresh,
// run over a catalogue sub-list, then dropped. The title and game text filters live in
// CardTextFilters.h, the tournament and menu filters in FormatFilters.h.
#pragma once

#include "CardInfo.h"
#include "CardVocabulary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tallowmere {

class TCustomCardFilter {
public:
    virtual ~TCustomCardFilter() = default;
    virtual bool Accepts(const TCardInfoItem& card) const;
};

// Owns its filters; accepts a card when every filter does, so an empty list accepts all.
class TCardFilterList {
public:
    int Count() const { return static_cast<int>(filters_.size()); }
    const TCustomCardFilter& Items(int i) const {
        return *filters_.at(static_cast<std::size_t>(i));
    }
    // Appends and takes ownership; returns the index.
    int Add(std::unique_ptr<TCustomCardFilter> filter);
    template <typename F, typename... Args> int Add(Args&&... args) {
        return Add(std::make_unique<F>(std::forward<Args>(args)...));
    }
    void Clear() { filters_.clear(); }

    // Evaluates in insertion order and stops at the first filter that rejects the card.
    bool Accepts(const TCardInfoItem& card) const;

private:
    std::vector<std::unique_ptr<TCustomCardFilter>> filters_;
};

// The cards of `cards` the list accepts, in their order.
std::vector<TCardInfoItem*> ApplyFilterList(const TCardFilterList& filters,
                                            const std::vector<TCardInfoItem*>& cards);

// The comparison of the numeric filters; the code is the item index of the comparison combos.
enum class TFilterComparison : std::uint8_t { None = 0, Equal = 1, AtLeast = 2, AtMost = 3 };

// True when `value` passes `parameter` under the code; None (and any unknown code) always
// passes.
bool CompareFilterValue(TFilterComparison comparison, int value, int parameter);

// The block numbers of the mask bits of TCardFilterBlockOr: bit i stands for block
// kBlockMaskBlocks[i], in the order of the block menu items.
inline constexpr int kBlockMaskBlockCount = 10;
inline constexpr int kBlockMaskBlocks[kBlockMaskBlockCount] = {1, 2, 3, 4, 5, 50, 51, 52, 0, 53};

// The bit of a block number in that mask; 0 for a block number that has no bit.
std::uint16_t BlockMaskBit(int block);

class TCardFilterSerie : public TCustomCardFilter {
public:
    explicit TCardFilterSerie(int serie) : serie_(serie) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Serie == serie_; }

private:
    int serie_;
};

class TCardFilterBlock : public TCustomCardFilter {
public:
    explicit TCardFilterBlock(int block) : block_(block) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Block == block_; }

private:
    int block_;
};

class TCardFilterBlockOr : public TCustomCardFilter {
public:
    explicit TCardFilterBlockOr(std::uint16_t mask) : mask_(mask) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return (BlockMaskBit(card.Block) & mask_) != 0;
    }

private:
    std::uint16_t mask_;
};

// The number within the set; the set itself is not compared.
class TCardFilterNumber : public TCustomCardFilter {
public:
    explicit TCardFilterNumber(int number) : number_(number) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Number == number_; }

private:
    int number_;
};

using TCardTypes = EnumSet<TCardType, kCardTypeCount>;
using TCultures = EnumSet<TCulture, kCultureCount>;

class TCardFilterMainType : public TCustomCardFilter {
public:
    explicit TCardFilterMainType(TCardTypes types) : types_(types) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return types_.Contains(card.CardType);
    }

private:
    TCardTypes types_;
};

class TCardFilterSubType : public TCustomCardFilter {
public:
    explicit TCardFilterSubType(TCardSubType subType) : subType_(subType) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return card.SubTypes.Contains(subType_);
    }

private:
    TCardSubType subType_;
};

class TCardFilterCulture : public TCustomCardFilter {
public:
    explicit TCardFilterCulture(TCultures cultures) : cultures_(cultures) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return cultures_.Contains(card.Culture);
    }

private:
    TCultures cultures_;
};

// Inverted, it accepts the cards that lack the keyword, cards without keywords included.
class TCardFilterKeyword : public TCustomCardFilter {
public:
    TCardFilterKeyword(TKeyword keyword, bool invert) : keyword_(keyword), invert_(invert) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return card.Keywords.Contains(keyword_) != invert_;
    }

private:
    TKeyword keyword_;
    bool invert_;
};

class TCardFilterPhase : public TCustomCardFilter {
public:
    explicit TCardFilterPhase(TPhase phase) : phase_(phase) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Phases.Contains(phase_); }

private:
    TPhase phase_;
};

class TCardFilterRarity : public TCustomCardFilter {
public:
    explicit TCardFilterRarity(TRarity rarity) : rarity_(rarity) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Rarity == rarity_; }

private:
    TRarity rarity_;
};

class TCardFilterUnicity : public TCustomCardFilter {
public:
    explicit TCardFilterUnicity(TUnicity unicity) : unicity_(unicity) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Unicity == unicity_; }

private:
    TUnicity unicity_;
};

// The signet code also carries the site number of minions and the resistance of companions.
class TCardFilterSignet : public TCustomCardFilter {
public:
    explicit TCardFilterSignet(TSignet signet) : signet_(signet) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.Signet == signet_; }

private:
    TSignet signet_;
};

// Every ability of the set; an empty set passes every card.
class TCardFilterAbilitiesAND : public TCustomCardFilter {
public:
    explicit TCardFilterAbilitiesAND(TAbilities abilities) : abilities_(abilities) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return card.Abilities.ContainsAll(abilities_);
    }

private:
    TAbilities abilities_;
};

// At least one ability of the set; an empty set passes no card.
class TCardFilterAbilitiesOR : public TCustomCardFilter {
public:
    explicit TCardFilterAbilitiesOR(TAbilities abilities) : abilities_(abilities) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return card.Abilities.Intersects(abilities_);
    }

private:
    TAbilities abilities_;
};

// The numeric filters read the integer values, -1 when the printed text is not a number: so
// "at most 0" also lists the cards whose cost is "X" or "-".
template <int TCardInfoItem::*Field> class TCardFilterCompared : public TCustomCardFilter {
public:
    TCardFilterCompared(TFilterComparison comparison, int value)
        : comparison_(comparison), value_(value) {}
    bool Accepts(const TCardInfoItem& card) const override {
        return CompareFilterValue(comparison_, card.*Field, value_);
    }

private:
    TFilterComparison comparison_;
    int value_;
};

using TCardFilterCostAsInteger = TCardFilterCompared<&TCardInfoItem::CostValue>;
using TCardFilterForce = TCardFilterCompared<&TCardInfoItem::StrengthValue>;
using TCardFilterLife = TCardFilterCompared<&TCardInfoItem::VitalityValue>;
using TCardFilterQuantity = TCardFilterCompared<&TCardInfoItem::CollectionQuantity>;

// The printed text, compared byte for byte.
template <std::string TCardInfoItem::*Field> class TCardFilterExactText : public TCustomCardFilter {
public:
    explicit TCardFilterExactText(std::string text) : text_(std::move(text)) {}
    bool Accepts(const TCardInfoItem& card) const override { return card.*Field == text_; }

private:
    std::string text_;
};

using TCardFilterCostAsString = TCardFilterExactText<&TCardInfoItem::Cost>;
using TCardFilterForceBonus = TCardFilterExactText<&TCardInfoItem::StrengthBonus>;
using TCardFilterLifeBonus = TCardFilterExactText<&TCardInfoItem::VitalityBonus>;

} // namespace tallowmere
