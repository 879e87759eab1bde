// Draw odds: the exact chances against values computed independently (hand-checked fractions,
// exact integer counts, every possible draw enumerated), the draw deck with its starting
// fellowship taken out, the odds table's title and printing lines, card groups, and the seeded
// sample hands.
#include "DrawOdds.h"

#include "CardGroup.h"
#include "CardInfo.h"
#include "DeckList.h"
#include "Errors.h"
#include "SampleHand.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// C(n, k) exactly, from Pascal's triangle: every value up to n = 60 fits 64 bits.
std::uint64_t Choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    static const auto table = [] {
        std::vector<std::vector<std::uint64_t>> t(61);
        for (int i = 0; i <= 60; ++i) {
            t[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(i) + 1, 1);
            for (int j = 1; j < i; ++j)
                t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    t[static_cast<std::size_t>(i) - 1][static_cast<std::size_t>(j) - 1] +
                    t[static_cast<std::size_t>(i) - 1][static_cast<std::size_t>(j)];
        }
        return t;
    }();
    return table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The chance as a ratio of exact counts of draws.
double CountedChance(int deck, int copies, int seen, int atLeast) {
    seen = std::min(seen, deck);
    std::uint64_t hits = 0;
    for (int i = std::max(atLeast, 0); i <= std::min(copies, seen); ++i)
        hits += Choose(copies, i) * Choose(deck - copies, seen - i);
    return static_cast<double>(static_cast<long double>(hits) /
                               static_cast<long double>(Choose(deck, seen)));
}

// The chance by looking at every set of `seen` places of a deck whose first `copies` places
// hold the card.
double EnumeratedChance(int deck, int copies, int seen, int atLeast) {
    seen = std::min(seen, deck);
    long long hands = 0;
    long long hits = 0;
    const std::uint32_t cardMask = (1u << copies) - 1u;
    for (std::uint32_t hand = 0; hand < (1u << deck); ++hand) {
        if (std::popcount(hand) != seen)
            continue;
        ++hands;
        if (std::popcount(hand & cardMask) >= atLeast)
            ++hits;
    }
    return static_cast<double>(hits) / static_cast<double>(hands);
}

TEST(DrawOddsTest, ExactChancesMatchHandCheckedAndCountedValues) {
    struct Case {
        int deck, copies, seen, atLeast;
        double expected; // checked by hand; negative: no hand value, counted only
    };
    const Case cases[] = {
        {10, 1, 1, 1, 1.0 / 10}, {10, 2, 2, 1, 17.0 / 45}, // 1 - C(8,2)/C(10,2)
        {10, 2, 2, 2, 1.0 / 45},                           // both copies: 1 of 45 pairs
        {6, 3, 3, 2, 10.0 / 20},                           // (3*3 + 1) / C(6,3)
        {5, 2, 4, 1, 1.0},                                 // only 3 other cards: a copy must come
        {60, 4, 8, 1, 0.444820}, // 1 - C(56,8)/C(60,8): a 4-of in the opening 8
        {60, 3, 8, 1, 0.354179}, // 1 - C(57,8)/C(60,8): a 3-of
        {60, 4, 20, 2, -1},      {60, 1, 60, 1, 1.0},      {60, 30, 30, 15, -1}, {33, 9, 12, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.deck << " " << c.copies << " " << c.seen << " " << c.atLeast);
        const double chance = ChanceAtLeast(c.deck, c.copies, c.seen, c.atLeast);
        EXPECT_NEAR(chance, CountedChance(c.deck, c.copies, c.seen, c.atLeast), 1e-14);
        if (c.expected >= 0) {
            EXPECT_NEAR(chance, c.expected, c.expected < 1 && c.deck == 60 ? 1e-6 : 1e-15);
        }
    }
}

TEST(DrawOddsTest, EveryDrawOfSmallDecksEnumerated) {
    for (int deck = 0; deck <= 12; ++deck)
        for (int copies = 0; copies <= deck; ++copies)
            for (int seen : {0, 1, 3, deck, deck + 2})
                for (int atLeast : {0, 1, 2, 3})
                    ASSERT_NEAR(ChanceAtLeast(deck, copies, seen, atLeast),
                                EnumeratedChance(deck, copies, seen, atLeast), 1e-15)
                        << deck << " " << copies << " " << seen << " " << atLeast;
}

