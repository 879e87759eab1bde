// Start-up of the configuration store: what a missing or damaged file does to the rest of the
// sequence, and which messages the user sees, in which language.
#include "Startup.h"

#include "AppLanguages.h"
#include "CardDatabase.h"
#include "CardLines.h"
#include "Configuration.h"
#include "FileIO.h"
#include "ProgramVersion.h"
#include "RecordingProgress.h"
#include "TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Records each call of the start-up UI as one string, in call order, so a test can check the whole
// sequence with a single vector comparison.
class FakeUi : public IStartupUi {
public:
    // The "error " prefix matches what Error() builds, so expected and recorded entries compare as
    // plain strings.
    void ShowError(const std::string& message) override { events.push_back("error " + message); }
    void RequestQuit() override { events.push_back("quit"); }
    std::vector<std::string> events;
};

// Builds the entry FakeUi records for message number text, taken from LanguageText in French when
// french is true and in English otherwise.
std::string Error(int text, bool french) {
    return "error " + LanguageText(text, french);
}

class StartupTest : public ::testing::Test {
protected:
    // Start-up reads GUILanguage from the INI file and changes the global interface language, so
    // every test begins and ends in French; otherwise one test's INI would change the messages
    // another test expects.
    void SetUp() override { SetInterfaceLanguage(kLanguageFrench); }
    void TearDown() override { SetInterfaceLanguage(kLanguageFrench); }

    std::string File(const char* name) const { return dir_.File(name); }
    void WriteCatalogue() {
        test::WriteBytes(File("CardList.dat"), PackCardDatabase(test::CatalogueText({
                                                                    test::CardLine({{0, "1C1"}}),
                                                                    test::CardLine({{0, "1R2"}}),
                                                                }),
                                                                "test"));
    }
    // Uses the temp folder as the program folder and a 1024 by 768 size, with no progress sink,
    // and returns whether DataModuleCreate finished.
    bool Start() { return config_.DataModuleCreate(dir_.Path().string(), {1024, 768}, ui_); }

    // Declared first, so the temp folder is removed only after config_ and ui_ are destroyed.
    test::TempDir dir_;
    TdmConfiguration config_;
    FakeUi ui_;
};

// A collection file is present, yet the only events are the error and the quit, and the card list
// stays empty, so nothing after the failed catalogue read runs.
TEST_F(StartupTest, MissingCatalogueEndsStartUpBeforeTheSideFiles) {
    test::WriteBytes(File("Collection.txt"), "1C1\t3\r\n");
    EXPECT_FALSE(Start());
    EXPECT_EQ(ui_.events, (std::vector<std::string>{Error(82, true), "quit"}));
    EXPECT_EQ(config_.CardList->Count(), 0);
}

TEST_F(StartupTest, MessagesFollowTheInterfaceLanguageJustRead) {
    // No catalogue is written; the INI is read first, so the missing-catalogue error comes out in
    // English although SetUp chose French.
    test::WriteBytes(File("Tallowmere.INI"), "[GeneralOptions]\r\nGUILanguage=en\r\n");
    EXPECT_FALSE(Start());
    EXPECT_EQ(ui_.events, (std::vector<std::string>{Error(82, false), "quit"}));
    EXPECT_EQ(ui_.events[0], "error The card descriptions file is missing !");
}

