/*
 * Tests the deck file format of TDeckList from both ends: writing a filled deck byte for byte
 * against stored files, round trips through bytes and files, the reading rules for keys, dates,
 * counts, notes and scratch pad, every reading error message, and BuildFileName. One catalogue
 * built from the deck fixture lines supplies every card, so card pointers from different decks can
 * be compared directly. Card looks cards up by ID, FillFullDeck builds the deck stored in
 * decks/full.tmd, and LoadError turns a failed load into its message. Each test runs in English,
 * set in SetUp and restored in TearDown, unless it switches language itself.
 */
#include "AppLanguages.h"
#include "CardInfoList.h"
#include "DeckFixtures.h"
#include "DeckList.h"
#include "Errors.h"
#include "TestSupport.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using namespace std::chrono;
using test::ReadBytes;
using test::TempDir;
using test::TestDataPath;
using test::WriteBytes;

// Function-local static: built on the first call and kept for the whole run, so every test and
// every deck points into the same card objects and pointer equality means "same card".
const TCardInfoList& Catalogue() {
    static const auto list = test::MakeCatalogue(test::DeckCatalogueLines());
    return *list;
}

// Goes through IndexOfID and then Items; an ID missing from the catalogue is reported as a
// non-fatal failure of the calling test, which then carries on with whatever pointer Items
// returned.
TCardInfoItem* Card(const std::string& id) {
    TCardInfoItem* card = Catalogue().Items(Catalogue().IndexOfID(id));
    EXPECT_NE(card, nullptr) << id;
    return card;
}

// Messages are compared in English unless a test says otherwise.
class DeckFileTest : public ::testing::Test {
protected:
    // The language in force is saved before switching, so TearDown can put it back even when a
    // test changes it again.
    void SetUp() override {
        language_ = InterfaceLanguage();
        SetInterfaceLanguage(kLanguageEnglish);
    }
    void TearDown() override { SetInterfaceLanguage(language_); }

private:
    // Overwritten by SetUp before any test body runs; TearDown restores what SetUp saved.
    int language_ = kLanguageFrench;
};

// The deck of tests/data/decks/full.tmd.
void FillFullDeck(TDeckList& deck) {
    // Field values and the order of the Add calls below decide the order of lines in the written
    // file, so they must match decks/full.tmd exactly.
    deck.EventName = "Grand Tournament";
    // Split into two literals because a hex escape takes every hex digit after it: "\xE9e" would
    // read as one escape with the 'e' swallowed.
    deck.PlayerName = "Ren\xE9"
                      "e Martin";
    deck.DeckTitle = "Fellowship Rush";
    deck.EventDate = 2005y / January / 5;
    deck.Team = "Shire Folk";
    deck.Author = "R. Martin";
    deck.Email = "renee@example.com";
    deck.WebSite = "https://example.com/decks";
    deck.DeckFormat = "Standard";
    deck.PlayerID = "FR-0042";
    deck.RingBearer = Card("1R2");
    // The One Ring and the sites are set through their setters; only sites 1, 4 and 5 are filled,
    // so the file also shows empty site slots.
    deck.SetOneRing(Card("1R1"));
    deck.SetSite(1, Card("1U319"));
    deck.SetSite(4, Card("7U333"));
    deck.SetSite(5, Card("1U330"));
    deck.FreePeople.Add({Card("1R89"), 2});
    deck.FreePeople.Add({Card("1C1"), 3});
    deck.Shadow.Add({Card("1U181"), 1});
    deck.Shadow.Add({Card("1C180"), 4});
    deck.Notes = {"First note", "", "Second note with = sign"};
    // Scratch pad entries carry quantity 0; the round trip test expects zeros back for them.
    deck.ScratchPad.Add({Card("1C180"), 0});
    deck.ScratchPad.Add({Card("1R89"), 0});
}

// The ID of every line of a card list, in order.
std::vector<std::string> IDs(const TDeckCardList& list) {
    std::vector<std::string> ids;
    for (int i = 0; i < list.Count(); ++i) {
        ids.push_back(list.Items(i).Card ? list.Items(i).Card->ID : "<none>");
    }
    return ids;
}

// Companion to IDs: one quantity per line, in list order.
std::vector<int> Quantities(const TDeckCardList& list) {
    std::vector<int> quantities;
    for (int i = 0; i < list.Count(); ++i) {
        quantities.push_back(list.Items(i).Quantity);
    }
    return quantities;
}

// A deck text that reads without error; keys placed in `general` come first and so win over
// the defaults after them.
std::string DeckText(const std::string& general, const std::string& freePeople = "",
                     const std::string& shadow = "", const std::string& rest = "") {
    // The reader keeps the first of repeated keys, so for example DeckText("FreePeopleCount=2\n")
    // reads as 2 and the later FreePeopleCount=0 is ignored. Both draw deck sections are always
    // present, even empty, and `rest` follows [Shadow] for further sections such as [Notes] or
    // [ScratchPad].
    return "[General]\n" + general +
           "EventDate=20050105\nFreePeopleCount=0\nShadowCount=0\n"
           "[FreePeople]\n" +
           freePeople + "[Shadow]\n" + shadow + rest;
}

// Only TmError is caught; any other exception escapes and fails the test. A load that succeeds
// returns "<no error>", which never equals an expected message, so the comparison fails visibly.
std::string LoadError(const std::string& text) {
    TDeckList deck;
    try {
        deck.LoadFromBytes(text, Catalogue());
    } catch (const TmError& e) {
        return e.what();
    }
    return "<no error>";
}

// --- Writing --------------------------------------------------------------------------------

