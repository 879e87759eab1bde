// Installing the community's card data into a data folder: catalogue, pictures and formats
// written together, nothing written by a cancelled or empty import; the next start reading them.
#include "CardDataInstall.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "ConfigLocation.h"
#include "Configuration.h"
#include "DataLocation.h"
#include "RecordingStartupUi.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace tallowmere;
namespace fs = std::filesystem;

namespace {

// The card fixtures with the format list beside them, as in the community's resources folder.
std::string SourceFolder(const test::TempDir& dir) {
    // The source is rebuilt from test data on each call: the format list is copied as
    // lotrFormats.hjson, with two extra hjson files beside the card folder.
    const fs::path source = dir.Path() / "resources";
    fs::create_directories(source);
    fs::copy(test::TestDataPath("carddata/cards"), source / "cards", fs::copy_options::recursive);
    fs::copy_file(test::TestDataPath("carddata/formats.hjson"), source / "lotrFormats.hjson");
    // Beside them, files that are no card data.
    fs::create_directories(source / "product");
    test::WriteBytes((source / "product" / "boosters.hjson").string(), "{ x: 1 }");
    test::WriteBytes((source / "setConfig.hjson").string(), "[]");
    return source.string();
}

// Ends the path with a slash, because callers join file names to it by plain string concatenation,
// as in data + "CardList.dat".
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
    EXPECT_EQ(result.cards.cardCount, 11);
    // The format list is not a file of cards.
    EXPECT_EQ(result.cards.skipped.size(), 5u);
    EXPECT_TRUE(result.formatProblem.empty());
    // Two files passed over, matching the two non-card files that SourceFolder writes.
    EXPECT_EQ(result.filesPassedOver, 2);
    EXPECT_EQ(result.formatRulesNotImported.size(), 1u); // pc_movie's errata sets

    // The catalogue written must load back with the same card count, and the picture list on disk
    // must equal the one the result reports.
    TCardInfoList catalogue;
    catalogue.LoadCatalogue(data + "CardList.dat");
    EXPECT_EQ(catalogue.Count(), 11);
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
    // The progress callback returns true only while done is below 1, so the import is cancelled
    // after its first step and the data folder must stay empty.
    const TCardDataInstallResult cancelled =
        InstallCardData(source, data, [](int done, int) { return done < 1; });
    EXPECT_TRUE(cancelled.cards.cancelled);
    EXPECT_TRUE(fs::is_empty(data));

    const fs::path empty = dir.Path() / "empty";
    fs::create_directories(empty);
    // A source whose only file cannot be parsed gives no cards, and again nothing is written; a
    // source folder that does not exist makes the call throw.
    test::WriteBytes((empty / "broken.hjson").string(), "{ 1_1: ");
    const TCardDataInstallResult nothing = InstallCardData(empty.string(), data);
    EXPECT_EQ(nothing.cards.cardCount, 0);
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_ANY_THROW(InstallCardData((dir.Path() / "none").string(), data));
}

TEST(CardDataInstall, TheImportKeepsToItsFolderAndTheSettingChoosesTheCatalogue) {
    SetInterfaceLanguage(kLanguageFrench);
    test::TempDir dir;
    // An installed copy shipping a one-card catalogue, its collection and picture list; and a
    // portable one.
    const std::string installed = dir.Path().string() + "/program/";
    const std::string portable = dir.Path().string() + "/portable/";
    for (const std::string& program : {installed, portable}) {
        fs::create_directories(program);
        test::WriteCatalogueFile(program + "CardList.dat", {test::CardLine({{0, "1C1"}})});
        test::WriteBytes(program + "Collection.txt", "1C1\t1\r\n");
        test::WriteBytes(program + "CardImages.txt", "1R313\tshipped/1R313.jpg\r\n");
    }
    // Only the installed copy gets the marker file, and the cases below expect its imported folder
    // under the user data folder while the portable copy keeps it beside the program.
    test::WriteBytes(installed + std::string(kInstalledMarkerName), "");
    const std::string user = dir.Path().string() + "/share/tallowmere/";

    struct Case {
        std::string program;
        std::string importedDir;
    };
    const Case cases[] = {
        {installed, user + "imported/"},
        {portable, portable + "imported/"},
    };
    for (const Case& c : cases) {
        const std::string shipped = test::ReadBytes(c.program + "CardList.dat");
        TdmConfiguration config;
        config.UserConfigFolder = dir.Path().string() + "/config/";
        config.UserDataFolder = user;
        config.UserHomeFolder = dir.Path().string() + "/";
        fs::create_directories(config.UserConfigFolder);
        config.SetProgramDir(c.program);
        ASSERT_EQ(config.ImportedCardDataDir(), c.importedDir);
        InstallCardData(SourceFolder(dir), config.ImportedCardDataDir());
        // Removing the copied resources lets the next case call SourceFolder again, since
        // copy_file with default options fails when the target already exists.
        fs::remove_all(dir.Path() / "resources");
        // The shipped catalogue must be byte for byte what it was, so the install writes only to
        // the imported folder.
        EXPECT_EQ(test::ReadBytes(c.program + "CardList.dat"), shipped) << c.program;

        // Imported data in use, with a format the user chose among the imported ones; then the
        // way back to what shipped.
        for (const bool useImported : {true, false}) {
            // ImportedCardData takes T or F; CustomFormat uses the same relative path as the
            // format file the install wrote.
            const std::string ini = std::string("[GeneralOptions]\r\nImportedCardData=") +
                                    (useImported ? "T" : "F") +
                                    "\r\nCustomFormat=formats/pc_movie.txt\r\n";
            // Where either copy keeps its settings.
            test::WriteBytes(config.UserConfigFolder + "Tallowmere.INI", ini);
            test::WriteBytes(c.program + "Tallowmere.INI", ini);
            // A fresh configuration for each start, so only what is on disk carries over from the
            // install.
            TdmConfiguration start;
            start.UserConfigFolder = config.UserConfigFolder;
            start.UserDataFolder = user;
            start.UserHomeFolder = config.UserHomeFolder;
            test::RecordingStartupUi ui;
            ASSERT_TRUE(start.DataModuleCreate(c.program, {1024, 768}, ui));
            // With imported data the catalogue holds the 11 imported cards and not the shipped
            // 1C1; without it, only the shipped card.
            EXPECT_EQ(start.CardList->Count(), useImported ? 11 : 1) << c.program;
            const TCardInfoItem* shippedCard = start.CardList->FindByID("1C1");
            EXPECT_EQ(shippedCard != nullptr, !useImported) << c.program;
            if (useImported) {
                const TCardInfoItem* banned = start.CardList->FindByID("1R313");
                ASSERT_NE(banned, nullptr);
                // The picture comes from the imported picture list, not the shipped one, and
                // MaxCopies 0 comes from the chosen pc_movie format.
                EXPECT_EQ(banned->ImageFile, "decipher/LOTR01313.jpg");
                EXPECT_EQ(start.CustomFormatTitle(), "PC-Movie");
                EXPECT_EQ(banned->MaxCopies, 0);
            }
        }
    }
}
