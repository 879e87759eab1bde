// Copies per twilight cost on each side of the draw deck: the bar chart under the statistics
// window's table and the last part of `tmtool deck stats`.
#pragma once

#include <vector>

namespace tallowmere {

class TDeckCardList;
class TDeckList;

// A cost of more than three digits is no twilight cost but a damaged catalogue value; counting
// it would stretch the axis (and the vectors) to it, so it is left out like "X" and "-".
// Anything up to it, however unusual, is counted.
inline constexpr int kHighestCurveCost = 999;

struct TCostCurve {
    // Index = twilight cost, from 0 to the highest cost met on either side; both vectors have
    // that size, and both are empty when no line has a numeric cost.
    std::vector<int> FreePeoples;
    std::vector<int> Shadow;

    int HighestCost() const { return static_cast<int>(FreePeoples.size()) - 1; } // -1: empty
    bool Empty() const { return FreePeoples.empty(); }
    // The tallest bar of either side (0 when empty), for the chart's scale.
    int HighestCount() const;
};

// Copies of one list per cost, index = cost, up to the list's own highest cost. Lines without
// a card and cards whose cost is not a number ("X", "-", empty) are left out.
std::vector<int> CopiesByCost(const TDeckCardList& list);

// Puts two sides counted apart on one axis, so either side can be recounted alone.
TCostCurve JoinCostCurves(std::vector<int> freePeoples, std::vector<int> shadow);

TCostCurve ComputeCostCurve(const TDeckList& deck);

} // namespace tallowmere
