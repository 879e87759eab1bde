// tmtool report: the deck report of Quorrel from the command line.
#include "Codec.h"
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

namespace fs = std::filesystem;

class ReportCommand : public ::testing::Test {
protected:
    void SetUp() override { catalogue_ = test::WriteReportCatalogue(dir_.Path().string() + "/"); }

    test::ToolRun Report(std::vector<std::string> args) {
        args.insert(args.begin(), {"report", "--catalogue", catalogue_});
        return test::RunTmtool(args);
    }
    std::string Golden(const char* name) {
        return test::ReadBytes(test::TestDataPath(std::string("report/") + name));
    }

    test::TempDir dir_;
    std::string catalogue_;
    std::string out_ = dir_.File("report.txt");
};

TEST_F(ReportCommand, FolderStandsForItsDecksInTreeOrder) {
    for (const auto& [lang, golden] :
         {std::pair{"en", "report-en.txt"}, std::pair{"fr", "report-fr.txt"}}) {
        const auto run = Report({"--lang", lang, "-o", out_, test::ReportDeckFolder()});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(test::WithBaseToken(test::ReadBytes(out_)), Golden(golden));
        // The damaged deck is in the report, and the terminal hears of it too.
        EXPECT_EQ(run.err,
                  "tmtool report: Error loading : " + test::ReportDeckFolder() + "broken.tmd\n");
    }
}

TEST_F(ReportCommand, FilesAndFoldersKeepTheirArgumentOrder) {
    const std::string base = test::ReportDeckFolder();
    const auto run = Report({"-o", out_, base + "broken.tmd", base + "Round 2", "missing.tmd"});
    EXPECT_EQ(run.code, 0);
    const std::string report = test::ReadBytes(out_);
    const auto broken = report.find("Error loading : " + base + "broken.tmd");
    const auto scouts = report.find("Deck title\tScouts");
    const auto missing =
        report.find("Error loading : " + (fs::current_path() / "missing.tmd").string() + "\r\n");
    ASSERT_NE(broken, std::string::npos);
    ASSERT_NE(scouts, std::string::npos);
    ASSERT_NE(missing, std::string::npos);
    EXPECT_LT(broken, scouts);
    EXPECT_LT(scouts, missing);
}

// Runs a block with another working folder, as a user calling tmtool from there would.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : old_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(old_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path old_;
};

// The window names a deck by its full path: however a path is typed, the report is the one
// the window writes for the same files.
TEST_F(ReportCommand, PathsAreNamedAbsoluteAndCleanWhateverWasTyped) {
    fs::create_directories(dir_.Path() / "r4" / "sub");
    fs::copy_file(test::ReportDeckFolder() + "a-deck.tmd", dir_.Path() / "r4" / "a-deck.tmd");
    test::WriteBytes(dir_.File("r4/sub/bad.tmd"), "not a deck");
    WorkingFolder here(dir_.Path());
    const std::string root = fs::current_path().string();
    const std::string bad = root + "/r4/sub/bad.tmd";

    // What the window writes: the full paths, one deck after the other.
    ASSERT_EQ(Report({"-o", out_, bad}).code, 0);
    const std::string expected = test::ReadBytes(out_);
    ASSERT_NE(expected.find("\r\nError loading : " + bad + "\r\n"), std::string::npos);

    const char* typed[] = {
        "r4/sub/bad.tmd", "./r4//sub/bad.tmd", "r4/sub/../sub/./bad.tmd", "./r4//sub/",
        "r4/sub",         "r4/sub/."};
    for (const char* argument : typed) {
        fs::remove(out_);
        const auto run = Report({"-o", out_, argument});
        EXPECT_EQ(run.code, 0) << argument;
        EXPECT_EQ(test::ReadBytes(out_), expected) << argument;
        EXPECT_EQ(run.err, "tmtool report: Error loading : " + bad + "\n") << argument;
    }
    // A folder typed with doubled separators names its decks cleanly too.
    const auto whole = Report({"-o", out_, root + "//r4/./"});
    EXPECT_EQ(whole.code, 0);
    const std::string report = test::ReadBytes(out_);
    EXPECT_NE(report.find("Error loading : " + bad + "\r\n"), std::string::npos);
    EXPECT_EQ(report.find("//"), std::string::npos);
    EXPECT_EQ(report.find("/./"), std::string::npos);
}

// Quorrel refuses a report with no deck file: so does the tool, writing nothing.
TEST_F(ReportCommand, NoDeckFileFoundIsAnErrorAndWritesNothing) {
    test::TempDir empty;
    const std::vector<std::vector<std::string>> calls = {
        {test::ReportDeckFolder() + "Empty folder"},
        {empty.Path().string(), test::ReportDeckFolder() + "Empty folder/"},
        {"--ui-lang", "fr", empty.Path().string()}, // the text exists in English only
    };
    for (const auto& paths : calls) {
        std::vector<std::string> args = {"-o", out_};
        args.insert(args.end(), paths.begin(), paths.end());
        const auto run = Report(args);
        EXPECT_EQ(run.code, 1) << paths.back();
        EXPECT_EQ(run.err, "tmtool report: You must select one or more files to continue !\n")
            << paths.back();
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(fs::exists(out_)) << paths.back();
    }
}

TEST_F(ReportCommand, WithoutAnOutputFileTheReportIsPrintedInUtf8) {
    const auto run = Report({"--lang", "fr", test::ReportDeckFolder() + "Round 2/b-deck.TMD"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find(Cp1252ToUtf8("Ev\xE9nement\tRound 2\n")), std::string::npos);
    EXPECT_EQ(run.out.substr(run.out.size() - 3), "\n\f\n");
}

TEST_F(ReportCommand, WrongCallsAndUnusableCataloguesFail) {
    EXPECT_EQ(Report({"-o", out_}).code, 2); // nothing to report
    EXPECT_EQ(Report({"--lang", "de", "-o", out_, test::ReportDeckFolder()}).code, 2);

    const auto missing = test::RunTmtool(
        {"report", "--catalogue", dir_.File("none.dat"), "-o", out_, test::ReportDeckFolder()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("The card descriptions file is missing !"), std::string::npos);

    test::WriteBytes(dir_.File("empty.dat"), "");
    const auto empty = test::RunTmtool(
        {"report", "--catalogue", dir_.File("empty.dat"), "-o", out_, test::ReportDeckFolder()});
    EXPECT_EQ(empty.code, 2);
    EXPECT_NE(empty.err.find("The card descriptions file is incorrect !"), std::string::npos);
    EXPECT_FALSE(fs::exists(out_));
}

} // namespace
} // namespace tallowmere
