// tmtool deck check, driven through the tool's own entry point on a small catalogue and a
// Fellowship deck saved by the deck model.
#include "CardDatabase.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "ToolRunner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::CardLine;
using test::RunTmtool;
using test::WriteBytes;

// A ring-bearer, The One Ring, the nine numbered sites of block 1, eight Elven allies
// 1C100..1C107 and eight Moria minions 1C200..1C207, every card its own title group.
std::vector<std::string> CheckCatalogueLines() {
    // The ring-bearer line has field 5 set and both special cards have field 18 set, and the deck
    // model looks these up by ID below. Field 20 gets a distinct value for each card.
    std::vector<std::string> lines = {
        CardLine({{0, "1R2"},
                  {5, "\x95"},
                  {6, "Frodo"},
                  {7, "Son of Drogo"},
                  {18, "RINGBEARER"},
                  {20, "1"},
                  {21, "Shire"}}),
        CardLine({{0, "1R1"}, {6, "The One Ring"}, {17, "SPECIAL"}, {18, "ONERING"}, {20, "2"}}),
    };
    // Sites 1U31..1U39 are numbered 1 to 9 through field 18, SITE1..SITE9.
    for (int i = 1; i <= 9; ++i) {
        lines.push_back(CardLine({{0, "1U3" + std::to_string(i)},
                                  {6, "Site " + std::to_string(i)},
                                  {17, ""},
                                  {18, "SITE" + std::to_string(i)},
                                  {20, std::to_string(10 + i)},
                                  {21, "Sites"}}));
    }
    // Each pass adds one Elven card and one Goblin card. Only the Goblins have field 18 set, to
    // MINION.
    for (int i = 0; i < 8; ++i) {
        lines.push_back(CardLine({{0, "1C10" + std::to_string(i)},
                                  {6, "Elven Scout " + std::to_string(i)},
                                  {20, std::to_string(20 + i)}}));
        lines.push_back(CardLine({{0, "1C20" + std::to_string(i)},
                                  {6, "Goblin " + std::to_string(i)},
                                  {17, "S"},
                                  {18, "MINION"},
                                  {20, std::to_string(30 + i)},
                                  {21, "Moria"}}));
    }
    return lines;
}

class DeckCheckCommand : public ::testing::Test {
protected:
    // Every test that calls Check without a deck uses deck.tmd, saved here for player Ann.
    void SetUp() override {
        catalogue_ = dir_.File("CardList.dat");
        test::WriteCatalogueFile(catalogue_, CheckCatalogueLines());
        SaveDeck("deck.tmd", "Ann");
    }

    // Four copies of seven cards and two of the eighth on each side: 30 against 30.
    std::string SaveDeck(const std::string& name, const std::string& player) {
        // The deck is built from a catalogue made in memory from the same lines as the file, so
        // the saved IDs resolve when the tool loads the deck. Each side holds 7 × 4 + 2 = 30
        // cards.
        const auto cards = test::MakeCatalogue(CheckCatalogueLines());
        TDeckList deck;
        deck.EventName = "Regional";
        deck.PlayerName = player;
        deck.DeckTitle = "Elves";
        deck.RingBearer = cards->FindByID("1R2");
        deck.SetOneRing(cards->FindByID("1R1"));
        for (int i = 1; i <= 9; ++i) {
            deck.SetSite(i, cards->FindByID("1U3" + std::to_string(i)));
        }
        for (int i = 0; i < 8; ++i) {
            // Goblin 7 and Elven Scout 7 get 2 copies, and every other card gets 4.
            const int copies = i < 7 ? 4 : 2;
            TDeckList::SetQuantity(deck.FreePeople, cards->FindByID("1C10" + std::to_string(i)),
                                   copies);
            TDeckList::SetQuantity(deck.Shadow, cards->FindByID("1C20" + std::to_string(i)),
                                   copies);
        }
        const std::string path = dir_.File(name);
        deck.SaveToFile(path);
        return path;
    }

    test::ToolRun Check(std::vector<std::string> args, const std::string& deck = "") {
        // The deck path goes right after "deck check". An empty deck argument falls back to the
        // fixture's deck.tmd, and the fixture catalogue is always appended last.
        args.insert(args.begin(), {"deck", "check", deck.empty() ? dir_.File("deck.tmd") : deck});
        args.push_back("--catalogue");
        args.push_back(catalogue_);
        return RunTmtool(args);
    }

    test::TempDir dir_;
    std::string catalogue_;
};

std::vector<std::string> Lines(const std::string& out) {
    return SplitLines(out);
}

