// The recent files list and the menu it builds.
#include "RecentFiles.h"

#include "AppLanguages.h"
#include "IniFile.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Records every item with its click handler, in order, so tests can read captions and fire clicks.
class FakeMenu : public IMRUMenu {
public:
    void Clear() override { items.clear(); }
    void AddItem(const TMRUMenuItem& item, std::function<void()> onClick) override {
        items.push_back({item, std::move(onClick)});
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& entry : items) {
            captions.push_back(entry.item.Caption);
        }
        return captions;
    }

    struct Entry {
        TMRUMenuItem item;
        std::function<void()> onClick;
    };
    std::vector<Entry> items;
};

// Gives distinct deck paths that all sit in "/decks".
std::string Path(int i) {
    return "/decks/deck" + std::to_string(i) + ".tmd";
}

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetInterfaceLanguage(kLanguageEnglish);
        // The first callback is for the deck search entry and the second opens a file. Both log to
        // clicks_, and the open callback logs the item's Hint, which holds the full path.
        mru_.Bind(
            &menu_, [this](const TMRUMenuItem&) { clicks_.push_back("search"); },
            [this](const TMRUMenuItem& item) { clicks_.push_back("open " + item.Hint); });
    }
    void TearDown() override { SetInterfaceLanguage(kLanguageFrench); }

    FakeMenu menu_;
    TMRUController mru_;
    std::vector<std::string> clicks_;
};

TEST_F(RecentFilesTest, EmptyListShowsOnlyTheDeckSearchEntry) {
    // Binding alone already builds the menu.
    EXPECT_EQ(menu_.Captions(), std::vector<std::string>{"Deck search"});
    menu_.items[0].onClick();
    EXPECT_EQ(clicks_, std::vector<std::string>{"search"});
}

TEST_F(RecentFilesTest, FileEntriesCarryNumberNameAndPath) {
    // Adding from 10 down to 0 leaves deck0 on top. The menu then holds the search entry, a "-"
    // separator with no handler and 11 files, which makes 13 items. The "&N" accelerator follows
    // the list position, and the caption shows the name and then the folder.
    for (int i = 10; i >= 0; --i) {
        mru_.AddFile(Path(i));
    }
    ASSERT_EQ(menu_.items.size(), 13u);
    EXPECT_EQ(menu_.items[1].item.Caption, "-");
    EXPECT_FALSE(menu_.items[1].onClick);
    EXPECT_EQ(menu_.items[2].item.Caption, "&0 - deck0.tmd (/decks)");
    EXPECT_EQ(menu_.items[2].item.Hint, Path(0));
    EXPECT_EQ(menu_.items[12].item.Caption, "&10 - deck10.tmd (/decks)");
    menu_.items[12].onClick();
    EXPECT_EQ(clicks_, std::vector<std::string>{"open " + Path(10)});

    // An "&" in a name shows as itself rather than as a second accelerator.
    mru_.AddFile("/decks/Rock & Roll.tmd");
    // The caption doubles the "&", but the Hint keeps the real path.
    EXPECT_EQ(menu_.items[2].item.Caption, "&0 - Rock && Roll.tmd (/decks)");
    EXPECT_EQ(menu_.items[2].item.Hint, "/decks/Rock & Roll.tmd");
}

TEST_F(RecentFilesTest, AddFileKeepsTheFifteenMostRecent) {
    // After 16 additions the oldest, Path(1), is dropped, leaving 15 files. With the search entry
    // and the separator that makes 17 items.
    for (int i = 1; i <= 16; ++i) {
        mru_.AddFile(Path(i));
    }
    ASSERT_EQ(mru_.Files().size(), 15u);
    EXPECT_EQ(mru_.Files().front(), Path(16));
    EXPECT_EQ(mru_.Files().back(), Path(2));
    EXPECT_EQ(menu_.items.size(), 17u);
}

// Two decks of the same name are told apart by their folder, shortened in the middle (by
// characters, never inside one) when long.
TEST_F(RecentFilesTest, EntriesShowTheFolderShortenedInTheMiddle) {
    const std::string deep = "/home/player/tournaments/2026/spring/regional/\xC3\xA9quipe/b";
    // A file at the root shows "(/)", and a bare name shows no folder. Long folders are cut in the
    // middle by characters, not bytes. In both long cases 19 characters are kept before the
    // ellipsis and 20 after it, and the two-byte character is kept whole or dropped whole.
    const std::tuple<std::string, std::string> cases[] = {
        {"/decks/build.tmd", "&0 - build.tmd (/decks)"},
        {"/build.tmd", "&0 - build.tmd (/)"},
        {"build.tmd", "&0 - build.tmd"},
        {"/a&b/x.tmd", "&0 - x.tmd (/a&&b)"},
        {deep + "/build.tmd",
         "&0 - build.tmd (/home/player/tourna\u2026ng/regional/\xC3\xA9quipe/b)"},
        {"/" + std::string(17, 'x') + "\xC3\xA9\xC3\xA9" + std::string(25, 'y') + "/d.tmd",
         "&0 - d.tmd (/" + std::string(17, 'x') + "\xC3\xA9\u2026" + std::string(20, 'y') + ")"},
    };
    for (const auto& [path, caption] : cases) {
        // Each new path goes to the top of the list, which is always menu item 2.
        mru_.AddFile(path);
        EXPECT_EQ(menu_.items[2].item.Caption, caption) << path;
        EXPECT_EQ(menu_.items[2].item.Hint, path);
    }
}

