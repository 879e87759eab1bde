/*
 * Gives the base filter and the filter list their behaviour, runs a list over a card vector, and
 * holds the value comparison and block mask lookup that the numeric and block filters call.
 */
#include "CardFilters.h"

namespace tallowmere {

// The base filter accepts every card, so a plain TCustomCardFilter in a list narrows nothing.
bool TCustomCardFilter::Accepts(const TCardInfoItem&) const {
    return true;
}

int TCardFilterList::Add(std::unique_ptr<TCustomCardFilter> filter) {
    filters_.push_back(std::move(filter));
    return Count() - 1;
}

bool TCardFilterList::Accepts(const TCardInfoItem& card) const {
    for (const auto& filter : filters_) {
        if (!filter->Accepts(card)) {
            return false;
        }
    }
    return true;
}

std::vector<TCardInfoItem*> ApplyFilterList(const TCardFilterList& filters,
                                            const std::vector<TCardInfoItem*>& cards) {
    std::vector<TCardInfoItem*> accepted;
    accepted.reserve(cards.size());
    for (TCardInfoItem* card : cards) {
        // Null entries are dropped without being tested.
        if (card && filters.Accepts(*card)) {
            accepted.push_back(card);
        }
    }
    return accepted;
}

bool CompareFilterValue(TFilterComparison comparison, int value, int parameter) {
    switch (comparison) {
    case TFilterComparison::Equal:
        return value == parameter;
    case TFilterComparison::AtLeast:
        return value >= parameter;
    case TFilterComparison::AtMost:
        return value <= parameter;
    default:
        return true;
    }
}

// This is a linear search of kBlockMaskBlocks. Block 50 sits at index 5, so its bit is 1 << 5 =
// 32. An unlisted block gives 0, which no mask matches.
std::uint16_t BlockMaskBit(int block) {
    for (int i = 0; i < kBlockMaskBlockCount; ++i) {
        if (kBlockMaskBlocks[i] == block) {
            return static_cast<std::uint16_t>(1u << i);
        }
    }
    return 0;
}

} // namespace tallowmere
