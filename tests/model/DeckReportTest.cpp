// The deck report engine without a window: the folder walk and the report lines.
#include "DeckReport.h"

#include "CardInfoList.h"
#include "DeckFolderScan.h"
#include "DeckList.h"
#include "ReportFixtures.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tallowmere {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

// Collects the Name of each direct child in scan order, so that a whole level's sort order can be
// compared as one vector.
std::vector<std::string> Names(const TDeckFolderNode& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children) {
        names.push_back(child.Name);
    }
    return names;
}

// The function-local static is built from the report fixture's catalogue lines on the first call
// and kept for the rest of the run. The returned reference therefore stays valid, and later tests
// share the same list.
const TCardInfoList& Catalogue() {
    static const auto list = test::MakeCatalogue(test::ReportCatalogueLines());
    return *list;
}

// This is plain concatenation, so it relies on ReportDeckFolder() ending in a separator for a name
// like "a-deck.tmd" to land inside that folder.
std::string Deck(const char* name) {
    return test::ReportDeckFolder() + name;
}

TEST(DeckFolderScan, DeckFileNamesEndInTmdInAnyCase) {
    // Only the final extension counts, in any letter case. ".tmd" with an empty stem passes, while
    // "tmd" without a dot and "a.tmd.bak" fail.
    const std::pair<const char*, bool> cases[] = {
        {"a.tmd", true},   {"a.TMD", true}, {"a.TmD", true}, {".tmd", true},
        {"a.tmdx", false}, {"a.tm", false}, {"tmd", false},  {"a.tmd.bak", false},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(IsDeckFileName(name), expected) << name;
    }
}

TEST(DeckFolderScan, FoldersComeFirstThenDecksEachIgnoringCase) {
    TempDir dir;
    // "gamma.tmd" is a folder, so it sorts among the folders and yields no deck file, even though
    // its name passes IsDeckFileName.
    for (const char* folder : {"beta", "Alpha", "empty", "gamma.tmd"}) {
        fs::create_directory(dir.Path() / folder);
    }
    // "notes.txt" is left out of the scan entirely, while "_x.tmd" is kept and sorts last.
    for (const char* file : {"cherry.tmd", "Banana.TMD", "apple.tmd", "notes.txt", "_x.tmd"}) {
        WriteBytes(dir.File(file), "");
    }
    WriteBytes(dir.File("beta/inner.tmd"), "");

    const TDeckFolderNode root = ScanDeckFolder(dir.Path().string()); // no trailing '/'
    // The root Path gains a trailing '/', and every child path below is built on it.
    EXPECT_EQ(root.Path, dir.Path().string() + "/");
    EXPECT_TRUE(root.IsFolder);
    // As the system's case table sorts: '_' after the letters once they are upper case.
    EXPECT_EQ(Names(root),
              (std::vector<std::string>{"Alpha", "beta", "empty", "gamma.tmd", "apple.tmd",
                                        "Banana.TMD", "cherry.tmd", "_x.tmd"}));
    // Index 1 is "beta" because "Alpha" sorts first whatever its case.
    const TDeckFolderNode& beta = root.Children[1];
    EXPECT_EQ(beta.Path, root.Path + "beta/");
    ASSERT_EQ(beta.Children.size(), 1u);
    EXPECT_EQ(beta.Children[0].Path, root.Path + "beta/inner.tmd");
    EXPECT_FALSE(beta.Children[0].IsFolder);
    EXPECT_TRUE(root.Children[2].Children.empty()); // an empty folder is still listed

    std::vector<std::string> paths;
    // Collection goes depth-first in scan order. beta's inner deck comes before the root's own
    // decks because folders precede files. Folders themselves, including "empty" and "gamma.tmd",
    // add nothing.
    CollectDeckFiles(root, paths);
    EXPECT_EQ(paths, (std::vector<std::string>{root.Path + "beta/inner.tmd",
                                               root.Path + "apple.tmd", root.Path + "Banana.TMD",
                                               root.Path + "cherry.tmd", root.Path + "_x.tmd"}));
}

