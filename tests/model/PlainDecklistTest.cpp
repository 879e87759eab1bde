// The plain decklist listing, and reading it and the other text exports back with the text
// decklist reader.
#include "PlainDecklist.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "ExportOptions.h"
#include "SampleCatalogue.h"
#include "TextDecklist.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::SampleCatalogue;

// Looks the ID up in the shared sample catalogue; a miss fails the test but still returns null.
TCardInfoItem* Card(const char* id) {
    TCardInfoItem* card = SampleCatalogue().FindByID(id);
    EXPECT_NE(card, nullptr) << id;
    return card;
}

// Cards are compared as catalogue pointers, so the reader must resolve each line to the very item
// that was written, in the same order within each list.
void ExpectSameCards(const TDeckList& read, const TDeckList& written) {
    EXPECT_EQ(read.RingBearer, written.RingBearer);
    EXPECT_EQ(read.OneRing(), written.OneRing());
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        EXPECT_EQ(read.GetSite(n), written.GetSite(n)) << "site " << n;
    }
    for (const auto& [readList, writtenList] :
         {std::pair{&read.FreePeople, &written.FreePeople}, {&read.Shadow, &written.Shadow}}) {
        ASSERT_EQ(readList->Count(), writtenList->Count());
        for (int i = 0; i < readList->Count(); ++i) {
            EXPECT_EQ(readList->Items(i).Card, writtenList->Items(i).Card) << i;
            EXPECT_EQ(readList->Items(i).Quantity, writtenList->Items(i).Quantity) << i;
        }
    }
}

// Lines are appended after "kept". Sections are separated by blank lines, and the Free Peoples
// heading carries the side's total, 2 + 3 = 5. An empty side gets no section, and an empty deck
// adds no lines.
TEST(PlainDecklist, HeadingsThenOneLineACardInTheCardLanguage) {
    TDeckList deck;
    deck.RingBearer = Card("1R290");
    deck.SetSite(1, Card("1U319"));
    deck.SetSite(3, Card("1U337"));
    deck.FreePeople.Add({Card("1R364"), 2});
    deck.FreePeople.Add({Card("1C299"), 3});
    std::vector<std::string> lines = {"kept"};
    WritePlainDecklist(deck, lines, false, SampleCatalogue());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"kept", "Ring-bearer", "1 Frodo, Son of Drogo", "", "Sites",
                                        "1 Bag End", "1 Rivendell Terrace", "", "Free Peoples (5)",
                                        "2 Gandalf, The Grey Wizard", "3 Hobbit Sword"}));

    lines.clear();
    deck.RingBearer = nullptr;
    deck.SetOneRing(Card("1R1"));
    deck.Shadow.Add({Card("1C178"), 4});
    WritePlainDecklist(deck, lines, true, SampleCatalogue());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Anneau", W("1 L'Anneau Unique, L'Anneau Souverain"), "", "Sites",
                         "1 Cul-de-Sac", "1 Terrasse de Fondcombe", "", "Peuples Libres (5)",
                         W("2 Gandalf, Le Magicien Gris"), W("3 Epée de Hobbit"), "", "Ombre (4)",
                         "4 Coureur Gobelin"}));

    lines.clear();
    WritePlainDecklist(TDeckList(), lines, false, SampleCatalogue());
    EXPECT_TRUE(lines.empty());
}

TEST(PlainDecklist, TheSampleDeckComesBackInBothLanguages) {
    TDeckList deck;
    deck.LoadFromFile(test::SamplePath("decks/fellowship-sample.tmd"), SampleCatalogue());
    ASSERT_NE(deck.RingBearer, nullptr);
    // The reader's index is also handed to the writer, so the writer can tell which titles would
    // not read back as the same card.
    const TTextDecklistReader reader(SampleCatalogue());
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french);
        std::vector<std::string> lines;
        WritePlainDecklist(deck, lines, french, reader.Index());
        const TTextDecklist read = reader.Read(JoinLinesCrLf(lines));
        EXPECT_TRUE(read.Unmatched.empty());
        ExpectSameCards(read.Deck, deck);
    }
}

