// tmtool deck print: the decklist sheet as a PDF of one or more pages, and the loading failures
// that leave no file behind.
#ifdef TALLOWMERE_TOOL_PRINT

#include "CardInfoList.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace tallowmere::test {
namespace {

// The page count of the PDF's page tree.
int PdfPageCount(const std::string& pdf) {
    // Finds the first "/Type /Pages" dictionary, then the first "/Count " after it. atoi reads the
    // digits just past that 7-character key, so "/Type /Pages /Kids [3 0 R 4 0 R] /Count 2" gives
    // 2. When either search fails the result is -1, which no expected count matches.
    const auto tree = pdf.find("/Type /Pages");
    const auto count = pdf.find("/Count ", tree);
    return tree == std::string::npos || count == std::string::npos
               ? -1
               : std::atoi(pdf.c_str() + count + 7);
}

class DeckPrintCommand : public ::testing::Test {
protected:
    // Puts "deck print" in front, so a test passes only the deck path and options. BinPath("") is
    // passed as the run's second argument.
    ToolRun Print(std::vector<std::string> args) {
        args.insert(args.begin(), {"deck", "print"});
        return RunTmtool(args, BinPath(""));
    }
    // True only when the temporary folder holds no entry at all, so a test must delete its own
    // input files before asking.
    bool NothingWritten() const { return std::filesystem::is_empty(dir_.Path()); }

    TempDir dir_;
    // Members are initialised in declaration order, so dir_ already exists when File is called
    // here. Declaring sheet_ first would call File on an unconstructed TempDir.
    const std::string sheet_ = dir_.File("sheet.pdf");
};

// Each language rewrites the same sheet file, so the checks inside the loop read only that pass's
// output.
TEST_F(DeckPrintCommand, WritesTheSheetOfOneOrMorePages) {
    const std::string sample = BinPath("decks/fellowship-sample.tmd");
    for (const char* lang : {"fr", "en"}) {
        SCOPED_TRACE(lang);
        const auto run = Print({sample, "-o", sheet_, "--lang", lang, "--with-id"});
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "");
        const std::string pdf = ReadBytes(sheet_);
        // rfind with position 0 can only match at offset 0, so this checks that the file starts
        // with the PDF header.
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_EQ(PdfPageCount(pdf), 1);
    }

    // 40 Shadow lines run onto a second page.
    TCardInfoList catalogue;
    catalogue.LoadCatalogue(BinPath("CardList.dat"));
    TDeckList deck;
    // Takes 40 Shadow cards by index from the real catalogue, one copy each, so the list is long
    // enough to need a second page.
    for (int i = 0; i < 40; ++i)
        deck.Shadow.Add({catalogue.ShadowCards(i), 1});
    const std::string long_ = dir_.File("long.tmd");
    deck.SaveToFile(long_);
    // The date-format option is passed without a language, so this run also uses the command's
    // defaults.
    const auto run = Print({long_, "-o", sheet_, "--date-format", "yyyy-MM-dd"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(PdfPageCount(ReadBytes(sheet_)), 2);
}

TEST_F(DeckPrintCommand, ADeckOrCatalogueThatCannotBeLoadedWritesNothing) {
    // The section and key are present but the event date cannot be read, which gives a loading
    // failure other than a missing file.
    WriteBytes(dir_.File("bad.tmd"), "[General]\r\nEventDate=yesterday\r\n");
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"missing deck", {dir_.File("none.tmd")}, "Loading error : File not found : "},
        {"bad deck", {dir_.File("bad.tmd")}, "Loading error : "},
        {"missing catalogue",
         {BinPath("decks/fellowship-sample.tmd"), "--catalogue", dir_.File("none.dat")},
         "tmtool deck print: "},
        {"French messages", {dir_.File("none.tmd"), "--ui-lang", "fr"}, "Erreur au chargement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        // "-o" goes after each case's own arguments, so the deck path and options come first.
        args.insert(args.end(), {"-o", sheet_});
        const auto run = Print(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(sheet_));
    }
    // bad.tmd is the test's own input. Once it is removed, an empty folder shows that none of the
    // failed runs left any file behind.
    std::filesystem::remove(dir_.File("bad.tmd"));
    EXPECT_TRUE(NothingWritten());

    // Without -o there is nothing to write to.
    EXPECT_EQ(Print({BinPath("decks/fellowship-sample.tmd")}).code, 2);
}

} // namespace
} // namespace tallowmere::test

#endif // TALLOWMERE_TOOL_PRINT
