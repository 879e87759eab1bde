// Every listing of the fixture deck in both languages, compared byte for byte with files
// checked by hand. Set TALLOWMERE_UPDATE_GOLDEN=1 to rewrite the files from the current
// output (then check every changed line before keeping them).
#include "DeckExports.h"
#include "ListingFixture.h"
#include "TestSupport.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace tallowmere::test {
namespace {

// One golden listing: the file name under listings/, the language flag passed to the writer, and
// the writer wrapped to one common signature.
struct GoldenCase {
    const char* file;
    bool french;
    std::function<void(const TDeckList&, std::vector<std::string>&, bool)> write;
};

// Joins the lines with CRLF, so the byte comparison also covers line endings and the final
// newline.
std::string ListingOf(const GoldenCase& c, const TDeckList& deck) {
    std::vector<std::string> lines;
    c.write(deck, lines, c.french);
    return JoinLinesCrLf(lines);
}

// Default export options, so the golden files depend only on the fixture deck and the language.
const TExportOptions kOptions{};

// Each writer appears once per language, except the XML deck. Its lambda drops the flag because
// WriteXmlDocument takes none.
const GoldenCase kCases[] = {
    {"page.en.htm", false,
     [](const TDeckList& d, auto& l, bool f) { WriteHtmlPage(d, l, f, kOptions); }},
    {"page.fr.htm", true,
     [](const TDeckList& d, auto& l, bool f) { WriteHtmlPage(d, l, f, kOptions); }},
    {"text.en.txt", false,
     [](const TDeckList& d, auto& l, bool f) { WriteText(d, l, "\t", f, kOptions); }},
    {"text.fr.txt", true,
     [](const TDeckList& d, auto& l, bool f) { WriteText(d, l, "\t", f, kOptions); }},
    {"spoiler.en.txt", false, [](const TDeckList& d, auto& l, bool f) { WriteCardTexts(d, l, f); }},
    {"spoiler.fr.txt", true, [](const TDeckList& d, auto& l, bool f) { WriteCardTexts(d, l, f); }},
    {"apprentice.en.dec", false,
     [](const TDeckList& d, auto& l, bool f) { WriteApprentice(d, l, f); }},
    {"apprentice.fr.dec", true,
     [](const TDeckList& d, auto& l, bool f) { WriteApprentice(d, l, f); }},
    {"deck.dck", false, [](const TDeckList& d, auto& l, bool) { WriteXmlDocument(d, l); }},
    {"bbcode.en.txt", false,
     [](const TDeckList& d, auto& l, bool f) { WriteBBCode(d, l, f, kOptions); }},
    {"bbcode.fr.txt", true,
     [](const TDeckList& d, auto& l, bool f) { WriteBBCode(d, l, f, kOptions); }},
};

TEST(DeckListingsGolden, EveryListingMatchesItsFile) {
    ListingFixture fixture;
    // Any value, even an empty one, turns on update mode, because only the presence of the
    // variable is checked.
    const bool update = std::getenv("TALLOWMERE_UPDATE_GOLDEN") != nullptr;
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string path = TestDataPath(std::string("listings/") + c.file);
        const std::string actual = ListingOf(c, fixture.deck);
        if (update) {
            WriteBytes(path, actual);
            // In update mode the file is rewritten and not compared, so the run passes whatever
            // the output is.
            continue;
        }
        EXPECT_EQ(ReadBytes(path), actual);
    }
}

// Runs every writer on the same fixture and then checks the list order. A writer that sorted or
// changed the deck's lists in place would fail here.
TEST(DeckListingsGolden, ListingsLeaveTheDeckAsItIs) {
    ListingFixture fixture;
    for (const GoldenCase& c : kCases) {
        ListingOf(c, fixture.deck);
    }
    ASSERT_EQ(fixture.deck.FreePeople.Count(), 4);
    EXPECT_EQ(fixture.deck.FreePeople.Items(0).Card->ID, "1R72");
    EXPECT_EQ(fixture.deck.FreePeople.Items(3).Card->ID, "1R84");
    EXPECT_EQ(fixture.deck.Shadow.Items(0).Card->ID, "2R52");
}

} // namespace
} // namespace tallowmere::test
