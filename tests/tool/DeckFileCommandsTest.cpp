// tmtool deck show, normalize and filename, driven through the tool's own entry point.
#include "AppLanguages.h"
#include "CardDatabase.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "DeckExports.h"
#include "DeckFixtures.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::ReadBytes;
using test::RunTmtool;
using test::WriteBytes;

// SetUp writes a catalogue from the deck catalogue lines and copies decks/full.tmd into a
// temporary folder. Deck runs tmtool deck with a sub-command and appends the catalogue option. The
// show tests compare the tool's output with ExpectedListing, which loads the same deck through
// TDeckList and renders it with WriteText, so the command and the model must give one listing. The
// normalize tests check the rewritten layout and that a failed load leaves the target untouched.
// The filename tests check template expansion. Unusable input exits with 2, while a normalize into
// a missing folder exits with 1.
class DeckFileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue_ = dir_.File("CardList.dat");
        test::WriteCatalogueFile(catalogue_, test::DeckCatalogueLines());
        deck_ = dir_.File("deck.tmd");
        WriteBytes(deck_, Full());
    }

    // Reads the test file fresh on each call, so FullWith's edits never touch the stored data.
    static std::string Full() { return ReadBytes(test::TestDataPath("decks/full.tmd")); }

    // The deck file with one key line replaced.
    static std::string FullWith(const std::string& from, const std::string& to) {
        std::string text = Full();
        // Only the first occurrence of from is replaced. If it is absent, the EXPECT_NE records a
        // failure naming the key text.
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    }

    // Deck({"show", path}) runs tmtool deck show <path> --catalogue <catalogue>. The catalogue
    // option always goes last.
    test::ToolRun Deck(std::vector<std::string> args) {
        args.insert(args.begin(), "deck");
        args.push_back("--catalogue");
        args.push_back(catalogue_);
        return RunTmtool(args);
    }

    test::TempDir dir_;
    std::string catalogue_;
    std::string deck_;
};

// The listing the deck editor's text export makes, as the tool prints it.
std::string ExpectedListing(const std::string& deckPath, bool french, const std::string& date) {
    // A catalogue is built in memory from the same lines SetUp writes to disk, so the expected
    // listing uses the card data the tool loads.
    const auto catalogue = test::MakeCatalogue(test::DeckCatalogueLines());
    TDeckList deck;
    deck.LoadFromFile(deckPath, *catalogue);
    TExportOptions options;
    options.ShortDateFormat = date;
    std::vector<std::string> lines;
    // The tab separator matches what show prints by default. The options set only the short date
    // format.
    WriteText(deck, lines, "\t", french, options);
    std::string out;
    for (const auto& line : lines) {
        // WriteText yields Windows-1252 lines. Converting each to UTF-8 and ending it with LF
        // gives the form show prints to the terminal.
        out += Cp1252ToUtf8(line) + "\n";
    }
    return out;
}

TEST_F(DeckFileCommands, ShowPrintsTheTabSeparatedListing) {
    const auto run = Deck({"show", deck_});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // English output with no --date-format is expected to use the dd/MM/yyyy pattern.
    EXPECT_EQ(run.out, ExpectedListing(deck_, false, "dd/MM/yyyy"));
    EXPECT_NE(run.out.find("\tGrand Tournament\n"), std::string::npos);
    EXPECT_NE(run.out.find("\t05/01/2005\n"), std::string::npos);
    EXPECT_NE(run.out.find("Ren\u00e9e Martin"), std::string::npos);

    const auto french = Deck({"show", "--lang", "fr", "--date-format", "yyyy-MM-dd", deck_});
    ASSERT_EQ(french.code, 0) << french.err;
    EXPECT_EQ(french.out, ExpectedListing(deck_, true, "yyyy-MM-dd"));
    EXPECT_NE(french.out.find("\t2005-01-05\n"), std::string::npos);

    // Month names in the card-title language; a character the listing cannot hold is left out.
    const struct {
        const char* lang;
        const char* pattern;
        const char* expected;
    } names[] = {
        {"en", "d MMM yyyy", "\t5 Jan 2005\n"},
        {"fr", "dddd d MMMM yyyy", "\tmercredi 5 janvier 2005\n"},
        {"fr", "d.MM.yyyy '\u0433'.", "\t5.01.2005\n"},
    };
    // Only the date line is searched for. The last pattern quotes a character outside
    // Windows-1252, so the expected date stops at the dot before it.
    for (const auto& c : names) {
        const auto named = Deck({"show", "--lang", c.lang, "--date-format", c.pattern, deck_});
        ASSERT_EQ(named.code, 0) << named.err;
        EXPECT_NE(named.out.find(c.expected), std::string::npos) << c.pattern << named.out;
    }
}

