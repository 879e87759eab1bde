// tmtool deck stats, driven through the tool's own entry point on a small catalogue and a deck
// saved by the deck model: the window's rows in both interface languages, the cost curve, and
// the decks and catalogues that cannot be loaded.
#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::CardLine;

// ID, rarity, side, type, title group, cost.
std::string Card(const std::string& id, const std::string& rarity, const std::string& side,
                 const std::string& type, int group, const std::string& cost) {
    // Builds a catalogue line from column-number and value pairs: 0 is the ID, 3 the rarity, 17
    // the side, 18 the type, 20 the title group and 24 the cost.
    return CardLine(
        {{0, id}, {3, rarity}, {17, side}, {18, type}, {20, std::to_string(group)}, {24, cost}});
}

// Every type row, a reprint pair (1U2/1P2 share group 2), every rarity class, costs X and -.
std::vector<std::string> StatsCatalogueLines() {
    // The rarities include "R+", "RF", "S" and an empty one. The expected figures below count 1S7
    // under P, 1R4 under R, 1R10 under R and the rarity-less 1C6 under C.
    return {
        Card("1R1", "R", "FP", "RINGBEARER", 1, "0"), Card("1U2", "U", "FP", "ALLY", 2, "2"),
        Card("1P2", "P", "FP", "ALLY", 2, "2"),       Card("1C3", "C", "FP", "COMPANION", 3, "3"),
        Card("1R4", "R+", "FP", "FOLLOWER", 4, "1"),  Card("1C5", "C", "FP", "ARTIFACT", 5, "X"),
        Card("1C6", "", "FP", "POSSESSION", 6, "1"),  Card("1S7", "S", "FP", "CONDITION", 7, "-"),
        Card("1C8", "C", "FP", "EVENT", 8, "0"),      Card("1U9", "U", "S", "MINION", 9, "4"),
        Card("1R10", "RF", "S", "MINION", 10, "6"),   Card("1C11", "C", "S", "FOLLOWER", 11, "2"),
        Card("1C12", "C", "S", "ARTIFACT", 12, "1"),  Card("1C13", "C", "S", "POSSESSION", 13, "X"),
        Card("1U14", "U", "S", "CONDITION", 14, "0"), Card("1C15", "C", "S", "EVENT", 15, "1"),
    };
}

class DeckStatsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue is written to disk for the tool. The same lines are also loaded in memory,
        // so the deck can hold the card objects that FindByID returns.
        catalogue_ = dir_.File("CardList.dat");
        test::WriteCatalogueFile(catalogue_, StatsCatalogueLines());
        const auto cards = test::MakeCatalogue(StatsCatalogueLines());
        TDeckList deck;
        // The ring-bearer is stored apart from the FreePeople list. It is counted with the
        // companions' titles, but it is not in the rarity figures or the cost curve.
        deck.RingBearer = cards->FindByID("1R1");
        const std::pair<const char*, int> freePeoples[] = {{"1U2", 2}, {"1P2", 1}, {"1C3", 3},
                                                           {"1R4", 1}, {"1C5", 2}, {"1C6", 4},
                                                           {"1S7", 1}, {"1C8", 3}};
        const std::pair<const char*, int> shadow[] = {{"1U9", 4},  {"1R10", 2}, {"1C11", 1},
                                                      {"1C12", 2}, {"1C13", 1}, {"1U14", 3},
                                                      {"1C15", 4}};
        // Free Peoples copies add up to 2+1+3+1+2+4+1+3 = 17. The Shadow copies below add up to
        // 4+2+1+2+1+3+4 = 17. Together they give the draw deck's 34.
        for (const auto& [id, copies] : freePeoples) {
            TDeckList::SetQuantity(deck.FreePeople, cards->FindByID(id), copies);
        }
        for (const auto& [id, copies] : shadow) {
            TDeckList::SetQuantity(deck.Shadow, cards->FindByID(id), copies);
        }
        // This saved file is the deck that the language test and the missing-catalogue case pass
        // to the tool.
        deck.SaveToFile(dir_.File("deck.tmd"));
    }

    test::ToolRun Stats(std::vector<std::string> args, const std::string& deck) {
        // The deck path goes right after "deck stats", ahead of the test's options.
        args.insert(args.begin(), {"deck", "stats", deck});
        return test::RunTmtool(args);
    }

    test::TempDir dir_;
    std::string catalogue_;
};

// The figures of the deck above and its curve; the captions come from each case.
std::vector<std::string> ExpectedLines(const std::vector<std::string>& captions) {
    // clang-format off
    const std::vector<std::string> figures = {
        // Free Peoples: the ring-bearer's title joins the companion's; 1U2 and 1P2 are one title.
        "", "\t(2)\t3", "\t(1)\t3", "\t(1)\t1", "\t(1)\t2", "\t(1)\t4", "\t(1)\t1", "\t(1)\t3",
        "\t17", "\t2", "\t1", "\t2", "\t12",
        // Shadow
        "", "\t(2)\t6", "\t(1)\t1", "\t(1)\t2", "\t(1)\t1", "\t(1)\t3", "\t(1)\t4",
        "\t17", "\t0", "\t2", "\t7", "\t8",
        // Draw deck
        "", "\t34",
    };
    // clang-format on
    std::vector<std::string> lines;
    // Captions and figures are paired by index, so captions must have at least the 27 entries that
    // figures has: 13 for Free Peoples, 12 for Shadow and 2 for the draw deck.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        lines.push_back(captions[i] + figures[i]);
    }
    // Costs 0..6: Free Peoples 0:3 (event) 1:5 2:3 3:3, X and - left out; Shadow 0:3 1:6 2:1
    // 4:4 6:2, X left out.
    const std::vector<std::string> curve = {"",        "0\t3\t3", "1\t5\t6", "2\t3\t1",
                                            "3\t3\t0", "4\t0\t4", "5\t0\t0", "6\t0\t2"};
    // The eight curve lines follow the 27 window rows, giving 35 lines in all. Each cost row reads
    // cost, Free Peoples copies, then Shadow copies.
    lines.insert(lines.end(), curve.begin(), curve.end());
    return lines;
}

