// tmtool deck import-text: deck files made from the text lists of tests/data/textlists, over the
// sample catalogue.
#include "AppLanguages.h"
#include "CardDatabase.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "DeckList.h"
#include "FileIO.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::ReadBytes;
using test::RunTmtool;
using test::WriteBytes;

// SetUp packs the sample cards.tsv into a catalogue file and loads that file into cards_, so decks
// the tool writes can be read back through TDeckList. Import runs tmtool deck import-text on a
// list with the output and catalogue options. Cards compares decks by the card part of the deck
// show listing. Exit 0 means every line was used or read as something other than a card; 1 means
// some lines were left out but a deck was written; 2 means nothing was written. TearDown resets
// the interface language after the French runs.
class DeckImportTextCommand : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(catalogue_,
                   PackCardDatabase(ReadWholeFile(test::SamplePath("cards.tsv")), "sample"));
        // cards_ is loaded from the packed file the tool reads, not from the TSV, so both sides
        // see the same catalogue.
        cards_.LoadCatalogue(catalogue_);
    }
    void TearDown() override { SetInterfaceLanguage(kLanguageEnglish); }

    test::ToolRun Import(const std::string& list, std::vector<std::string> options = {}) {
        // The list path follows the sub-command and extra options go after the catalogue, so
        // callers can append --lang or --ui-lang.
        std::vector<std::string> args = {"deck", "import-text", list,      "-o",
                                         deck_,  "--catalogue", catalogue_};
        args.insert(args.end(), options.begin(), options.end());
        return RunTmtool(args);
    }
    TDeckList LoadDeck(const std::string& path) {
        TDeckList deck;
        deck.LoadFromFile(path, cards_);
        return deck;
    }
    // The tab-separated listing of a deck's cards, without its general information.
    std::string Cards(const std::string& path) {
        const auto run = RunTmtool({"deck", "show", "--catalogue", catalogue_, path});
        EXPECT_EQ(run.code, 0) << run.err;
        // The listing is cut at its first Ring-bearer text. Two decks with the same cards then
        // compare equal, whatever their general information.
        return run.out.substr(run.out.find("Ring-bearer"));
    }

    test::TempDir dir_;
    // These initialisers call dir_, which is declared above them and so is constructed first.
    std::string catalogue_ = dir_.File("CardList.dat");
    std::string deck_ = dir_.File("deck.tmd");
    TCardInfoList cards_;
};

TEST_F(DeckImportTextCommand, AListWhoseEveryLineMatchesGivesTheDeck) {
    const auto run = Import(test::TestDataPath("textlists/fellowship.txt"));
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Cards(deck_), Cards(test::SamplePath("decks/fellowship-sample.tmd")));
}

TEST_F(DeckImportTextCommand, LinesLeftOutAreNamedAndTheRestIsWritten) {
    const std::string list = test::TestDataPath("textlists/communaute.txt");
    const auto run = Import(list);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    // Windows-1252 in, UTF-8 on the terminal.
    const std::string ambiguous = "Read as a text decklist\n"
                                  "Line 2 : Porteur de l’Anneau : Frodon : Several cards bear "
                                  "this title : Frodo, Son of Drogo (1R290) / Frodo, Reluctant "
                                  "Adventurer (2R102) / ";
    // Only the start of the message is compared, because the list of cards sharing the title goes
    // on past it.
    EXPECT_EQ(run.err.substr(0, ambiguous.size()), ambiguous);
    // Each unrecognised line is reported with its number, and then the number of such lines is
    // given.
    EXPECT_NE(run.err.find(")\nLine 7 : 1 Gandalf le Gris : No card has this title or ID.\n"
                           "Lines not recognised : 2\n"),
              std::string::npos)
        << run.err;
    const TDeckList deck = LoadDeck(deck_);
    // The ambiguous Ring-bearer line leaves the Ring-bearer empty, while the lines that matched
    // still fill the deck that is written.
    EXPECT_EQ(deck.RingBearer, nullptr);
    EXPECT_EQ(deck.OneRing()->ID, "1R1");
    ASSERT_EQ(deck.FreePeople.Count(), 2);
    EXPECT_EQ(deck.FreePeople.Items(0).Card->ID, "1C7");
    EXPECT_EQ(deck.FreePeople.Items(1).Card->ID, "1C299");
    EXPECT_EQ(deck.FreePeople.Items(1).Quantity, 2);
    ASSERT_EQ(deck.Shadow.Count(), 1);
    EXPECT_EQ(deck.Shadow.Items(0).Quantity, 4);

    // The same list with French titles and messages gives translated reports and the same exit
    // code.
    const auto french = Import(list, {"--ui-lang", "fr", "--lang", "fr"});
    EXPECT_EQ(french.code, 1);
    const std::string frenchAmbiguous = "Lu comme une liste de cartes en texte\n"
                                        "Ligne 2 : Porteur de l’Anneau : Frodon : Plusieurs "
                                        "cartes portent ce titre : Frodon, Fils de Drogo (1R290)";
    EXPECT_EQ(french.err.substr(0, frenchAmbiguous.size()), frenchAmbiguous);
    EXPECT_NE(french.err.find("Lignes non reconnues : 2\n"), std::string::npos);
}

