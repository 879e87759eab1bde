// The picture cache's paths: a card's picture path from the data never leads out of the cache,
// the cache's place follows the copy (installed or portable), and its size and clearing.
#include "PictureCache.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "Configuration.h"
#include "PicturePlan.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

// safe holds the accepted form, with backslashes turned into forward slashes.
struct PathCase {
    const char* imageFile;
    const char* safe; // nullptr: refused
};

// Accepted paths are relative, with non-empty segments that are neither "." nor "..". Dots inside
// a name and spaces are kept. Refused are empty paths, any "." or ".." segment, rooted, UNC and
// drive-letter forms (including a drive with no slash), URLs, empty segments from a doubled or
// trailing slash, and a newline.
const PathCase kPathCases[] = {
    {"decipher/LOTR01003.jpg", "decipher/LOTR01003.jpg"},
    {"errata\\V1R52.jpg", "errata/V1R52.jpg"},
    {"1R1.jpg", "1R1.jpg"},
    {"a b/c..d.jpg", "a b/c..d.jpg"},
    {"", nullptr},
    {"../secret.jpg", nullptr},
    {"decipher/../../secret.jpg", nullptr},
    {"..\\..\\secret.jpg", nullptr},
    {"decipher/..", nullptr},
    {"./x.jpg", nullptr},
    {"/etc/passwd", nullptr},
    {"\\\\server\\share\\x.jpg", nullptr},
    {"C:\\pictures\\x.jpg", nullptr},
    {"c:x.jpg", nullptr},
    {"file:///etc/passwd", nullptr},
    {"https://elsewhere.test/x.jpg", nullptr},
    {"decipher//x.jpg", nullptr},
    {"decipher/", nullptr},
    {"x\n.jpg", nullptr},
};

TEST(PictureCacheTest, SafePicturePathRefusesWhatLeavesTheCache) {
    for (const PathCase& c : kPathCases) {
        const std::optional<std::string> safe = SafePicturePath(c.imageFile);
        if (c.safe == nullptr) {
            EXPECT_FALSE(safe.has_value()) << c.imageFile;
        } else {
            // value_or turns a wrong refusal into a readable "(refused)" mismatch instead of an
            // exception.
            EXPECT_EQ(safe.value_or("(refused)"), c.safe) << c.imageFile;
        }
    }
}

// Only http and https addresses that have a host count as servers. PictureAddress joins with
// exactly one slash: the base's trailing slash is not doubled, and one is added when the base has
// none.
TEST(PictureCacheTest, ServerAddressesAndPictureAddresses) {
    EXPECT_TRUE(IsPictureServerAddress("https://i.lotrtcgpc.net/"));
    EXPECT_TRUE(IsPictureServerAddress("http://127.0.0.1:8080/pics"));
    for (const char* refused : {"", "ftp://x/", "file:///tmp/", "http://", "https:///x",
                                "http://a b/", "i.lotrtcgpc.net"}) {
        EXPECT_FALSE(IsPictureServerAddress(refused)) << refused;
    }
    EXPECT_EQ(PictureAddress("https://i.lotrtcgpc.net/", "decipher/LOTR01003.jpg"),
              "https://i.lotrtcgpc.net/decipher/LOTR01003.jpg");
    EXPECT_EQ(PictureAddress("http://127.0.0.1:8080/pics", "a.jpg"),
              "http://127.0.0.1:8080/pics/a.jpg");
}