// Cards whose title reads back as another card go by their ID; a ring-bearer in the draw deck
// stays there.
TEST(PlainDecklist, LaterPrintingsAndDrawDeckRingBearersComeBackToo) {
    TDeckList deck;
    deck.SetOneRing(Card("1R2T"));
    deck.RingBearer = Card("1R290");
    deck.FreePeople.Add({Card("15RF1"), 2});
    deck.FreePeople.Add({Card("8R112"), 1});
    deck.FreePeople.Add({Card("1R89"), 1});
    deck.Shadow.Add({Card("1C178"), 4});
    const TTextDecklistReader reader(SampleCatalogue());
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french);
        std::vector<std::string> lines;
        WritePlainDecklist(deck, lines, french, reader.Index());
        // The One Ring's line gives its ID with the title in parentheses, because its title alone
        // would read back as another printing.
        EXPECT_EQ(lines[4], french ? "1 1R2T (L'Anneau Unique, Le Fl\xE9"
                                     "au d'Isildur)"
                                   : "1 1R2T (The One Ring, Isildur's Bane)");
        const TTextDecklist read = reader.Read(JoinLinesCrLf(lines));
        EXPECT_TRUE(read.Unmatched.empty());
        ExpectSameCards(read.Deck, deck);
    }
}

// Decks whose sites only come back in their slots when the list says them.
TDeckList DeckWithSites(std::initializer_list<std::pair<int, const char*>> sites) {
    // Ring-bearer, ring and draw deck are fixed; only the sites in the given slots vary.
    TDeckList deck;
    deck.RingBearer = Card("1R290");
    deck.SetOneRing(Card("1R2T"));
    for (const auto& [slot, id] : sites) {
        deck.SetSite(slot, Card(id));
    }
    deck.FreePeople.Add({Card("0P9"), 2});
    deck.FreePeople.Add({Card("8R112"), 1});
    deck.Shadow.Add({Card("1C178"), 4});
    return deck;
}