TEST_F(DeckFileCommands, ShowWritesWindows1252WithCrLfToAFile) {
    const std::string out = dir_.File("listing.txt");
    const auto run = Deck({"show", "-o", out, deck_});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::string expected = ExpectedListing(deck_, false, "dd/MM/yyyy");
    std::string crlf;
    // The file form is the terminal form converted back to Windows-1252, with each LF widened to
    // CR LF. Converting first means only newline bytes are widened.
    for (const char c : Utf8ToCp1252(expected)) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(ReadBytes(out), crlf);
}

// One unreadable deck case: the bytes to write, the interface language, and the exact error, where
// @PATH@ is replaced by the path the case uses.
struct FailureCase {
    const char* what;
    std::string bytes; // empty: no file at all
    const char* uiLang;
    const char* expected;
};

TEST_F(DeckFileCommands, ShowReportsTheLoadingErrorInTheInterfaceLanguage) {
    const FailureCase cases[] = {
        {"unknown site", FullWith("Site4=7U333", "Site4=9Z9"), "en",
         "Loading error : Unknown card ID for site 4 !\n"},
        {"unknown site, French", FullWith("Site4=7U333", "Site4=9Z9"), "fr",
         "Erreur au chargement : ID de carte du site 4 inconnu !\n"},
        {"bad quantity", FullWith("Qty1=4", "Qty1=0"), "en",
         "Loading error : Invalid Shadow cards quantity (1) !\n"},
        {"not a deck", "\x89PNG\r\n\x1A\n", "fr",
         "Erreur au chargement : Date d'\u00e9v\u00e9nement incorrecte !\n"},
        {"missing file", "", "en", "Loading error : File not found : @PATH@\n"},
        {"missing file, French", "", "fr", "Erreur au chargement : Fichier introuvable : @PATH@\n"},
    };
    for (const auto& c : cases) {
        // Each case gets its own file named after its label, so the missing-file cases point at a
        // path that was never written.
        const std::string path = dir_.File(std::string(c.what) + ".tmd");
        if (!c.bytes.empty()) {
            WriteBytes(path, c.bytes);
        }
        std::string expected = c.expected;
        // 6 is the length of @PATH@. The missing-file messages echo the full path given on the
        // command line.
        if (const auto at = expected.find("@PATH@"); at != std::string::npos)
            expected.replace(at, 6, path);
        const auto run = Deck({"show", "--ui-lang", c.uiLang, path});
        // A deck that cannot be read, there or not, is an input the command cannot use.
        EXPECT_EQ(run.code, 2) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
        EXPECT_EQ(run.err, expected) << c.what;
    }
    // The interface language is set back to English after the French cases, so later tests start
    // from English messages.
    SetInterfaceLanguage(kLanguageEnglish);
}

TEST_F(DeckFileCommands, ShowNeedsTheCatalogue) {
    // RunTmtool is called directly so the catalogue option can name a file that does not exist.
    // This message carries the tmtool deck prefix, unlike the loading errors.
    const auto run = RunTmtool({"deck", "show", "--catalogue", dir_.File("none.dat"), deck_});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "tmtool deck: The card descriptions file is missing !\n");
}