TEST_F(DeckFileTest, WritesTheDeckLayoutByteForByte) {
    TDeckList deck;
    FillFullDeck(deck);
    // Compared against the stored file, so any change in key order, spacing or line endings made
    // by the writer fails here.
    EXPECT_EQ(deck.SaveToBytes(), ReadBytes(TestDataPath("decks/full.tmd")));
}

TEST_F(DeckFileTest, WritesEmptySlotsAsBareCommentsAndEmptyValues) {
    TDeckList deck;
    // Only the date is set: reading refuses a file without a valid event date, so even the empty
    // deck must carry one to load back.
    deck.EventDate = 2004y / March / 15;
    const std::string bytes = deck.SaveToBytes();
    EXPECT_EQ(bytes, ReadBytes(TestDataPath("decks/empty.tmd")));

    TDeckList back;
    back.LoadFromBytes(bytes, Catalogue());
    EXPECT_EQ(back.RingBearer, nullptr);
    EXPECT_EQ(back.OneRing(), nullptr);
    // Every slot from 1 to kSiteSlotCount is checked, not just the ones FillFullDeck uses
    // elsewhere.
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        EXPECT_EQ(back.GetSite(n), nullptr) << n;
    }
    EXPECT_EQ(back.FreePeople.Count() + back.Shadow.Count() + back.ScratchPad.Count(), 0);
    EXPECT_TRUE(back.Notes.empty());
}

TEST_F(DeckFileTest, SaveReplacesTheFileAndThenNamesIt) {
    TempDir dir;
    const std::string path = dir.File("deck.tmd");
    // Existing content first, so the test shows the old file is overwritten rather than created.
    WriteBytes(path, "old content");
    TDeckList deck;
    FillFullDeck(deck);
    deck.SaveToFile(path);
    EXPECT_EQ(ReadBytes(path), ReadBytes(TestDataPath("decks/full.tmd")));
    // FileName takes the new path only after a successful save.
    EXPECT_EQ(deck.FileName, path);
}

TEST_F(DeckFileTest, FailedSaveKeepsTheOldFileAndTheFileName) {
    TempDir dir;
    const std::string oldPath = dir.File("deck.tmd");
    const std::string full = ReadBytes(TestDataPath("decks/full.tmd"));
    WriteBytes(oldPath, full);
    TDeckList deck;
    // Loading first sets FileName to oldPath, which the failed save must leave unchanged.
    deck.LoadFromFile(oldPath, Catalogue());
    deck.DeckTitle = "Changed";

    // The target's folder does not exist, so the save must fail; the checks after it show the old
    // file untouched and no folder created on the way.
    EXPECT_THROW(deck.SaveToFile(dir.File("missing/deck.tmd")), TmError);
    EXPECT_EQ(deck.FileName, oldPath);
    EXPECT_EQ(ReadBytes(oldPath), full);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

// A draw deck line that reading would refuse is never written: the deck would not open again.
// The message is the one reading would give; the old file stays as it was.
TEST_F(DeckFileTest, ADrawDeckLineThatWouldNotReadBackIsNeverWritten) {
    const struct {
        // Tested through its first character below: an empty string stands for a line whose card
        // pointer is null.
        const char* id; // empty: a line without a card
        bool shadow;
        int quantity;
        const char* message;
    } cases[] = {
        {"1R1", true, 1, "Invalid Shadow card (2) !"},          // The One Ring
        {"1U319", false, 2, "Invalid Free Peoples card (2) !"}, // a site
        {"1R2", true, 1, "Invalid Shadow card (2) !"},          // a ring-bearer, Free Peoples
        {"", true, 1, "Unknown Shadow card ID (2) !"},
        {"1C180", true, 0, "Invalid Shadow cards quantity (2) !"},
    };
    TempDir dir;
    const std::string path = dir.File("deck.tmd");
    WriteBytes(path, "old content");
    for (const auto& c : cases) {
        TDeckList deck;
        FillFullDeck(deck);
        TCardInfoItem* card = *c.id ? Card(c.id) : nullptr;
        (c.shadow ? deck.Shadow : deck.FreePeople).Add({card, c.quantity});
        try {
            deck.SaveToFile(path);
            ADD_FAILURE() << c.id << " was written";
        } catch (const TmError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.id;
        }
        // SaveToBytes refuses the same deck, so the check applies to the bytes themselves and not
        // only to writing the file.
        EXPECT_THROW(deck.SaveToBytes(), TmError);
        // The file is written once before the loop, so each case also shows that the failed cases
        // before it did not touch it.
        EXPECT_EQ(ReadBytes(path), "old content");
    }
}

// A value holding a line break would otherwise write keys and sections of its own.
TEST_F(DeckFileTest, LineBreaksInsideValuesAreWrittenAsBlanks) {
    TDeckList deck;
    // CR, LF and CRLF all appear, along with text that would look like a section and keys if it
    // reached a line start.
    deck.EventName = "Cup\r\n[ScratchPad]\r\nCount=1\r\nCardID0=1C1";
    deck.Notes = {"one\ntwo", "three\rfour"};
    TDeckList back;
    back.LoadFromBytes(deck.SaveToBytes(), Catalogue());
    // Each of \r and \n becomes one blank, so each "\r\n" turns into two blanks, hence the double
    // spaces.
    EXPECT_EQ(back.EventName, "Cup  [ScratchPad]  Count=1  CardID0=1C1");
    EXPECT_EQ(back.Notes, (std::vector<std::string>{"one two", "three four"}));
    // The section text inside EventName must not have created a scratch pad entry.
    EXPECT_EQ(back.ScratchPad.Count(), 0);
}

// --- Round trip -----------------------------------------------------------------------------

TEST_F(DeckFileTest, ASavedDeckLoadsBackTheSameAndSavesTheSameBytes) {
    TempDir dir;
    TDeckList deck;
    FillFullDeck(deck);
    deck.SaveToFile(dir.File("deck.tmd"));

    TDeckList back;
    back.LoadFromFile(dir.File("deck.tmd"), Catalogue());
    // Loading from a file records its path in FileName.
    EXPECT_EQ(back.FileName, dir.File("deck.tmd"));
    EXPECT_EQ(back.EventName, deck.EventName);
    EXPECT_EQ(back.PlayerName, deck.PlayerName);
    EXPECT_EQ(back.DeckTitle, deck.DeckTitle);
    EXPECT_EQ(back.EventDate, deck.EventDate);
    EXPECT_EQ(back.Team, deck.Team);
    EXPECT_EQ(back.Author, deck.Author);
    EXPECT_EQ(back.Email, deck.Email);
    EXPECT_EQ(back.WebSite, deck.WebSite);
    EXPECT_EQ(back.DeckFormat, deck.DeckFormat);
    EXPECT_EQ(back.PlayerID, deck.PlayerID);
    EXPECT_EQ(back.RingBearer, deck.RingBearer);
    EXPECT_EQ(back.OneRing(), deck.OneRing());
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        EXPECT_EQ(back.GetSite(n), deck.GetSite(n)) << n;
    }
    EXPECT_EQ(IDs(back.FreePeople), IDs(deck.FreePeople));
    EXPECT_EQ(Quantities(back.FreePeople), Quantities(deck.FreePeople));
    EXPECT_EQ(IDs(back.Shadow), IDs(deck.Shadow));
    EXPECT_EQ(Quantities(back.Shadow), Quantities(deck.Shadow));
    EXPECT_EQ(back.Notes, deck.Notes);
    EXPECT_EQ(IDs(back.ScratchPad), IDs(deck.ScratchPad));
    // Scratch pad quantities come back as 0, as FillFullDeck set them.
    EXPECT_EQ(Quantities(back.ScratchPad), (std::vector<int>{0, 0}));

    // Saving the loaded deck must give exactly the bytes that were read, so a load and save that
    // changes nothing leaves the file identical.
    EXPECT_EQ(back.SaveToBytes(), ReadBytes(dir.File("deck.tmd")));
}

