// Decklists as players publish them: the shapes of their lines, sites printed on several paths,
// sideboards and share-page details, and the suite's own exports read back.
#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckExports.h"
#include "Errors.h"
#include "ExportOptions.h"
#include "SampleCatalogue.h"
#include "TextDecklist.h"
#include "TextDecklistFixtures.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using test::CardLine;
using test::Describe;
using test::Problems;
using test::SampleReader;

// "line:remark" as numbers.
std::string Remarks(const TTextDecklist& list) {
    std::string out;
    for (const auto& line : list.Remarks) {
        // Remarks are joined as "line:remark" with single spaces; the remark is its enum value as
        // an int. No remarks gives an empty string.
        out += (out.empty() ? "" : " ") + std::to_string(line.LineNumber) + ":" +
               std::to_string(static_cast<int>(line.Remark));
    }
    return out;
}

TEST(DecklistShapes, EveryShapePlayersUseReadsAsMeant) {
    // Pins the two enum values that the remark strings below spell out ("3:0" for a sideboard
    // line, "1:5" for prose), so a reordered enum fails here rather than in the cases.
    static_assert(static_cast<int>(TDecklistRemark::Sideboard) == 0 &&
                  static_cast<int>(TDecklistRemark::NotACard) == 5);
    const struct {
        const char* text; // UTF-8, as pasted
        // The deck is given in test::Describe's form, for example "SH:1C178x4" for four copies of
        // 1C178 and "S1:1U319" for a site slot.
        const char* deck;
        const char* problems;
        const char* remarks;
    } cases[] = {
        // Bullets and list signs.
        {"-Goblin Runner x2", "SH:1C178x2", "", ""},
        {"* 4x Goblin Runner", "SH:1C178x4", "", ""},
        {"\xE2\x80\xA2 4x Goblin Runner", "SH:1C178x4", "", ""},
        {"- 4x Goblin Runner", "SH:1C178x4", "", ""},
        {"[list][*]4x Goblin Runner[/list]", "SH:1C178x4", "", ""},
        // Numbered sites; a number before another card counts the lines or is its quantity.
        {"1. Bag End (start here)", "S1:1U319", "", ""},
        {"[1] Bag End", "S1:1U319", "", ""},
        {"1: Bag End", "S1:1U319", "", ""},
        {"Site 1 - Bag End", "S1:1U319", "", ""},
        {"1 - Bag End", "S1:1U319", "", ""},
        {"3. Goblin Runner", "SH:1C178x1", "", ""},
        {"[3] Goblin Runner", "SH:1C178x3", "", ""},
        // Notes after the title.
        {"Goblin Runner x1 (starting)", "SH:1C178x1", "", ""},
        {"Goblin Runner x2 (cheap)", "SH:1C178x2", "", ""},
        {"Goblin Runner // cheap", "SH:1C178x1", "", ""},
        {"3 Goblin Runner # cheap", "SH:1C178x3", "", ""},
        {"Goblin Runner.", "SH:1C178x1", "", ""},
        // The multiplication sign, quantities in a column of their own.
        {"4\xC3\x97 Goblin Runner", "SH:1C178x4", "", ""},
        {"Goblin Runner\t4", "SH:1C178x4", "", ""},
        {"Goblin Runner        4", "SH:1C178x4", "", ""},
        // Spreadsheet rows, with a header row or without.
        {"4\tGoblin Runner\tMoria\tMinion", "SH:1C178x4", "", ""},
        {"Qty,Name,Culture\n4,Goblin Runner,Moria\n2,\"Gandalf, The Grey Wizard\",Gandalf",
         "FP:1R364x2 SH:1C178x4", "", ""},
        {"Card Name\tType\tCount\nGoblin Runner\tMinion\t3", "SH:1C178x3", "", ""},
        // The community server's headings and share page.
        {"Starting Fellowship:\nGandalf, The Grey Wizard\nFree Peoples Draw Deck:\n2x Dwarf "
         "Guard\nShadow Draw Deck:\n4x Goblin Runner",
         "FP:1R364x1 FP:1C7x2 SH:1C178x4", "", ""},
        {"[Shadow]\n4 Goblin Runner\n**Free Peoples**\n2 Dwarf Guard", "FP:1C7x2 SH:1C178x4", "",
         ""},
        {"Deck name: Stone and Steel\nFormat: Movie Block\nAuthor: A. Player\nNotes: Fast.\n"
         "2 Dwarf Guard",
         "FP:1C7x2", "", "1:1 2:2 3:3 4:4"},
        // A sideboard stays out of the deck, in whatever form it is announced.
        {"2 Dwarf Guard\nSideboard:\n3 Goblin Runner\n1 Orc Soldier", "FP:1C7x2", "", "3:0 4:0"},
        {"2 Dwarf Guard\nSide board\n3 Goblin Runner", "FP:1C7x2", "", "3:0"},
        {"2 Dwarf Guard\nSB: 3 Goblin Runner\n1 Orc Soldier", "FP:1C7x2 SH:1C271x1", "", "2:0"},
        // A typo is refused with the closest titles; prose is no card.
        {"4x Goblin Runer", "", "1:0", ""},
        {"Good luck to everyone at the regionals this weekend!", "", "", "1:5"},
        // The printings of later sets by their IDs.
        {"2x [card]9R+3[/card] Gandalf, Mithrandir", "FP:9R+3x2", "", ""},
        {"1 9R+3 (Gandalf, Mithrandir)", "FP:9R+3x1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case is read by a fresh SampleReader, so no heading or section carries over from
        // one case to the next.
        const TTextDecklist list = SampleReader().Read(c.text);
        EXPECT_EQ(Describe(list.Deck), c.deck);
        EXPECT_EQ(Problems(list), c.problems);
        EXPECT_EQ(Remarks(list), c.remarks);
    }
}

TEST(DecklistShapes, ATypoOffersTheClosestTitlesFirst) {
    const TTextDecklist list = SampleReader().Read("4x Goblin Runer");
    ASSERT_EQ(list.Unmatched.size(), 1u);
    ASSERT_FALSE(list.Unmatched[0].Candidates.empty());
    // The unread line keeps its quantity of 4 and offers 1C178 first among its candidates.
    EXPECT_EQ(list.Unmatched[0].Candidates[0]->ID, "1C178");
    EXPECT_EQ(list.Unmatched[0].Quantity, 4);
}

TEST(DecklistShapes, ShareDetailsAndSideboardGoWhereTheDeckKeepsThem) {
    const TTextDecklist list = SampleReader().Read(
        "Deck name: Stone and Steel\nFormat: Movie Block\nAuthor: A. Player\nNotes: Fast.\n"
        "2 Dwarf Guard\nSideboard:\n3 Goblin Runner\n");
    EXPECT_EQ(list.Deck.DeckTitle, "Stone and Steel");
    EXPECT_EQ(list.Deck.DeckFormat, "Movie Block");
    EXPECT_EQ(list.Deck.Author, "A. Player");
    EXPECT_EQ(list.Deck.Notes,
              (std::vector<std::string>{"Fast.", "Sideboard:", "3 Goblin Runner"}));
    // Only "2 Dwarf Guard" counts as a card line; detail lines and sideboard lines do not.
    EXPECT_EQ(list.CardLineCount, 1);
}

// Site titles printed on several paths: the list's other sites, then its format, choose.
TEST(DecklistShapes, SitesTakeThePrintingsOfOnePath) {
    const auto catalogue = test::MakeCatalogue({
        CardLine({{0, "1U8"}, {6, "River Bank"}, {17, ""}, {18, "SITE8"}, {20, "50"}}),
        CardLine({{0, "7U8"}, {6, "River Bank"}, {17, ""}, {18, "SITER8"}, {20, "50"}}),
        CardLine({{0, "1U9"}, {6, "Old Ford"}, {17, ""}, {18, "SITE9"}, {20, "51"}}),
        CardLine({{0, "7U9"}, {6, "Old Ford"}, {17, ""}, {18, "SITER9"}, {20, "51"}}),
        CardLine({{0, "7U1"}, {6, "King Hall"}, {17, ""}, {18, "SITER1"}, {20, "52"}}),
        CardLine({{0, "1U1"}, {6, "Hill Road"}, {17, ""}, {18, "SITE1"}, {20, "53"}}),
    });
    // Reads against this small catalogue, not the sample one.
    const TTextDecklistReader reader(*catalogue);
    const struct {
        const char* text;
        const char* deck;
        const char* problems;
    } cases[] = {
        {"River Bank\nKing Hall", "S1:7U1 S8:7U8", ""},
        {"Hill Road\nRiver Bank\nOld Ford", "S1:1U1 S8:1U8 S9:1U9", ""},
        {"Format: King block\nRiver Bank", "S8:7U8", ""},
        // Nothing tells: the player chooses among one printing a path.
        {"River Bank\nOld Ford", "", "1:1 2:1"},
        // The slot given only takes a printing of that number.
        {"Site 8: River Bank\nKing Hall", "S1:7U1 S8:7U8", ""},
        {"Site 9: River Bank", "", "1:14"},
        {"[1U8] River Bank\nKing Hall", "S1:7U1 S8:1U8", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TTextDecklist list = reader.Read(c.text);
        EXPECT_EQ(Describe(list.Deck), c.deck);
        EXPECT_EQ(Problems(list), c.problems);
    }
    // Read again to check the candidate order: the 1U printing before the 7U one.
    const TTextDecklist list = reader.Read("River Bank\nOld Ford");
    ASSERT_EQ(list.Unmatched.size(), 2u);
    ASSERT_EQ(list.Unmatched[0].Candidates.size(), 2u);
    EXPECT_EQ(list.Unmatched[0].Candidates[0]->ID, "1U8");
    EXPECT_EQ(list.Unmatched[0].Candidates[1]->ID, "7U8");
}

// What the delimited text export writes reads back as the deck it came from: a later set's IDs,
// and no One Ring.
TEST(DecklistShapes, TheTextExportReadsBack) {
    const TTextDecklist source = SampleReader().Read(
        "Ring-bearer: Frodo, Son of Drogo\nBag End\n2 Gandalf, Mithrandir\n4 Goblin Runner");
    ASSERT_EQ(Problems(source), "");
    const std::string deck = Describe(source.Deck);
    // Covers a ring-bearer, a site, a later-set ID with '+', and a Shadow card; no One Ring is
    // set.
    ASSERT_EQ(deck, "RB:1R290 S1:1U319 FP:9R+3x2 SH:1C178x4");
    for (const bool french : {false, true}) {
        std::vector<std::string> lines;
        // The lines are joined with CRLF, and the reader must understand both languages' headings.
        WriteText(source.Deck, lines, "\t", french, TExportOptions{});
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        const TTextDecklist back = SampleReader().ReadDecoded(text);
        EXPECT_EQ(Describe(back.Deck), deck);
        EXPECT_EQ(Problems(back), "");
    }
}

TEST(DecklistShapes, TheApprenticeExportKeepsCardsWithoutApprenticeNames) {
    const TTextDecklist source =
        SampleReader().Read("Bag End\n2 Gandalf, Mithrandir\n4 Goblin Runner");
    std::vector<std::string> lines;
    // The lines are joined with CRLF as in a saved file. Reading them back must give the same
    // Describe string as the source.
    WriteApprentice(source.Deck, lines, false);
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    EXPECT_EQ(Describe(SampleReader().ReadDecoded(text).Deck), Describe(source.Deck));
}

// No path writes a deck that would not open again.
TEST(DecklistShapes, TheDeckWriterRefusesWhatTheReaderWould) {
    // Set to English because the expected error text below is English.
    SetInterfaceLanguage(kLanguageEnglish);
    TDeckList deck;
    // Card 1U319 read as site 1 earlier in this file, so it cannot go in slot 2 and SaveToBytes
    // must throw.
    deck.SetSite(2, test::SampleCatalogue().FindByID("1U319"));
    try {
        (void)deck.SaveToBytes();
        ADD_FAILURE() << "a site 1 in slot 2 was written";
    } catch (const TmError& e) {
        EXPECT_STREQ(e.what(), "Invalid card for site 2 !");
    }
    deck.SetSite(2, nullptr);
    // The same card in its own slot saves without error.
    deck.SetSite(1, test::SampleCatalogue().FindByID("1U319"));
    EXPECT_NO_THROW((void)deck.SaveToBytes());
}

TEST(DecklistShapes, FilesAreToldByTheirContent) {
    using namespace std::string_literals;
    std::string utf16;
    // Appending a zero byte after each character gives little-endian UTF-16 with no byte order
    // mark. The s suffix keeps the loop from also taking the literal's terminating NUL.
    for (const char c : "4 Goblin Runner\r\n"s) {
        utf16 += c;
        utf16 += '\0';
    }
    const struct {
        std::string bytes;
        TDeckTextKind kind;
    } cases[] = {
        {"[Shadow]\n4 Goblin Runner\n", TDeckTextKind::TextList},
        {";\r\n[General]\r\nEventDate=20050105\r\n", TDeckTextKind::DeckFile},
        {"[Shadow]\r\nCardID0=1C178\r\nQty0=4\r\n", TDeckTextKind::DeckFile},
        {"//NAME: Stone\n        4 Goblin Runner\n", TDeckTextKind::Apprentice},
        {"4 Goblin Runner\n\0\n2 Dwarf Guard\n"s, TDeckTextKind::TextList},
        {utf16, TDeckTextKind::TextList},
        {"\x01\x02\x03\x04\x05\x06\x00\x00\x07\x08\x0E\x0F\x10\x11"s, TDeckTextKind::Binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DeckTextKindOf(c.bytes), c.kind);
    }
    // The UTF-16 bytes are decoded and read as a card list, not only classified.
    EXPECT_EQ(Describe(SampleReader().Read(utf16).Deck), "SH:1C178x4");
}

} // namespace
} // namespace tallowmere
