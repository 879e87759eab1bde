// The plain decklist listing, and reading it back with the text decklist reader.
#include "PlainDecklist.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "SampleCatalogue.h"
#include "TextDecklist.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::SampleCatalogue;

TCardInfoItem* Card(const char* id) {
    TCardInfoItem* card = SampleCatalogue().FindByID(id);
    EXPECT_NE(card, nullptr) << id;
    return card;
}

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
        EXPECT_EQ(lines[4], french ? "1 1R2T (L'Anneau Unique, Le Fl\xE9"
                                     "au d'Isildur)"
                                   : "1 1R2T (The One Ring, Isildur's Bane)");
        const TTextDecklist read = reader.Read(JoinLinesCrLf(lines));
        EXPECT_TRUE(read.Unmatched.empty());
        ExpectSameCards(read.Deck, deck);
    }
}

} // namespace
} // namespace tallowmere
