// Plain-text decklists read into a deck: card lines, headings, encodings and the lines left out.
#include "TextDecklist.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "Codec.h"
#include "SampleCatalogue.h"
#include "TextDecklistFixtures.h"

#include <chrono>
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::CardLine;
using test::Describe;
using test::Problems;
using test::SampleReader;

// Every test except the one with its own catalogue reads through SampleReader, so the expected IDs
// below are those of the sample catalogue.
TTextDecklist Read(std::string_view text) {
    return SampleReader().Read(text);
}

// Fixture for tests that switch the interface language; TearDown puts English back so tests run
// after one of these do not inherit French messages.
class TextDecklistMessages : public ::testing::Test {
protected:
    void TearDown() override { SetInterfaceLanguage(kLanguageEnglish); }
};

// Each case is a text of one line, so every form must give no report, the expected deck and
// exactly one card line. In the expected decks, the draw-deck parts carry a count such as x3,
// while the ring-bearer, ring and site parts name the card alone.
TEST(TextDecklist, OneCardLineInEveryForm) {
    const struct {
        const char* line; // UTF-8, read as the file's bytes
        const char* deck;
    } cases[] = {
        // Quantities.
        {"Dwarf Guard", "FP:1C7x1"},
        {"3 Dwarf Guard", "FP:1C7x3"},
        {"3x Dwarf Guard", "FP:1C7x3"},
        {"3X Dwarf Guard", "FP:1C7x3"},
        {"3 x Dwarf Guard", "FP:1C7x3"},
        {"  12\t x   Dwarf Guard  ", "FP:1C7x12"},
        // Letter case, blanks, accents, signs typed in place of others.
        {"DWARF   guard", "FP:1C7x1"},
        {"2 Gimli,Son of Gloin", "FP:1R13x2"},
        {"2 Gimli , son of glóin", "FP:1R13x2"},
        {"Gandalf’s Staff", "FP:1R75x1"},
        {"• Lurtz, Servant of Isengard", "SH:1R127x1"},
        // French titles, with or without their accents.
        {"4 Garde Nain", "FP:1C7x4"},
        {"2 Épée de Hobbit", "FP:1C299x2"},
        {"2 EPEE DE HOBBIT", "FP:1C299x2"},
        {"Aragorn, Rodeur du Nord", "FP:1R89x1"},
        // A title alone that one card bears; a card ID, in any letter case.
        {"Lurtz", "SH:1R127x1"},
        {"1R89", "FP:1R89x1"},
        {"2 1c7", "FP:1C7x2"},
        {"3 x 1C178", "SH:1C178x3"},
        // Printings of one card: the first in catalogue order.
        {"Aragorn, Ranger of the North", "FP:1R89x1"},
        {"L'Anneau Unique, Le Fléau d'Isildur", "OR:1R2"},
        {"1R2T", "OR:1R2T"},
        // Notes in brackets after the title.
        {"3 Dwarf Guard (test copy)", "FP:1C7x3"},
        {"Dwarf Guard [proxy] (x)", "FP:1C7x1"},
        {"1R2T (The One Ring, Isildur's Bane)", "OR:1R2T"},
        // Every part by the card's type.
        {"Frodo, Son of Drogo", "RB:1R290"},
        {"Frodon, Fils de Drogo", "RB:1R290"},
        {"The One Ring, The Ruling Ring", "OR:1R1"},
        {"Rivendell Terrace", "S3:1U337"},
        {"Lothlorien Woods", "S6:1U352"},
        {"Dead Marshes", "S1:11U233"},
        {"4 Goblin Runner", "SH:1C178x4"},
        // A heading, then the card on the same line.
        {"Ring-bearer: Frodo, Son of Drogo", "RB:1R290"},
        {"Peuples Libres (3) : 3 Garde Nain", "FP:1C7x3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TTextDecklist list = Read(c.line);
        EXPECT_EQ(Problems(list), "");
        EXPECT_EQ(Describe(list.Deck), c.deck);
        EXPECT_EQ(list.CardLineCount, 1);
    }
}

// Lines as players write them and as the suite's exports write them; UTF-8 like a paste.
TEST(TextDecklist, EveryShapeOfALineAsAPlayerMeansIt) {
    // Where a report ends in a plus sign, the expected deck still holds that line's card: the
    // title decides despite an unknown ID, and a ring-bearer asked for twice or a ring asked for
    // x2 still goes in once. A bare Bilbo is ambiguous, yet under a ring-bearer heading it
    // resolves. An empty numbered slot such as "2 - " gives neither a card nor a report.
    const struct {
        const char* text;
        const char* deck;
        const char* problems;
    } cases[] = {
        // A quantity wherever it stands.
        {"Goblin Runner x4", "SH:1C178x4", ""},
        {"Goblin Runner (4)", "SH:1C178x4", ""},
        {"Goblin Runner (x4)", "SH:1C178x4", ""},
        {"Goblin Runner 4x", "SH:1C178x4", ""},
        {"Goblin Runner x 4", "SH:1C178x4", ""},
        {"Orc Soldier [x3]", "SH:1C271x3", ""},
        {"4x Goblin Runner", "SH:1C178x4", ""},
        {"4 x Goblin Runner", "SH:1C178x4", ""},
        {"x4 Goblin Runner", "SH:1C178x4", ""},
        {"Coureur Gobelin X4", "SH:1C178x4", ""},
        {"Soldat Orque (3)", "SH:1C271x3", ""},
        {"Goblin Runner x0", "", "1:12"},
        // A printing named by its ID, in brackets or in front.
        {"1 The One Ring, Isildur's Bane (1R2T)", "OR:1R2T", ""},
        {"2 Gandalf, The Grey Wizard (0P9)", "FP:0P9x2", ""},
        {"2 Gandalf, Le Magicien Gris (0p9)", "FP:0P9x2", ""},
        {"[15RF1] Aragorn", "FP:15RF1x1", ""},
        {"15RF1 Aragorn, Rôdeur du Nord x2", "FP:15RF1x2", ""},
        // An ID no card has: the title alone decides when it names one card.
        {"2 Gandalf, The Grey Wizard (9X99)", "FP:1R364x2", "1:9+"},
        {"Frodo (9X99)", "", "1:9"},
        // The suite's exports, in forum markup or tab-separated fields.
        {"2x [card]1R364[/card] \xE2\x80\xA2 Gandalf, The Grey Wizard", "FP:1R364x2", ""},
        {"1x [color=orange][card]1R2T[/card] The One Ring, Isildur's Bane[/color]", "OR:1R2T", ""},
        {"[SIZE=3][I]2 Goblin Runner[/I][/SIZE][url=http://x][/url]", "SH:1C178x2", ""},
        {"[u][s]2 Goblin Runner[/s][/u]", "SH:1C178x2", ""},
        {"[b]Porteur de l'Anneau[/b] :[card]1R290[/card] \xE2\x80\xA2 Frodon, Fils de Drogo",
         "RB:1R290", ""},
        {"[b]The One Ring[/b] :[card]1R2T[/card] The One Ring, Isildur's Bane", "OR:1R2T", ""},
        {"3x\t1C7\tGarde Nain", "FP:1C7x3", ""},
        {"L'Anneau Unique\t1R2*\t\xE2\x80\xA2 L'Anneau Unique, Le Fl\xC3\xA9"
         "au d'Isildur",
         "OR:1R2T", ""},
        {"Adventure Deck\n1 - [card]1U319[/card] Bag End\n2 - \n3 - Rivendell Terrace",
         "S1:1U319 S3:1U337", ""},
        {"Paquet d'aventure\n1\t1U319\tCul-de-Sac\n2\t\n3\t1U337\tTerrasse de Fondcombe",
         "S1:1U319 S3:1U337", ""},
        {"[b]Event[/b] :Spring\nDate\t05/01/2007\n[b]Free Peoples Total[/b] 7\n"
         "Total de l'Ombre\t5",
         "", ""},
        // "Title - Subtitle" as "Title, Subtitle".
        {"2 Gimli - Son of Gloin", "FP:1R13x2", ""},
        {"Aragorn - Rodeur du Nord", "FP:1R89x1", ""},
        // Text from the web: no-break spaces, decomposed accents.
        {"2\xC2\xA0"
         "Dwarf Guard",
         "FP:1C7x2", ""},
        {"Peuples Libres\xE2\x80\xAF: 3\xC2\xA0Garde Nain", "FP:1C7x3", ""},
        {"2 E\xCC\x81pe\xCC\x81"
         "e de Hobbit",
         "FP:1C299x2", ""},
        // Ring headings.
        {"Ring-bearer: Sam, Son of Hamfast", "", "1:10"},
        {"Ring-bearer: Bilbo", "RB:19P5", ""},
        {"Porteur de l'Anneau : Bilbon", "RB:19P5", ""},
        {"Bilbo", "", "1:1"},
        {"Ring-bearer: 2 Frodo, Son of Drogo", "RB:1R290", "1:11+"},
        {"Ring\nThe One Ring, The Ruling Ring x2", "OR:1R1", "2:11+"},
        // Sites in the slot the line gives.
        // A numbered site only in the slot of its number: the deck would not open again.
        {"Site 6: Caras Galadhon\nSite 2 : Bag End", "S6:11U232", "2:14"},
        {"Site 6: Caras Galadhon\nSite 1 : Bag End", "S1:1U319 S6:11U232", ""},
        {"Site 6: Caras Galadhon\nSite 6: Mount Doom", "S6:11U232", "2:5"},
        {"Sites\n6 - Caras Galadhon", "S6:11U232", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TTextDecklist list = Read(c.text);
        EXPECT_EQ(Describe(list.Deck), c.deck);
        EXPECT_EQ(Problems(list), c.problems);
    }
}

// None of these may count as a card line or give a report: English or French headings with or
// without a count and colon, lines opened by # or //, and blank lines. A quantity after # does not
// make the line a card line.
TEST(TextDecklist, HeadingsCommentsAndEmptyLinesAreSkipped) {
    const char* lines[] = {
        "Ring-bearer",
        "ring-bearer:",
        "Ring bearer",
        "RING",
        "Adventure deck",
        "Sites (9)",
        "Free Peoples (30)",
        "FREE PEOPLES (30):",
        "Shadow:",
        "Draw Deck",
        "Porteur de l’Anneau",
        "Anneau :",
        "Paquet d'aventure",
        "Peuples libres",
        "Ombre (12)",
        "Pioche",
        "# 3 Dwarf Guard",
        "#",
        "###",
        "// Dwarf Guard",
        "",
        " \t ",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const TTextDecklist list = Read(W(line));
        EXPECT_EQ(Problems(list), "");
        EXPECT_EQ(Describe(list.Deck), "");
        EXPECT_EQ(list.CardLineCount, 0);
    }
}

// Every line ends in CRLF; 15 lines give LineCount 15 because the final break opens no sixteenth
// line. The nine card lines are Frodo, Westfarthing, Bag End, the four Free Peoples lines, Goblin
// Runner and the ring, which lands in the ring part although it comes after the Shadow heading.
TEST(TextDecklist, AWholeListFillsEveryPart) {
    const TTextDecklist list = Read("Ring-bearer\r\n"
                                    "1 Frodo, Son of Drogo\r\n"
                                    "\r\n"
                                    "Sites\r\n"
                                    "Westfarthing\r\n"
                                    "Bag End\r\n"
                                    "Free Peoples (7)\r\n"
                                    "2 Dwarf Guard\r\n"
                                    "3 Gandalf, The Grey Wizard\r\n"
                                    "Dwarf Guard\r\n"
                                    "1C7\r\n"
                                    "Shadow\r\n"
                                    "4 Goblin Runner\r\n"
                                    "# the ring came last\r\n"
                                    "The One Ring, The Ruling Ring\r\n");
    // The Dwarf Guard lines add up to 2 + 1 + 1 = 4, the bare ID 1C7 counting as the same card.
    // Westfarthing is listed before Bag End yet ends up in slot 2.
    EXPECT_EQ(Problems(list), "");
    // A card listed twice adds up on its first line.
    EXPECT_EQ(Describe(list.Deck),
              "RB:1R290 OR:1R1 S1:1U319 S2:1U326 FP:1C7x4 FP:1R364x3 SH:1C178x4");
    EXPECT_EQ(list.LineCount, 15);
    EXPECT_EQ(list.CardLineCount, 9);
}

// A card that can be a ring-bearer follows the heading above it: under Free Peoples or Draw deck
// it is a draw-deck card with its quantity, under Shadow it is taken as the ring-bearer, and an
// explicit Ring-bearer prefix wins over any heading.
TEST(TextDecklist, ARingBearerUnderADrawDeckHeadingIsADrawDeckCard) {
    EXPECT_EQ(Describe(Read("Free Peoples\n2 Sam, Samwise the Brave").Deck), "FP:8R112x2");
    EXPECT_EQ(Describe(Read("Draw deck\nSam, Samwise the Brave").Deck), "FP:8R112x1");
    EXPECT_EQ(Describe(Read("Shadow\nSam, Samwise the Brave").Deck), "RB:8R112");
    EXPECT_EQ(Describe(Read("Free Peoples\nRing-bearer: Sam, Samwise the Brave").Deck), "RB:8R112");
}

TEST(TextDecklist, LinesLeftOutSayWhy) {
    using P = TDecklistProblem;
    // The first text gives one report for each of an unknown title, a bare number, a zero
    // quantity, a quantity with no title and a total line; the zero quantity gets a code of its
    // own. Of two ring-bearers, two rings or two sites for one slot, only the first is kept, and a
    // repeat of a card already placed is not reported. SitesMixed refuses the second of two sites
    // that cannot share a deck, in either order.
    const struct {
        const char* text;
        const char* problems; // "line:problem" as numbers
        const char* deck;
    } cases[] = {
        {"Nothing Such\n3\n0 Dwarf Guard\n3 x\nTotal: 60", "1:0 2:0 3:12 4:0 5:0", ""},
        {"Frodo", "1:1", ""},
        {"Rules Reference", "1:2", ""},
        {"Frodo, Son of Drogo\n\nSam, Samwise the Brave\nFrodo, Son of Drogo", "3:3", "RB:1R290"},
        {"The One Ring, The Ruling Ring\nThe One Ring, The Great Ring", "2:4", "OR:1R1"},
        {"Bag End\nGreen Dragon Inn\nBag End", "2:5", "S1:1U319"},
        {"Bag End\nDead Marshes", "2:7", "S1:1U319"},
        {"Dead Marshes\nBag End", "2:7", "S1:11U233"},
    };
    // Ties the numbers in the expected strings to the enum, so reordering TDecklistProblem stops
    // the build instead of silently changing what these cases mean.
    static_assert(static_cast<int>(P::NoCard) == 0 && static_cast<int>(P::Ambiguous) == 1 &&
                  static_cast<int>(P::NotInDeck) == 2 && static_cast<int>(P::SitesMixed) == 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TTextDecklist list = Read(c.text);
        EXPECT_EQ(Problems(list), c.problems);
        EXPECT_EQ(Describe(list.Deck), c.deck);
    }
}

// Ten unnumbered sites for nine slots: only the tenth is reported, as SiteSlotsFull with its card
// attached, and slot 9 still holds a card.
TEST(TextDecklist, TheTenthUnnumberedSiteFindsNoSlot) {
    std::string text;
    for (const char* site : {"Anduin Banks", "Barrow-downs", "Caras Galadhon", "Dead Marshes",
                             "Trollshaw Forest", "Mount Doom", "Fords of Isen", "Bree Streets",
                             "Steward's Tomb", "Valley of the Silverlode"}) {
        text += std::string(site) + "\n";
    }
    const TTextDecklist list = Read(text);
    ASSERT_EQ(list.Unmatched.size(), 1u);
    EXPECT_EQ(list.Unmatched[0].Problem, TDecklistProblem::SiteSlotsFull);
    EXPECT_EQ(list.Unmatched[0].Card->ID, "13U189");
    EXPECT_EQ(list.Deck.GetSite(9)->ID, "13U188");
}

// A bare title borne by several cards leaves Card null and lists each candidate card once. The
// second read shows a lower-case French title matched and the surrounding blanks trimmed from the
// reported text.
TEST(TextDecklist, ABareTitleOfSeveralCardsNamesEachCardOnce) {
    const TTextDecklist list = Read("The One Ring");
    ASSERT_EQ(list.Unmatched.size(), 1u);
    std::vector<std::string> ids;
    for (const TCardInfoItem* card : list.Unmatched[0].Candidates) {
        ids.push_back(card->ID);
    }
    // 1R2T is a printing of 1R2: the same card.
    EXPECT_EQ(ids, (std::vector<std::string>{"1R1", "1R2", "4R1", "7R1", "11R1"}));
    EXPECT_EQ(list.Unmatched[0].Card, nullptr);

    const TTextDecklist french = Read("  frodon ");
    ASSERT_EQ(french.Unmatched.size(), 1u);
    EXPECT_EQ(french.Unmatched[0].Problem, TDecklistProblem::Ambiguous);
    EXPECT_EQ(french.Unmatched[0].Candidates.front()->ID, "1R290");
    EXPECT_EQ(french.Unmatched[0].Text, "frodon");
}

TEST_F(TextDecklistMessages, MessagesInTheInterfaceLanguageWithTitlesInTheCardLanguage) {
    const TTextDecklist list = Read("# list\nFoo bar\nLurtz\nBag End\nGreen Dragon Inn\nSam");
    ASSERT_EQ(list.Unmatched.size(), 3u);
    SetInterfaceLanguage(kLanguageEnglish);
    EXPECT_EQ(UnmatchedLineMessage(list.Unmatched[0], false),
              "Line 2 : Foo bar : No card has this title or ID.");
    EXPECT_EQ(UnmatchedLineMessage(list.Unmatched[1], false),
              "Line 5 : Green Dragon Inn : Site slot 1 already holds another site.");
    EXPECT_EQ(UnmatchedLineReason(list.Unmatched[2], false),
              "Several cards bear this title : Sam, Samwise the Brave (8R112) / Sam, Loyal "
              "Friend (12R101) / Sam, Son of Hamfast (1U311) / Sam, Steadfast Friend (4R313)");
    SetInterfaceLanguage(kLanguageFrench);
    EXPECT_EQ(UnmatchedLineMessage(list.Unmatched[0], true),
              "Ligne 2 : Foo bar : Aucune carte ne porte ce titre ni cet ID.");
    EXPECT_EQ(UnmatchedLineReason(list.Unmatched[2], true),
              W("Plusieurs cartes portent ce titre : Sam, Samsagace le Brave (8R112) / Sam, Ami "
                "Loyal (12R101) / Sam, Fils d'Hamfast (1U311) / Sam, Ami Fidèle (4R313)"));
    EXPECT_EQ(UnmatchedLineReason(list.Unmatched[1], true),
              W("L'emplacement de site 1 contient déjà un autre site."));
}

// Plain ASCII without a byte order mark leaves Utf8 false and still reads to the same deck; a byte
// order mark sets it even for ASCII text.
TEST(TextDecklist, Utf8OrWindows1252) {
    const struct {
        std::string bytes;
        bool utf8;
        const char* deck;
    } cases[] = {
        {"2 \xC3\x89p\xC3\xA9"
         "e de Hobbit",
         true, "FP:1C299x2"},
        {"2 \xC9p\xE9"
         "e de Hobbit",
         false, "FP:1C299x2"},
        {"\xEF\xBB\xBF"
         "2 \xC3\x89p\xC3\xA9"
         "e de Hobbit",
         true, "FP:1C299x2"},
        {"\xEF\xBB\xBF"
         "Dwarf Guard",
         true, "FP:1C7x1"},
        {"Dwarf Guard", false, "FP:1C7x1"},
        // A line that cannot be UTF-8 leaves the other lines UTF-8.
        {"Gandalf\x92s Staff\n\xC3\x89p\xC3\xA9"
         "e de Hobbit",
         false, "FP:1R75x1 FP:1C299x1"},
        // Overlong forms and surrogates are not UTF-8.
        {"\xC0\xAF\nDwarf Guard", false, "FP:1C7x1"},
        {"\xED\xA0\x80\nDwarf Guard", false, "FP:1C7x1"},
        // Nor is anything past U+10FFFF, or a sequence cut short.
        {"\xF4\x90\x80\x80\nDwarf Guard", false, "FP:1C7x1"},
        {"Dwarf Guard\n\xE2\x82", false, "FP:1C7x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const TTextDecklist list = Read(c.bytes);
        EXPECT_EQ(list.Utf8, c.utf8);
        EXPECT_EQ(Describe(list.Deck), c.deck);
    }
    // Notepad's "Unicode", either byte order, a character beyond the first plane included.
    for (const bool bigEndian : {false, true}) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : std::u16string_view(u"\U0001F600\n2 \u00C9p\u00E9e de Hobbit")) {
            // Shifting by 8 keeps the high byte and masking with 0xFF keeps the low one; for
            // U+00C9 the high byte is 0x00 and the low one 0xC9.
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        const TTextDecklist list = Read(bytes);
        EXPECT_EQ(Describe(list.Deck), "FP:1C299x2");
        EXPECT_EQ(Problems(list), "1:0");
    }
    // What is reported is Windows-1252, whatever the input was.
    const TTextDecklist list = Read("Ça n\xE2\x80\x99"
                                    "existe pas \xE2\x9C\x93");
    // The expected text has the characters that Windows-1252 holds mapped to its bytes, and a
    // question mark for the one it lacks.
    ASSERT_EQ(list.Unmatched.size(), 1u);
    EXPECT_EQ(list.Unmatched[0].Text, "\xC7"
                                      "a n\x92"
                                      "existe pas ?");
}

TEST(TextDecklist, LineBreaksOfEveryKindCountLines) {
    const TTextDecklist list = Read("Foo\r\nDwarf Guard\rBar\n\nBaz\r\n");
    EXPECT_EQ(list.LineCount, 5);
    EXPECT_EQ(Problems(list), "1:0 3:0 5:0");
    EXPECT_EQ(Describe(list.Deck), "FP:1C7x1");
}

// Titles that look like the syntax around them.
TEST(TextDecklist, TitlesWithNumbersBracketsOrAnotherLanguagesTitle) {
    // A six-card catalogue built here, with titles that look like quantities, notes or another
    // card's title; it is read through its own reader instead of SampleReader.
    const auto catalogue = test::MakeCatalogue({
        CardLine({{0, "1U1"},
                  {6, "7 Hunters"},
                  {8, "Sept Chasseurs"},
                  {17, "S"},
                  {18, "MINION"},
                  {20, "1"}}),
        CardLine({{0, "1U2"}, {6, "Palantir (Broken)"}, {8, "Palantir"}, {20, "2"}}),
        CardLine({{0, "1U3"}, {6, "Sentinel"}, {8, "Guetteur"}, {20, "3"}}),
        CardLine({{0, "1U4"}, {6, "Watcher"}, {8, "Sentinel"}, {20, "4"}}),
        CardLine({{0, "1U5"}, {6, "Hill A"}, {17, ""}, {18, "SITE"}, {20, "5"}}),
        CardLine({{0, "1U6"}, {6, "Hill B"}, {17, ""}, {18, "SITE"}, {20, "5"}}),
    });
    const TTextDecklistReader reader(*catalogue);
    // A leading number that belongs to the title is not taken as a quantity. Brackets stay when
    // the title has them and are dropped as a note otherwise. Sentinel is the English title of one
    // card and the French title of another, so it is ambiguous, while Guetteur names one card. The
    // second of the two sites is refused.
    const struct {
        const char* text;
        const char* problems;
        const char* deck;
    } cases[] = {
        {"7 Hunters", "", "SH:1U1x1"},
        {"2 7 Hunters", "", "SH:1U1x2"},
        {"2x 7 Hunters (foil)", "", "SH:1U1x2"},
        {"Palantir (Broken)", "", "FP:1U2x1"},
        {"Palantir [mint]", "", "FP:1U2x1"},
        {"Sentinel", "1:1", ""},
        {"Guetteur", "", "FP:1U3x1"},
        {"Hill A\nHill B", "2:8", "S1:1U5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TTextDecklist list = reader.Read(c.text);
        EXPECT_EQ(Problems(list), c.problems);
        EXPECT_EQ(Describe(list.Deck), c.deck);
    }
}

// A line of over a million characters is reported whole: the report keeps the quantity and its
// blank, 2 characters more than the run of x's. The Dwarf Guard lines on either side still add up
// to 1 + 3 = 4.
TEST(TextDecklist, LongLinesAndLongListsReadInLinearTime) {
    const std::string longLine(1 << 20, 'x');
    const TTextDecklist one = Read("Dwarf Guard\n3 " + longLine + "\n3 Dwarf Guard");
    EXPECT_EQ(Problems(one), "2:0");
    EXPECT_EQ(one.Unmatched[0].Text.size(), longLine.size() + 2);
    EXPECT_EQ(Describe(one.Deck), "FP:1C7x4");

    std::string text;
    // 50000 pairs give 100000 lines; the trailing newline opens no line after the last.
    for (int i = 0; i < 50000; ++i) {
        text += "2 Goblin Runner\nNo such card " + std::to_string(i) + "\n";
    }
    const auto start = std::chrono::steady_clock::now();
    const TTextDecklist many = Read(text);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Forty-nine Goblin Runner lines reach 98 copies. The fiftieth would make 100 and is capped at
    // 99, so it and the 49950 after it are reported, 50000 - 49 lines, besides the 50000 unknown
    // ones.
    EXPECT_EQ(many.LineCount, 100000);
    // Every line past the 99th copy says its copies stopped there.
    EXPECT_EQ(many.Unmatched.size(), 50000u + 50000u - 49u);
    EXPECT_EQ(many.Unmatched.back().LineNumber, 100000);
    EXPECT_EQ(Describe(many.Deck), "SH:1C178x99");
    // Generous: a quadratic reader takes minutes here.
    EXPECT_LT(elapsed, std::chrono::seconds(10));
}

// The import window shows the list's lines by the numbers the reader gives its reports.
TEST(TextDecklist, SplitLinesAreTheLinesTheReaderNumbers) {
    using namespace std::string_literals;
    // Mixed CRLF, CR and LF breaks, an embedded NUL byte that the s suffix keeps in the string,
    // and leading empty lines. Each text has at least one unmatched line, so the inner loop always
    // checks something.
    const std::string texts[] = {
        "Dwarf Guard\r\nNo card\rAlso none\nDwarf Guard\n"s,
        "No card\0here\nDwarf Guard\nLast one"s,
        "\n\r\n\rNo card"s,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<std::string> lines = SplitDecklistLines(text);
        // Each unmatched line's number, counted from 1, must index the split line holding the same
        // text.
        const TTextDecklist list = SampleReader().ReadDecoded(text);
        ASSERT_EQ(static_cast<int>(lines.size()), list.LineCount);
        ASSERT_FALSE(list.Unmatched.empty());
        for (const TDecklistUnmatchedLine& line : list.Unmatched) {
            EXPECT_EQ(line.Text, lines[line.LineNumber - 1]);
        }
    }
}

// A quantity no deck holds is refused with its line; copies added up stop at the largest.
TEST_F(TextDecklistMessages, QuantitiesHaveBounds) {
    SetInterfaceLanguage(kLanguageEnglish);
    // 99 copies pass, and two lines of 60 stop at 99 with the second line reported. 0 is refused
    // with the same code as 999999999; a number too long to read as a quantity gives the no-card
    // code instead, and 4x4 has a code of its own.
    const struct {
        const char* text;
        const char* deck;
        const char* problems;
    } cases[] = {
        {"999999999x Dwarf Guard", "", "1:12"},
        {"99999999999999999999999 Dwarf Guard", "", "1:0"},
        {"0x Dwarf Guard", "", "1:12"},
        {"4x4 Goblin Runner", "", "1:13"},
        {"99 Dwarf Guard", "FP:1C7x99", ""},
        {"60 Dwarf Guard\n60 Dwarf Guard", "FP:1C7x99", "2:12+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TTextDecklist list = Read(c.text);
        EXPECT_EQ(Describe(list.Deck), c.deck);
        EXPECT_EQ(Problems(list), c.problems);
    }
    // 1000 is just past the bounds; the message repeats the whole line, quantity included, after
    // the line number.
    const TTextDecklist list = Read("1000 Dwarf Guard");
    ASSERT_EQ(list.Unmatched.size(), 1u);
    EXPECT_EQ(UnmatchedLineMessage(list.Unmatched[0], false),
              "Line 1 : 1000 Dwarf Guard : Quantity out of bounds: from 1 to 99 copies a line");
}

} // namespace
} // namespace tallowmere
