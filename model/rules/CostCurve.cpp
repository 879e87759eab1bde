/*
 * Counts draw deck copies per numeric twilight cost on each side and puts both sides on one common
 * cost axis.
 */
#include "CostCurve.h"

#include "CardInfo.h"
#include "DeckList.h"

#include <algorithm>

namespace tallowmere {

int TCostCurve::HighestCount() const {
    int highest = 0;
    // Scans both sides so that the chart's scale fits the tallest bar of either.
    for (const auto* side : {&FreePeoples, &Shadow}) {
        for (int copies : *side) {
            highest = std::max(highest, copies);
        }
    }
    return highest;
}

std::vector<int> CopiesByCost(const TDeckCardList& list) {
    std::vector<int> copies;
    for (const auto& line : list.Lines()) {
        // CostValue is -1 for every cost that does not read as a decimal number.
        if (!line->Card || line->Card->CostValue < 0 || line->Card->CostValue > kHighestCurveCost) {
            continue;
        }
        const auto cost = static_cast<std::size_t>(line->Card->CostValue);
        if (copies.size() <= cost) {
            // The vector grows to the cost met: an empty vector and a line of cost 3 with 2 copies
            // give [0, 0, 0, 2].
            copies.resize(cost + 1, 0);
        }
        copies[cost] += line->Quantity;
    }
    return copies;
}

TCostCurve JoinCostCurves(std::vector<int> freePeoples, std::vector<int> shadow) {
    const std::size_t size = std::max(freePeoples.size(), shadow.size());
    // The shorter side is padded with zeros: sizes 3 and 5 both become 5.
    freePeoples.resize(size, 0);
    shadow.resize(size, 0);
    return {std::move(freePeoples), std::move(shadow)};
}

TCostCurve ComputeCostCurve(const TDeckList& deck) {
    return JoinCostCurves(CopiesByCost(deck.FreePeople), CopiesByCost(deck.Shadow));
}

} // namespace tallowmere