TEST(DrawOddsTest, EdgeCases) {
    EXPECT_EQ(ChanceAtLeast(60, 0, 8, 1), 0.0);  // no copy
    EXPECT_EQ(ChanceAtLeast(60, 60, 8, 8), 1.0); // every card a copy
    EXPECT_EQ(ChanceAtLeast(60, 4, 8, 5), 0.0);  // more than the copies
    EXPECT_EQ(ChanceAtLeast(60, 4, 3, 4), 0.0);  // more than the cards seen
    EXPECT_EQ(ChanceAtLeast(40, 2, 99, 2), 1.0); // seeing past the deck sees it all
    EXPECT_EQ(ChanceAtLeast(40, 3, 99, 1), ChanceAtLeast(40, 3, 40, 1));
    EXPECT_EQ(ChanceAtLeast(0, 0, 8, 1), 0.0); // an empty draw deck shows nothing
    EXPECT_EQ(ChanceAtLeast(0, 0, 8, 0), 1.0);
    EXPECT_EQ(ChanceAtLeast(60, 4, 0, 1), 0.0);
    for (auto bad : {std::array{-1, 0, 8, 1}, std::array{10, 11, 8, 1}, std::array{10, 2, -1, 1}})
        EXPECT_THROW(ChanceAtLeast(bad[0], bad[1], bad[2], bad[3]), std::invalid_argument);
}

TEST(DrawOddsTest, PercentTextRoundsToOneDecimalWithTheGivenSign) {
    const std::pair<double, const char*> cases[] = {
        {0.444820, "44.5"}, {0.0, "0.0"},      {1.0, "100.0"}, {0.00049, "0.0"},
        {0.00051, "0.1"},   {0.9999, "100.0"}, {0.05, "5.0"}};
    for (const auto& [chance, text] : cases)
        EXPECT_EQ(PercentText(chance, '.'), text) << chance;
    EXPECT_EQ(PercentText(0.354179, ','), "35,4");
}

// A deck of made-up cards for the pile, the table, groups and hands.
class OddsDeck {
public:
    TCardInfoItem* Card(std::string id, TCardSide side, TCardType type, int group,
                        TCulture culture = TCulture::Gondor, std::string cost = "1") {
        auto card = std::make_unique<TCardInfoItem>();
        card->ID = std::move(id);
        card->Side = side;
        card->CardType = type;
        card->TitleGroup = group;
        card->Culture = culture;
        card->Cost = cost;
        card->CostValue = cost.empty() || cost == "X" ? -1 : std::stoi(cost);
        cards_.push_back(std::move(card));
        return cards_.back().get();
    }
    TCardInfoItem* FreePeoples(std::string id, TCardType type, int group, int quantity,
                               std::string cost = "1") {
        TCardInfoItem* card =
            Card(std::move(id), TCardSide::FP, type, group, TCulture::Gondor, std::move(cost));
        TDeckList::SetQuantity(deck.FreePeople, card, quantity);
        return card;
    }
    TCardInfoItem* Shadow(std::string id, TCardType type, int group, int quantity,
                          std::string cost = "1", TCulture culture = TCulture::Moria) {
        TCardInfoItem* card =
            Card(std::move(id), TCardSide::Shadow, type, group, culture, std::move(cost));
        TDeckList::SetQuantity(deck.Shadow, card, quantity);
        return card;
    }

    TDeckList deck;

private:
    std::vector<std::unique_ptr<TCardInfoItem>> cards_;
};

TEST(DrawOddsTest, DrawPileLeavesOutAdventureCardsAndTakesOutTheFellowship) {
    OddsDeck d;
    d.deck.RingBearer = d.Card("RB", TCardSide::FP, TCardType::RingBearer, 1);
    TCardInfoItem* aragorn = d.FreePeoples("1R89", TCardType::Companion, 2, 1, "4");
    TCardInfoItem* gimli = d.FreePeoples("1R13", TCardType::Companion, 3, 2, "2");
    TCardInfoItem* sword = d.FreePeoples("1C10", TCardType::Possession, 4, 3);
    // What an imported deck may hold in its lists; none of it is ever drawn.
    d.FreePeoples("RB2", TCardType::RingBearer, 5, 1);
    d.FreePeoples("SITE", TCardType::Site1, 6, 1);
    d.Shadow("1C176", TCardType::Minion, 7, 4, "3");
    // The same card on a second line counts with the first.
    d.deck.FreePeople.Add({sword, 1});

    TDrawPile all = BuildDrawPile(d.deck);
    EXPECT_EQ(all.Size, 1 + 2 + 4 + 4);
    EXPECT_EQ(all.Cards.size(), 4u);
    EXPECT_EQ(all.CopiesOf(sword), 4);

    TDrawPile pile = BuildDrawPile(d.deck, {aragorn, gimli});
    EXPECT_EQ(pile.Size, 9);
    EXPECT_EQ(pile.CopiesOf(aragorn), 0);
    EXPECT_EQ(pile.Cards.size(), 3u); // a card with no copy left is no line
    EXPECT_EQ(pile.CopiesOf(gimli), 1);

    using P = TFellowshipProblem;
    const TFellowshipCheck fine = CheckFellowship(d.deck, {gimli, gimli});
    EXPECT_EQ(fine.Problems, (std::vector<P>{P::None, P::None}));
    EXPECT_EQ(fine.Twilight, 4);
    EXPECT_TRUE(fine.Accepted());
    const TFellowshipCheck wrong = CheckFellowship(d.deck, {aragorn, aragorn, sword, gimli});
    EXPECT_EQ(wrong.Problems,
              (std::vector<P>{P::None, P::NotInDrawDeck, P::NotCompanion, P::None}));
    EXPECT_EQ(wrong.Twilight, 6);
    EXPECT_FALSE(wrong.Accepted());
    // The cards refused stay in the pile.
    EXPECT_EQ(BuildDrawPile(d.deck, {sword}).Size, all.Size);
}