// Each case uses its own configuration and UI so events do not pile up across cases; the files in
// the shared folder are overwritten each time.
TEST_F(StartupTest, DamagedCatalogueEndsStartUp) {
    const std::string good = PackCardDatabase(test::CatalogueText({test::CardLine({})}), "x");
    // The first case replaces the first five bytes of a valid packed file with a lower-case form,
    // and the second cuts the stream to half its length plus eight bytes; both must give the same
    // error followed by a quit.
    const std::pair<const char*, std::string> cases[] = {
        {"magic in lower case", "tmcat" + good.substr(5)},
        {"stream cut short", good.substr(0, good.size() / 2 + 8)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TdmConfiguration config;
        FakeUi ui;
        test::WriteBytes(File("CardList.dat"), bytes);
        test::WriteBytes(File("Collection.txt"), "1C1\t3\r\n");
        EXPECT_FALSE(config.DataModuleCreate(dir_.Path().string(), {}, ui));
        EXPECT_EQ(ui.events, (std::vector<std::string>{Error(385, true), "quit"}));
        EXPECT_EQ(config.CardList->Count(), 0);
    }
}

// A missing collection is only reported: there is no quit, the result is true, and both catalogue
// cards load with a quantity of 0.
TEST_F(StartupTest, MissingCollectionIsReportedAndStartUpGoesOn) {
    WriteCatalogue();
    EXPECT_TRUE(Start());
    EXPECT_EQ(ui_.events, (std::vector<std::string>{Error(301, true)}));
    ASSERT_EQ(config_.CardList->Count(), 2);
    EXPECT_EQ(config_.CardList->FindByID("1C1")->CollectionQuantity, 0);
}

TEST_F(StartupTest, SideFilesAreLoadedWhenPresent) {
    WriteCatalogue();
    // The line "1C1\t3" gives 1C1 three copies; 1R2 gets its image path, while 1C1, with no line
    // in the index, keeps an empty one.
    test::WriteBytes(File("Collection.txt"), "1C1\t3\r\n");
    test::WriteBytes(File("CardImages.txt"), "1R2\tset1/1R2.jpg\r\n");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(ui_.events.empty());
    EXPECT_EQ(config_.CardList->FindByID("1C1")->CollectionQuantity, 3);
    EXPECT_EQ(config_.CardList->FindByID("1R2")->ImageFile, "set1/1R2.jpg");
    EXPECT_EQ(config_.CardList->FindByID("1C1")->ImageFile, "");
}

TEST_F(StartupTest, ImageIndexIsOptional) {
    WriteCatalogue();
    // An empty collection file is valid and produces no message.
    test::WriteBytes(File("Collection.txt"), "");
    std::filesystem::create_directory(File("CardImages.txt")); // not a file: not there
    // Unlike the collection, an absent image index produces no message at all.
    EXPECT_TRUE(Start());
    EXPECT_TRUE(ui_.events.empty());
}

// An absolute CustomFormat path to a missing file is ignored silently, leaving the default limit
// of 4 per title and 4 copies per card.
TEST_F(StartupTest, CustomFormatThatDoesNotExistIsNoError) {
    WriteCatalogue();
    test::WriteBytes(File("Collection.txt"), "");
    test::WriteBytes(File("Tallowmere.INI"),
                     "[GeneralOptions]\r\nCustomFormat=" + File("missing.txt") + "\r\n");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(ui_.events.empty());
    EXPECT_EQ(config_.CustomFormatMaxPerTitle(), 4);
    EXPECT_EQ(config_.CardList->FindByID("1R2")->MaxCopies, 4);
}

TEST_F(StartupTest, CustomFormatIsLoadedFromTheNamedFile) {
    WriteCatalogue();
    test::WriteBytes(File("Collection.txt"), "");
    // A relative name is taken from the program's folder, never from the working one.
    test::WriteBytes(File("league.txt"),
                     "Title\tLeague\r\nMaxCardPerTitle\t2\r\nCards\t0\t1R2\r\n");
    // With "Cards\t0\t1R2", the listed card gets MaxCopies 0 while the unlisted 1C1 keeps 4;
    // CustomFormat keeps the name as written, and the title and per-title limit come from the
    // file.
    test::WriteBytes(File("Tallowmere.INI"), "[GeneralOptions]\r\nCustomFormat=league.txt\r\n");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(ui_.events.empty());
    EXPECT_EQ(config_.CustomFormat, "league.txt");
    EXPECT_EQ(config_.CustomFormatTitle(), "League");
    EXPECT_EQ(config_.CustomFormatMaxPerTitle(), 2);
    EXPECT_EQ(config_.CardList->FindByID("1R2")->MaxCopies, 0);
    EXPECT_EQ(config_.CardList->FindByID("1C1")->MaxCopies, 4);
}

TEST_F(StartupTest, ProgressShowsEachLoaderInTheInterfaceLanguageAndEndsHidden) {
    WriteCatalogue();
    test::WriteBytes(File("Collection.txt"), "1C1\t3\r\n");
    // Upper-case "EN" also selects English.
    test::WriteBytes(File("Tallowmere.INI"), "[GeneralOptions]\r\nGUILanguage=EN\r\n");
    test::RecordingProgress progress;
    // The progress sink is the optional fourth argument; RecordingProgress stores each call it
    // receives as a string.
    EXPECT_TRUE(config_.DataModuleCreate(dir_.Path().string(), {}, ui_, &progress));
    const auto has = [&](const std::string& call) {
        return std::find(progress.calls.begin(), progress.calls.end(), call) !=
               progress.calls.end();
    };
    EXPECT_TRUE(has("message Loading the card list... 0"));
    EXPECT_TRUE(has("message Loading the card collection... 0"));
    // No image index file exists, so its loader shows no message; the last recorded call hides the
    // progress display.
    EXPECT_FALSE(has("message Loading the card images index... 0"));
    EXPECT_EQ(progress.calls.back(), "hide");
    EXPECT_FALSE(progress.visible);
}

TEST_F(StartupTest, ProgramFolderIsTheExecutablesOwn) {
    // The program folder ends in a slash, is absolute and holds the test binary itself.
    const std::string dir = ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::path(dir).is_absolute());
    EXPECT_TRUE(FileExists(dir + "shell_tests"));
}

TEST(ProgramVersion, JoinsTheWantedNumberOfParts) {
    // A part count below the version's own length truncates it, and a count above pads it with
    // ".0" up to four parts ("2" with 3 gives "2.0.0"), while 0 gives four parts; an empty string,
    // a non-digit, an empty part, more than four parts or a minus sign gives "N/A".
    const std::tuple<const char*, int, const char*> cases[] = {
        {"1.2.3", 1, "1"},       {"1.2.3", 2, "1.2"},     {"1.2.3", 3, "1.2.3"},
        {"1.2.3", 4, "1.2.3.0"}, {"1.2.3", 0, "1.2.3.0"}, {"1.2.3.4", 9, "1.2.3.4"},
        {"2", 3, "2.0.0"},       {"", 3, "N/A"},          {"1.x.3", 3, "N/A"},
        {"1..3", 3, "N/A"},      {"1.2.3.4.5", 3, "N/A"}, {"-1.2", 2, "N/A"},
    };
    for (const auto& [version, parts, expected] : cases) {
        SCOPED_TRACE(std::string(version) + " " + std::to_string(parts));
        EXPECT_EQ(FormatProgramVersion(version, parts), expected);
    }
    // The build's own version has three numbers.
    const std::string version = GetProgramVersion(3);
    // Formatting the build's version again changes nothing, and exactly two dots confirm it has
    // three parts.
    EXPECT_EQ(FormatProgramVersion(version, 3), version);
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2);
}

} // namespace