// The lines after "== heading ==" up to the next heading.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& heading) {
    auto at = std::find(lines.begin(), lines.end(), "== " + heading + " ==");
    // The one-line placeholder makes a failed EXPECT_EQ name the missing heading, instead of
    // comparing against an empty block.
    if (at == lines.end()) {
        return {"(no " + heading + ")"};
    }
    // The block runs to the next line starting "== ", or to the end of the output.
    auto end = std::find_if(at + 1, lines.end(),
                            [](const std::string& l) { return l.rfind("== ", 0) == 0; });
    return {at + 1, end};
}

int Headings(const std::vector<std::string>& lines) {
    // Counts every detail block, one for each grid cell that is not Ok.
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("== ", 0) == 0; }));
}

// The leading tab leaves the first column blank for the format names of the rows below.
const std::string kEnglishHeader =
    "\tFellowship Of The Ring\tThe Two Towers\tReturn Of The King\tWar of the Ring\tThe Hunters";

TEST_F(DeckCheckCommand, PrintsTheGridThenTheDetailsOfEveryCellThatIsNotOk) {
    const auto run = Check({});
    // Code 1 because at least one cell is not Ok. Standard error stays empty, since this is not an
    // input error.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 9u);
    // The first nine lines are the header plus one row for each of the eight formats.
    const std::vector<std::string> grid(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(grid, (std::vector<std::string>{
                        kEnglishHeader,
                        "Block\tOk\tError\tError\tError\tError",
                        "Draft\tOk\tError\tError\tError\tError",
                        "Open\tOk\tError\tError\tError\tError",
                        "Standard\tOk\tError\tError\tError\tError",
                        "Expanded\tOk\tError\tError\tError\tError",
                        "Highlander\tError\tError\tError\tError\tError",
                        "Culture Shock\tOk\tError\tError\tError\tError",
                        "Custom format\tOk\tOk\tOk\tOk\tOk",
                    }));
    // The grid has 8 × 5 = 40 cells. Six rows have one Ok each and Custom format has five, so 40 −
    // 11 = 29 cells are not Ok, giving 29 detail headings.
    EXPECT_EQ(Headings(lines), 29);
    // Details follow the grid row by row and skip Ok cells, so the first one is the Block row's
    // first error column.
    EXPECT_EQ(lines[9], "== Block / The Two Towers ==");

    // All 16 deck cards are listed with max = 1, the 2-copy ones too, while the ring-bearer, the
    // ring and the sites are not.
    std::vector<std::string> highlander = {"There are errors:", "",
                                           "  -- Incorrect card quantities:", ""};
    for (const char* prefix : {"Elven Scout ", "Goblin "}) {
        for (int i = 0; i < 8; ++i) {
            highlander.push_back("    " + std::string(prefix) + std::to_string(i) + "  (max = 1)");
        }
    }
    EXPECT_EQ(Block(lines, "Highlander / Fellowship Of The Ring"), highlander);
    // In this cell only the sites fail, one line for each of the nine numbers.
    EXPECT_EQ(Block(lines, "Open / The Hunters"),
              (std::vector<std::string>{"There are errors:", "", "  -- Sites:", "",
                                        "    The site 1 does not belong to the block.",
                                        "    The site 2 does not belong to the block.",
                                        "    The site 3 does not belong to the block.",
                                        "    The site 4 does not belong to the block.",
                                        "    The site 5 does not belong to the block.",
                                        "    The site 6 does not belong to the block.",
                                        "    The site 7 does not belong to the block.",
                                        "    The site 8 does not belong to the block.",
                                        "    The site 9 does not belong to the block."}));
}

TEST_F(DeckCheckCommand, FrenchInterfaceAndCardTitles) {
    // --sites-internal-only turns the Open and Etendu rows to all Ok, where English without it had
    // errors in the later columns. Highlander still fails on copies.
    const auto run = Check({"--ui-lang", "fr", "--lang", "fr", "--sites-internal-only"});
    EXPECT_EQ(run.code, 1);
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "\tCommunaut\xC3\xA9 de l'Anneau\tLes Deux Tours\tLe Retour Du Roi\t"
                        "Guerre de l'Anneau\tLes Chasseurs");
    EXPECT_EQ(lines[3], "Open\tOk\tOk\tOk\tOk\tOk");
    EXPECT_EQ(lines[5], "Etendu\tOk\tOk\tOk\tOk\tOk");
    EXPECT_EQ(lines[6], "Highlander\tErreur\tErreur\tErreur\tErreur\tErreur");
    EXPECT_EQ(lines[8], "Personnalis\xC3\xA9\tOk\tOk\tOk\tOk\tOk");
    const auto block = Block(lines, "Block / Les Deux Tours");
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[0], "Il y a des erreurs :");
    EXPECT_EQ(block[2], "    Le Porteur de l'Anneau s\xC3\xA9lectionn\xC3\xA9 est incompatible "
                        "avec le format de tournoi ou le bloc s\xC3\xA9lectionn\xC3\xA9.");
    // Card titles in French: the catalogue lines carry "Titre" as French title.
    EXPECT_NE(std::find(block.begin(), block.end(), "    Titre"), block.end());
}