// What the user typed comes back exactly: the reader trims blanks, takes off one pair of quotes
// around a value and keeps 2047 bytes, so the writer has to write values it will restore.
std::vector<std::string> TextsThatMustComeBack() {
    // The fixed texts cover quotes, outer blanks, characters that mean something in the file
    // format, bytes above ASCII, and the 2047-byte limit: both the quoted y text and the blank-led
    // z text are exactly 2047 bytes long.
    std::vector<std::string> texts = {"\"Beware the Balrog\"",
                                      "'single'",
                                      "  indented",
                                      "trailing  ",
                                      "\t tab\t",
                                      " ",
                                      "\"",
                                      "\"\"",
                                      "\" padded \"",
                                      "'mixed\"",
                                      "in \"the\" middle",
                                      "a=b; c [d]",
                                      ";comment",
                                      "[Section]",
                                      "=",
                                      "Caf\xE9 \x93quoted\x94 \x80",
                                      "",
                                      std::string(2047, 'x'),
                                      "\"" + std::string(2045, 'y') + "\"",
                                      " " + std::string(2046, 'z')};
    // Generated texts: fragments the reading rules are sensitive to, in random order.
    const std::vector<std::string> pieces = {" ", "\t",   "\"",   "'",    "=",  ";",  "[",
                                             "]", "word", "\xE9", "\x80", "  ", "a b"};
    // A fixed seed gives the same 300 texts on every run, so a failure can be reproduced.
    std::mt19937 random(19);
    for (int n = 0; n < 300; ++n) {
        std::string text;
        // Between 0 and 7 pieces, so the empty text and single pieces are generated as well.
        const int count = static_cast<int>(random() % 8);
        for (int k = 0; k < count; ++k) {
            text += pieces[random() % pieces.size()];
        }
        texts.push_back(text);
    }
    return texts;
}

TEST_F(DeckFileTest, TypedTextsComeBackExactly) {
    for (const std::string& text : TextsThatMustComeBack()) {
        TDeckList deck;
        // One text goes into every text field at once, so each field's writing is checked with it.
        deck.EventName = deck.PlayerName = deck.DeckTitle = deck.Team = deck.Author = deck.Email =
            deck.WebSite = deck.DeckFormat = deck.PlayerID = text;
        // An empty note between the two copies checks that notes keep their place around an empty
        // line.
        deck.Notes = {text, "", text};
        TDeckList back;
        back.LoadFromBytes(deck.SaveToBytes(), Catalogue());
        const std::vector<std::string> fields = {back.EventName, back.PlayerName, back.DeckTitle,
                                                 back.Team,      back.Author,     back.Email,
                                                 back.WebSite,   back.DeckFormat, back.PlayerID};
        // Compared as a whole: a failing 2,047-byte text would fill the screen.
        for (const std::string& field : fields) {
            // EXPECT_TRUE rather than EXPECT_EQ, so the failure message shows only the first 40
            // bytes of each side.
            EXPECT_TRUE(field == text)
                << "[" << text.substr(0, 40) << "] came back [" << field.substr(0, 40) << "]";
        }
        EXPECT_TRUE(back.Notes == deck.Notes) << "[" << text.substr(0, 40) << "]";
    }
}