// Reopening a listed path moves it to the top; on a file system that tells letter cases apart
// build.tmd and BUILD.TMD are two files, and using one leaves the other listed.
TEST_F(RecentFilesTest, ReopeningAPathMovesItToTheTopAndLetterCaseMakesAnotherFile) {
    mru_.AddFile("/decks/Rangers.tmd");
    mru_.AddFile("/decks/orcs.tmd");
    // Reopening Rangers moves it up rather than adding a second entry.
    mru_.AddFile("/decks/Rangers.tmd");
    EXPECT_EQ(mru_.Files(), (std::vector<std::string>{"/decks/Rangers.tmd", "/decks/orcs.tmd"}));
    mru_.AddFile("/decks/build.tmd");
    mru_.AddFile("/decks/BUILD.TMD");
    EXPECT_EQ(mru_.Files(), (std::vector<std::string>{"/decks/BUILD.TMD", "/decks/build.tmd",
                                                      "/decks/Rangers.tmd", "/decks/orcs.tmd"}));
}

TEST_F(RecentFilesTest, LoadFromIniReadsAtMostFifteenNonEmptyPaths) {
    // Count=20 with twenty keys still yields only File0 to File14.
    std::string twenty = "[LastFiles]\r\nCount=20\r\n";
    for (int i = 0; i < 20; ++i) {
        twenty += "File" + std::to_string(i) + "=" + Path(i) + "\r\n";
    }
    // Count limits which keys are read. An empty value or a missing key is skipped, and a later
    // key is still read. A missing, negative or unreadable count reads nothing.
    const std::tuple<const char*, std::string, std::vector<std::string>> cases[] = {
        {"count above the maximum",
         twenty,
         {Path(0), Path(1), Path(2), Path(3), Path(4), Path(5), Path(6), Path(7), Path(8), Path(9),
          Path(10), Path(11), Path(12), Path(13), Path(14)}},
        {"an empty path is skipped",
         "[LastFiles]\nCount=3\nFile0=/a.tmd\nFile1=\nFile2=/c.tmd\n",
         {"/a.tmd", "/c.tmd"}},
        {"count below the keys", "[LastFiles]\nCount=1\nFile0=/a.tmd\nFile1=/b.tmd\n", {"/a.tmd"}},
        {"missing key", "[LastFiles]\nCount=2\nFile1=/b.tmd\n", {"/b.tmd"}},
        {"no count", "[LastFiles]\nFile0=/a.tmd\n", {}},
        {"negative count", "[LastFiles]\nCount=-3\nFile0=/a.tmd\n", {}},
        {"unreadable count", "[LastFiles]\nCount=two\nFile0=/a.tmd\n", {}},
    };
    for (const auto& [name, ini, expected] : cases) {
        SCOPED_TRACE(name);
        // The stale entry must vanish, which shows that loading replaces the list rather than
        // adding to it.
        mru_.AddFile("/stale.tmd");
        mru_.LoadFromIni(IniFile::Parse(ini));
        EXPECT_EQ(mru_.Files(), expected);
        // An empty list shows only the search entry; otherwise the search entry and the separator
        // add 2.
        EXPECT_EQ(menu_.items.size(), expected.empty() ? 1u : expected.size() + 2);
    }
}

TEST_F(RecentFilesTest, SaveToIniReplacesTheWholeSection) {
    IniFile ini = IniFile::Parse("[LastFiles]\r\nCount=3\r\nFile0=/x.tmd\r\nFile1=/y.tmd\r\n"
                                 "File2=/z.tmd\r\n\r\n[MainForm]\r\nWidth=900\r\n");
    mru_.AddFile("/b.tmd");
    mru_.AddFile("/a.tmd");
    // The old LastFiles section is dropped entirely, even its File2, and the new one is written
    // after the other sections. It is written most recent first, and loading it back gives the
    // same list.
    mru_.SaveToIni(ini);
    EXPECT_EQ(ini.ToBytes(), "[MainForm]\r\nWidth=900\r\n\r\n[LastFiles]\r\nCount=2\r\n"
                             "File0=/a.tmd\r\nFile1=/b.tmd\r\n");

    TMRUController again;
    again.LoadFromIni(ini);
    EXPECT_EQ(again.Files(), mru_.Files());
}

TEST_F(RecentFilesTest, DeckSearchCaptionFollowsTheInterfaceLanguage) {
    // Changing the language alone does not touch the menu; the caption changes only when the menu
    // is rebuilt.
    SetInterfaceLanguage(kLanguageFrench);
    mru_.RebuildMenu();
    EXPECT_EQ(menu_.items[0].item.Caption, "Recherche de decks");
}

TEST(RecentFilesUnbound, WorksWithoutAMenu) {
    // Without Bind there is no menu, yet adding and rebuilding still work on the list alone.
    TMRUController mru;
    mru.AddFile("/a.tmd");
    mru.RebuildMenu();
    EXPECT_EQ(mru.Files().size(), 1u);
}

} // namespace