TEST_F(DeckFileCommands, NormalizeGivesBackTheBytesOfASavedDeck) {
    const auto run = Deck({"normalize", deck_, dir_.File("out.tmd")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The stored test deck must already be in the layout normalize writes, so one pass reproduces
    // it byte for byte.
    EXPECT_EQ(ReadBytes(dir_.File("out.tmd")), Full());
}

TEST_F(DeckFileCommands, NormalizeRewritesAHandEditedDeckInTheProgramLayout) {
    // The hand-made deck has lower-case keys and section names, LF endings, spaces around one
    // equals sign and padded note text. The output lists its card as 4U13 where the input gave
    // 4C13.
    WriteBytes(dir_.File("hand.tmd"), "[general]\n"
                                      "eventdate=20050105\n"
                                      "freepeoplecount=1\n"
                                      "shadowcount=0\n"
                                      "site9 = 11S229\n"
                                      "[FREEPEOPLE]\n"
                                      "qty0=3\n"
                                      "cardid0=4C13\n"
                                      "[notes]\n"
                                      "linecount=1\n"
                                      "line0=  hello  \n");
    const auto run = Deck({"normalize", dir_.File("hand.tmd"), dir_.File("out.tmd")});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string out = ReadBytes(dir_.File("out.tmd"));
    // Keys take the program's capitalisation, lines end in CR LF, and a comment with the card's
    // title comes before its key.
    EXPECT_NE(out.find("\r\n; Hill of Sight\r\nSite9=11S229\r\nFreePeopleCount=1\r\n"),
              std::string::npos);
    EXPECT_NE(out.find("[FreePeople]\r\n; 3 x New 4U13\r\nCardID0=4U13\r\nQty0=3\r\n[Shadow]\r\n"),
              std::string::npos);
    // The note line loses its surrounding spaces, while LineCount is written with spaces around
    // its equals sign.
    EXPECT_NE(out.find("[Notes]\r\nLineCount = 1\r\nLine0=hello\r\n"), std::string::npos);

    // Normalizing twice changes nothing more.
    ASSERT_EQ(Deck({"normalize", dir_.File("out.tmd"), dir_.File("again.tmd")}).code, 0);
    EXPECT_EQ(ReadBytes(dir_.File("again.tmd")), out);
}

// A deck made with a larger card pool keeps the scratch pad entries this catalogue lacks.
TEST_F(DeckFileCommands, NormalizeKeepsScratchPadEntriesOfUnknownCards) {
    // Of the three scratch pad IDs, only 4C13 is in this catalogue. The output puts the known card
    // first with its comment, follows with 21U5 and V1R12 in input order, and keeps Count at 3.
    WriteBytes(dir_.File("pool.tmd"), "[General]\nEventDate=20050105\nFreePeopleCount=0\n"
                                      "ShadowCount=0\n[ScratchPad]\nCount=3\nCardID0=21U5\n"
                                      "CardID1=4C13\nCardID2=V1R12\n");
    ASSERT_EQ(Deck({"normalize", dir_.File("pool.tmd"), dir_.File("out.tmd")}).code, 0);
    const std::string out = ReadBytes(dir_.File("out.tmd"));
    EXPECT_NE(out.find("[ScratchPad]\r\nCount=3\r\n; New 4U13\r\nCardID0=4U13\r\n"
                       "CardID1=21U5\r\nCardID2=V1R12\r\n"),
              std::string::npos)
        << out;
}

TEST_F(DeckFileCommands, NormalizeWritesNothingWhenTheDeckDoesNotLoad) {
    // Putting another card's ID in the Ring-bearer key makes the load fail.
    WriteBytes(dir_.File("bad.tmd"), FullWith("RingBearer=1R2", "RingBearer=1C1"));
    // The target is filled beforehand so the test can show that a failed load leaves it unchanged.
    WriteBytes(dir_.File("out.tmd"), "previous");
    const auto run = Deck({"normalize", dir_.File("bad.tmd"), dir_.File("out.tmd")});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "Loading error : Invalid Ring-bearer card !\n");
    EXPECT_EQ(ReadBytes(dir_.File("out.tmd")), "previous");
}

TEST_F(DeckFileCommands, NormalizeIntoAMissingFolderFails) {
    const auto run = Deck({"normalize", deck_, dir_.File("missing/out.tmd")});
    // A failed write exits with 1, not 2, and the missing folder is not created.
    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "missing"));
}

TEST_F(DeckFileCommands, FilenamePrintsTheProposedName) {
    // Bracketed tags are filled from the deck. The slash comes out as an underscore, [TITLE] in
    // capitals still matches, and the unknown tag and the other text pass through unchanged.
    const auto run =
        Deck({"filename", "--template", "[date]-[player]/[TITLE] [nope] \u00e9", deck_});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "20050105-Ren\u00e9e Martin_Fellowship Rush [nope] \u00e9\n");

    const auto empty = Deck({"filename", "--template", "", deck_});
    // An empty template gives a single asterisk.
    EXPECT_EQ(empty.out, "*\n");

    const std::string out = dir_.File("name.txt");
    ASSERT_EQ(Deck({"filename", "--template", "[player]", "-o", out, deck_}).code, 0);
    // With -o the name is written in Windows-1252 and ended with CR LF, like the show file output.
    EXPECT_EQ(ReadBytes(out), "Ren\xE9"
                              "e Martin\r\n");
}

TEST_F(DeckFileCommands, FilenameNeedsATemplateAndALoadableDeck) {
    const auto missing = Deck({"filename", deck_});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("missing --template"), std::string::npos);

    // A month of 13 makes the event date invalid, so the deck does not load and no name is
    // printed.
    WriteBytes(dir_.File("bad.tmd"), FullWith("EventDate=20050105", "EventDate=20051305"));
    const auto bad = Deck({"filename", "--template", "[title]", dir_.File("bad.tmd")});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "Loading error : Invalid event date !\n");
}

TEST_F(DeckFileCommands, EachSubCommandHasItsHelp) {
    // Each sub-command's help exits 0 and begins with its usage line, even though no catalogue
    // option is given.
    for (const char* sub : {"show", "normalize", "filename"}) {
        const auto run = RunTmtool({"deck", sub, "--help"});
        EXPECT_EQ(run.code, 0) << sub;
        EXPECT_EQ(run.out.rfind(std::string("Usage: tmtool deck ") + sub, 0), 0u) << sub;
    }
}

} // namespace
} // namespace tallowmere