// A notes line longer than a value can be goes to the file as several lines, broken after a
// blank where there is one: no character is lost and the next save changes nothing more.
TEST_F(DeckFileTest, LongNotesLinesAreSplitNeverCut) {
    // The sentence is 27 bytes, so 78 copies give 2106 bytes. Within each copy the blanks sit at
    // offsets 3, 10, 16, 19 and 26; 2025 is 75 × 27, and the blank at 2025 + 19 = 2044 is the last
    // one before the 2047-byte limit. Breaking after it gives 2045 bytes, then 2106 - 2045 = 61.
    std::string paragraph;
    while (paragraph.size() < 2100) {
        paragraph += "The Balrog waits in Moria. ";
    }
    const struct {
        // The line that is saved, and the sizes of the notes lines it must come back as.
        std::string line;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {std::string(2047, 'a'), {2047}},
        {std::string(2048, 'a'), {2047, 1}},
        {std::string(5000, 'w'), {2047, 2047, 906}},
        {paragraph, {2045, paragraph.size() - 2045}},
        {std::string(2100, 'a') + " end", {2047, 57}},
    };
    for (const auto& c : cases) {
        TDeckList deck;
        deck.Notes = {"before", c.line, "after"};
        TDeckList back;
        back.LoadFromBytes(deck.SaveToBytes(), Catalogue());
        // The split pieces sit between "before" and "after", so the count is the number of pieces
        // plus those two.
        ASSERT_EQ(back.Notes.size(), c.sizes.size() + 2);
        EXPECT_EQ(back.Notes.front(), "before");
        EXPECT_EQ(back.Notes.back(), "after");
        std::string joined;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // Worked cases: 5000 bytes with no blank become 2047 + 2047 + 906. "a" × 2100 + " end"
            // has no blank in its first 2047 bytes, so it is cut there, leaving 53 + 4 = 57.
            EXPECT_EQ(back.Notes[i + 1].size(), c.sizes[i]) << i;
            joined += back.Notes[i + 1];
        }
        // Joined back without any separator, the pieces must give the original line: the break
        // adds and removes nothing.
        EXPECT_EQ(joined, c.line);
        // The deck read back, holding the already split lines, must save exactly as the deck
        // holding the one long line.
        EXPECT_EQ(back.SaveToBytes(), deck.SaveToBytes());
    }
}

// --- Reading --------------------------------------------------------------------------------

TEST_F(DeckFileTest, ReadsKeysByNameInAnyOrderCaseAndLineEnding) {
    // [shadow] comes before [GENERAL] and ends its lines with a bare CR. Names differ in case,
    // blanks surround '=' and values, and values are quoted. A second EventName and a second
    // [General] section follow, and both must be ignored.
    const std::string text = "[shadow]\rcardid0 = 1C180\rQTY0=\"2\"\r"
                             "[GENERAL]\n"
                             "shadowcount=1\n"
                             "  Site9 =  11S229  \n"
                             "eventDate='20040315'\r\n"
                             "EVENTNAME=  The Cup  \r\n"
                             "freepeoplecount=0\n"
                             "EventName=Ignored second key\n"
                             "[General]\n"
                             "PlayerName=Ignored second section\n";
    TDeckList deck;
    deck.LoadFromBytes(text, Catalogue());
    EXPECT_EQ(deck.EventName, "The Cup");
    // Empty because PlayerName appears only in the repeated [General] section, which is not read.
    EXPECT_EQ(deck.PlayerName, "");
    EXPECT_EQ(deck.EventDate, 2004y / March / 15);
    EXPECT_EQ(deck.GetSite(9), Card("11S229"));
    EXPECT_EQ(IDs(deck.Shadow), (std::vector<std::string>{"1C180"}));
    EXPECT_EQ(Quantities(deck.Shadow), (std::vector<int>{2}));
}

struct DateCase {
    // A null value leaves the key out; an empty string writes "EventDate=" with nothing after it.
    const char* value; // nullptr: no EventDate key at all
    // No value means loading must fail on the date.
    std::optional<year_month_day> expected;
};