// The content decides, whatever the name's extension says.
TEST_F(DeckImportTextCommand, AFileIsReadAsWhatItHoldsNotAsItsNameSays) {
    const std::string sample = test::SamplePath("decks/fellowship-sample.tmd");
    const struct {
        std::string bytes;
        const char* name;
    } cases[] = {
        {ReadWholeFile(sample), "deck.txt"},
        {ReadWholeFile(test::TestDataPath("textlists/fellowship.txt")), "list.tmd"},
        {"//NAME: Fellowship\r\n// Free Peoples Draw Deck\r\n        2 Dwarf Guard\r\n",
         "apprentice.tmd"},
    };
    // A deck file under a .txt name, a text list under a .tmd name, and a list opening with
    // //NAME: under a .tmd name must each import without a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.File(c.name);
        WriteBytes(path, c.bytes);
        const auto run = Import(path);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
    // The deck file case is run again alone because the loop overwrote deck_ with each case. Its
    // cards must match the sample deck.
    WriteBytes(dir_.File("deck.txt"), ReadWholeFile(sample));
    Import(dir_.File("deck.txt"));
    EXPECT_EQ(Cards(deck_), Cards(sample));
}

TEST_F(DeckImportTextCommand, NothingIsWrittenWhenTheListOrTheCatalogueCannotBeRead) {
    // deck_ is filled first so each refusal can be shown to leave it unchanged.
    WriteBytes(deck_, "old");
    const auto missingList = Import(dir_.File("missing.txt"));
    EXPECT_EQ(missingList.code, 2);
    EXPECT_NE(missingList.err.find("missing.txt"), std::string::npos) << missingList.err;

    const std::string list = test::TestDataPath("textlists/fellowship.txt");
    const auto missingCatalogue =
        RunTmtool({"deck", "import-text", list, "-o", deck_, "--catalogue", dir_.File("none.dat")});
    EXPECT_EQ(missingCatalogue.code, 2);
    // A file with the wrong content under the catalogue option is refused just like a missing one.
    WriteBytes(dir_.File("bad.dat"), "TMCAT damaged");
    const auto badCatalogue =
        RunTmtool({"deck", "import-text", list, "-o", deck_, "--catalogue", dir_.File("bad.dat")});
    EXPECT_EQ(badCatalogue.code, 2);
    EXPECT_EQ(ReadBytes(deck_), "old");

    // A command line without -o, or without a list path, is refused with 2.
    EXPECT_EQ(RunTmtool({"deck", "import-text", list, "--catalogue", catalogue_}).code, 2);
    EXPECT_EQ(RunTmtool({"deck", "import-text", "-o", deck_, "--catalogue", catalogue_}).code, 2);
}

// What `deck export --format decklist` writes, `deck import-text` reads back.
TEST_F(DeckImportTextCommand, TheDecklistExportComesBackInBothLanguages) {
    const std::string sample = test::SamplePath("decks/fellowship-sample.tmd");
    for (const char* lang : {"en", "fr"}) {
        SCOPED_TRACE(lang);
        const std::string list = dir_.File(std::string("list.") + lang + ".txt");
        // The sample deck is exported as a decklist in each language and read back, and its cards
        // must come through the round trip unchanged.
        const auto exported = RunTmtool({"deck", "export", "--format", "decklist", "--lang", lang,
                                         "--catalogue", catalogue_, "-o", list, sample});
        ASSERT_EQ(exported.code, 0) << exported.err;
        const auto run = Import(list);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(Cards(deck_), Cards(sample));
    }
}

// Lines that are no cards leave the exit at 0; a site in a slot its number forbids is left out
// and the deck written opens again; a file with no text writes nothing.
TEST_F(DeckImportTextCommand, WhatIsNoCardIsSaidAndNoDeckWrittenFailsToOpen) {
    const std::string list = dir_.File("list.txt");
    // The deck name line and the sideboard lines are used but are not cards, so the exit stays 0
    // and each is reported.
    WriteBytes(list, "Deck name: Stone\r\n2 Dwarf Guard\r\nSideboard:\r\n3 Goblin Runner\r\n");
    const auto sideboard = Import(list);
    EXPECT_EQ(sideboard.code, 0) << sideboard.err;
    EXPECT_EQ(sideboard.err, "Line 1 : Deck name: Stone : read as the deck's title\n"
                             "Line 4 : 3 Goblin Runner : kept in the deck's notes, as its "
                             "sideboard\n"
                             "Lines read as no cards : 2\n");
    const TDeckList kept = LoadDeck(deck_);
    EXPECT_EQ(kept.DeckTitle, "Stone");
    EXPECT_EQ(kept.Shadow.Count(), 0);
    // The sideboard header and its card are kept in the notes, so no Shadow card is added.
    EXPECT_EQ(kept.Notes, (std::vector<std::string>{"Sideboard:", "3 Goblin Runner"}));

    // The first line puts a site in a slot it cannot take, so it is left out and the exit is 1.
    // The second line still fills slot 1.
    WriteBytes(list, "Site 2: Bag End\r\nSite 1: Bag End\r\n");
    const auto site = Import(list);
    EXPECT_EQ(site.code, 1);
    EXPECT_NE(site.err.find("Line 1 : Site 2: Bag End : This site is site 1: it cannot go into "
                            "slot 2\n"),
              std::string::npos)
        << site.err;
    EXPECT_EQ(LoadDeck(deck_).GetSite(1)->ID, "1U319");

    WriteBytes(deck_, "old");
    // The explicit length of 10 keeps the bytes after the embedded zero in the string.
    WriteBytes(list, std::string("\x01\x02\x03\x00\x04\x05\x06\x07\x08\x0E", 10));
    const auto binary = Import(list);
    EXPECT_EQ(binary.code, 2);
    EXPECT_EQ(binary.err, "This file holds no text: neither a deck file nor a decklist\n");
    EXPECT_EQ(ReadBytes(deck_), "old");
}

} // namespace
} // namespace tallowmere