TEST(PictureCacheTest, TheCacheFollowsTheCopy) {
    // Follows the same rules as the data folder, but under ".cache" with a "pictures" subfolder. A
    // relative XDG value is ignored, and with both unset there is no cache folder.
    EXPECT_EQ(UserPictureCacheDir("/xdg/cache", "/home/u"), "/xdg/cache/tallowmere/pictures/");
    EXPECT_EQ(UserPictureCacheDir(nullptr, "/home/u"), "/home/u/.cache/tallowmere/pictures/");
    EXPECT_EQ(UserPictureCacheDir("relative", "/home/u"), "/home/u/.cache/tallowmere/pictures/");
    EXPECT_EQ(UserPictureCacheDir(nullptr, nullptr), "");

    TdmConfiguration config;
    config.ProgramDir = "/opt/tallowmere/";
    config.Installed = false;
    // A portable copy keeps its cache in "PictureCache/" beside the program.
    EXPECT_EQ(PictureCacheDir(config), "/opt/tallowmere/PictureCache/");
    EXPECT_EQ(CachedPictureFile("/c/", "decipher/x.jpg"), "/c/decipher/x.jpg");
    EXPECT_EQ(CachedPictureFile("/c", "x.jpg"), "/c/x.jpg");
}

TEST(PictureCacheTest, SizeCountsKeptFilesAndClearingEmptiesTheCache) {
    test::TempDir dir;
    const std::string cache = dir.File("cache") + "/";
    EXPECT_EQ(MeasurePictureCache(cache).Files, 0); // no folder yet
    std::filesystem::create_directories(cache + "decipher");
    test::WriteBytes(cache + "decipher/a.jpg", "12345");
    test::WriteBytes(cache + "b.png", "123");
    test::WriteBytes(cache + "b.png.tmp-99", "half");
    test::WriteBytes(cache + kPictureFailuresFile, "c.jpg\tnot on the server\n");
    const TPictureCacheSize size = MeasurePictureCache(cache);
    EXPECT_EQ(size.Files, 2);
    EXPECT_EQ(size.Bytes, 8);

    ClearPictureCache(cache);
    EXPECT_TRUE(std::filesystem::is_directory(cache));
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    EXPECT_NO_THROW(ClearPictureCache(dir.File("never-made")));
}

TEST(PictureCacheTest, PlanSplitsThePoolIntoKeptMissingAndRefusedPicturesOnceEach) {
    test::TempDir dir;
    const std::string library = dir.File("library") + "/";
    const std::string cache = dir.File("cache") + "/";
    std::filesystem::create_directories(library + "set1");
    std::filesystem::create_directories(cache + "set2");
    test::WriteBytes(library + "set1/a.jpg", "a");
    test::WriteBytes(cache + "set2/b.jpg", "b");
    test::WriteBytes(cache + "set2/\xC3\xA9.jpg", "e"); // UTF-8 on disk
    // There are seven cards. a.jpg is found in the library even though the data spells it with a
    // backslash, and b.jpg and the UTF-8 named file are found in the cache. The last picture is
    // spelled with a single byte in the data, yet matches the UTF-8 name on disk.
    TCardInfoList cards;
    const char* pictures[] = {"set1\\a.jpg", "set2/b.jpg", "set2/c.jpg",   "set2/c.jpg",
                              "../x.jpg",    "",           "set2/\xE9.jpg"};
    int n = 0;
    for (const char* picture : pictures) {
        auto card = std::make_unique<TCardInfoItem>();
        card->ID = "1R" + std::to_string(++n);
        card->ImageFile = picture;
        cards.AddCard(std::move(card));
    }
    const TPicturePlan plan = PlanPictures(cards, {library}, cache);
    // Kept keeps the data's own spelling, not the normalized path.
    EXPECT_EQ(plan.Kept, (std::vector<std::string>{"set1\\a.jpg", "set2/b.jpg", "set2/\xE9.jpg"}));
    // c.jpg is used by two cards but listed once.
    EXPECT_EQ(plan.Missing, std::vector<std::string>{"set2/c.jpg"});
    EXPECT_EQ(plan.Refused, std::vector<std::string>{"../x.jpg"});
    // The empty image name falls in none of the lists, so Total is 3 + 1 + 1 = 5 and not 7.
    EXPECT_EQ(plan.Total(), 5u);
}

} // namespace
} // namespace tallowmere
