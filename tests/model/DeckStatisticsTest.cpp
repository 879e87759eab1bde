// The statistics figures of a draw deck and their HTML table.
#include "DeckStatistics.h"

#include "CardInfo.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "TextUtil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// Owns the cards that deck points at, so the deck is usable only while this object lives.
// unique_ptr keeps each card's address fixed as cards_ grows or the object is moved.
class StatisticsDeck {
public:
    TCardInfoItem* Card(TCardType type, int group, TRarity rarity) {
        auto card = std::make_unique<TCardInfoItem>();
        // IDs C0, C1, ... are unique within one deck; the figures group titles by TitleGroup
        // instead.
        card->ID = "C" + std::to_string(cards_.size());
        card->CardType = type;
        card->TitleGroup = group;
        card->Rarity = rarity;
        cards_.push_back(std::move(card));
        return cards_.back().get();
    }
    void FreePeoples(TCardType type, int group, TRarity rarity, int quantity) {
        TDeckList::SetQuantity(deck.FreePeople, Card(type, group, rarity), quantity);
    }
    void Shadow(TCardType type, int group, TRarity rarity, int quantity) {
        TDeckList::SetQuantity(deck.Shadow, Card(type, group, rarity), quantity);
    }

    TDeckList deck;

private:
    std::vector<std::unique_ptr<TCardInfoItem>> cards_;
};

// Every type row, reprints, the ring-bearer, a card of a foreign type on each side and every
// rarity class.
StatisticsDeck SampleDeck() {
    StatisticsDeck d;
    using T = TCardType;
    using R = TRarity;
    // The ring-bearer slot uses title group 1, the same group as the FP ring-bearer card added
    // next.
    d.deck.RingBearer = d.Card(T::RingBearer, 1, R::Rare);
    d.FreePeoples(T::Companion, 2, R::Rare, 2);
    d.FreePeoples(T::RingBearer, 1, R::Common, 1);
    d.FreePeoples(T::Ally, 3, R::Uncommon, 2);
    d.FreePeoples(T::Ally, 3, R::Promo, 1); // a reprint of the line above
    d.FreePeoples(T::Follower, 4, R::RarePlus, 1);
    d.FreePeoples(T::Artifact, 5, R::Legends, 1);
    d.FreePeoples(T::Possession, 6, R::Common, 3);
    d.FreePeoples(T::Condition, 7, R::None, 2);
    d.FreePeoples(T::Event, 8, R::Starter, 4);
    d.FreePeoples(T::Event, 9, R::Masterworks, 1);
    // The remaining Shadow cards give totals of 6 (minions), 1, 1, 1, 3 and 3, which sum to 15.
    d.FreePeoples(T::Minion, 10, R::Premium, 2); // misplaced: rarity only
    d.Shadow(T::Minion, 20, R::Rare, 4);
    d.Shadow(T::Minion, 21, R::Uncommon, 2);
    d.Shadow(T::Follower, 22, R::PromoD, 1);
    d.Shadow(T::Artifact, 23, R::Common, 1);
    d.Shadow(T::Possession, 24, R::Common, 1);
    d.Shadow(T::Condition, 25, R::Uncommon, 3);
    d.Shadow(T::Event, 26, R::Rare, 2);
    d.Shadow(T::Event, 26, R::Common, 1);
    d.Shadow(T::Ally, 27, R::Common, 1); // misplaced: rarity only
    d.deck.FreePeople.Add({nullptr, 7}); // a line without a card counts nowhere
    return d;
}

struct Figures {
    int copies;
    int titles;
};

void ExpectFigures(const TTypeFigures& actual, Figures expected, const char* row) {
    EXPECT_EQ(actual.Copies, expected.copies) << row;
    EXPECT_EQ(actual.Titles, expected.titles) << row;
}

TEST(DeckStatistics, FiguresOfBothSides) {
    const StatisticsDeck d = SampleDeck();
    const TDeckStatistics s = ComputeDeckStatistics(d.deck);
    const TFreePeoplesFigures& fp = s.FreePeoples;
    // Copies are 2 + 1 = 3, from the companions and the FP ring-bearer card. Titles are groups 2
    // and 1, and the ring-bearer slot shares group 1, so there are 2.
    ExpectFigures(fp.Companions, {3, 2}, "companions");
    // Copies are 2 + 1 = 3; both lines use group 3, so the reprint adds copies but no title.
    ExpectFigures(fp.Allies, {3, 1}, "allies");
    ExpectFigures(fp.Followers, {1, 1}, "followers");
    ExpectFigures(fp.Artifacts, {1, 1}, "artifacts");
    ExpectFigures(fp.Possessions, {3, 1}, "possessions");
    ExpectFigures(fp.Conditions, {2, 1}, "conditions");
    ExpectFigures(fp.Events, {5, 2}, "events");
    // The sum is 3+3+1+1+3+2+5 = 18. The misplaced Minion's 2 copies and the 7-copy line without a
    // card are left out.
    EXPECT_EQ(fp.Total, 18);
    // Premium 7 is Promo 1 + Starter 4 + the misplaced Premium Minion 2, so rarity still counts
    // misplaced cards. The ring-bearer slot's Rare is not counted: Rare is 2+1+1+1 = 5 and Common
    // is 1+3+2 = 6, with None counted as Common.
    EXPECT_EQ(fp.Rarity.Premium, 7);
    EXPECT_EQ(fp.Rarity.Rare, 5);
    EXPECT_EQ(fp.Rarity.Uncommon, 2);
    EXPECT_EQ(fp.Rarity.Common, 6);

    const TShadowFigures& sh = s.Shadow;
    ExpectFigures(sh.Minions, {6, 2}, "minions");
    ExpectFigures(sh.Followers, {1, 1}, "shadow followers");
    ExpectFigures(sh.Artifacts, {1, 1}, "shadow artifacts");
    ExpectFigures(sh.Possessions, {1, 1}, "shadow possessions");
    ExpectFigures(sh.Conditions, {3, 1}, "shadow conditions");
    ExpectFigures(sh.Events, {3, 1}, "shadow events");
    EXPECT_EQ(sh.Total, 15);
    EXPECT_EQ(sh.Rarity.Premium, 1);
    // Rare 6 is Minion 4 + Event 2. Common 4 includes the misplaced Ally, and Uncommon 5 is 2+3.
    EXPECT_EQ(sh.Rarity.Rare, 6);
    EXPECT_EQ(sh.Rarity.Uncommon, 5);
    EXPECT_EQ(sh.Rarity.Common, 4);

    // 18 + 15: both sides' totals, without misplaced cards.
    EXPECT_EQ(s.DrawDeckTotal, 33);
}

