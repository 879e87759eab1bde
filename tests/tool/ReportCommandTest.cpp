// tmtool report: the deck report of Quorrel from the command line.
#include "Codec.h"
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tallowmere {
namespace {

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

TEST_F(ReportCommand, FilesAreTakenAsGivenAndFoldersExpandInPlace) {
    const std::string base = test::ReportDeckFolder();
    const auto run = Report({"-o", out_, base + "broken.tmd", base + "Round 2", "missing.tmd"});
    EXPECT_EQ(run.code, 0);
    const std::string report = test::ReadBytes(out_);
    const auto broken = report.find("Error loading : " + base + "broken.tmd");
    const auto scouts = report.find("Deck title\tScouts");
    const auto missing = report.find("Error loading : missing.tmd");
    ASSERT_NE(broken, std::string::npos);
    ASSERT_NE(scouts, std::string::npos);
    ASSERT_NE(missing, std::string::npos);
    EXPECT_LT(broken, scouts);
    EXPECT_LT(scouts, missing);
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
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("The card descriptions file is missing !"), std::string::npos);

    test::WriteBytes(dir_.File("empty.dat"), "");
    const auto empty = test::RunTmtool(
        {"report", "--catalogue", dir_.File("empty.dat"), "-o", out_, test::ReportDeckFolder()});
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.err.find("The card descriptions file is incorrect !"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out_));
}

} // namespace
} // namespace tallowmere
