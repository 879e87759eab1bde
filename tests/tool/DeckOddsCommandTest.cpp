// tmtool deck odds and deck hand on a small catalogue and a deck saved by the deck model: the
// table's lines with the values the model gives, the starting fellowship, groups, the decimal
// sign of each interface language, seeded hands, and what the commands refuse.
#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"
#include "DrawOdds.h"
#include "SampleHand.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::CardLine;

// ID, side, type, title group, cost, English title.
std::string Card(const std::string& id, const std::string& side, const std::string& type, int group,
                 const std::string& cost, const std::string& title) {
    // Builds a seven-card catalogue and a deck of one Ring-bearer, four Free Peoples entries and
    // two Shadow entries, saves the deck, and runs tmtool deck odds and deck hand on it. Expected
    // odds come from ChanceAtLeast and PercentText, so the table is checked against the model's
    // figures. Both Axe printings share title group 4, and the table lists that title with its
    // total copies, then one indented line per printing. Refused options exit with 2, print
    // nothing and name the problem on standard error.
    return CardLine(
        {{0, id}, {6, title}, {17, side}, {18, type}, {20, std::to_string(group)}, {24, cost}});
}

std::vector<std::string> OddsCatalogue() {
    return {Card("1R1", "FP", "RINGBEARER", 1, "0", "Frodo"),
            Card("1C2", "FP", "COMPANION", 2, "2", "Gimli"),
            Card("1C3", "FP", "COMPANION", 3, "3", "Legolas"),
            Card("1C4", "FP", "POSSESSION", 4, "1", "Axe"),
            Card("1P4", "FP", "POSSESSION", 4, "1", "Axe"),
            Card("1C5", "S", "MINION", 5, "3", "Troll"),
            Card("1C6", "S", "EVENT", 6, "0", "Ambush")};
}

class DeckOddsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue_ = dir_.File("CardList.dat");
        test::WriteCatalogueFile(catalogue_, OddsCatalogue());
        // The same lines are loaded in memory so the deck can be built from card pointers and
        // saved in the tool's file format.
        cards_ = test::MakeCatalogue(OddsCatalogue());
        deck_.RingBearer = cards_->FindByID("1R1");
        // Free Peoples copies 2 + 1 + 4 + 1 = 8 and Shadow copies 4 + 9 = 13 give the 21-card draw
        // deck the table reports. The Ring-bearer is not counted.
        for (const auto& [id, copies] :
             {std::pair{"1C2", 2}, std::pair{"1C3", 1}, std::pair{"1C4", 4}, std::pair{"1P4", 1}})
            TDeckList::SetQuantity(deck_.FreePeople, cards_->FindByID(id), copies);
        for (const auto& [id, copies] : {std::pair{"1C5", 4}, std::pair{"1C6", 9}})
            TDeckList::SetQuantity(deck_.Shadow, cards_->FindByID(id), copies);
        deck_.SaveToFile(dir_.File("deck.tmd"));
    }

    test::ToolRun Run(const char* command, std::vector<std::string> args) {
        // The deck path and catalogue go right after the sub-command, and the caller's options
        // follow.
        args.insert(args.begin(),
                    {"deck", command, dir_.File("deck.tmd"), "--catalogue", catalogue_});
        return test::RunTmtool(args);
    }

    // Builds a row's chance columns. For each number of cards seen, it gives the chance of drawing
    // at least k of copies from a deck of that size, each value led by a tab and written with the
    // given decimal sign.
    static std::string Values(int deck, int copies, const std::vector<int>& seen, int k,
                              char sign = '.') {
        std::string text;
        for (int n : seen)
            text += '\t' + PercentText(ChanceAtLeast(deck, copies, n, k), sign);
        return text;
    }

    test::TempDir dir_;
    std::string catalogue_;
    std::unique_ptr<TCardInfoList> cards_;
    TDeckList deck_;
};

TEST_F(DeckOddsCommand, PrintsEveryTitleThenItsPrintings) {
    const auto run = Run("odds", {});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<int> seen = {8, 10, 12, 15, 20};
    // The Axe title row sums its printings, 4 + 1 = 5, and each printing follows on an indented
    // line with its own count.
    const std::vector<std::string> expected = {
        "Draw deck: 21 cards",
        "Card\tTitle\tCopies\t8 cards\t10 cards\t12 cards\t15 cards\t20 cards",
        "1C2\tGimli\t2" + Values(21, 2, seen, 1),
        "1C3\tLegolas\t1" + Values(21, 1, seen, 1),
        "1C4\tAxe\t5" + Values(21, 5, seen, 1),
        "  1C4\tAxe\t4" + Values(21, 4, seen, 1),
        "  1P4\tAxe\t1" + Values(21, 1, seen, 1),
        "1C5\tTroll\t4" + Values(21, 4, seen, 1),
        "1C6\tAmbush\t9" + Values(21, 9, seen, 1),
    };
    EXPECT_EQ(SplitLines(run.out), expected);
}

