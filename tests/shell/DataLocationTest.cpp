// Where the card data is read from and written to: beside a portable copy; for an installed copy,
// each file from the user's data folder first and from the program folder second.
#include "DataLocation.h"

#include "AppLanguages.h"
#include "CardDataInUse.h"
#include "CardLines.h"
#include "Configuration.h"
#include "FileIO.h"
#include "RecordingStartupUi.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Each case gives the XDG value, the home folder and the folder UserDataDir must return. An
// absolute XDG value wins and gets "tallowmere/" added, with no doubled slash when it already ends
// in one. An unset or relative XDG value falls back to home plus ".local/share/tallowmere/". When
// neither gives an absolute folder, the result is the empty string, meaning there is no user
// folder.
TEST(UserDataDir, FollowsTheBaseDirectoryRules) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/xdg", "/home/ann", "/xdg/tallowmere/"},
        {"/xdg/", nullptr, "/xdg/tallowmere/"},
        {nullptr, "/home/ann", "/home/ann/.local/share/tallowmere/"},
        {"relative", "/home/ann/", "/home/ann/.local/share/tallowmere/"}, // relative: ignored
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both inputs go into the trace, with a null shown as "(unset)", so a failing row can be
        // told apart from the others.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(UserDataDir(c.xdg, c.home), c.expected);
    }
}

// A program folder and a user's data folder on the real disk.
class DataFolderTest : public ::testing::Test {
protected:
    // Ends in a slash because the expectations below append file names to it directly.
    std::string ProgramDir() const { return program_.Path().string() + "/"; }
    // Builds the same layout UserDataDir gives for an absolute XDG value, so the data_ temp folder
    // stands in for that variable.
    std::string UserDir() const { return data_.Path().string() + "/tallowmere/"; }
    // Only the marker file's presence counts, not its content: removing it turns the copy back
    // into a portable one.
    void Install() { test::WriteBytes(program_.File(kInstalledMarkerName), ""); }
    void WriteUserFile(const std::string& name, std::string_view bytes) {
        std::filesystem::create_directories(UserDir());
        test::WriteBytes(UserDir() + name, bytes);
    }

    test::TempDir program_;
    test::TempDir data_;
};

