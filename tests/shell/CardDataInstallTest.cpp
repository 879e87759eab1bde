// Installing the community's card data into a data folder: catalogue, pictures and formats
// written together, nothing written by a cancelled or empty import.
#include "CardDataInstall.h"

#include "CardInfoList.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace tallowmere;
namespace fs = std::filesystem;

namespace {

// The card fixtures with the format list beside them, as in the community's resources folder.
std::string SourceFolder(const test::TempDir& dir) {
    const fs::path source = dir.Path() / "resources";
    fs::create_directories(source);
    fs::copy(test::TestDataPath("carddata/cards"), source / "cards", fs::copy_options::recursive);
    fs::copy_file(test::TestDataPath("carddata/formats.hjson"), source / "lotrFormats.hjson");
    return source.string();
}

std::string DataFolder(const test::TempDir& dir) {
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    return data.string() + "/";
}

} // namespace

TEST(CardDataInstall, WritesCataloguePicturesAndFormats) {
    test::TempDir dir;
    const std::string data = DataFolder(dir);
    const TCardDataInstallResult result = InstallCardData(SourceFolder(dir), data);
    EXPECT_EQ(result.cards.cardCount, 8);
    // The format list is not a file of cards.
    EXPECT_EQ(result.cards.skipped.size(), 5u);
    EXPECT_TRUE(result.formatProblem.empty());

    TCardInfoList catalogue;
    catalogue.LoadCatalogue(data + "CardList.dat");
    EXPECT_EQ(catalogue.Count(), 8);
    EXPECT_EQ(test::ReadBytes(data + "CardImages.txt"), result.cards.pictureList);
    EXPECT_EQ(result.formatFiles, (std::vector<std::string>{data + "formats/pc_movie.txt",
                                                            data + "formats/fotr_block.txt"}));
    EXPECT_NE(test::ReadBytes(data + "formats/pc_movie.txt").find("Cards\t0\t1R313"),
              std::string::npos);
}

TEST(CardDataInstall, WritesNothingWhenCancelledOrEmpty) {
    test::TempDir dir;
    const std::string data = DataFolder(dir);
    const std::string source = SourceFolder(dir);
    const TCardDataInstallResult cancelled =
        InstallCardData(source, data, [](int done, int) { return done < 1; });
    EXPECT_TRUE(cancelled.cards.cancelled);
    EXPECT_TRUE(fs::is_empty(data));

    const fs::path empty = dir.Path() / "empty";
    fs::create_directories(empty);
    test::WriteBytes((empty / "broken.hjson").string(), "{ 1_1: ");
    const TCardDataInstallResult nothing = InstallCardData(empty.string(), data);
    EXPECT_EQ(nothing.cards.cardCount, 0);
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_ANY_THROW(InstallCardData((dir.Path() / "none").string(), data));
}
