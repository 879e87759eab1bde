// tmtool catalogue pack, unpack, check and show, driven through the tool's own entry point.
#include <gtest/gtest.h>
#include <sstream>

using namespace std::string_literals;

#include "CardDatabase.h"
#include "CardLines.h"
#include "TestSupport.h"
#include "ToolRunner.h"

using namespace tallowmere;
using test::CardLine;
using test::ToolRun;

namespace {

// Every test starts from four lines of catalogue text in cards.tsv: a full card 1R1, a card whose
// field 1 is not a number, one with an unknown value in field 31, and a line of only two fields;
// packing CardList.dat is left to each test.
class CatalogueCommand : public ::testing::Test {
protected:
    void SetUp() override {
        text_ = test::CatalogueText({
            CardLine({{0, "1R1"},
                      {5, "\x95"},
                      {6, "The One Ring"},
                      {7, "The Ruling Ring"},
                      {8, "L'Anneau Unique"},
                      {18, "ONERING"},
                      {21, "OneRing"},
                      {31, "Fierce/Damage +1"},
                      {32, "SKI\\FEL"},
                      {37, "TwiAdd"}}),
            CardLine({{0, "1U2"}, {1, "x1"}}),
            CardLine({{0, "1C3"}, {21, "Hobbits"}, {31, "Hunter 5"}}),
            "short\tline",
        });
        tsv_ = dir_.File("cards.tsv");
        dat_ = dir_.File("CardList.dat");
        test::WriteBytes(tsv_, text_);
    }

    test::TempDir dir_;
    std::string text_;
    std::string tsv_;
    std::string dat_;
};

} // namespace

TEST_F(CatalogueCommand, PackThenUnpackGivesBackTheSameBytes) {
    // The packed file starts with "TMCAT", four bytes at offsets 5 to 8, then the label;
    // "Échantillon" is stored from offset 9 as 11 bytes, its accented letter taking one byte.
    ASSERT_EQ(test::RunTmtool({"catalogue", "pack", tsv_, dat_, "--label", "Échantillon"}).code, 0);
    const std::string packed = test::ReadBytes(dat_);
    EXPECT_EQ(packed.substr(0, 5), "TMCAT");
    EXPECT_EQ(packed.substr(9, 11), "\xC9"
                                    "chantillon");
    ASSERT_EQ(test::RunTmtool({"catalogue", "unpack", dat_, dir_.File("back.tsv")}).code, 0);
    // Unpacking gives back the input byte for byte, rejected lines included.
    EXPECT_EQ(test::ReadBytes(dir_.File("back.tsv")), text_);
}

TEST_F(CatalogueCommand, CheckReportsRejectedLinesAndUnknownCodes) {
    ASSERT_EQ(test::RunTmtool({"catalogue", "pack", tsv_, dat_}).code, 0);
    const ToolRun run = test::RunTmtool({"catalogue", "check", dat_});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "line 2: 'x1' is not a valid integer (block)\n"
                       "line 3: Keyword inconnu : Hunter 5\n"
                       "line 4: only 2 fields, 40 needed\n"
                       "2 cards loaded, 2 lines rejected\n");
}

