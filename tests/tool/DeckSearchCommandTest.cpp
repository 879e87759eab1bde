// tmtool deck search over the deck folder of tests/data/search, with the sample catalogue.
#include "AppLanguages.h"
#include "CardDatabase.h"
#include "FileIO.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::RunTmtool;

class DeckSearchCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Before each test, packs the sample cards.tsv into a catalogue labelled "sample" and
        // writes it to the temporary folder. Every search therefore reads the same freshly written
        // file.
        test::WriteBytes(catalogue_,
                         PackCardDatabase(ReadWholeFile(test::SamplePath("cards.tsv")), "sample"));
    }
    // Sets the interface language back to English after each test, in case a run with --ui-lang fr
    // leaves it changed for later tests.
    void TearDown() override { SetInterfaceLanguage(kLanguageEnglish); }

    test::ToolRun Search(std::vector<std::string> args) {
        // The catalogue option is placed ahead of the test's arguments, so cases can put the
        // folder and --card in any order.
        args.insert(args.begin(), {"deck", "search", "--catalogue", catalogue_});
        return RunTmtool(args);
    }

    test::TempDir dir_;
    std::string catalogue_ = dir_.File("CardList.dat");
    std::string folder_ = test::TestDataPath("search");
};

TEST_F(DeckSearchCommand, PrintsTheMatchingDecksRelativeToTheFolder) {
    const auto run = Search({folder_, "--card", "1R364"});
    EXPECT_EQ(run.code, 0);
    // Matching decks are printed relative to the searched folder, one per line. The count of decks
    // that could not be read goes to the error stream, and the run still exits 0.
    EXPECT_EQ(run.out, "Round 2/moria.TMD\nfellowship.tmd\n");
    EXPECT_EQ(run.err, "Unreadable decks skipped : 1\n");

    // Checks a lower-case card ID, a trailing slash on the folder and options before the folder.
    // With two --card options, only moria.TMD is expected, the deck that holds both cards.
    const auto both =
        Search({"--card", "1r364", folder_ + "/", "--card", "1R165", "--ui-lang", "fr"});
    EXPECT_EQ(both.code, 0);
    EXPECT_EQ(both.out, "Round 2/moria.TMD\n");
    EXPECT_EQ(both.err, "Decks illisibles ignorés : 1\n");
}

TEST_F(DeckSearchCommand, FindingNothingExitsWithOne) {
    // 1R290 is in a scratch pad, which the search leaves out, and a ring-bearer elsewhere.
    const auto run = Search({folder_ + "/Round 2", "--card", "1R290"});
    // An empty result gives exit code 1 and nothing on standard output. The skipped-deck line is
    // still written.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Unreadable decks skipped : 1\n");
}

TEST_F(DeckSearchCommand, BadArgumentsAndAnUnreadableCatalogueExitWithTwo) {
    // In order: no --card, an unknown card ID, a folder that does not exist, and two folders.
    const std::vector<std::vector<std::string>> cases = {
        {folder_},
        {folder_, "--card", "99X99"},
        {folder_ + "/no such folder", "--card", "1R364"},
        {folder_, folder_, "--card", "1R364"},
    };
    for (const auto& args : cases) {
        // args.back() labels each case; the first case has only the folder, so the folder is its
        // label.
        SCOPED_TRACE(args.back());
        const auto run = Search(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
    // Calls RunTmtool directly so the fixture's valid catalogue is not added, and points
    // --catalogue at a file that does not exist.
    const auto missing = RunTmtool(
        {"deck", "search", folder_, "--card", "1R364", "--catalogue", dir_.File("none.dat")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.out, "");
}

} // namespace
} // namespace tallowmere
