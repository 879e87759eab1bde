// Edge cases of the listings that the fixture deck's golden files do not show, and the
// escaping that keeps addresses inside their HTML attributes and the XML deck well-formed.
#include "AppLanguages.h"
#include "DeckExports.h"
#include "Errors.h"
#include "ListingFixture.h"
#include "TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tallowmere::test {
namespace {

using Lines = std::vector<std::string>;

// True when some line equals the given text exactly.
bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int CountOf(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// rfind starting at position 0 can only match at the start, so this counts the lines that begin
// with the prefix.
int CountStartingWith(const Lines& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The separator goes between every pair of fields, even when the second one is empty. Site 5 has
// no card, so its row is "5" followed by the separator alone. An empty separator runs the fields
// together.
TEST(DeckListings, TextSeparatorsGoBetweenEveryField) {
    ListingFixture f;
    const struct {
        const char* separator;
        const char* eventLine;
        const char* cardLine;
        const char* emptySite;
    } cases[] = {
        {" x ", "Event x Tournoi de Printemps", "3x x 1C313 x Hobbit Sword", "5 x "},
        {"", "EventTournoi de Printemps", "3x1C313Hobbit Sword", "5"},
        {";", "Event;Tournoi de Printemps", "3x;1C313;Hobbit Sword", "5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator);
        Lines lines;
        WriteText(f.deck, lines, c.separator, false, {});
        EXPECT_EQ(lines.at(0), c.eventLine);
        EXPECT_TRUE(Contains(lines, c.cardLine));
        EXPECT_TRUE(Contains(lines, c.emptySite));
    }
}

TEST(DeckListings, LabelsFollowTheListingLanguageNotTheInterface) {
    ListingFixture f;
    // The interface language is global state, so it is saved here and restored after the loop for
    // the tests that follow.
    const int saved = InterfaceLanguage();
    // Both interface languages must give the same result, which shows that the labels depend only
    // on the French flag passed to WriteText.
    for (const int ui : {kLanguageFrench, kLanguageEnglish}) {
        SetInterfaceLanguage(ui);
        Lines french;
        Lines english;
        WriteText(f.deck, french, "\t", true, {});
        WriteText(f.deck, english, "\t", false, {});
        EXPECT_EQ(french.at(0), "Ev\xE9nement\tTournoi de Printemps");
        EXPECT_EQ(english.at(0), "Event\tTournoi de Printemps");
    }
    SetInterfaceLanguage(saved);
}

// The fixture's event date is 2007-01-05. The text, BBCode and HTML listings all use the format
// passed in options.
TEST(DeckListings, DatesTakeTheShortDateFormatPassedIn) {
    ListingFixture f;
    TExportOptions options;
    options.ShortDateFormat = "yyyy-MM-dd";
    Lines text;
    WriteText(f.deck, text, "\t", false, options);
    EXPECT_EQ(text.at(1), "Date\t2007-01-05");
    Lines bbcode;
    WriteBBCode(f.deck, bbcode, true, options);
    // In BBCode the label is bold and followed by " :" with no space after the colon.
    EXPECT_EQ(bbcode.at(1), "[b]Date[/b] :2007-01-05");
    Lines html;
    WriteHtml(f.deck, html, false, options);
    EXPECT_TRUE(Contains(html, "    <td valign=\"Top\">2007-01-05</td>"));
}

TEST(DeckListings, AnEmptyDeckListsEmptySlotsAndZeroTotals) {
    TDeckList deck;
    // Clear on a new deck makes sure every field has its reset value before the fixed line
    // positions below are checked.
    deck.Clear();

    Lines text;
    WriteText(deck, text, "\t", false, {});
    // An empty slot still gets its label and separator, so the text listing keeps the same line
    // positions as a full deck.
    EXPECT_EQ(text.at(7), "Ring-bearer\t");
    EXPECT_EQ(text.at(9), "The One Ring\t");
    EXPECT_TRUE(Contains(text, "9\t"));
    EXPECT_TRUE(Contains(text, "Free Peoples Total\t0"));
    EXPECT_TRUE(Contains(text, "Shadow Total\t0"));

    Lines bbcode;
    WriteBBCode(deck, bbcode, false, {});
    // With no header, cards or sites, BBCode writes no lines at all.
    EXPECT_TRUE(bbcode.empty());

    Lines spoiler;
    WriteCardTexts(deck, spoiler, false);
    // The card-text listing always ends with an empty line, so an empty deck gives just that line.
    EXPECT_EQ(spoiler, Lines{""});

    Lines xml;
    WriteXmlCards(deck, xml);
    EXPECT_TRUE(xml.empty());

    Lines apprentice;
    WriteApprentice(deck, apprentice, false);
    // The Apprentice format keeps its name line and the two section headers even when the sections
    // are empty.
    EXPECT_EQ(apprentice,
              (Lines{"//NAME: ", "// Free Peoples Draw Deck", "// Shadow Draw Deck", "// start"}));

    Lines html;
    WriteHtml(deck, html, false, {});
    // The 150-wide cells hold card rows, so none of them appear for an empty deck.
    EXPECT_EQ(CountStartingWith(html, "    <td valign=\"Top\" width=\"150\">"), 0);
    EXPECT_TRUE(
        Contains(html, "    <td valign=\"Top\" colspan=\"3\"><b>Shadow</b> (0 cards)</td>"));
}

TEST(DeckListings, BBCodeHeaderShowsOnlyWhatIsFilled) {
    ListingFixture f;
    f.deck.EventName.clear();
    f.deck.PlayerName.clear();
    Lines lines;
    WriteBBCode(f.deck, lines, false, {});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[b]Deck title[/b] :Fellowship & Fr\xE8res");
    // An empty line separates the filled header lines from the ring-bearer line.
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[b]Ring-bearer[/b] :[card]1C290[/card] \x95 Frodo, Son of Drogo");

    // Nothing to head the listing: it starts with the ring-bearer, no empty line before it.
    f.deck.DeckTitle.clear();
    lines.clear();
    WriteBBCode(f.deck, lines, false, {});
    EXPECT_EQ(lines.at(0), "[b]Ring-bearer[/b] :[card]1C290[/card] \x95 Frodo, Son of Drogo");
}

// 12 Free Peoples lines of 1 card each against 20 Shadow lines of 2 cards each.
TEST(DeckListings, HtmlDrawDeckRowsPadTheShorterSide) {
    ListingFixture f;
    f.deck.FreePeople.Clear();
    f.deck.Shadow.Clear();
    for (int i = 0; i < 12; ++i) {
        f.deck.FreePeople.Add({f.Card("1R72"), 1});
    }
    for (int i = 0; i < 20; ++i) {
        f.deck.Shadow.Add({f.Card("1C178"), 2});
    }
    Lines lines;
    WriteHtml(f.deck, lines, false, {});
    // The number of rows follows the longer side, 20. Each row has one quantity cell per side, so
    // there are 40 cells.
    EXPECT_EQ(CountStartingWith(lines, "    <td valign=\"Top\" width=\"40\">"), 40);
    // The 8 rows past the 12 Free Peoples lines get an empty quantity cell on that side.
    EXPECT_EQ(CountOf(lines, "    <td valign=\"Top\" width=\"40\"></td>"), 8);
    EXPECT_EQ(CountOf(lines, "    <td valign=\"Top\" width=\"40\">2x</td>"), 20);
    EXPECT_TRUE(Contains(lines, "    <td valign=\"Top\" colspan=\"3\"><b>Free Peoples</b> (12 "
                                "cards)</td>"));
    EXPECT_TRUE(Contains(lines, "    <td valign=\"Top\" colspan=\"3\"><b>Shadow</b> (40 "
                                "cards)</td>"));
}

// Quantities are right-aligned in a field 9 wide: 4 becomes 8 spaces then "4", and 12 becomes 7
// spaces then "12". A 10-digit quantity is printed in full and pushes the name one place right.
TEST(DeckListings, ApprenticeQuantitiesAreRightAlignedAndNeverCut) {
    ListingFixture f;
    const struct {
        int quantity;
        const char* line;
    } cases[] = {
        {4, "        4 Goblin Runner"},
        {12, "       12 Goblin Runner"},
        {123456789, "123456789 Goblin Runner"},
        {1234567890, "1234567890 Goblin Runner"},
    };
    for (const auto& c : cases) {
        // In the fixture, the Shadow line at index 1 is Goblin Runner.
        f.deck.Shadow.Items(1).Quantity = c.quantity;
        Lines lines;
        WriteApprentice(f.deck, lines, false);
        EXPECT_TRUE(Contains(lines, c.line)) << c.quantity;
    }
}

TEST(DeckListings, SpoilerListsACardOnceAndHeadsOnlyKnownCultures) {
    auto catalogue = MakeCatalogue({CardLine({{0, "9C1"}, {6, "Stray"}, {21, ""}})});
    TCardInfoItem* card = catalogue->Items(0);
    // The ID and fields given leave the card's culture Unknown, which is the case this test needs.
    ASSERT_EQ(card->Culture, TCulture::Unknown);
    TDeckList deck;
    deck.FreePeople.Add({card, 2});
    deck.Shadow.Add({card, 1});
    Lines lines;
    WriteCardTexts(deck, lines, false);
    // The card is in both sections but its text is listed once.
    EXPECT_EQ(CountOf(lines, "Stray"), 1);
    EXPECT_EQ(lines.at(0), "Stray");
    // No culture heading is written for an Unknown culture.
    EXPECT_EQ(CountStartingWith(lines, "=========="), 0);
    EXPECT_EQ(lines.back(), "");
}

TEST(DeckListings, TheStatisticsBlockGoesBetweenTheListingAndTheFooter) {
    ListingFixture f;
    Lines body;
    WriteHtml(f.deck, body, false, {});
    Lines page;
    WriteHtmlPage(f.deck, page, false, {}, {"<stats 1>", "<stats 2>"});
    // The page is 6 lines before the body, the body itself, the 2 statistics lines, then 5 closing
    // lines. With a 10-line body that makes 23 lines.
    ASSERT_EQ(page.size(), 6 + body.size() + 2 + 5);
    EXPECT_TRUE(std::equal(body.begin(), body.end(), page.begin() + 6));
    EXPECT_EQ(page[6 + body.size()], "<stats 1>");
    EXPECT_EQ(page[6 + body.size() + 1], "<stats 2>");
    EXPECT_EQ(page[6 + body.size() + 2], "<br>");
}

// Only web pages and mail become links: any other scheme a deck file carries stays text.
TEST(DeckListings, AddressesBecomeLinksOnlyForWebAndMailSchemes) {
    // Schemes match in any case, as MailTo and HTTP show. A bare e-mail address gets mailto: added
    // to its href only, and is shown as typed. Any other scheme, a scheme-less www address, or the
    // near miss httpx is written as plain text. A mailto: value in the web-site field still
    // becomes a link.
    const struct {
        const char* email;
        const char* webSite;
        const char* emailCell;
        const char* webCell;
    } cases[] = {
        {"ann@example.org", "https://example.org/d",
         "<a href=\"mailto:ann@example.org\">ann@example.org</a>",
         "<a href=\"https://example.org/d\">https://example.org/d</a>"},
        {"MailTo:ann@example.org", "HTTP://example.org",
         "<a href=\"MailTo:ann@example.org\">MailTo:ann@example.org</a>",
         "<a href=\"HTTP://example.org\">HTTP://example.org</a>"},
        {"javascript:alert(1)", "javascript:alert(1)", "javascript:alert(1)",
         "javascript:alert(1)"},
        {"file:///etc/passwd", "www.example.org", "file:///etc/passwd", "www.example.org"},
        {"x@example.org", "mailto:x@example.org",
         "<a href=\"mailto:x@example.org\">x@example.org</a>",
         "<a href=\"mailto:x@example.org\">mailto:x@example.org</a>"},
        {"x@example.org", "httpx://example.org",
         "<a href=\"mailto:x@example.org\">x@example.org</a>", "httpx://example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.webSite);
        // A new fixture for each case, so no earlier case's addresses carry over.
        ListingFixture f;
        f.deck.Email = c.email;
        f.deck.WebSite = c.webSite;
        Lines html;
        WriteHtml(f.deck, html, false, {});
        EXPECT_TRUE(Contains(html, std::string("    <td valign=\"Top\">") + c.emailCell + "</td>"));
        EXPECT_TRUE(Contains(html, std::string("    <td valign=\"Top\">") + c.webCell + "</td>"));
    }
}

// A value typed by a user must not end the attribute it is written into.
TEST(DeckListings, AddressesStayInsideTheirAttributes) {
    ListingFixture f;
    // The double quote in the e-mail must come out as &quot; in both the href and the link text.
    f.deck.Email = "a\"onmouseover=\"x@example.org";
    f.deck.WebSite = "https://example.org/\"><script>alert(1)</script>";
    TExportOptions options;
    // The quote in the store address is escaped. The card path appended after it, including its
    // raw '&', is written as it is.
    options.StoreAddress = "https://shop.example.com\"x";
    // In the home-page address, '&' becomes &amp; and each quote becomes &quot;.
    options.HomePageAddress = "https://home.example.org/?a=1&b=\"2\"";
    Lines page;
    WriteHtmlPage(f.deck, page, false, options);
    EXPECT_TRUE(Contains(page, "    <td valign=\"Top\"><a "
                               "href=\"mailto:a&quot;onmouseover=&quot;x@example.org\">a&quot;"
                               "onmouseover=&quot;x@example.org</a></td>"));
    EXPECT_TRUE(Contains(page, "    <td valign=\"Top\"><a href=\"https://example.org/&quot;&gt;"
                               "&lt;script&gt;alert(1)&lt;/script&gt;\">https://example.org/"
                               "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;</a></td>"));
    EXPECT_TRUE(Contains(page, "    <td valign=\"Top\" width=\"60\"><a "
                               "href=\"https://shop.example.com&quot;x/TCG/"
                               "Card.aspx?gameID=7&cardID=1290\" "
                               "target=\"_blank\">1C290</a></td>"));
    EXPECT_TRUE(Contains(page, "<a href=\"https://home.example.org/?a=1&amp;b=&quot;2&quot;\">"
                               "Generated&nbsp;by&nbsp;Vellacort's&nbsp;Tallowmere</a>"));
    // No line may hold a raw "<script": every '<' from the deck or the options must have been
    // escaped.
    for (const std::string& line : page) {
        EXPECT_EQ(line.find("<script"), std::string::npos) << line;
    }
}

TEST(DeckListings, XmlTextIsEscapedButQuotesStay) {
    // XmlEscapeText turns '&', '<' and '>' into entities but keeps both quote characters. Each
    // high byte becomes a decimal numeric reference, the control byte \x01 becomes a space, and a
    // tab is kept. The literal "a\x01" "b" is split because \x01b would otherwise be read as a
    // single hex escape.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Fish & Chips", "Fish &amp; Chips"},
        {"<b>", "&lt;b&gt;"},
        {"Durin's \"Bane\"", "Durin's \"Bane\""},
        {"", ""},
        {"5\x80 \x95 \xE9", "5&#8364; &#8226; &#233;"},
        {"a\x01"
         "b\tc",
         "a b\tc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlEscapeText(c.in), c.out) << c.in;
    }

    auto catalogue = MakeCatalogue({CardLine({{0, "9R<1>"},
                                              {5, "\x95"},
                                              {6, "Salt & <Pepper>"},
                                              {7, "Cook's \xE9pices"},
                                              {18, "SITE3"},
                                              {24, "<2>"}})});
    TCardInfoItem* card = catalogue->Items(0);
    TDeckList deck;
    // The same card fills site 3 and a Free Peoples line. The site entry comes first, with
    // quantity 1 and Side Site.
    deck.SetSite(3, card);
    deck.FreePeople.Add({card, 2});
    Lines lines;
    WriteXmlCards(deck, lines);
    // Only the site entry gets the parenthesised prefix. In both Name elements the accented byte
    // comes out as a plain letter, not as a numeric reference.
    EXPECT_EQ(lines, (Lines{
                         "    <DeckCard>",
                         "      <ID>9R&lt;1&gt;</ID>",
                         "      <Quantity>1</Quantity>",
                         "      <Side>Site</Side>",
                         "      <Name>(&lt;2&gt;)*Salt &amp; &lt;Pepper&gt;, Cook's epices</Name>",
                         "      <CardType>Site</CardType>",
                         "    </DeckCard>",
                         "    <DeckCard>",
                         "      <ID>9R&lt;1&gt;</ID>",
                         "      <Quantity>2</Quantity>",
                         "      <Side>FellowShip</Side>",
                         "      <Name>*Salt &amp; &lt;Pepper&gt;, Cook's epices</Name>",
                         "      <CardType>Site</CardType>",
                         "    </DeckCard>",
                     }));
}

TEST(DeckListings, XmlTypeNames) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"ALLY", "Ally"},
        {"ARTIFACT", "Artifact"},
        {"COMPANION", "Companion"},
        {"CONDITION", "Condition"},
        {"EVENT", "Event"},
        {"FOLLOWER", "Follower"},
        {"MINION", "Minion"},
        {"ONERING", "Ring"},
        {"POSSESSION", "Possession"},
        {"RINGBEARER", "Companion"},
        {"SITER9", "Site"},
        {"SITE", "Site"},
        {"", ""},
    };
    // A fresh one-card catalogue for each type code. Only the CardType line, the sixth of the
    // block, is checked.
    for (const auto& c : cases) {
        auto catalogue = MakeCatalogue({CardLine({{18, c.code}})});
        TDeckList deck;
        deck.Shadow.Add({catalogue->Items(0), 1});
        Lines lines;
        WriteXmlCards(deck, lines);
        // RINGBEARER maps to Companion, ONERING to Ring, and both SITE and SITER9 to Site. An
        // empty code gives an empty name.
        EXPECT_EQ(lines.at(5), std::string("      <CardType>") + c.name + "</CardType>") << c.code;
    }
}

TEST(DeckListings, LinesLeaveAsCp1252WithCrLf) {
    EXPECT_EQ(JoinLinesCrLf({}), "");
    // Every line ends with CRLF, the last one included. Bytes above 0x7F pass through unchanged.
    EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
    EXPECT_EQ(JoinLinesCrLf({"a\xE9", "", "b"}), "a\xE9\r\n\r\nb\r\n");

    TempDir dir;
    const std::string path = dir.File("out.txt");
    SaveLinesToFile({"Ev\xE9nement", "\x95 Frodo"}, path);
    EXPECT_EQ(ReadBytes(path), "Ev\xE9nement\r\n\x95 Frodo\r\n");
    // A second save replaces the file rather than adding to it.
    SaveLinesToFile({"second"}, path);
    EXPECT_EQ(ReadBytes(path), "second\r\n");
    // Saving into a folder that does not exist throws TmError.
    EXPECT_THROW(SaveLinesToFile({"x"}, dir.File("missing/out.txt")), TmError);
}

} // namespace
} // namespace tallowmere::test