TEST_F(CatalogueCommand, CheckFailsOnMissingAndDamagedFiles) {
    const ToolRun missing = test::RunTmtool({"catalogue", "check", dir_.File("none.dat")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("The card descriptions file is missing !"), std::string::npos);

    // The s suffix keeps the NUL bytes in the string; the header is well formed, a four-byte 5
    // then the five bytes of "label", so only the bytes after it are bad.
    test::WriteBytes(dat_, "TMCAT\x05\0\0\0labelgarbage-not-zlib"s);
    const ToolRun damaged = test::RunTmtool({"catalogue", "check", dat_});
    EXPECT_EQ(damaged.code, 1);
    EXPECT_NE(damaged.err.find("The card descriptions file is incorrect !"), std::string::npos);

    // A file without the header also reads as incorrect, and --ui-lang fr switches the message
    // language.
    test::WriteBytes(dat_, "not a catalogue at all");
    const ToolRun french = test::RunTmtool({"catalogue", "check", dat_, "--ui-lang", "fr"});
    EXPECT_EQ(french.code, 1);
    EXPECT_NE(french.err.find("Fichier de description des cartes incorrect !"), std::string::npos);
}

TEST_F(CatalogueCommand, ShowPrintsEveryFieldInRecordOrder) {
    ASSERT_EQ(test::RunTmtool({"catalogue", "pack", tsv_, dat_}).code, 0);
    // Collection.txt beside the catalogue supplies the CollectionQuantity of 3 checked below.
    test::WriteBytes(dir_.File("Collection.txt"), "1R1\t3\r\n");
    const ToolRun run = test::RunTmtool({"catalogue", "show", dat_, "1R1"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string& out = run.out;
    // rfind from position 0 can only match at the start, so this checks that the output begins
    // with these lines.
    EXPECT_EQ(out.rfind("ID=1R1\nCollectorInfo=1R1\nBlock=1\nSerie=1\nRarity=1\nNumber=1\n"
                        "Unicity=1\nTitleVO=The One Ring\nSubtitleVO=The Ruling Ring\n"
                        "TitleVF=L'Anneau Unique\n",
                        0),
              0u);
    // The rest may sit anywhere in the output, though each group's lines must be adjacent and in
    // the order given.
    for (const char* line : {"\nNotLegal=false\nMaxCopies=4\nSide=2\nCardType=8\nSubTypes=10\n",
                             "\nKeywords=7,15\nPhases=1,5\n", "\nAbilities=11\n",
                             "\nSearchKeyVO=THE ONE RING, The Ruling Ring\n",
                             "\nCollectionQuantity=3\n", "\nHasErratumVF=false\nImageFile=\n"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(out.substr(out.size() - 12), "\nImageFile=\n");

    const ToolRun none = test::RunTmtool({"catalogue", "show", dat_, "1r1"});
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("no card with ID 1r1"), std::string::npos);
}

// Usage errors exit 2 and --help exits 0 at every level: tool, command group and subcommand.
TEST(CatalogueCommandLine, UsageErrorsAndHelp) {
    EXPECT_EQ(test::RunTmtool({}).code, 2);
    EXPECT_EQ(test::RunTmtool({"--help"}).code, 0);
    EXPECT_EQ(test::RunTmtool({"nonsense"}).code, 2);
    EXPECT_EQ(test::RunTmtool({"catalogue"}).code, 2);
    EXPECT_EQ(test::RunTmtool({"catalogue", "--help"}).code, 0);
    EXPECT_EQ(test::RunTmtool({"catalogue", "pack", "--help"}).code, 0);
    EXPECT_EQ(test::RunTmtool({"catalogue", "pack", "only-one"}).code, 2);
    EXPECT_EQ(test::RunTmtool({"catalogue", "check", "a", "--bogus"}).code, 2);
    EXPECT_EQ(test::RunTmtool({"catalogue", "frobnicate"}).code, 2);
}

// The shipped sample loads clean; the sample's broken lines live on in this fixture, beside one good
// card they are made from, and every one of them is skipped.
TEST(SampleCatalogue, BrokenLinesFixtureLosesOnlyTheBrokenLines) {
    test::TempDir dir;
    const std::string dat = dir.File("CardList.dat");
    // The fixture holds one good card and four broken lines; packing succeeds, check counts 1
    // loaded and 4 rejected, and the card command fails for each listed broken line's ID.
    ASSERT_EQ(test::RunTmtool({"catalogue", "pack", test::TestDataPath("catalogue/broken-lines.tsv"), dat}).code,
              0);
    const ToolRun run = test::RunTmtool({"catalogue", "check", dat});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("1 cards loaded, 4 lines rejected\n"), std::string::npos) << run.out;
    for (const char* id : {"1C901", "1C903", "1C904"})
        EXPECT_NE(test::RunTmtool({"card", dat, id}).code, 0) << id;
}

TEST(SampleCatalogue, ShippedCatalogueHasNoRejectedLine) {
    test::TempDir dir;
    const std::string dat = dir.File("CardList.dat");
    ASSERT_EQ(test::RunTmtool({"catalogue", "pack", test::SamplePath("cards.tsv"), dat}).code, 0);
    const ToolRun run = test::RunTmtool({"catalogue", "check", dat});
    // The first search fails only if the summary is missing, so a failure of the second alone
    // means some line was rejected.
    EXPECT_NE(run.out.find(" lines rejected\n"), std::string::npos);
    EXPECT_NE(run.out.find(", 0 lines rejected\n"), std::string::npos) << run.out;
}