TEST(DrawOddsTest, TableHasTitleLinesThenPrintingLinesAndRemembersValues) {
    OddsDeck d;
    TCardInfoItem* first = d.FreePeoples("1U1", TCardType::Ally, 1, 2);
    TCardInfoItem* reprint = d.FreePeoples("9P1", TCardType::Ally, 1, 1);
    TCardInfoItem* alone = d.Shadow("2C2", TCardType::Minion, 2, 3);
    d.Shadow("2C3", TCardType::Minion, -1, 30); // no title group: a title of its own
    const TDrawPile pile = BuildDrawPile(d.deck);
    TOddsCalculator calculator;
    const std::vector<int> seen = {8, 12};
    const std::vector<TOddsRow> rows = ComputeOddsRows(pile, seen, false, calculator);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FALSE(rows[0].Printing);
    EXPECT_EQ(rows[0].Card, first);
    EXPECT_EQ(rows[0].Copies, 3);
    EXPECT_TRUE(rows[1].Printing);
    EXPECT_EQ(rows[2].Card, reprint);
    EXPECT_EQ(rows[2].Copies, 1);
    EXPECT_EQ(rows[3].Card, alone);
    EXPECT_FALSE(rows[3].Printing);
    EXPECT_EQ(rows[0].AtLeastOne[1], ChanceAtLeast(36, 3, 12, 1));
    EXPECT_TRUE(rows[0].AtLeastTwo.empty());

    const long long computed = calculator.Computed();
    const auto again = ComputeOddsRows(pile, seen, true, calculator);
    EXPECT_EQ(again[4].AtLeastTwo[0], ChanceAtLeast(36, 30, 8, 2));
    // Only the at-least-2 values were new: copies 3, 2, 1 and 30 at two numbers seen.
    EXPECT_EQ(calculator.Computed() - computed, 8);
}