TEST_F(DeckFileTest, EventDateIsYearMonthDayDigits) {
    // The bad cases cover month 13, 30 February, 1900 (not a leap year), day 0, year 0, too few
    // digits, and a sign or blank where the day digits should be.
    const DateCase cases[] = {
        {"20040315", 2004y / March / 15},
        {"20040315 and more", 2004y / March / 15},
        {"2004031", 2004y / March / 1}, // seven characters: the day is the seventh alone
        {"20000229", 2000y / February / 29},
        {"99991231", 9999y / December / 31},
        {"00010101", 1y / January / 1},
        {"20041315", std::nullopt},
        {"20040230", std::nullopt},
        {"19000229", std::nullopt},
        {"20040300", std::nullopt},
        {"00000101", std::nullopt},
        {"200403", std::nullopt},
        {"2004-315", std::nullopt},
        {"2004+315", std::nullopt},
        {"2004 315", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string general =
            c.value ? std::string("EventDate=") + c.value + "\n" : std::string();
        // DeckText always adds its own EventDate, so the missing-key case needs a text written out
        // by hand; with the key present, the EventDate placed in `general` comes first and wins.
        const std::string text =
            c.value ? DeckText(general) : "[General]\nFreePeopleCount=0\nShadowCount=0\n";
        TDeckList deck;
        if (c.expected) {
            deck.LoadFromBytes(text, Catalogue());
            EXPECT_EQ(deck.EventDate, *c.expected) << (c.value ? c.value : "(missing)");
        } else {
            EXPECT_EQ(LoadError(text), "Invalid event date !") << (c.value ? c.value : "(none)");
        }
    }
}

struct MessageCase {
    const char* what;
    std::string text;
    const char* message;
};

// Every reading error, each from the smallest deck that shows it.
TEST_F(DeckFileTest, EveryReadingErrorHasItsMessage) {
    const std::string fp1 = "FreePeopleCount=1\n";
    const std::string s1 = "ShadowCount=1\n";
    const std::string fp4 = "FreePeopleCount=4\n";
    const std::string fpLines = "CardID0=1C1\nQty0=1\nCardID1=1C1\nQty1=1\nCardID2=1C1\nQty2=1\n";
    const std::string sLines = "CardID0=1C180\nQty0=1\nCardID1=1C180\nQty1=1\nCardID2=1C180\n"
                               "Qty2=1\n";
    // The last two cases fix the order of checks: the date before the ring-bearer, and the sites
    // before the draw decks, whatever order the keys appear in.
    const MessageCase cases[] = {
        {"83 not a deck", "Just some text\nwithout keys\n", "Invalid event date !"},
        {"84", DeckText("RingBearer=9Z9\n"), "Unknown Ring-bearer card ID !"},
        {"84 case", DeckText("RingBearer=1r2\n"), "Unknown Ring-bearer card ID !"},
        {"85", DeckText("RingBearer=1R89\n"), "Invalid Ring-bearer card !"},
        {"86", DeckText("OneRing=9Z9\n"), "Unknown The One Ring card ID !"},
        {"87", DeckText("OneRing=1R2\n"), "Invalid The One Ring card !"},
        {"88", DeckText("Site3=9Z9\n"), "Unknown card ID for site 3 !"},
        {"89 other number", DeckText("Site4=1U330\n"), "Invalid card for site 4 !"},
        {"89 not a site", DeckText("Site1=1C1\n"), "Invalid card for site 1 !"},
        {"89 second block", DeckText("Site5=7U333\n"), "Invalid card for site 5 !"},
        {"90 missing", "[General]\nEventDate=20050105\nShadowCount=0\n",
         "Invalid Free Peoples card number !"},
        {"90 not a number", DeckText("FreePeopleCount=two\n"),
         "Invalid Free Peoples card number !"},
        {"91", DeckText(fp1, "CardID0=9Z9\nQty0=1\n"), "Unknown Free peoples card ID (0) !"},
        {"91 missing ID", DeckText(fp4, fpLines + "Qty3=1\n"),
         "Unknown Free peoples card ID (3) !"},
        {"91 empty ID", DeckText(fp1, "CardID0=\nQty0=1\n"), "Unknown Free peoples card ID (0) !"},
        {"92", DeckText(fp1, "CardID0=1C180\nQty0=1\n"), "Invalid Free Peoples card (0) !"},
        {"92 a site", DeckText(fp1, "CardID0=1U319\nQty0=1\n"), "Invalid Free Peoples card (0) !"},
        {"93 zero", DeckText(fp4, fpLines + "CardID3=1C1\nQty3=0\n"),
         "Invalid Free Peoples card quantity (3) !"},
        {"93 negative", DeckText(fp4, fpLines + "CardID3=1C1\nQty3=-1\n"),
         "Invalid Free Peoples card quantity (3) !"},
        {"93 not a number", DeckText(fp4, fpLines + "CardID3=1C1\nQty3=2x\n"),
         "Invalid Free Peoples card quantity (3) !"},
        {"93 missing", DeckText(fp4, fpLines + "CardID3=1C1\n"),
         "Invalid Free Peoples card quantity (3) !"},
        {"93 empty", DeckText(fp4, fpLines + "CardID3=1C1\nQty3=\n"),
         "Invalid Free Peoples card quantity (3) !"},
        {"94", "[General]\nEventDate=20050105\nFreePeopleCount=0\nShadowCount=1.5\n",
         "Invalid Shadow card number !"},
        {"95", DeckText(s1, "", "CardID0=9Z9\nQty0=1\n"), "Unknown Shadow card ID (0) !"},
        {"95 missing ID", DeckText("ShadowCount=4\n", "", sLines + "Qty3=1\n"),
         "Unknown Shadow card ID (3) !"},
        {"96", DeckText(s1, "", "CardID0=1C1\nQty0=1\n"), "Invalid Shadow card (0) !"},
        {"97", DeckText("ShadowCount=4\n", "", sLines + "CardID3=1C180\nQty3=0\n"),
         "Invalid Shadow cards quantity (3) !"},
        {"the first error wins", DeckText("EventDate=2004\nRingBearer=9Z9\n"),
         "Invalid event date !"},
        {"draw decks after the adventure deck", DeckText("Site2=9Z9\n" + fp1, "CardID0=9Z9\n"),
         "Unknown card ID for site 2 !"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadError(c.text), c.message) << c.what;
    }
}

TEST_F(DeckFileTest, MessagesFollowTheInterfaceLanguage) {
    // TearDown restores the saved language, so this switch does not carry over to later tests.
    SetInterfaceLanguage(kLanguageFrench);
    // An empty text fails on the date first, as in English.
    EXPECT_EQ(LoadError(""), "Date d'\xE9v\xE9nement incorrecte !");
    EXPECT_EQ(LoadError(DeckText("Site7=9Z9\n")), "ID de carte du site 7 inconnu !");
    EXPECT_EQ(LoadError(DeckText("ShadowCount=1\n", "", "CardID0=1C180\nQty0=0\n")),
              "Quantit\xE9 de cartes de l'Ombre incorrecte (0) !");
}

TEST_F(DeckFileTest, MissingFileFailsOnTheDateButIsNamed) {
    TempDir dir;
    TDeckList deck;
    deck.DeckTitle = "Before";
    // A missing file gives no message of its own: the read finds no keys and fails on the date, as
    // an empty text does.
    try {
        deck.LoadFromFile(dir.File("nowhere.tmd"), Catalogue());
        FAIL() << "no error";
    } catch (const TmError& e) {
        EXPECT_STREQ(e.what(), "Invalid event date !");
    }
    // FileName is set even though the read failed.
    EXPECT_EQ(deck.FileName, dir.File("nowhere.tmd"));
    // The deck was cleared before reading, so the title set earlier is gone.
    EXPECT_EQ(deck.DeckTitle, "");

    // A folder given as the deck reads the same way.
    EXPECT_THROW(deck.LoadFromFile(dir.Path().string(), Catalogue()), TmError);
}

TEST_F(DeckFileTest, FailedReadKeepsWhatWasReadBefore) {
    TempDir dir;
    // The Shadow line names 1C1, a Free Peoples card, so reading fails only when it reaches the
    // Shadow list.
    WriteBytes(dir.File("deck.tmd"),
               DeckText("EventName=Cup\nRingBearer=1R2\nFreePeopleCount=1\nShadowCount=1\n",
                        "CardID0=1C1\nQty0=2\n", "CardID0=1C1\nQty0=1\n"));
    TDeckList deck;
    EXPECT_THROW(deck.LoadFromFile(dir.File("deck.tmd"), Catalogue()), TmError);
    EXPECT_EQ(deck.FileName, dir.File("deck.tmd"));
    // Everything read before the fault stays: the general fields, the ring-bearer and the Free
    // Peoples list, while the Shadow list stays empty.
    EXPECT_EQ(deck.EventName, "Cup");
    EXPECT_EQ(deck.RingBearer, Card("1R2"));
    EXPECT_EQ(IDs(deck.FreePeople), (std::vector<std::string>{"1C1"}));
    EXPECT_EQ(deck.Shadow.Count(), 0);
}

TEST_F(DeckFileTest, LoadingStartsFromAClearedDeck) {
    TDeckList deck;
    FillFullDeck(deck);
    // FileName is among what loading from bytes clears.
    deck.FileName = "previous.tmd";
    deck.LoadFromBytes(DeckText(""), Catalogue());
    EXPECT_EQ(deck.EventName, "");
    EXPECT_EQ(deck.RingBearer, nullptr);
    EXPECT_EQ(deck.GetSite(1), nullptr);
    EXPECT_EQ(deck.FreePeople.Count() + deck.Shadow.Count() + deck.ScratchPad.Count(), 0);
    EXPECT_TRUE(deck.Notes.empty());
    EXPECT_EQ(deck.FileName, "");
}

struct SiteCase {
    int slot;
    const char* id;
    bool accepted;
};

TEST_F(DeckFileTest, SitesGoToTheirOwnSlotAndUnnumberedSitesAnywhere) {
    // 11S229 is accepted in slots 1 and 9 alike, while the other sites are accepted only in their
    // own slots, or in the slots other sites share with them; 1R1 is not a site at all.
    const SiteCase cases[] = {
        {1, "1U319", true},  {4, "1U327", true},   {4, "7U333", true},  {4, "10U117", true},
        {5, "1U330", true},  {1, "11S229", true},  {9, "11S229", true}, {4, "1U330", false},
        {5, "7U333", false}, {3, "10U117", false}, {2, "1U319", false}, {6, "1R1", false},
    };
    for (const auto& c : cases) {
        const std::string text = DeckText("Site" + std::to_string(c.slot) + "=" + c.id + "\n");
        if (c.accepted) {
            TDeckList deck;
            deck.LoadFromBytes(text, Catalogue());
            EXPECT_EQ(deck.GetSite(c.slot), Card(c.id)) << c.slot << " " << c.id;
        } else {
            EXPECT_EQ(LoadError(text), "Invalid card for site " + std::to_string(c.slot) + " !")
                << c.id;
        }
    }
}

struct CorrectionCase {
    const char* read;
    const char* found; // title of the card the deck gets
};

TEST_F(DeckFileTest, FourOldIDsAreCorrectedBeforeTheLookup) {
    // Four IDs are replaced before the lookup, in draw deck lists and the scratch pad alike.
    // "4c13" differs from "4C13" only in case and is not replaced, and "4U13" is found directly.
    const CorrectionCase cases[] = {
        {"4C13", "New 4U13"}, {"4U25", "New 4C25"},        {"4U52", "New 4R52"},
        {"4R57", "New 4U57"}, {"4c13", "Lower case 4c13"}, {"4U13", "New 4U13"},
    };
    for (const auto& c : cases) {
        const std::string id = c.read;
        TDeckList deck;
        deck.LoadFromBytes(DeckText("FreePeopleCount=1\n", "CardID0=" + id + "\nQty0=1\n", "",
                                    "[ScratchPad]\nCount=1\nCardID0=" + id + "\n"),
                           Catalogue());
        ASSERT_EQ(deck.FreePeople.Count(), 1) << id;
        EXPECT_EQ(deck.FreePeople.Items(0).Card->TitleVO, c.found) << id;
        ASSERT_EQ(deck.ScratchPad.Count(), 1) << id;
        EXPECT_EQ(deck.ScratchPad.Items(0).Card->TitleVO, c.found) << id;
    }
}

// The deck gets the card a scan of the catalogue from its first card would find.
TEST_F(DeckFileTest, ARepeatedCatalogueIDGivesTheFirstCardInFileOrder) {
    TDeckList deck;
    // 2C5 appears more than once in the catalogue fixture; the deck must get the very object
    // IndexOfID returns for it.
    deck.LoadFromBytes(DeckText("FreePeopleCount=1\n", "CardID0=2C5\nQty0=1\n"), Catalogue());
    ASSERT_EQ(deck.FreePeople.Count(), 1);
    EXPECT_EQ(deck.FreePeople.Items(0).Card, Catalogue().Items(Catalogue().IndexOfID("2C5")));
    EXPECT_EQ(deck.FreePeople.Items(0).Card->TitleVO, "First 2C5");
}

TEST_F(DeckFileTest, ACountReadsThatManyLinesAndNoMore) {
    TDeckList deck;
    deck.LoadFromBytes(DeckText("FreePeopleCount=2\n",
                                "CardID0=1C1\nQty0=1\nCardID1=1R89\nQty1=2\nCardID2=9Z9\n"
                                "Qty2=x\n"),
                       Catalogue());
    EXPECT_EQ(IDs(deck.FreePeople), (std::vector<std::string>{"1C1", "1R89"}));

    for (const char* count : {"0", "-3"}) {
        TDeckList none;
        none.LoadFromBytes(
            DeckText(std::string("FreePeopleCount=") + count + "\n", "CardID0=9Z9\nQty0=x\n"),
            Catalogue());
        EXPECT_EQ(none.FreePeople.Count(), 0) << count;
    }
}

TEST_F(DeckFileTest, RepeatedCardsAreKeptAsTheFileHasThem) {
    TDeckList deck;
    // The same card on two lines stays as two lines with their own quantities; nothing is merged.
    deck.LoadFromBytes(
        DeckText("FreePeopleCount=2\n", "CardID0=1C1\nQty0=1\nCardID1=1C1\nQty1=3\n"), Catalogue());
    EXPECT_EQ(IDs(deck.FreePeople), (std::vector<std::string>{"1C1", "1C1"}));
    EXPECT_EQ(Quantities(deck.FreePeople), (std::vector<int>{1, 3}));
}

struct NotesCase {
    const char* what;
    std::string section;
    std::vector<std::string> expected;
};

// Lines "Line" + 1 .. "Line" + (n - 1) left out, as hand-edited files leave empty lines out.
std::vector<std::string> EmptyLinesThen(std::size_t n, const std::string& last) {
    // n entries, all empty except the last; for example n = 400 gives 399 empty lines followed by
    // `last`.
    std::vector<std::string> lines(n);
    lines.back() = last;
    return lines;
}

TEST_F(DeckFileTest, NotesRunToTheLastLineTheSectionHoldsBelowTheirCount) {
    // Lines missing below the last present one come back empty, lines at or past the count are
    // dropped, and a key matches only the exact decimal spelling of its number, in any case.
    const NotesCase cases[] = {
        {"no section", "", {}},
        {"no count", "[Notes]\nLine0=lost\n", {}},
        {"count not a number", "[Notes]\nLineCount=many\nLine0=lost\n", {}},
        {"negative count", "[Notes]\nLineCount=-1\nLine0=lost\n", {}},
        {"missing line", "[Notes]\nLineCount = 3\nLine0=a\nLine2=c\nLine3=lost\n", {"a", "", "c"}},
        {"nothing made up after the last line",
         "[Notes]\nLineCount=5\nLine0=a\nLine1=b\n",
         {"a", "b"}},
        {"an empty last line is a line", "[Notes]\nLineCount=3\nLine0=a\nLine2=\n", {"a", "", ""}},
        {"no line at all", "[Notes]\nLineCount=4\n", {}},
        {"names in any case and order", "[Notes]\nlinecount=2\nline1=b\nLINE0=a\n", {"a", "b"}},
        {"names a lookup never spells", "[Notes]\nLineCount=3\nLine01=x\nLine-1=y\nLine+1=z\n", {}},
        {"blanks trimmed", "[Notes]\nLineCount=1\nLine0=   both ends \t\n", {"both ends"}},
        {"quotes removed", "[Notes]\nLineCount=1\nLine0=\"quoted\"\n", {"quoted"}},
        // Counts beyond what is worth looking up key by key.
        {"sparse long notes", "[Notes]\nLineCount=400\nLine399=last\n",
         EmptyLinesThen(400, "last")},
        {"long notes keep their count", "[Notes]\nLineCount=300\nLine299=kept\nLine300=lost\n",
         EmptyLinesThen(300, "kept")},
        {"names in any case past the probe",
         "[Notes]\nLineCount=999\nLINE0=a\nline2=c\n",
         {"a", "", "c"}},
        {"largest count",
         "[Notes]\nLineCount=2147483647\nLine0=a\nLine5=f\n",
         {"a", "", "", "", "", "f"}},
        // A line number no notes reach, in a small file, is damage: billions of empty lines are
        // not made for it.
        {"damaged line number",
         "[Notes]\nLineCount=2147483647\nLine0=a\nLine2000000000=x\n",
         {"a"}},
    };
    for (const auto& c : cases) {
        TDeckList deck;
        // Only the extra section varies; the rest of the deck reads without error.
        deck.LoadFromBytes(DeckText("", "", "", c.section), Catalogue());
        EXPECT_EQ(deck.Notes, c.expected) << c.what;
    }
}

// Fewer bytes than lines: no bound taken from the file size may cut what the file holds.
TEST_F(DeckFileTest, AHandEditedDeckSmallerThanItsCountsLosesNothing) {
    TempDir dir;
    const std::string path = dir.File("edited.tmd");
    // CRLF endings, and both sections place their single entry at number 399 of 400.
    WriteBytes(path, "[General]\r\nEventDate=20050105\r\nFreePeopleCount=0\r\nShadowCount=0\r\n"
                     "[Notes]\r\nLineCount=400\r\nLine399=last\r\n"
                     "[ScratchPad]\r\nCount=400\r\nCardID399=1C1\r\n");
    // The file is under 400 bytes, yet it holds line number 399.
    ASSERT_LT(std::filesystem::file_size(path), 400u);
    TDeckList deck;
    deck.LoadFromFile(path, Catalogue());
    EXPECT_EQ(deck.Notes, EmptyLinesThen(400, "last"));
    EXPECT_EQ(IDs(deck.ScratchPad), (std::vector<std::string>{"1C1"}));
}

struct ScratchPadCase {
    const char* what;
    std::string section;
    std::vector<std::string> expected;
    std::vector<std::string> unknown = {};
};

// The scratch pad is a memo: entries without a known card are kept aside as written (a deck made
// with another card pool), empty ones left out, the others kept in number order.
TEST_F(DeckFileTest, ScratchPadReadsTheEntriesPresentBelowItsCount) {
    const ScratchPadCase cases[] = {
        {"unknown kept aside, empty and missing IDs left out",
         "[ScratchPad]\nCount=5\nCardID0=1C180\nCardID1=9Z9\nCardID2=\nCardID4=1R2\nCardID5=1C1\n",
         {"1C180", "1R2"},
         {"9Z9"}},
        {"missing count", "[ScratchPad]\nCount=\nCardID0=1C1\n", {}},
        {"count not a number", "[ScratchPad]\nCount=x\nCardID0=1C1\n", {}},
        {"zero count", "[ScratchPad]\nCount=0\nCardID0=1C1\n", {}},
        {"number order, not file order",
         "[ScratchPad]\nCount=3\nCardID2=1R2\ncardid0=1C1\n",
         {"1C1", "1R2"}},
        {"sparse long pad", "[ScratchPad]\nCount=400\nCardID399=1C1\nCardID400=1R2\n", {"1C1"}},
        {"largest count",
         "[ScratchPad]\nCount=2147483647\nCardID2000000000=1R2\nCardID5=1C1\nCardID05=1R89\n",
         {"1C1", "1R2"}},
    };
    for (const auto& c : cases) {
        TDeckList deck;
        deck.LoadFromBytes(DeckText("", "", "", c.section), Catalogue());
        EXPECT_EQ(IDs(deck.ScratchPad), c.expected) << c.what;
        // Every entry read from the scratch pad has quantity 0.
        EXPECT_EQ(Quantities(deck.ScratchPad), std::vector<int>(c.expected.size(), 0)) << c.what;
        EXPECT_EQ(deck.UnknownScratchPadIDs, c.unknown) << c.what;
    }
}

// Opening a deck with a smaller card pool and saving it loses no scratch pad entry: the unknown
// ones are written after the known ones, exactly as they were, and read back the same.
TEST_F(DeckFileTest, UnknownScratchPadEntriesSurviveASave) {
    TDeckList deck;
    // The quotes around the third ID are removed, but the blanks inside them stay part of the ID.
    deck.LoadFromBytes(DeckText("", "", "",
                                "[ScratchPad]\nCount=4\nCardID0=21U5\nCardID1=1C180\n"
                                "CardID2=\"  spaced id\"\nCardID3=V1R12\n"),
                       Catalogue());
    const std::vector<std::string> unknown = {"21U5", "  spaced id", "V1R12"};
    ASSERT_EQ(deck.UnknownScratchPadIDs, unknown);
    const std::string bytes = deck.SaveToBytes();
    // The count written covers all four entries: one known card and three unknown ones, with CRLF
    // line endings.
    EXPECT_NE(bytes.find("Count=4\r\n"), std::string::npos);
    TDeckList back;
    back.LoadFromBytes(bytes, Catalogue());
    EXPECT_EQ(IDs(back.ScratchPad), std::vector<std::string>{"1C180"});
    EXPECT_EQ(back.UnknownScratchPadIDs, unknown);
    // A second save of the deck read back must give the same bytes, unknown entries included.
    EXPECT_EQ(back.SaveToBytes(), bytes);
}

// --- File name template ---------------------------------------------------------------------

struct FileNameCase {
    // The template given to BuildFileName.
    std::string templ;
    // The file name expected from it.
    std::string expected;
};

TEST_F(DeckFileTest, BuildFileNameFillsTagsAndReplacesForbiddenCharacters) {
    TDeckList deck;
    deck.EventName = "Cup 2005";
    deck.PlayerName = "A:B";
    deck.DeckTitle = "x";
    deck.EventDate = 2005y / January / 5;
    deck.Author = "Who? *Me*";
    deck.DeckFormat = "Std|Open";
    deck.PlayerID = "id\xA4<1>";
    // Tags are matched in any case. ':', '?', '*', '|', '<', '>', '"', '\\', '/' and the byte in
    // PlayerID become '_'. Tab, CR, LF and \x01 are dropped outside a tag, while \x7F and \xE9
    // stay. Unknown tags and stray brackets stay as written, "[title" without its ']' is still
    // filled, and an empty result becomes "*".
    const FileNameCase cases[] = {
        {"[date]-[player]/[title]", "20050105-A_B_x"},
        {"[EVENT] by [Author]", "Cup 2005 by Who_ _Me_"},
        {"[deckformat][playerid]", "Std_Open"
                                   "id__1_"},
        {"[unknown]", "[unknown]"},
        {"[x\ty]", "[x\ty]"},
        {"a\tb\x01"
         "c\x7F\xE9",
         "abc\x7F\xE9"},
        {"\"q\" \\ <>", "_q_ _ __"},
        {"[[title]", "[[title]"},
        {"[title", "x"},
        {"[titl", "[titl"},
        {"[]", "[]"},
        {"]title[", "]title["},
        {"", "*"},
        {"[team]", "*"},
        {"\t\r\n", "*"},
    };
    for (const auto& c : cases) {
        // Each case is checked separately, and the failure names its template.
        EXPECT_EQ(deck.BuildFileName(c.templ), c.expected) << c.templ;
    }
}

} // namespace
} // namespace tallowmere
