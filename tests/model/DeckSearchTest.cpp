// The deck search over tests/data/search: three decks in two folders, one damaged deck file and
// a file that is no deck.
#include "DeckSearch.h"

#include "CardInfoList.h"
#include "DeckList.h"
#include "SampleCatalogue.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::SampleCatalogue;

const std::string& Folder() {
    // Resolved once and shared by every test, so Found can strip this exact prefix.
    static const std::string folder = test::TestDataPath("search");
    return folder;
}

// Looks each ID up in the sample catalogue. A missing ID is reported as a failure, but its nullptr
// is still pushed so positions keep matching the IDs given.
std::vector<const TCardInfoItem*> Cards(std::initializer_list<const char*> ids) {
    std::vector<const TCardInfoItem*> cards;
    for (const char* id : ids) {
        cards.push_back(SampleCatalogue().FindByID(id));
        EXPECT_NE(cards.back(), nullptr) << id;
    }
    return cards;
}

// Checks that every match's full Path is the folder, one '/', and its RelativePath, then returns
// the relative paths in result order.
std::vector<std::string> Found(const TDeckSearchResult& result) {
    std::vector<std::string> paths;
    for (const auto& match : result.Matches) {
        EXPECT_EQ(match.Path, Folder() + "/" + match.RelativePath);
        paths.push_back(match.RelativePath);
    }
    return paths;
}

using Paths = std::vector<std::string>;

TEST(DeckSearch, FindsTheDecksHoldingEveryWantedCard) {
    const struct {
        std::initializer_list<const char*> wanted;
        Paths found;
    } cases[] = {
        // Sub-folders first, the extension in any letter case.
        {{"1R364"}, {"Round 2/moria.TMD", "fellowship.tmd"}},
        {{"1R364", "1R165"}, {"Round 2/moria.TMD"}},
        {{"1R364", "1C178"}, {"fellowship.tmd"}},
        // Every part counts: ring-bearer, One Ring, site, Free Peoples, Shadow.
        {{"8R112"}, {"Round 2/moria.TMD", "Round 2/scratch-pad.tmd"}},
        {{"1R2"}, {"Round 2/moria.TMD"}},
        {{"1U326"}, {"fellowship.tmd"}},
        {{"1C7", "1C178"}, {"Round 2/scratch-pad.tmd", "fellowship.tmd"}},
        // The scratch pad does not: scratch-pad.tmd holds both there only.
        {{"1R290"}, {"fellowship.tmd"}},
        {{"1R165"}, {"Round 2/moria.TMD"}},
        // A printing is another card.
        {{"1R2T"}, {}},
        {{}, {"Round 2/moria.TMD", "Round 2/scratch-pad.tmd", "fellowship.tmd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.found));
        // An empty wanted list matches every readable deck, as the last case shows.
        const TDeckSearchResult result = SearchDecks(Folder(), Cards(c.wanted), SampleCatalogue());
        EXPECT_EQ(Found(result), c.found);
        // Four files are read as decks whatever is wanted, and one of them fails; the file that is
        // no deck is counted in neither figure.
        EXPECT_EQ(result.DecksRead, 4);
        EXPECT_EQ(result.UnreadableDecks, 1);
        EXPECT_FALSE(result.Cancelled);
    }
}

TEST(DeckSearch, AFolderThatDoesNotExistHoldsNothing) {
    // A missing folder gives no error, only an empty result with both counters at zero.
    const TDeckSearchResult result =
        SearchDecks(Folder() + "/no such folder", Cards({"1R364"}), SampleCatalogue());
    EXPECT_TRUE(result.Matches.empty());
    EXPECT_EQ(result.DecksRead, 0);
    EXPECT_EQ(result.UnreadableDecks, 0);
}

TEST(DeckSearch, ProgressNamesEachDecksFolderAndCanStop) {
    std::vector<std::string> calls;
    const TDeckSearchResult all = SearchDecks(
        Folder() + "/", Cards({"1R364"}), SampleCatalogue(),
        [&calls](const TDeckSearchProgress& p) {
            // The callback runs before each deck, with DecksDone counting those finished. Three
            // files in "Round 2/" give 0, 1 and 2 of 4, and the single top-level file gives 3 of
            // 4.
            calls.push_back(p.Folder.substr(Folder().size()) + " " + std::to_string(p.DecksDone) +
                            "/" + std::to_string(p.DeckTotal));
            return true;
        });
    EXPECT_EQ(calls, (Paths{"/Round 2/ 0/4", "/Round 2/ 1/4", "/Round 2/ 2/4", "/ 3/4"}));
    EXPECT_EQ(Found(all), (Paths{"Round 2/moria.TMD", "fellowship.tmd"}));

    // Stopped before the third file: what the first two gave is kept.
    const TDeckSearchResult stopped =
        SearchDecks(Folder(), Cards({"1R364"}), SampleCatalogue(),
                    [](const TDeckSearchProgress& p) { return p.DecksDone < 2; });
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_EQ(stopped.DecksRead, 2);
    EXPECT_EQ(Found(stopped), (Paths{"Round 2/moria.TMD"}));
}

TEST(DeckSearch, DeckHasAllCardsComparesCardsNotTitles) {
    TDeckList deck;
    const auto cards = Cards({"1R89", "15RF1", "1R2", "1R2T"});
    // const_cast is needed because the deck's list stores non-const card pointers.
    deck.FreePeople.Add({const_cast<TCardInfoItem*>(cards[0]), 1});
    deck.SetOneRing(const_cast<TCardInfoItem*>(cards[2]));
    EXPECT_TRUE(DeckHasAllCards(deck, {cards[0], cards[2]}));
    EXPECT_FALSE(DeckHasAllCards(deck, {cards[1]}));
    // 1R2T is refused although 1R2 sits in the One Ring slot, so the check compares card items
    // rather than titles. An empty wanted list always holds.
    EXPECT_FALSE(DeckHasAllCards(deck, {cards[0], cards[3]}));
    EXPECT_TRUE(DeckHasAllCards(deck, {}));
}

} // namespace
} // namespace tallowmere