TEST(DrawOddsTest, GroupsReadTheirExpressions) {
    OddsDeck d;
    TCardInfoItem* ranger = d.FreePeoples("1R89", TCardType::Companion, 1, 1, "4");
    ranger->Keywords.Include(static_cast<TKeyword>(1));
    d.FreePeoples("1C10", TCardType::Possession, 2, 3, "1");
    d.FreePeoples("1C11", TCardType::Event, 3, 2, "0");
    d.Shadow("1C176", TCardType::Minion, 4, 4, "3");
    d.Shadow("1C177", TCardType::Event, 5, 2, "X");
    d.Shadow("1C178", TCardType::Condition, 6, 1, "2", TCulture::Sauron);
    const TDrawPile pile = BuildDrawPile(d.deck);

    const std::string keyword = KeywordCode(static_cast<TKeyword>(1));
    struct Case {
        std::string expression;
        int copies;
    };
    const Case cases[] = {
        {"side:shadow", 7},
        {"side:fp cost:<=1", 5},
        {"culture:moria|sauron", 7},
        {"culture:Gondor type:event", 2},
        {"type:event", 4},
        {"type:EVENT cost:0-2", 2}, // the "X" event meets no cost range
        {"cost:>=3", 5},
        {"cost:3", 4},
        {"keyword:" + keyword, 1},
        {"  card:1C10|1C178  ", 4},
        {"side:shadow cost:<=2", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCardGroup::Parse(c.expression).CopiesIn(pile), c.copies) << c.expression;
    EXPECT_EQ(TCardGroup::Parse("  card:1C10  ").Expression(), "card:1C10");
    const TCardGroup picked = TCardGroup::OfCards({"1C10", "1C11"});
    EXPECT_EQ(picked.Expression(), "card:1C10|1C11");
    EXPECT_EQ(picked.CopiesIn(pile), 5);

    for (const char* bad : {"", "   ", "colour:red", "culture", "culture:", "culture:elvish",
                            "cost:3-1", "cost:<=x", "side:neutral", "type:event|"}) {
        EXPECT_THROW(TCardGroup::Parse(bad), TmError) << bad;
    }
    try {
        TCardGroup::Parse("type:event culture:elvish");
        FAIL();
    } catch (const TmError& e) {
        EXPECT_NE(std::string(e.what()).find("culture:elvish"), std::string::npos);
    }
}

// A pile of 20 cards: A x3, B x7, C x10.
struct HandPile {
    OddsDeck d;
    TCardInfoItem* a = d.FreePeoples("A", TCardType::Ally, 1, 3);
    TCardInfoItem* b = d.FreePeoples("B", TCardType::Ally, 2, 7);
    TCardInfoItem* c = d.Shadow("C", TCardType::Minion, 3, 10);
    TDrawPile pile = BuildDrawPile(d.deck);
};

TEST(SampleHandTest, SeedReplaysTheSameHandOnEverySystem) {
    HandPile h;
    const auto hand = ShuffledPile(h.pile, 42);
    EXPECT_EQ(hand, ShuffledPile(h.pile, 42));
    EXPECT_NE(hand, ShuffledPile(h.pile, 43));
    ASSERT_EQ(hand.size(), 20u);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), h.a), 3);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), h.c), 10);
    // The engine is specified bit for bit and the draw on it is ours: this order is the same
    // with every compiler and library. A change here breaks every seed players wrote down.
    std::string order;
    for (const TCardInfoItem* card : hand)
        order += card->ID;
    EXPECT_EQ(order, "BACCACCCACBCCCBCBBBB");
    const THandSides sides = CountSides(hand, kOpeningHand);
    EXPECT_EQ(sides.FreePeoples + sides.Shadow, kOpeningHand);
    EXPECT_EQ(CountSides(hand, 99).Shadow, 10);
    EXPECT_TRUE(ShuffledPile(TDrawPile{}, 7).empty());
}

// Pearson's chi-square of observed counts against expected chances.
double ChiSquare(const std::vector<long long>& observed, const std::vector<double>& chances,
                 long long trials) {
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double expected = chances[i] * static_cast<double>(trials);
        const double d = static_cast<double>(observed[i]) - expected;
        sum += d * d / expected;
    }
    return sum;
}

TEST(SampleHandTest, HandsFollowTheExactDistribution) {
    // Fixed seeds make the outcome fixed: this cannot fail by chance, only if the shuffle is
    // biased. The bounds are the 0.1 % points of the chi-square distributions.
    HandPile h;
    constexpr long long kHands = 20000;
    std::vector<long long> copiesInHand(4, 0);
    std::vector<long long> firstCard(3, 0);
    for (long long seed = 0; seed < kHands; ++seed) {
        const auto hand = ShuffledPile(h.pile, static_cast<std::uint64_t>(seed) * 7919u + 1u);
        ++copiesInHand[static_cast<std::size_t>(
            std::count(hand.begin(), hand.begin() + kOpeningHand, h.a))];
        ++firstCard[hand.front() == h.a ? 0u : hand.front() == h.b ? 1u : 2u];
    }
    std::vector<double> exact;
    for (int i = 0; i <= 3; ++i)
        exact.push_back(ChanceAtLeast(20, 3, 8, i) - ChanceAtLeast(20, 3, 8, i + 1));
    EXPECT_LT(ChiSquare(copiesInHand, exact, kHands), 16.27);          // 3 degrees of freedom
    EXPECT_LT(ChiSquare(firstCard, {0.15, 0.35, 0.5}, kHands), 13.82); // 2 degrees

    std::mt19937_64 engine(5);
    std::vector<long long> draws(3, 0);
    for (int i = 0; i < 30000; ++i) {
        const std::uint64_t v = UniformBelow(engine, 3);
        ASSERT_LT(v, 3u);
        ++draws[v];
    }
    EXPECT_LT(ChiSquare(draws, {1.0 / 3, 1.0 / 3, 1.0 / 3}, 30000), 13.82);
}

} // namespace
} // namespace tallowmere
