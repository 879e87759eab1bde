/*
 * Tests for the deck model. A TDeckList holds header text, an event date, a ring-bearer, a One
 * Ring slot, numbered site slots, three TDeckCardList sections (FreePeople, Shadow, ScratchPad)
 * and Notes. The tests cover the new and cleared states, site slot bounds, the static SetQuantity
 * and StepQuantity helpers, scratch-pad ordering, exact ID lookup, index checks, totals, and
 * TIntegerList. Every card comes from one catalogue that is built once from the fixture lines.
 * Card fetches a card by its ID, and IDs turns a list into its card IDs in order, so a single
 * equality check covers both the contents and the order.
 */
#include "DeckList.h"

#include "CardInfoList.h"
#include "DeckFixtures.h"
#include "Errors.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// The function-local static builds the catalogue on the first call and keeps it for the whole run.
// The pointer comparisons below rely on repeated Card calls for one ID returning the same item.
const TCardInfoList& Catalogue() {
    static const auto list = test::MakeCatalogue(test::DeckCatalogueLines());
    return *list;
}

// Returns whichever entry IndexOfID picks when two entries share an ID. The test for shared IDs
// reaches the next entry by adding 1 to that index.
TCardInfoItem* Card(const std::string& id) {
    return Catalogue().Items(Catalogue().IndexOfID(id));
}

std::vector<std::string> IDs(const TDeckCardList& list) {
    std::vector<std::string> ids;
    for (int i = 0; i < list.Count(); ++i) {
        ids.push_back(list.Items(i).Card->ID);
    }
    return ids;
}

TEST(DeckListTest, ANewDeckIsEmptyAndDatedToday) {
    const TDeckList deck;
    // Loops over pointers to the ten text fields so that a single EXPECT checks each of them for
    // emptiness.
    for (const std::string* text :
         {&deck.EventName, &deck.PlayerName, &deck.DeckTitle, &deck.Team, &deck.Author, &deck.Email,
          &deck.WebSite, &deck.DeckFormat, &deck.PlayerID, &deck.FileName}) {
        EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(deck.EventDate, Today());
    EXPECT_EQ(deck.RingBearer, nullptr);
    EXPECT_EQ(deck.OneRing(), nullptr);
    // Sites are numbered from 1. Slot 0 is not a site, so the loop starts at 1.
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        EXPECT_EQ(deck.GetSite(n), nullptr);
    }
    // Counts cannot be negative, so a zero sum means all three lists are empty.
    EXPECT_EQ(deck.FreePeople.Count() + deck.Shadow.Count() + deck.ScratchPad.Count(), 0);
    EXPECT_TRUE(deck.Notes.empty());
}

TEST(DeckListTest, ClearReturnsToTheNewState) {
    TDeckList deck;
    deck.EventName = "Cup";
    deck.PlayerID = "42";
    deck.FileName = "deck.tmd";
    // The date is set far from today, so that a reset to Today() can be seen.
    deck.EventDate = std::chrono::year{2001} / 2 / 3;
    deck.RingBearer = Card("1R2");
    deck.SetOneRing(Card("1R1"));
    deck.SetSite(9, Card("11S229"));
    deck.FreePeople.Add({Card("1C1"), 2});
    deck.Shadow.Add({Card("1C180"), 1});
    deck.ScratchPad.Add({Card("1R89"), 0});
    deck.Notes = {"note"};
    deck.Clear();
    EXPECT_EQ(deck.EventName, "");
    EXPECT_EQ(deck.PlayerID, "");
    EXPECT_EQ(deck.FileName, "");
    EXPECT_EQ(deck.EventDate, Today());
    EXPECT_EQ(deck.RingBearer, nullptr);
    EXPECT_EQ(deck.OneRing(), nullptr);
    EXPECT_EQ(deck.GetSite(9), nullptr);
    EXPECT_EQ(deck.FreePeople.Count() + deck.Shadow.Count() + deck.ScratchPad.Count(), 0);
    EXPECT_TRUE(deck.Notes.empty());
}

TEST(DeckListTest, SiteSlotsAreOneToNine) {
    TDeckList deck;
    deck.SetOneRing(Card("1R1"));
    deck.SetSite(1, Card("1U319"));
    deck.SetSite(9, Card("11S229"));
    EXPECT_EQ(deck.GetSite(1), Card("1U319"));
    EXPECT_EQ(deck.GetSite(9), Card("11S229"));
    // 0 and 10 sit just outside the two ends of the range 1..9, and -1 covers negative input. Both
    // the getter and the setter must refuse each of them.
    for (const int n : {0, 10, -1}) {
        try {
            deck.GetSite(n);
            // This line is reached only if GetSite returned instead of throwing.
            ADD_FAILURE() << "GetSite(" << n << ")";
        } catch (const TmError& e) {
            EXPECT_STREQ(e.what(), "Site index out of bounds !");
        }
        EXPECT_THROW(deck.SetSite(n, Card("1U330")), TmError) << n;
    }
    // Slot 0 is The One Ring's: a refused SetSite(0) leaves it alone.
    EXPECT_EQ(deck.OneRing(), Card("1R1"));
}

