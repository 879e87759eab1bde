// tmtool deck export on a saved copy of the listing fixture deck: with -o it writes the very
// bytes of the listings' golden files (the HTML page with the statistics block added).
#include "CardDatabase.h"
#include "Codec.h"
#include "DeckExports.h"
#include "DeckStatistics.h"
#include "ListingFixture.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace tallowmere::test {
namespace {

// Each test saves the listing fixture deck into a temporary folder next to a catalogue file built
// from the listing card lines. It then runs tmtool deck export on that deck through Export and
// checks what the tool writes or prints. Files written with -o are compared byte for byte with
// golden files under listings/. Text printed to standard output is searched for one expected line.
// Exit code 2 marks a refused command line or a deck that cannot be loaded, and in that case
// nothing is printed.
class DeckExportCommand : public ::testing::Test {
protected:
    // Both files live in dir_, so each test starts from a fresh catalogue and a freshly saved copy
    // of the fixture deck.
    void SetUp() override {
        catalogue_ = dir_.File("CardList.dat");
        WriteCatalogueFile(catalogue_, ListingCardLines());
        deck_ = dir_.File("deck.tmd");
        ListingFixture fixture;
        fixture.deck.SaveToFile(deck_);
    }

    // Builds deck export <args> --catalogue <catalogue>. For example, {"--format", "text", deck}
    // becomes deck export --format text <deck> --catalogue <catalogue>. The caller's deck path
    // keeps its place before the catalogue option.
    ToolRun Export(std::vector<std::string> args) {
        args.insert(args.begin(), {"deck", "export"});
        args.insert(args.end(), {"--catalogue", catalogue_});
        return RunTmtool(args);
    }

    TempDir dir_;
    std::string catalogue_;
    std::string deck_;
};

TEST_F(DeckExportCommand, WritesEachListingAsTheExportDoes) {
    const struct {
        const char* format;
        const char* lang;
        const char* golden;
    } cases[] = {
        {"text", "en", "text.en.txt"},
        {"text", "fr", "text.fr.txt"},
        {"spoiler", "en", "spoiler.en.txt"},
        {"spoiler", "fr", "spoiler.fr.txt"},
        {"apprentice", "en", "apprentice.en.dec"},
        {"apprentice", "fr", "apprentice.fr.dec"},
        {"xml", "fr", "deck.dck"},
        {"bbcode", "en", "bbcode.en.txt"},
        {"bbcode", "fr", "bbcode.fr.txt"},
    };
    // Each case writes to a file named after its golden, so no case reads bytes written by an
    // earlier one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string out = dir_.File(c.golden);
        // With -o the listing goes only to the file, which the empty standard output check below
        // enforces.
        const auto run = Export({"--format", c.format, "--lang", c.lang, "-o", out, deck_});
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // The comparison is on raw bytes, so line endings and character encoding must match the
        // golden file exactly.
        EXPECT_EQ(ReadBytes(out), ReadBytes(TestDataPath(std::string("listings/") + c.golden)));
    }
}

// The golden page with the statistics block of the draw deck before its footer.
TEST_F(DeckExportCommand, TheHtmlPageCarriesTheStatisticsBlock) {
    // The expected page is built from the statistics code itself for each language, so it follows
    // whatever WriteStatisticsHtml produces for this deck.
    ListingFixture fixture;
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french);
        std::vector<std::string> statistics;
        WriteStatisticsHtml(ComputeDeckStatistics(fixture.deck), statistics, french);
        ASSERT_FALSE(statistics.empty());
        std::string expected =
            ReadBytes(TestDataPath(french ? "listings/page.fr.htm" : "listings/page.en.htm"));
        // rfind takes the last line break that comes before a link. The assertion comes first
        // because an insert at npos would throw.
        const auto footer = expected.rfind("<br>\r\n<a href=\"");
        ASSERT_NE(footer, std::string::npos);
        // The statistics lines are joined with CR LF to match the golden page's line endings.
        expected.insert(footer, JoinLinesCrLf(statistics));

        const std::string out = dir_.File("page.htm");
        const auto run =
            Export({"--format", "html", "--lang", french ? "fr" : "en", "-o", out, deck_});
        ASSERT_EQ(run.code, 0) << run.err;
        // EXPECT_TRUE on == reports only that the bytes differ, without printing both whole pages.
        EXPECT_TRUE(ReadBytes(out) == expected);
    }
}

TEST_F(DeckExportCommand, PrintsUtf8WithTheChosenSeparatorAndDate) {
    const struct {
        std::vector<std::string> options;
        const char* line;
    } cases[] = {
        {{},
         "3x\t1C313\t\xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        {{"--separator", "none"},
         "3x1C313\xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        {{"--separator", "space"},
         "3x 1C313 \xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        {{"--separator", "comma"},
         "3x;1C313;\xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        {{"--separator", "custom"},
         "3x x 1C313 x \xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        {{"--separator", "custom", "--custom-separator", " \xC2\xA7 "},
         "3x \xC2\xA7 1C313 \xC2\xA7 \xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        // The custom separator alone is the separator used, as in the export window.
        {{"--custom-separator", " / "},
         "3x / 1C313 / \xC3\x89p\xC3\xA9"
         "e de Hobbit\n"},
        {{"--date-format", "yyyy-MM-dd"}, "Date\t2007-01-05\n"},
        {{"--date-format", "d MMMM yyyy"}, "Date\t5 janvier 2007\n"},
    };
    // Every case prints French text to standard output, so only the one line an option affects is
    // searched for, not the whole listing.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--format", "text", "--lang", "fr"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(deck_);
        const auto run = Export(args);
        ASSERT_EQ(run.code, 0) << run.err;
        // On a miss, the message shows the sought line followed by the whole output.
        EXPECT_NE(run.out.find(c.line), std::string::npos) << c.line << "\n" << run.out;
    }
}

TEST_F(DeckExportCommand, RefusesBadCommandLinesAndDecks) {
    // Omitting --format, naming an unknown format or separator, and omitting the deck path are
    // each refused with 2.
    EXPECT_EQ(Export({deck_}).code, 2);
    EXPECT_EQ(Export({"--format", "pdf", deck_}).code, 2);
    EXPECT_EQ(Export({"--format", "text", "--separator", "pipe", deck_}).code, 2);
    EXPECT_EQ(Export({"--format", "text"}).code, 2);
    // An option that would change nothing is refused rather than ignored.
    const std::vector<std::string> idle[] = {
        {"--format", "text", "--separator", "tab", "--custom-separator", "/"},
        {"--format", "html", "--separator", "comma"},
        {"--format", "bbcode", "--custom-separator", "/"},
        {"--format", "spoiler", "--date-format", "yyyy"},
    };
    // args is a copy, so the deck path can be appended to each case without changing the array.
    for (auto args : idle) {
        args.push_back(deck_);
        const auto refused = Export(args);
        // args[1] is the format name, which labels the failing case.
        EXPECT_EQ(refused.code, 2) << args[1];
        EXPECT_EQ(refused.out, "") << args[1];
    }

    const std::string broken = dir_.File("broken.tmd");
    WriteBytes(broken, "not a deck");
    const auto run = Export({"--format", "text", broken});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    // rfind with position 0 matches only at the start, so this checks that the error text begins
    // with the loading error prefix.
    EXPECT_EQ(run.err.rfind("Loading error : ", 0), 0u) << run.err;
}

} // namespace
} // namespace tallowmere::test
