// tmtool catalogue import-hjson and tmtool format import-hjson, driven through the tool's own
// entry point on the card data fixtures.
#include "TestSupport.h"
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace tallowmere;
using test::RunTmtool;
using test::ToolRun;

namespace {

// The folder of HJSON card data fixtures that the imports here read.
std::string Cards() {
    return test::TestDataPath("carddata/cards");
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(CatalogueImportHjson, WritesTheCatalogueTextAndPicturesAndReportsWhatItSkipped) {
    test::TempDir dir;
    const std::string dat = dir.File("CardList.dat");
    const ToolRun run = RunTmtool({"catalogue", "import-hjson", Cards(), "-o", dat, "--text",
                                   dir.File("cards.tsv"), "--images", dir.File("CardImages.txt")});
    // Exit 1 means some keys were skipped but a catalogue was still written: of 18 keys, 11 became
    // cards and 2 errata and 5 were skipped, each reported on stdout as file:line: key: problem.
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_TRUE(Contains(run.out, "decipher/set1-shire.hjson:60: 1_320: 'twilight' is not a "
                                  "whole number: strong\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "unknown culture: Esgaroth\n"));
    EXPECT_TRUE(Contains(run.out, "18 card keys: 11 cards, 2 errata, 5 skipped\n"));

    // The written catalogue must load with no rejected line, and unpacking it must give back the
    // --text file byte for byte.
    const ToolRun check = RunTmtool({"catalogue", "check", dat});
    EXPECT_EQ(check.out, "11 cards loaded, 0 lines rejected\n");
    ASSERT_EQ(RunTmtool({"catalogue", "unpack", dat, dir.File("back.tsv")}).code, 0);
    EXPECT_EQ(test::ReadBytes(dir.File("back.tsv")), test::ReadBytes(dir.File("cards.tsv")));
    // The pictures file maps an ID to an image path, tab-separated and ended by CR LF.
    EXPECT_TRUE(
        Contains(test::ReadBytes(dir.File("CardImages.txt")), "V1R52\terrata/V1R52.jpg\r\n"));

    // An erratum key lands in its card's ErratumVO field with its tags kept.
    const ToolRun show = RunTmtool({"catalogue", "show", dat, "1R313"});
    EXPECT_TRUE(Contains(
        show.out, "ErratumVO=Erratum[head][BR]Strength +3[BOLD][BR]Bearer must be a Hobbit."));
}

TEST(CatalogueImportHjson, ExitCodesSayHowMuchWasImported) {
    test::TempDir dir;
    const std::string good = (dir.Path() / "good").string();
    const std::string bad = (dir.Path() / "bad").string();
    std::filesystem::create_directories(good);
    std::filesystem::create_directories(bad);
    test::WriteBytes(good + "/v1.hjson",
                     "{ 101_52: { cardInfo: { collInfo: \"V1R52\" }\n title: Aragorn\n } }");
    // The bad folder's only key fails to parse and notes.txt adds no key, which the summary below
    // counts as "1 card key".
    test::WriteBytes(bad + "/broken.hjson", "{ 1_1: ");
    test::WriteBytes(bad + "/notes.txt", "not card data");

    const std::string dat = dir.File("CardList.dat");
    EXPECT_EQ(RunTmtool({"catalogue", "import-hjson", good, "-o", dat}).code, 0);
    EXPECT_TRUE(std::filesystem::exists(dat));

    const ToolRun nothing = RunTmtool({"catalogue", "import-hjson", bad, "-o", dir.File("n.dat")});
    // With no card imported the exit code is 2 and no output file is created.
    EXPECT_EQ(nothing.code, 2);
    EXPECT_TRUE(Contains(nothing.out, "1 card key: 0 cards, 0 errata, 1 skipped\n"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("n.dat")));

    // Leaving out -o or the input is a usage error, exit 2, while an input folder that does not
    // exist exits 1 and names it on stderr.
    EXPECT_EQ(RunTmtool({"catalogue", "import-hjson", good}).code, 2);
    EXPECT_EQ(RunTmtool({"catalogue", "import-hjson", "-o", dat}).code, 2);
    const ToolRun missing = RunTmtool({"catalogue", "import-hjson", dir.File("none"), "-o", dat});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(Contains(missing.err, "none")) << missing.err;
}

TEST(FormatImportHjson, WritesOneCustomFormatFilePerFormat) {
    test::TempDir dir;
    const std::string dat = dir.File("CardList.dat");
    // The fixture's skipped keys make this import exit 1; the catalogue it writes is still used
    // below.
    ASSERT_EQ(RunTmtool({"catalogue", "import-hjson", Cards(), "-o", dat}).code, 1);
    const std::string formats = test::TestDataPath("carddata/formats.hjson");
    const std::string out = (dir.Path() / "formats").string();

    // Without --code every format in the file is written, one file each; cards a format names but
    // the catalogue lacks are listed under it without failing the run.
    const ToolRun all =
        RunTmtool({"format", "import-hjson", formats, "-o", out, "--catalogue", dat});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_TRUE(Contains(all.out, "pc_movie.txt: PC-Movie\n  cards not in the catalogue: "
                                  "0_56 0_58\n"))
        << all.out;
    EXPECT_TRUE(Contains(all.out, "2 formats written\n"));
    EXPECT_TRUE(Contains(test::ReadBytes(out + "/fotr_block.txt"), "MaxCardPerTitle\t3\r\n"));

    const std::string one = (dir.Path() / "one").string();
    // --code picks formats ignoring case, PC_MOVIE writing pc_movie.txt, and only the chosen
    // formats get a file.
    const ToolRun chosen = RunTmtool(
        {"format", "import-hjson", formats, "-o", one, "--catalogue", dat, "--code", "PC_MOVIE"});
    EXPECT_EQ(chosen.code, 0);
    EXPECT_TRUE(std::filesystem::exists(one + "/pc_movie.txt"));
    EXPECT_FALSE(std::filesystem::exists(one + "/fotr_block.txt"));

    const ToolRun partly = RunTmtool({"format", "import-hjson", formats, "-o", one, "--catalogue",
                                      dat, "--code", "pc_movie", "--code", "pc_nothing"});
    // An unknown code beside a known one exits 1 and names the unknown code; with only unknown
    // codes the exit is 2.
    EXPECT_EQ(partly.code, 1);
    EXPECT_TRUE(Contains(partly.err, "no format with code pc_nothing"));
    EXPECT_EQ(RunTmtool({"format", "import-hjson", formats, "-o", one, "--catalogue", dat, "--code",
                         "pc_nothing"})
                  .code,
              2);
    const ToolRun broken = RunTmtool({"format", "import-hjson", Cards() + "/virtual/broken.hjson",
                                      "-o", one, "--catalogue", dat});
    EXPECT_EQ(broken.code, 2); // an input it cannot read, as every command says it
    EXPECT_TRUE(Contains(broken.err, "broken.hjson:4: unterminated string")) << broken.err;
}