TEST(DeckListTest, SetQuantityReplacesInPlaceOrAppends) {
    TDeckCardList list;
    TDeckList::SetQuantity(list, Card("1C1"), 2);
    TDeckList::SetQuantity(list, Card("1R89"), 1);
    // Setting 1C1 a second time replaces its quantity on the line it already has, index 0. The
    // list stays at two lines, [1C1 x4, 1R89 x1], and does not gain a third.
    TDeckList::SetQuantity(list, Card("1C1"), 4);
    EXPECT_EQ(IDs(list), (std::vector<std::string>{"1C1", "1R89"}));
    EXPECT_EQ(list.Items(0).Quantity, 4);
    EXPECT_EQ(list.Items(1).Quantity, 1);
}

// Lines are found by the catalogue card itself, not by its ID text.
TEST(DeckListTest, SetQuantityTellsApartCardsSharingAnID) {
    // The second entry sits right after the first in the catalogue. The ASSERT confirms it carries
    // the same ID before the test relies on that.
    TCardInfoItem* first = Catalogue().Items(Catalogue().IndexOfID("2C5"));
    TCardInfoItem* second = Catalogue().Items(Catalogue().IndexOfID("2C5") + 1);
    ASSERT_EQ(second->ID, "2C5");
    TDeckCardList list;
    TDeckList::SetQuantity(list, first, 1);
    TDeckList::SetQuantity(list, second, 3);
    // Two lines show that the second call did not overwrite the first card's line.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).Card, first);
    EXPECT_EQ(list.Items(1).Card, second);
}

// One row of the StepQuantity table: the starting quantity, the step added, and the quantity
// expected afterwards.
struct StepCase {
    int quantity;
    int delta;
    int expected;
};

// The results are clamped to at least 1 and at most int max. For example, 1-1 stays 1, 2-1 gives
// 1, and max+1 stays max without wrapping.
TEST(DeckListTest, StepQuantityNeverGoesBelowOne) {
    const StepCase cases[] = {
        {1, -1, 1},
        {2, -1, 1},
        {1, +1, 2},
        {std::numeric_limits<int>::max(), +1, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        TDeckCardList list;
        list.Add({Card("1C1"), c.quantity});
        TDeckList::StepQuantity(list, 0, c.delta);
        EXPECT_EQ(list.Items(0).Quantity, c.expected) << c.quantity << " " << c.delta;
    }
}

TEST(DeckListTest, ScratchPadTakesEachCardOnceAndStaysSorted) {
    TDeckList deck;
    deck.AddToScratchPad(Card("1C180"), false);
    deck.AddToScratchPad(Card("1R89"), false);
    // Free Peoples before Shadow, whatever the order of adding.
    EXPECT_EQ(IDs(deck.ScratchPad), (std::vector<std::string>{"1R89", "1C180"}));
    // Adding a card that is already on the scratch pad leaves both the lines and their order
    // unchanged.
    deck.AddToScratchPad(Card("1C180"), false);
    EXPECT_EQ(IDs(deck.ScratchPad), (std::vector<std::string>{"1R89", "1C180"}));
    // Adding with false leaves the quantity of each line at 0.
    EXPECT_EQ(deck.ScratchPad.Items(0).Quantity + deck.ScratchPad.Items(1).Quantity, 0);
}

TEST(DeckListTest, IndexOfCardIDMatchesExactBytes) {
    TDeckCardList list;
    list.Add({Card("4C13"), 1});
    list.Add({Card("4c13"), 1});
    list.Add({Card("4C13"), 2});
    // The lookup compares exactly, so case matters. A duplicate ID gives its first index: 0, not
    // 2.
    EXPECT_EQ(list.IndexOfCardID("4C13"), 0);
    EXPECT_EQ(list.IndexOfCardID("4c13"), 1);
    EXPECT_EQ(list.IndexOfCardID("4U13"), -1);
    // No match, including the empty ID, gives -1.
    EXPECT_EQ(list.IndexOfCardID(""), -1);
}

TEST(DeckListTest, ListsRefuseBadIndexes) {
    TDeckCardList list;
    list.Add({Card("1C1"), 1});
    // An index equal to Count() or a negative index throws std::out_of_range, for reads and for
    // Delete alike.
    EXPECT_THROW(list.Items(1), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);
    EXPECT_THROW(list.Delete(1), std::out_of_range);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(DeckListTest, TotalsAndPrintedRows) {
    TDeckList deck;
    deck.FreePeople.Add({Card("1C1"), 3});
    deck.FreePeople.Add({Card("1R89"), 2});
    deck.FreePeople.Add({Card("4U13"), 1});
    deck.Shadow.Add({Card("1C180"), 4});
    EXPECT_EQ(deck.FreePeople.TotalQuantity(), 6);
    EXPECT_EQ(deck.Shadow.TotalQuantity(), 4);
    // Three Free Peoples lines against one Shadow line give 3 rows. The rows count lines, not card
    // quantities.
    EXPECT_EQ(deck.DrawDeckRowCount(), 3);

    // Quantities read from a file can be as large as an int: their sum stops there.
    deck.Shadow.Add({Card("1U181"), std::numeric_limits<int>::max()});
    EXPECT_EQ(deck.Shadow.TotalQuantity(), std::numeric_limits<int>::max());
}

TEST(DeckListTest, IntegerListFindsTheFirstIndex) {
    TIntegerList list;
    // An empty list gives -1, the same as an absent value.
    EXPECT_EQ(list.IndexOf(3), -1);
    list.Add(3);
    list.Add(5);
    list.Add(3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(3), 0);
    EXPECT_EQ(list.IndexOf(5), 1);
    EXPECT_EQ(list.IndexOf(4), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace tallowmere