// The user's file is expected only when all three hold: the copy is installed, a home is given and
// the user's folder holds the file. When no folder holds the file, the program folder's path is
// still returned, so the caller always gets a name to open or report.
TEST_F(DataFolderTest, EachFileComesFromTheFirstFolderHoldingIt) {
    const struct {
        const char* name;
        bool installed;
        bool userFile;
        bool programFile;
        bool hasHome;
        bool fromUser;
    } cases[] = {
        {"installed, the user's own", true, true, true, true, true},
        {"installed, only the shipped one", true, false, true, true, false},
        {"installed, neither: the program's name", true, false, false, true, false},
        {"installed, no home", true, true, true, false, false},
        {"portable: the user's folder plays no part", false, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's folders are shared by every row, so each row first removes what earlier
        // rows wrote.
        std::filesystem::remove_all(UserDir());
        std::filesystem::remove(program_.File(kInstalledMarkerName));
        std::filesystem::remove(program_.File("Collection.txt"));
        if (c.installed) {
            Install();
        }
        if (c.userFile) {
            WriteUserFile("Collection.txt", "");
        }
        if (c.programFile) {
            test::WriteBytes(program_.File("Collection.txt"), "");
        }
        // An empty user folder string stands for a machine with no home.
        const auto folders =
            DataFolders(ProgramDir(), c.hasHome ? UserDir() : "", RealConfigDisk());
        EXPECT_EQ(FindDataFile(folders, "Collection.txt", RealConfigDisk()),
                  (c.fromUser ? UserDir() : ProgramDir()) + "Collection.txt");
    }
}

// A portable copy writes beside the program and never creates the user's folder. An installed copy
// writes to the user's folder and creates it first. An installed copy without a home falls back to
// the program folder.
TEST_F(DataFolderTest, ImportedDataGoesToTheUsersFolderOfAnInstalledCopy) {
    EXPECT_EQ(WritableDataDir(ProgramDir(), UserDir(), RealConfigDisk()), ProgramDir());
    EXPECT_FALSE(std::filesystem::exists(UserDir()));

    Install();
    EXPECT_EQ(WritableDataDir(ProgramDir(), UserDir(), RealConfigDisk()), UserDir());
    EXPECT_TRUE(std::filesystem::is_directory(UserDir())); // made for the writer
    EXPECT_EQ(WritableDataDir(ProgramDir(), "", RealConfigDisk()), ProgramDir());
}

// An installed copy shipping a one-card catalogue, its collection and picture list; the user
// brings a catalogue of their own.
class InstalledCardData : public DataFolderTest {
protected:
    // The shipped collection gives 1C1 a quantity of 1, and the user's catalogue adds 1R2. The
    // three configuration folders all point inside data_, so nothing outside the temp folders is
    // read.
    void SetUp() override {
        SetInterfaceLanguage(kLanguageFrench);
        Install();
        test::WriteCatalogueFile(program_.File("CardList.dat"), {test::CardLine({{0, "1C1"}})});
        test::WriteBytes(program_.File("Collection.txt"), "1C1\t1\r\n");
        test::WriteBytes(program_.File("CardImages.txt"), "1C1\tshipped/1C1.jpg\r\n");
        std::filesystem::create_directories(UserDir());
        test::WriteCatalogueFile(UserDir() + "CardList.dat",
                                 {test::CardLine({{0, "1C1"}}), test::CardLine({{0, "1R2"}})});
        config_.UserConfigFolder = data_.Path().string() + "/config/";
        config_.UserDataFolder = UserDir();
        config_.UserHomeFolder = data_.Path().string() + "/";
    }
    // Puts the interface language back to French, so a test that changes it leaves nothing behind
    // for the tests after it.
    void TearDown() override { SetInterfaceLanguage(kLanguageFrench); }
    // Runs the whole data start-up against the program folder at a 1024 by 768 size. Whatever
    // start-up shows the user is recorded in ui_.
    bool Start() { return config_.DataModuleCreate(ProgramDir(), {1024, 768}, ui_); }

    TdmConfiguration config_;
    test::RecordingStartupUi ui_;
};

// The user's collection names only 1R2. So 1C1 reads 0 and not the shipped 1, which shows that a
// collection comes from a single folder and is not merged. The picture list exists only in the
// program folder, so it is filled in from there. league.txt is named by the INI in the config
// folder and found in the user's folder.
TEST_F(InstalledCardData, TheUsersFilesComeFirstTheShippedOnesFillIn) {
    WriteUserFile("Collection.txt", "1R2\t4\r\n");
    WriteUserFile("league.txt", "Title\tLeague\r\nMaxCardPerTitle\t2\r\n");
    std::filesystem::create_directories(data_.Path() / "config");
    test::WriteBytes(data_.Path().string() + "/config/Tallowmere.INI",
                     "[GeneralOptions]\r\nCustomFormat=league.txt\r\n");
    ASSERT_TRUE(Start());
    // No recorded events means start-up raised no message or question.
    EXPECT_TRUE(ui_.events.empty());
    EXPECT_EQ(config_.CardList->Count(), 2);                             // the user's catalogue
    EXPECT_EQ(config_.CardList->FindByID("1R2")->CollectionQuantity, 4); // the user's collection
    EXPECT_EQ(config_.CardList->FindByID("1C1")->CollectionQuantity, 0);
    EXPECT_EQ(config_.CardList->FindByID("1C1")->ImageFile, "shipped/1C1.jpg"); // the shipped list
    EXPECT_EQ(config_.CustomFormatTitle(), "League");
    // The user's folder is searched for pictures before the program folder.
    EXPECT_EQ(config_.PictureFolders(), (std::vector<std::string>{UserDir(), ProgramDir()}));

    // A picture folder the user chose is the only one.
    config_.LibraryPath = "/srv/pictures/";
    EXPECT_EQ(config_.PictureFolders(), (std::vector<std::string>{"/srv/pictures/"}));
}

// With the user's folder cleared, only the shipped one-card catalogue and its quantity of 1 are
// read, even though the user's files still exist on disk.
TEST_F(InstalledCardData, WithoutAHomeOnlyTheProgramFolderIsRead) {
    config_.UserDataFolder.clear();
    ASSERT_TRUE(Start());
    EXPECT_EQ(config_.CardList->Count(), 1);
    EXPECT_EQ(config_.CardList->FindByID("1C1")->CollectionQuantity, 1);
    EXPECT_EQ(config_.PictureFolders(), (std::vector<std::string>{ProgramDir()}));
}

// tmtool and Quorrel have no settings of their own: after the editor's options chose the
// imported card data, they read the same catalogue as the editor; and the sample again after the
// way back.
TEST(CardDataFileInUse, FollowsTheEditorsChoiceOfCatalogue) {
    // The INI beside a portable copy decides the catalogue. A missing setting or F gives the
    // shipped CardList.dat, and T gives the one in the imported folder.
    test::TempDir dir;
    const std::string program = dir.Path().string() + "/portable/";
    std::filesystem::create_directories(program + kImportedCardDataFolder);
    test::WriteBytes(program + "CardList.dat", "shipped");
    test::WriteBytes(program + kImportedCardDataFolder + "CardList.dat", "imported");
    const struct {
        const char* settings;
        std::string expected;
    } cases[] = {
        {"", program + "CardList.dat"},
        {"[GeneralOptions]\r\nImportedCardData=F\r\n", program + "CardList.dat"},
        {"[GeneralOptions]\r\nImportedCardData=T\r\n",
         program + kImportedCardDataFolder + "CardList.dat"},
    };
    for (const auto& c : cases) {
        // Each row rewrites the INI completely, so the rows do not depend on each other.
        SCOPED_TRACE(c.settings);
        test::WriteBytes(program + "Tallowmere.INI", c.settings);
        EXPECT_EQ(CardDataFileInUse(program, "CardList.dat"), c.expected);
    }
}

} // namespace
