// Which files of a chosen folder are read as the community's card data.
#include "CardDataFiles.h"

#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tallowmere;
namespace fs = std::filesystem;

namespace {

// A clone's resources folder in small: card folders, the format and set lists, and files of
// other kinds and other games beside them.
void MakeResources(const fs::path& root) {
    for (const char* file : {
             "cards/official/set01/set01-Elven.hjson",
             "cards/official/set01/notes.txt",
             "cards/unofficial/pc/setv03/v03-Gondor.hjson",
             "lotrFormats.hjson",
             "setConfig.hjson",
             "product/boosters.hjson",
             "othergame/cards.json",
             "archive/old/lotrFormats.hjson",
             ".git/objects/pack.hjson",
         }) {
        const fs::path path = root / file;
        fs::create_directories(path.parent_path());
        test::WriteBytes(path.string(), "{}");
    }
}

std::vector<std::string> Relative(const std::vector<std::string>& files, const fs::path& root) {
    std::vector<std::string> out;
    for (const std::string& file : files) {
        out.push_back(fs::path(file).lexically_relative(root).generic_string());
    }
    return out;
}

} // namespace

TEST(CardDataFiles, OnlyTheCardFoldersAndTheFormatListOfTheChosenFolder) {
    test::TempDir dir;
    const fs::path root = dir.Path() / "resources";
    MakeResources(root);
    struct Case {
        const char* chosen;
        std::vector<std::string> cards;
        const char* formatList;
        int passedOver;
    };
    const Case cases[] = {
        // The whole resources folder: the nearest format list, one count for everything else.
        {"",
         {"cards/official/set01/set01-Elven.hjson", "cards/unofficial/pc/setv03/v03-Gondor.hjson"},
         "lotrFormats.hjson",
         5},
        // A folder inside the card folders: all its card files.
        {"cards/official", {"cards/official/set01/set01-Elven.hjson"}, "", 1},
        // A folder without card folders: its own files, the lists left out.
        {"archive", {}, "archive/old/lotrFormats.hjson", 0},
        {"product", {"product/boosters.hjson"}, "", 0},
    };
    for (const Case& c : cases) {
        const TCardDataFiles found = FindCardDataFolder({(root / c.chosen).string()});
        EXPECT_EQ(Relative(found.cardFiles, root), c.cards) << c.chosen;
        EXPECT_EQ(found.formatList.empty() ? std::string()
                                           : Relative({found.formatList}, root).front(),
                  c.formatList)
            << c.chosen;
        EXPECT_EQ(found.passedOver, c.passedOver) << c.chosen;
    }
    EXPECT_THROW(FindCardDataFolder({(root / "none").string()}), std::exception);
}