// Sites in slots 1 and 2 are listed as plain counted lines; once there is a gap, or a gap and a
// Fellowship site among Shadows sites, each line states its slot.
TEST(PlainDecklist, SitesSayTheirSlotsOnlyWhenTheDeckMixesKindsOrLeavesGaps) {
    const struct {
        TDeckList deck;
        std::vector<std::string> sites;
    } cases[] = {
        {DeckWithSites({{1, "11U230"}, {2, "11U232"}}), {"1 Anduin Banks", "1 Caras Galadhon"}},
        {DeckWithSites({{2, "11U230"}, {6, "11U232"}}),
         {"Site 2: Anduin Banks", "Site 6: Caras Galadhon"}},
        {DeckWithSites({{1, "1U319"}, {6, "11U232"}}),
         {"Site 1: Bag End", "Site 6: Caras Galadhon"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        WritePlainDecklist(c.deck, lines, false, SampleCatalogue());
        // The site lines are the ones right after the "Sites" heading.
        const auto heading = std::find(lines.begin(), lines.end(), "Sites");
        ASSERT_NE(heading, lines.end());
        EXPECT_EQ(std::vector<std::string>(heading + 1, heading + 1 + c.sites.size()), c.sites);
    }
}

// Every text export of the suite, in both card languages, and a forum post edited by hand,
// read back into the deck they were made from: printings, draw-deck ring-bearers and sites in
// gapped or mixed slots included.
TEST(PlainDecklist, EveryTextExportReadsBackIntoItsDeck) {
    // The sample deck, a Shadows deck with gapped slots, and a deck that mixes Fellowship and
    // Shadows sites.
    TDeckList decks[3];
    decks[0].LoadFromFile(test::SamplePath("decks/fellowship-sample.tmd"), SampleCatalogue());
    decks[1] = DeckWithSites({{2, "11U230"}, {5, "11U235"}, {9, "11U232"}});
    decks[2] = DeckWithSites({{1, "1U319"}, {3, "1U337"}, {6, "11U232"}});
    const TDeckList& sample = decks[0];
    const TTextDecklistReader reader(SampleCatalogue());
    using Export = std::function<void(const TDeckList&, std::vector<std::string>&, bool)>;
    const std::pair<const char*, Export> exports[] = {
        {"plain",
         [&reader](const TDeckList& deck, std::vector<std::string>& lines, bool french) {
             WritePlainDecklist(deck, lines, french, reader.Index());
         }},
        {"bbcode", [](const TDeckList& deck, std::vector<std::string>& lines,
                      bool french) { WriteBBCode(deck, lines, french, TExportOptions()); }},
    };
    std::vector<std::pair<std::string, Export>> allExports(std::begin(exports), std::end(exports));
    // The delimited text export with each separator the options offer, and custom ones a
    // title may hold too.
    for (const char* separator : {"\t", " ", ";", " x ", ",", " | "}) {
        allExports.emplace_back(
            std::string("text '") + separator + "'",
            [separator](const TDeckList& deck, std::vector<std::string>& lines, bool french) {
                WriteText(deck, lines, separator, french, TExportOptions());
            });
    }
    for (const TDeckList& deck : decks) {
        for (const auto& [name, write] : allExports) {
            for (const bool french : {false, true}) {
                SCOPED_TRACE(name + (french ? " fr " : " en ") + deck.DeckTitle);
                std::vector<std::string> lines;
                write(deck, lines, french);
                const TTextDecklist read = reader.Read(JoinLinesCrLf(lines));
                // gtest evaluates the streamed message only when the expectation fails, that is
                // when Unmatched is not empty, so Unmatched[0] exists there.
                EXPECT_TRUE(read.Unmatched.empty())
                    << UnmatchedLineMessage(read.Unmatched[0], false);
                ExpectSameCards(read.Deck, deck);
            }
        }
    }
    // The Apprentice deck names cards by title alone: the sample deck's first printings.
    for (const bool french : {false, true}) {
        std::vector<std::string> lines;
        WriteApprentice(sample, lines, french);
        const TTextDecklist read = reader.Read(JoinLinesCrLf(lines));
        EXPECT_TRUE(read.Unmatched.empty());
        ExpectSameCards(read.Deck, sample);
    }
}

TEST(PlainDecklist, AForumPostEditedByHandReadsAsMeant) {
    const TDeckList deck = DeckWithSites({{2, "11U230"}, {6, "11U232"}});
    std::vector<std::string> lines;
    WriteBBCode(deck, lines, false, TExportOptions());
    std::string post = "[quote]My deck for Sunday[/quote]\r\n" + JoinLinesCrLf(lines);
    // A player changes a quantity, adds a card their own way and says a word about it.
    const auto at = post.find("4x [card]1C178");
    ASSERT_NE(at, std::string::npos);
    // Only the two characters "4x" are replaced, giving 3x.
    post.replace(at, 2, "3x");
    // A title followed by "x2" is read as two copies; the '#' line adds nothing and is not
    // reported as unmatched.
    post += "Orc Soldier x2\r\n# more orcs next time\r\n";
    const TTextDecklistReader reader(SampleCatalogue());
    const TTextDecklist read = reader.Read(post);
    ASSERT_EQ(read.Unmatched.size(), 1u);
    EXPECT_EQ(read.Unmatched[0].LineNumber, 1);
    TDeckList expected = DeckWithSites({{2, "11U230"}, {6, "11U232"}});
    // The hand-added "Orc Soldier" resolves to 1C271, appended after the edited Shadow entry.
    expected.Shadow.Items(0).Quantity = 3;
    expected.Shadow.Add({Card("1C271"), 2});
    ExpectSameCards(read.Deck, expected);
}

} // namespace
} // namespace tallowmere