TEST_F(DeckOddsCommand, FellowshipGroupsAtLeastAndFrenchDecimals) {
    // The fellowship card 1C2 takes one Gimli out of the draw deck, so 21 becomes 20 and Gimli's
    // row shows 1 copy.
    const auto run =
        Run("odds", {"--seen", "8,30", "--at-least", "2", "--fellowship", "1C2", "--group",
                     "side:shadow cost:<=1", "--group", "card:1C2|1C3", "--ui-lang", "fr"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = SplitLines(run.out);
    // There are 14 lines: the header, the at-least line, the column heads, five title rows, two
    // printing rows, a blank line, the group heads and two group rows.
    ASSERT_EQ(lines.size(), 14u) << run.out;
    EXPECT_EQ(lines[0], "Pioche : 20 cartes");
    EXPECT_EQ(lines[1], "Au moins 2");
    EXPECT_EQ(lines[3], "1C2\tGimli\t1" + Values(20, 1, {8, 30}, 2, ','));
    EXPECT_EQ(lines[5], "1C4\tAxe\t5" + Values(20, 5, {8, 30}, 2, ','));
    EXPECT_NE(lines[5].find(','), std::string::npos);
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "Groupe\tExemplaires\t8 cartes\t30 cartes");
    // Group terms must all hold. Only Ambush, cost 0, is Shadow with cost at most 1, giving 9
    // copies; Troll costs 3.
    EXPECT_EQ(lines[12], "side:shadow cost:<=1\t9" + Values(20, 9, {8, 30}, 2, ','));
    // One Gimli remains after the fellowship, plus one Legolas, giving 2 copies.
    EXPECT_EQ(lines[13], "card:1C2|1C3\t2" + Values(20, 2, {8, 30}, 2, ','));
}

TEST_F(DeckOddsCommand, RefusesWhatItCannotUse) {
    struct Case {
        const char* command;
        std::vector<std::string> args;
        const char* message;
    };
    // Asking for 1C3 twice fails because the deck holds one copy. Gimli with Legolas costs 2 + 3 =
    // 5 twilight. 18446744073709551616 is one past the largest 64-bit unsigned value.
    const Case cases[] = {
        {"odds", {"--seen", "8,x"}, "Not a number of cards seen: x"},
        {"odds", {"--seen", "0"}, "Not a number of cards seen: 0"},
        {"odds", {"--at-least", "0"}, "--at-least"},
        {"odds", {"--group", "colour:red"}, "Unknown group term: colour:red"},
        {"odds", {"--fellowship", "9Z9"}, "Unknown card: 9Z9"},
        {"odds", {"--fellowship", "1C4"}, "Not a companion: 1C4"},
        {"hand", {"--fellowship", "1C3,1C3"}, "Not in the draw deck: 1C3"},
        {"hand", {"--fellowship", "1C2", "--fellowship", "1C3"}, "costs 5 twilight"},
        {"hand", {"--seed", "-4"}, "Not a seed: -4"},
        {"hand", {"--seed", "18446744073709551616"}, "Not a seed"},
        {"hand", {"--draw", "many"}, "--draw"},
    };
    for (const Case& c : cases) {
        const auto run = Run(c.command, c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
    const auto missing =
        test::RunTmtool({"deck", "odds", dir_.File("none.tmd"), "--catalogue", catalogue_});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("File not found"), std::string::npos) << missing.err;
}

TEST_F(DeckOddsCommand, HandReplaysItsSeed) {
    const auto run = Run("hand", {"--seed", "1234", "--draw", "2", "--fellowship", "1C3"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = SplitLines(run.out);
    // There are 12 lines: the seed, ten dealt cards and the count by side.
    ASSERT_EQ(lines.size(), 12u) << run.out;
    EXPECT_EQ(lines[0], "Seed\t1234");
    // The very order the model (and so the window) deals for this seed.
    const TDrawPile pile = BuildDrawPile(deck_, {cards_->FindByID("1C3")});
    const auto order = ShuffledPile(pile, 1234);
    // Each of the ten lines after the seed has the dealt card's ID in its second tab field.
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(SplitFields(lines[i + 1], '\t')[1], order[i]->ID) << i;
    const THandSides sides = CountSides(order, 10);
    EXPECT_EQ(lines[11], "Hand: " + std::to_string(sides.FreePeoples) + " Free Peoples, " +
                             std::to_string(sides.Shadow) + " Shadow");
    // The same options and seed must print exactly the same output again.
    EXPECT_EQ(Run("hand", {"--seed", "1234", "--draw", "2", "--fellowship", "1C3"}).out, run.out);

    const auto fresh = Run("hand", {});
    ASSERT_EQ(fresh.code, 0);
    // Without --seed the tool picks a seed and prints it first, and passing it back reproduces the
    // hand.
    const std::string seed(SplitFields(SplitLines(fresh.out)[0], '\t')[1]);
    EXPECT_EQ(Run("hand", {"--seed", seed}).out, fresh.out);
    EXPECT_EQ(SplitLines(fresh.out).size(), 10u);
}

} // namespace
} // namespace tallowmere