TEST_F(DeckCheckCommand, WarningsAndTheirOption) {
    // The same deck with an empty player name, to raise the warning.
    const std::string deck = SaveDeck("unnamed.tmd", "");
    const auto run = Check({"--sites-internal-only"}, deck);
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 9u);
    // Warnings show as their own cell state, here in the Custom format row.
    EXPECT_EQ(lines[8], "Custom format\tWarning\tWarning\tWarning\tWarning\tWarning");
    EXPECT_EQ(Block(lines, "Custom format / The Hunters"),
              (std::vector<std::string>{"There are warnings:", "",
                                        "    The player name is not defined."}));

    const auto ignored = Check({"--sites-internal-only", "--ignore-warnings"}, deck);
    ASSERT_GE(Lines(ignored.out).size(), 9u);
    // With --ignore-warnings the same deck's Custom format cells go back to Ok.
    EXPECT_EQ(Lines(ignored.out)[8], "Custom format\tOk\tOk\tOk\tOk\tOk");
}

TEST_F(DeckCheckCommand, AvailabilityWithTheCollectionGiven) {
    // Beside the catalogue nothing is owned; the collection given replaces that file.
    std::string beside;
    // The given collection has 9 of every ID except 1C103, which has 3. The deck holds 4 of 1C103,
    // so exactly one copy is missing.
    std::string given;
    for (const auto& line : CheckCatalogueLines()) {
        // The ID is field 0, the text before the first tab.
        const std::string id = line.substr(0, line.find('\t'));
        beside += id + "\t0\r\n";
        given += id + (id == "1C103" ? "\t3\r\n" : "\t9\r\n");
    }
    WriteBytes(dir_.File("Collection.txt"), beside);
    WriteBytes(dir_.File("mine.txt"), given);

    // Without --collection, the all-zero file beside the catalogue is read, and every Custom
    // format cell fails.
    const auto unowned = Check({"--check-availability"});
    ASSERT_GE(Lines(unowned.out).size(), 9u);
    EXPECT_EQ(Lines(unowned.out)[8], "Custom format\tError\tError\tError\tError\tError");

    // Only the Custom format cells check availability here, and with the given file the single
    // shortfall is 1C103.
    const auto run = Check({"--check-availability", "--collection", dir_.File("mine.txt")});
    const auto lines = Lines(run.out);
    EXPECT_EQ(Block(lines, "Custom format / Fellowship Of The Ring"),
              (std::vector<std::string>{"There are errors:", "",
                                        "Some cards are not available into your collection:", "",
                                        "    Elven Scout 3  (missing:1)"}));
}

TEST_F(DeckCheckCommand, CustomFormatFile) {
    // A format file naming 1C105 on its Cards line makes that card forbidden in every column, as
    // the block below shows.
    WriteBytes(dir_.File("league.txt"), "Title\tLeague\r\nCards\t0\t1C105\r\n");
    const auto run = Check({"--custom-format", dir_.File("league.txt")});
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], "Custom format\tError\tError\tError\tError\tError");
    EXPECT_EQ(Block(lines, "Custom format / War of the Ring"),
              (std::vector<std::string>{"There are errors:", "",
                                        "  -- Forbidden cards for this format:", "",
                                        "    Elven Scout 5"}));
}

TEST_F(DeckCheckCommand, InputsThatCannotBeLoadedExitWith2) {
    // A deck that cannot be read writes nothing to standard output. The error message starts with
    // the fixed prefix.
    const auto missing = Check({}, dir_.File("nowhere.tmd"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err.rfind("tmtool deck check: Loading error : ", 0), 0u) << missing.err;

    // A deck whose ring-bearer ID is not in the catalogue fails to load, just as a missing file
    // does.
    WriteBytes(dir_.File("bad.tmd"), "[General]\r\nRingBearer=NOPE\r\n");
    const auto bad = Check({}, dir_.File("bad.tmd"));
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err.rfind("tmtool deck check: Loading error : ", 0), 0u) << bad.err;

    EXPECT_EQ(Check({"--custom-format", dir_.File("none.txt")}).code, 2);
    EXPECT_EQ(Check({"--collection", dir_.File("none.txt")}).code, 2);
    // RunTmtool is called directly because Check always adds the fixture's catalogue.
    const auto noCatalogue =
        RunTmtool({"deck", "check", dir_.File("deck.tmd"), "--catalogue", dir_.File("no.dat")});
    EXPECT_EQ(noCatalogue.code, 2);
    EXPECT_NE(noCatalogue.err, "");
    // An interface language the tool does not offer is rejected as an input error.
    EXPECT_EQ(Check({"--ui-lang", "de"}).code, 2);
}

} // namespace
} // namespace tallowmere