TEST(DeckFolderScan, LinkLoopsAndSpecialFilesDoNotHangTheWalk) {
    TempDir dir;
    fs::create_directory(dir.Path() / "sub");
    // sub/back-to-top points back at the root; if the walk entered it, it would recurse without
    // end.
    fs::create_directory_symlink(dir.Path(), dir.Path() / "sub" / "back-to-top");
    WriteBytes(dir.File("real.tmd"), "");
    fs::create_symlink(dir.Path() / "real.tmd", dir.Path() / "sub" / "linked.tmd");
    // A FIFO whose name passes the deck check. It is missing from the root's expected names, so
    // the scan neither lists it nor blocks on it.
    ASSERT_EQ(::mkfifo(dir.File("pipe.tmd").c_str(), 0600), 0);

    const TDeckFolderNode root = ScanDeckFolder(dir.Path().string());
    EXPECT_EQ(Names(root), (std::vector<std::string>{"sub", "real.tmd"}));
    const TDeckFolderNode& sub = root.Children[0];
    EXPECT_EQ(Names(sub), (std::vector<std::string>{"back-to-top", "linked.tmd"}));
    EXPECT_TRUE(sub.Children[0].Children.empty()); // listed, not entered
}

TEST(DeckFolderScan, MissingFolderHasNoChildren) {
    // A missing folder raises nothing and gives a node with no children.
    EXPECT_TRUE(ScanDeckFolder("/nonexistent/tallowmere/").Children.empty());
}

TEST(DeckReport, GoodAndDamagedDecksInBothLanguagesMatchTheGoldenFiles) {
    // The paths cover a deck in a sub-folder with an upper-case extension, a good top-level deck
    // and a damaged one.
    const std::vector<std::string> paths = {Deck("Round 2/b-deck.TMD"), Deck("a-deck.tmd"),
                                            Deck("broken.tmd")};
    for (const bool french : {false, true}) {
        // steps is reset for each language, so each run must call back exactly once per path, with
        // indices 0, 1, 2 in order, the damaged deck included.
        std::vector<int> steps;
        const auto lines = BuildDeckReport(paths, Catalogue(), french, TExportOptions(),
                                           [&steps](int i) { steps.push_back(i); });
        EXPECT_EQ(test::WithBaseToken(DeckReportBytes(lines)),
                  test::ReadBytes(test::TestDataPath(french ? "report/report-fr.txt"
                                                            : "report/report-en.txt")));
        EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    }
}

TEST(DeckReport, EachDeckIsFramedByEmptyLinesAndAFormFeed) {
    std::vector<std::string> lines;
    TDeckList deck;
    // false selects English and {} gives default export options; the call returns true for a deck
    // that loads.
    EXPECT_TRUE(AppendDeckReport(lines, deck, Deck("a-deck.tmd"), Catalogue(), false, {}));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "");
    EXPECT_EQ(lines[1], "Event\tGrand Tournament");
    // So the listing ends with its own empty line, then one separating empty line, then a form
    // feed.
    EXPECT_EQ(lines[lines.size() - 3], ""); // the listing's own last line
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "\f");
}

TEST(DeckReport, FailedDeckLeavesOnlyItsErrorBlock) {
    // broken.tmd reads its general values before it fails: none of them may reach the report.
    for (const char* path : {"broken.tmd", "does-not-exist.tmd"}) {
        std::vector<std::string> lines;
        TDeckList deck;
        // A fresh line vector per path: a file that fails while loading and a file that does not
        // exist must yield the same five-line error block.
        EXPECT_FALSE(AppendDeckReport(lines, deck, Deck(path), Catalogue(), true, {}));
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"", "", "Error loading : " + Deck(path), "", "\f"}));
    }
}

TEST(DeckReport, ReportBytesEndEveryLineWithCrLf) {
    // Every line gets CRLF, the form feed too, and an empty list gives an empty string rather than
    // a lone CRLF.
    EXPECT_EQ(DeckReportBytes({"", "a", "\f"}), "\r\na\r\n\f\r\n");
    EXPECT_EQ(DeckReportBytes({}), "");
}

} // namespace
} // namespace tallowmere
