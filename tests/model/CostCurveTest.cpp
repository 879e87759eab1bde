// The twilight cost curve of the statistics window: copies per cost on each side, on one axis
// from 0 to the highest numeric cost, costs that are no number left out.
#include "CostCurve.h"

#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace tallowmere {
namespace {

// One deck line: the card's cost text and the copies the deck holds.
struct Line {
    const char* cost; // the catalogue's cost field, parsed as the loader parses it
    int quantity;
};

// The expected vectors hold copies per cost, indexed from cost 0.
struct CurveCase {
    const char* name;
    std::vector<Line> freePeoples;
    std::vector<Line> shadow;
    std::vector<int> expectedFreePeoples;
    std::vector<int> expectedShadow;
};

// A catalogue with one card per line of the case (IDs F0.., S0..) and the deck holding them.
TCostCurve CurveOf(const CurveCase& c) {
    std::vector<std::string> lines;
    // Each card gets a running number in field 20, counted from 1, that is unique across both
    // sides, and its cost in field 24.
    auto add = [&lines](const std::vector<Line>& side, const std::string& prefix) {
        for (std::size_t i = 0; i < side.size(); ++i) {
            lines.push_back(test::CardLine({{0, prefix + std::to_string(i)},
                                            {20, std::to_string(lines.size() + 1)},
                                            {24, side[i].cost}}));
        }
    };
    add(c.freePeoples, "1F");
    add(c.shadow, "1S");
    const auto catalogue = test::MakeCatalogue(lines);
    TDeckList deck;
    for (std::size_t i = 0; i < c.freePeoples.size(); ++i) {
        deck.FreePeople.Add(
            {catalogue->FindByID("1F" + std::to_string(i)), c.freePeoples[i].quantity});
    }
    for (std::size_t i = 0; i < c.shadow.size(); ++i) {
        deck.Shadow.Add({catalogue->FindByID("1S" + std::to_string(i)), c.shadow[i].quantity});
    }
    // A line with three copies and no card must add to no bar.
    deck.FreePeople.Add({nullptr, 3}); // a line without a card counts nowhere
    return ComputeCostCurve(deck);
}

// Bars of the given size, all zero except copies at cost, which must be below size.
std::vector<int> OneBar(std::size_t size, std::size_t cost, int copies) {
    std::vector<int> bars(size, 0);
    bars[cost] = copies;
    return bars;
}

// In the first case, Free Peoples has 2 at cost 0 and 1+2=3 at cost 3; Shadow's cost 5 sets the
// shared axis to six bars for both sides.
TEST(CostCurve, CountsCopiesPerCostOnOneAxisAndLeavesOutCostsThatAreNoNumber) {
    const std::vector<CurveCase> cases = {
        {"both sides, gaps filled with zeros",
         {{"0", 2}, {"3", 1}, {"3", 2}},
         {{"1", 4}, {"5", 2}},
         {2, 0, 0, 3, 0, 0},
         {0, 4, 0, 0, 0, 2}},
        {"X, - and an empty cost left out",
         {{"X", 4}, {"-", 1}, {"", 2}, {"2", 1}},
         {{"X", 3}},
         {0, 0, 1},
         {0, 0, 0}},
        {"only the Shadow side has costs",
         {},
         {{"4", 1}, {"0", 3}},
         {0, 0, 0, 0, 0},
         {3, 0, 0, 0, 1}},
        {"no numeric cost at all: an empty curve", {{"X", 2}}, {{"-", 1}}, {}, {}},
        {"an empty deck", {}, {}, {}, {}},
        {"a three-digit cost stretches the axis to it",
         {{"100", 1}, {"99", 1}},
         {},
         [] {
             // 101 bars cover costs 0 to 100, with one copy each at 99 and 100.
             std::vector<int> bars = OneBar(101, 99, 1);
             bars[100] = 1;
             return bars;
         }(),
         std::vector<int>(101, 0)},
        {"a cost of four digits (a damaged catalogue) left out",
         {{"1000", 1}, {"999", 1}},
         {},
         OneBar(1000, 999, 1),
         std::vector<int>(1000, 0)},
    };
    for (const auto& c : cases) {
        const TCostCurve curve = CurveOf(c);
        EXPECT_EQ(curve.FreePeoples, c.expectedFreePeoples) << c.name;
        EXPECT_EQ(curve.Shadow, c.expectedShadow) << c.name;
        // HighestCost is the axis length minus one, so it is -1 for the empty curves.
        EXPECT_EQ(curve.HighestCost(), static_cast<int>(c.expectedShadow.size()) - 1) << c.name;
    }
}

// The shorter side is padded with zeros to the longer side's length; HighestCount is the tallest
// bar on either side, and 0 when both are empty.
TEST(CostCurve, ASideCountedAloneJoinsTheOtherOnTheLongerAxis) {
    const TCostCurve curve = JoinCostCurves({1, 0, 2}, {0, 0, 0, 0, 5});
    EXPECT_EQ(curve.FreePeoples, (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_EQ(curve.Shadow, (std::vector<int>{0, 0, 0, 0, 5}));
    EXPECT_EQ(curve.HighestCount(), 5);
    EXPECT_TRUE(JoinCostCurves({}, {}).Empty());
    EXPECT_EQ(JoinCostCurves({}, {}).HighestCount(), 0);
}

} // namespace
} // namespace tallowmere
