// tmtool config show: the settings as the programs read them, one Section/Key=value per line.
#include "AppLanguages.h"
#include "ConfigurationKeys.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "ToolRunner.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

// Splits on '\n' and drops the terminators. Text after the last '\n' is not returned: "a\nb" gives
// {"a"}, and "" gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

class ConfigCommand : public ::testing::Test {
protected:
    // The folder of the file, as a program installed there sees it.
    std::string Folder() const { return dir_.Path().string() + "/"; }
    // Lies in the temporary folder and exists only in the tests that write it, so Show reads every
    // default otherwise.
    std::string Ini() const { return dir_.File("Tallowmere.INI"); }

    // Runs config show on Ini(), with any extra options after it. A nonzero exit code is recorded
    // as a failure, but the lines are still returned so the caller's checks run too.
    std::vector<std::string> Show(std::vector<std::string> options = {}) {
        std::vector<std::string> args = {"config", "show", "--ini", Ini()};
        args.insert(args.end(), options.begin(), options.end());
        const auto run = test::RunTmtool(args);
        EXPECT_EQ(run.code, 0) << run.err;
        return Lines(run.out);
    }
    // Matches whole lines only, so a key's prefix or a partial value does not count.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    test::TempDir dir_;
};

// Folder-valued defaults are the INI file's own folder, with a trailing slash.
TEST_F(ConfigCommand, NoFileShowsEveryDefaultInTableOrder) {
    const auto lines = Show();
    // ASSERT ends the test if the count differs, so front() and back() are never taken on an empty
    // vector. Equal counts plus the first and last keys pin the output to one line per table
    // entry.
    ASSERT_EQ(lines.size(), ConfigurationKeys().size());
    EXPECT_EQ(lines.front(), "ImageLibrary/LibraryPath=" + Folder());
    EXPECT_EQ(lines.back(), "ScratchForm/Visible=F");
    // A sample of the defaults. The CustomSeparator value keeps its quotes, so the space on each
    // side of x survives.
    for (const std::string& line : {
             "DefaultDirectories/ApprExportDir=" + Folder(),
             std::string("GeneralOptions/CustomFormat="),
             std::string("CheckOptions/IgnoreWarnings=F"),
             std::string("PrintOptions/FixedTitleFont=Arial"),
             std::string("DefaultValues/Date="),
             std::string("ExportFileOptions/FileFormat=FileHTML"),
             std::string("ExportFileOptions/FileSeparator=Tabulation"),
             std::string("ExportFileOptions/CustomSeparator=\" x \""),
             std::string("SortOrderOptions/SourceListOrder=Title"),
             std::string("GeneralOptions/GUILanguage=FR"),
             std::string("GeneralOptions/CardLanguage=FR"),
             std::string("MainForm/Height=600"),
             std::string("MainForm/Left=560"),
             std::string("MainForm/Top=240"),
             std::string("FilterForm/Left=1390"),
             std::string("NotesForm/Width=700"),
         }) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
}

TEST_F(ConfigCommand, ScreenSizeCentresTheMainWindow) {
    // With a 1024x768 screen and the default 800x600 window: Left = (1024 - 800) / 2 = 112 and Top
    // = (768 - 600) / 2 = 84. The screen-less defaults 560 and 240 give the same sums for
    // 1920x1080.
    const auto lines = Show({"--screen", "1024x768"});
    EXPECT_TRUE(Has(lines, "MainForm/Left=112"));
    EXPECT_TRUE(Has(lines, "MainForm/Top=84"));
    EXPECT_TRUE(Has(lines, "StatisticsForm/Left=922"));
}

TEST_F(ConfigCommand, MissingBoundedAndMalformedKeys) {
    // What each bad value becomes: Height 500 becomes the default 600, the unparseable Width
    // becomes 800 and Left -100000 becomes 560, while Top -7 is kept. xmlfile is read without
    // regard to case and shown as XMLFile, and the unknown separator Pipe falls back to
    // Tabulation. "yes" is not true but "t" is. The Date value is rejected, and the Latin-1 Event
    // text comes out as UTF-8. "en" is shown as EN, and DE is not taken as a card language, so FR
    // stays.
    test::WriteBytes(Ini(), "[MainForm]\r\nHeight=500\r\nWidth=wide\r\nLeft=-100000\r\nTop=-7\r\n"
                            "[ExportFileOptions]\r\nFileFormat=xmlfile\r\nFileSeparator=Pipe\r\n"
                            "[CheckOptions]\r\nIgnoreWarnings=yes\r\nSiteInternalOnly=t\r\n"
                            "[DefaultValues]\r\nDate=20071305\r\nEvent=Coupe d'\xE9t\xE9\r\n"
                            "[GeneralOptions]\r\nGUILanguage=en\r\nCardLanguage=DE\r\n"
                            "[ImageLibrary]\r\nLibraryPath=/pics/\r\n");
    // The tool runs in this process through its entry point, so a language switch made while
    // reading would still show here after the run.
    const int before = InterfaceLanguage();
    const auto lines = Show();
    for (const std::string& line : {
             std::string("MainForm/Height=600"),
             std::string("MainForm/Width=800"),
             std::string("MainForm/Left=560"),
             std::string("MainForm/Top=-7"),
             std::string("NotesForm/Top=93"),
             std::string("ExportFileOptions/FileFormat=XMLFile"),
             std::string("ExportFileOptions/FileSeparator=Tabulation"),
             std::string("CheckOptions/IgnoreWarnings=F"),
             std::string("CheckOptions/SiteInternalOnly=T"),
             std::string("DefaultValues/Date="),
             std::string("DefaultValues/Event=Coupe d'\xC3\xA9t\xC3\xA9"),
             std::string("GeneralOptions/GUILanguage=EN"),
             std::string("GeneralOptions/CardLanguage=FR"),
             std::string("ImageLibrary/LibraryPath=/pics/"),
             "DefaultDirectories/OpenDir=" + Folder(),
         }) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
    // Reading the file does not switch the tool's own language.
    EXPECT_EQ(InterfaceLanguage(), before);
}

TEST_F(ConfigCommand, DefaultFileIsTheOneBesideTheTool) {
    // No --ini is given. The second argument to RunTmtool is the tool's own folder, and
    // Tallowmere.INI there is read.
    test::WriteBytes(Ini(), "[CheckGridSelection]\r\nRow=7\r\n");
    const auto run = test::RunTmtool({"config", "show"}, Folder());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(Has(Lines(run.out), "CheckGridSelection/Row=7"));
    // Folder defaults still follow that folder, even when the file sets other keys.
    EXPECT_TRUE(Has(Lines(run.out), "ImageLibrary/LibraryPath=" + Folder()));
}

TEST_F(ConfigCommand, WrongCommandLines) {
    // These lines are all rejected: no subcommand, an unknown subcommand, a screen with no "x", a
    // zero width, a screen that is not numbers, and a stray argument. Each exits with 2 and writes
    // nothing to standard output.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"config"},
             {"config", "list"},
             {"config", "show", "--screen", "1024"},
             {"config", "show", "--screen", "0x768"},
             {"config", "show", "--screen", "axb"},
             {"config", "show", "extra"},
         }) {
        // Labels any failure in this pass with the arguments that caused it.
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = test::RunTmtool(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