TEST_F(DeckStatsCommand, PrintsTheWindowRowsThenTheCostCurveInEitherLanguage) {
    // The rarity captions are the same in both interface languages, so the lambda inserts them
    // after each side's own captions.
    const std::vector<std::string> rarities = {"P :", "R :", "U :", "C :"};
    auto captions = [&rarities](std::vector<std::string> fp, std::vector<std::string> shadow,
                                std::vector<std::string> drawDeck) {
        // Builds the 27 captions in output order: 9 for Free Peoples, 4 rarities, 8 for Shadow, 4
        // rarities, then 2 for the draw deck.
        std::vector<std::string> all = fp;
        all.insert(all.end(), rarities.begin(), rarities.end());
        all.insert(all.end(), shadow.begin(), shadow.end());
        all.insert(all.end(), rarities.begin(), rarities.end());
        all.insert(all.end(), drawDeck.begin(), drawDeck.end());
        return all;
    };
    struct Case {
        const char* uiLang;
        std::vector<std::string> captions;
    };
    // Only the interface language changes between the cases. "--lang fr" stays fixed, so the same
    // figures are expected under both sets of captions.
    const Case cases[] = {
        {"en", captions({"Free Peoples", "Companions :", "Allies :", "Followers :", "Artifacts :",
                         "Possessions :", "Conditions :", "Events :", "Total :"},
                        {"Shadow", "Minions :", "Followers :", "Artifacts :", "Possessions :",
                         "Conditions :", "Events :", "Total :"},
                        {"Draw deck", "Total :"})},
        {"fr", captions({"Peuples Libres", "Compagnons :", "Alliés :", "Suivants :", "Artefacts :",
                         "Possessions :", "Situations :", "Evénements :", "Total :"},
                        {"Ombre", "Séides :", "Suivants :", "Artefacts :", "Possessions :",
                         "Situations :", "Evénements :", "Total :"},
                        {"Pioche", "Total :"})},
    };
    for (const Case& c : cases) {
        const auto run = Stats({"--catalogue", catalogue_, "--ui-lang", c.uiLang, "--lang", "fr"},
                               dir_.File("deck.tmd"));
        EXPECT_EQ(run.code, 0) << c.uiLang;
        EXPECT_EQ(run.err, "") << c.uiLang;
        // The whole of standard output, split into lines, must equal the expected list, so an
        // extra or missing row fails the test.
        EXPECT_EQ(SplitLines(run.out), ExpectedLines(c.captions)) << c.uiLang;
    }
}

TEST_F(DeckStatsCommand, AnEmptyDeckHasZerosAndNoCurve) {
    // A default-constructed deck, saved as it is, is a deck file with no cards and no ring-bearer.
    TDeckList().SaveToFile(dir_.File("empty.tmd"));
    const auto run = Stats({"--catalogue", catalogue_}, dir_.File("empty.tmd"));
    EXPECT_EQ(run.code, 0);
    const auto lines = SplitLines(run.out);
    // There are 27 window rows, then one more line, which is empty; no cost row follows it.
    ASSERT_EQ(lines.size(), 27u + 1u);
    // With no titles and no copies, a row shows "(0)" and 0. lines[26] is the draw deck total.
    EXPECT_EQ(lines[1], "Companions :\t(0)\t0");
    EXPECT_EQ(lines[26], "Total :\t0");
    EXPECT_EQ(lines[27], "");
}

TEST_F(DeckStatsCommand, ExitsWithTwoAndTheLoadingMessageWhenADeckOrTheCatalogueIsMissing) {
    // The event date "never" cannot be read, so this file fails with the invalid-date message.
    test::WriteBytes(dir_.File("notadeck.tmd"), "[General]\r\nEventDate=never\r\n");
    struct Case {
        const char* name;
        std::string deck;
        std::string catalogue;
        std::string uiLang;
        std::string message;
    };
    const std::string missing = dir_.File("missing.tmd");
    const Case cases[] = {
        {"missing deck", missing, catalogue_, "en", "Loading error : File not found : " + missing},
        {"missing deck in French", missing, catalogue_, "fr",
         "Erreur au chargement : Fichier introuvable : " + missing},
        {"not a deck", dir_.File("notadeck.tmd"), catalogue_, "en",
         "Loading error : Invalid event date !"},
        {"missing catalogue", dir_.File("deck.tmd"), dir_.File("none.dat"), "en", ""},
    };
    for (const Case& c : cases) {
        const auto run = Stats({"--catalogue", c.catalogue, "--ui-lang", c.uiLang}, c.deck);
        EXPECT_EQ(run.code, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(run.err, "tmtool deck stats: " + c.message + "\n") << c.name;
        } else {
            EXPECT_NE(run.err.find("tmtool deck stats: "), std::string::npos) << c.name;
        }
    }
}

} // namespace
} // namespace tallowmere