TEST(DeckStatistics, RingBearerAloneIsOneCompanionTitleAndNoCopy) {
    StatisticsDeck d;
    d.deck.RingBearer = d.Card(TCardType::RingBearer, 1, TRarity::Rare);
    // With nothing else in the deck, the ring-bearer slot alone gives one companion title but no
    // copy, adds nothing to Total and no Rare.
    const TFreePeoplesFigures fp = CountFreePeoples(d.deck);
    ExpectFigures(fp.Companions, {0, 1}, "companions");
    EXPECT_EQ(fp.Total, 0);
    EXPECT_EQ(fp.Rarity.Rare, 0);
}

TEST(DeckStatistics, RarityClasses) {
    struct Case {
        TRarity rarity;
        char cls;
    };
    const Case cases[] = {
        {TRarity::None, 'C'},        {TRarity::Common, 'C'},   {TRarity::Uncommon, 'U'},
        {TRarity::Rare, 'R'},        {TRarity::RarePlus, 'R'}, {TRarity::Legends, 'R'},
        {TRarity::Masterworks, 'R'}, {TRarity::Premium, 'P'},  {TRarity::Starter, 'P'},
        {TRarity::Promo, 'P'},       {TRarity::PromoD, 'P'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        StatisticsDeck d;
        d.Shadow(TCardType::Event, 1, c.rarity, 1);
        const TRarityFigures r = CountShadow(d.deck).Rarity;
        // Built in P, R, U, C order from a single one-copy card, so a rarity counted in two
        // classes would show two letters and fail.
        const std::string got = std::string(r.Premium ? "P" : "") + (r.Rare ? "R" : "") +
                                (r.Uncommon ? "U" : "") + (r.Common ? "C" : "");
        EXPECT_EQ(got, std::string(1, c.cls));
    }
}

TEST(DeckStatistics, HtmlBlockGolden) {
    const StatisticsDeck d = SampleDeck();
    const TDeckStatistics s = ComputeDeckStatistics(d.deck);
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        // A line already present checks that the writer appends rather than replacing the vector.
        std::vector<std::string> lines = {"before"};
        WriteStatisticsHtml(s, lines, french);
        ASSERT_EQ(lines.front(), "before");
        lines.erase(lines.begin());
        // The golden file is split with the same SplitLines, so its line-ending form does not
        // affect the comparison.
        const std::string golden = test::ReadBytes(test::TestDataPath(
            french ? "statistics/statistics_fr.html" : "statistics/statistics_en.html"));
        EXPECT_EQ(lines, SplitLines(golden));
    }
}

TEST(DeckStatistics, HtmlPageCarriesTheBlockBeforeItsFooter) {
    StatisticsDeck d = SampleDeck();
    // Removes the last FP line, the 7-copy line without a card that SampleDeck adds last.
    d.deck.FreePeople.Delete(d.deck.FreePeople.Count() - 1); // the page lists cards only
    const std::vector<std::string> block = DeckStatisticsHtml(d.deck, true);
    // The block is requested in French, so it opens with the French heading.
    ASSERT_EQ(block.front(), "<big><u>Statistiques</u></big><br><br>");
    std::vector<std::string> page;
    WriteHtmlPage(d.deck, page, true, {}, block);
    // The whole block must appear as one contiguous run of page lines.
    const auto at = std::search(page.begin(), page.end(), block.begin(), block.end());
    ASSERT_NE(at, page.end());
    // Checked first so that dereferencing the line just after the block stays inside the page.
    ASSERT_LT(at + static_cast<std::ptrdiff_t>(block.size()) + 1, page.end());
    EXPECT_EQ(*(at + static_cast<std::ptrdiff_t>(block.size())), "<br>");
    EXPECT_EQ(*(at - 1), "<br>"); // the end of the deck's own part
}

} // namespace
} // namespace tallowmere
