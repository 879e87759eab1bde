// The configuration store: reading every key with its encoding, default and bounds, and the
// Save operations, each of which must rewrite its own keys and nothing else.
#include "Configuration.h"

#include "AppLanguages.h"
#include "CardLines.h"
#include "ConfigurationKeys.h"
#include "DeckList.h"
#include "Errors.h"
#include "IniFile.h"
#include "RecentFiles.h"
#include "TestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>

using namespace tallowmere;
using namespace std::chrono;

namespace {

// Loading sets the program-wide interface language: every test leaves it French.
class ConfigurationTest : public ::testing::Test {
protected:
    // Tests TdmConfiguration's settings: how each key is read from INI text, with its defaults,
    // bounds, case rules and encodings, and how the Save operations write back. Most reading tests
    // parse text in memory through Load. The save tests write a whole file to disk and then call
    // one Save method. They compare the result byte for byte against the file the key table
    // predicts. The fixture points the program folder at a temporary directory, so IniFileName
    // lands there. It resets the program-wide interface language to French around every test.
    void SetUp() override {
        SetInterfaceLanguage(kLanguageFrench);
        config_.SetProgramDir(dir_.Path().string());
    }
    void TearDown() override { SetInterfaceLanguage(kLanguageFrench); }

    // Parses the text only; nothing on disk is read or changed.
    void Load(const std::string& ini, TScreenSize screen = {1024, 768}) {
        config_.LoadSettings(IniFile::Parse(ini), screen);
    }

    test::TempDir dir_;
    TdmConfiguration config_;
};

TEST_F(ConfigurationTest, ProgramDirGetsATrailingDelimiterAndGivesTheFolderDefaults) {
    TdmConfiguration config;
    config.SetProgramDir("/opt/tallowmere");
    // The delimiter is added once; the file name below is built from the folder.
    EXPECT_EQ(config.ProgramDir, "/opt/tallowmere/");
    EXPECT_EQ(config.IniFileName, "/opt/tallowmere/Tallowmere.INI");
    config.SetProgramDir("/opt/tm/");
    EXPECT_EQ(config.ProgramDir, "/opt/tm/");
}

TEST_F(ConfigurationTest, NoConfigurationFileGivesEveryDefault) {
    // The folder is empty, so every value comes from the defaults.
    config_.LoadSettings(TScreenSize{1024, 768}); // the folder holds no Tallowmere.INI
    const std::string& dir = config_.ProgramDir;
    for (const std::string* folder :
         {&config_.LibraryPath, &config_.OpenDir, &config_.SaveDir, &config_.HTMLExportDir,
          &config_.XMLExportDir, &config_.TextExportDir, &config_.SpoilerExportDir,
          &config_.ApprExportDir}) {
        EXPECT_EQ(*folder, dir);
    }
    EXPECT_EQ(config_.CustomFormat, "");
    EXPECT_FALSE(config_.IgnoreWarnings);
    EXPECT_EQ(config_.FixedTitleFont, "Arial");
    EXPECT_EQ(config_.MiscTitleFont, "Arial");
    EXPECT_EQ(config_.Date, std::nullopt);
    EXPECT_EQ(config_.FileFormat, TExportFormat::FileHTML);
    EXPECT_EQ(config_.FileSeparator, TFileSeparator::Tabulation);
    EXPECT_EQ(config_.CustomSeparator, " x ");
    EXPECT_EQ(config_.SourceListOrder, TSourceListOrder::Title);
    EXPECT_EQ(InterfaceLanguage(), kLanguageFrench);
    EXPECT_EQ(config_.CardLanguage, 0);

    // Main window 800 x 600 centred; the others beside it.
    EXPECT_EQ(config_.MainFormWidth, 800);
    EXPECT_EQ(config_.MainFormHeight, 600);
    // Centred on a 1024 x 768 screen: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    EXPECT_EQ(config_.MainFormLeft, 112);
    EXPECT_EQ(config_.MainFormTop, 84);
    EXPECT_EQ(config_.FPTopHeight, 220);
    EXPECT_EQ(config_.ShadowTopHeight, 220);
    EXPECT_EQ(config_.Row, 1);
    EXPECT_EQ(config_.Col, 1);
    // The filter window sits 30 to the right of the main window's right edge. The three windows
    // below sit 10 to the right of it: 112 + 800 + 10 = 922.
    EXPECT_EQ(config_.FilterFormLeft, 112 + 800 + 30);
    EXPECT_EQ(config_.FilterFormTop, 84);
    for (const int left : {config_.StatisticsFormLeft, config_.CardDisplayFormLeft,
                           config_.CardImageDisplayFormLeft}) {
        EXPECT_EQ(left, 112 + 800 + 10);
    }
    for (const int top :
         {config_.StatisticsFormTop, config_.CardDisplayFormTop, config_.CardImageDisplayFormTop}) {
        EXPECT_EQ(top, 84);
    }
    for (const auto& [width, height, left, top] :
         {std::tuple{config_.NotesFormWidth, config_.NotesFormHeight, config_.NotesFormLeft,
                     config_.NotesFormTop},
          std::tuple{config_.ScratchFormWidth, config_.ScratchFormHeight, config_.ScratchFormLeft,
                     config_.ScratchFormTop}}) {
        EXPECT_EQ(width, 700);
        EXPECT_EQ(height, 400);
        // The notes and scratch windows take 100 less width and 200 less height than the main
        // window. They sit 50 right of it and 100 below its top.
        EXPECT_EQ(left, 112 + 50);
        EXPECT_EQ(top, 84 + 100);
    }
    EXPECT_FALSE(config_.NotesFormVisible);
}

TEST_F(ConfigurationTest, UnreadableConfigurationFileGivesEveryDefault) {
    // A folder at the file's path cannot be read as a file. The width of 1 set beforehand shows
    // that loading still resets every value.
    std::filesystem::create_directory(config_.IniFileName);
    config_.MainFormWidth = 1;
    EXPECT_NO_THROW(config_.LoadSettings(TScreenSize{1024, 768}));
    EXPECT_EQ(config_.MainFormWidth, 800);
    EXPECT_EQ(config_.MainFormLeft, 112);
}

struct PlacementCase {
    const char* name;
    std::string ini;
    TScreenSize screen;
    std::function<void(const TdmConfiguration&)> check;
};

// Bounds: the main window is raised to at least 800 x 600. Stored main window 10, 20, 1000 x 700
// gives a filter left of 10 + 1000 + 30 = 1040, an image left of 1020, notes of 900 x 500, and
// scratch at 60, 120. Screen 700 x 500 gives (700 - 800) / 2 = -50. Screen 799 x 601 gives (799 -
// 800) / 2 = 0 by truncation. The value -100000 and text that is not decimal mean not set. Other
// negative and zero values are kept, and the notes height has no bound.
TEST_F(ConfigurationTest, WindowPlacementsApplyBoundsAndComputedDefaults) {
    const PlacementCase cases[] = {
        {"main size below its bounds is raised",
         "[MainForm]\nHeight=500\nWidth=640\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormHeight, 600);
             EXPECT_EQ(c.MainFormWidth, 800);
             // Later defaults see the bounded values.
             EXPECT_EQ(c.NotesFormHeight, 400);
             EXPECT_EQ(c.NotesFormWidth, 700);
         }},
        {"unreadable size gives the default",
         "[MainForm]\nHeight=tall\nWidth=\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormHeight, 600);
             EXPECT_EQ(c.MainFormWidth, 800);
         }},
        {"the marker value means not set",
         "[MainForm]\nLeft=-100000\nTop=-100000\n[FilterForm]\nLeft=-100000\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormLeft, 112);
             EXPECT_EQ(c.MainFormTop, 84);
             EXPECT_EQ(c.FilterFormLeft, 942);
         }},
        {"unreadable coordinates mean not set",
         "[MainForm]\nLeft=abc\n[NotesForm]\nWidth=0x10\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormLeft, 112);
             EXPECT_EQ(c.NotesFormWidth, 700);
         }},
        {"negative and zero coordinates are kept",
         "[MainForm]\nLeft=-5\nTop=0\n[NotesForm]\nHeight=-99999\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormLeft, -5);
             EXPECT_EQ(c.MainFormTop, 0);
             EXPECT_EQ(c.NotesFormHeight, -99999);
         }},
        {"other windows follow the stored main window",
         "[MainForm]\nLeft=10\nTop=20\nWidth=1000\nHeight=700\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.FilterFormLeft, 1040);
             EXPECT_EQ(c.FilterFormTop, 20);
             EXPECT_EQ(c.CardImageDisplayFormLeft, 1020);
             EXPECT_EQ(c.NotesFormHeight, 500);
             EXPECT_EQ(c.NotesFormWidth, 900);
             EXPECT_EQ(c.ScratchFormLeft, 60);
             EXPECT_EQ(c.ScratchFormTop, 120);
         }},
        {"a window larger than the screen gets a negative position",
         "",
         {700, 500},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormLeft, -50);
             EXPECT_EQ(c.MainFormTop, -50);
         }},
        {"halving truncates toward zero",
         "",
         {799, 601},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.MainFormLeft, 0); // -1 / 2
             EXPECT_EQ(c.MainFormTop, 0);
         }},
        {"stored placements are kept as they are",
         "[FilterForm]\nLeft=3\nTop=4\nVisible=T\n[ScratchForm]\nHeight=50\n"
         "[CheckGridSelection]\nRow=7\nCol=-2\n",
         {1024, 768},
         [](const TdmConfiguration& c) {
             EXPECT_EQ(c.FilterFormLeft, 3);
             EXPECT_EQ(c.FilterFormTop, 4);
             EXPECT_TRUE(c.FilterFormVisible);
             EXPECT_EQ(c.ScratchFormHeight, 50);
             EXPECT_EQ(c.Row, 7);
             EXPECT_EQ(c.Col, -2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TdmConfiguration config;
        config.SetProgramDir("/p/");
        // A fresh configuration per case, so no value from an earlier case leaks in.
        config.LoadSettings(IniFile::Parse(c.ini), c.screen);
        c.check(config);
    }
}

TEST_F(ConfigurationTest, FlagsAreTrueOnlyForT) {
    // Only the single letter T counts as true, in either case, after blanks and surrounding quotes
    // are removed. TRUE, yes and 1 are false.
    const std::pair<const char*, bool> cases[] = {
        {"T", true},  {"t", true}, {" t ", true},   {"F", false},    {"yes", false},
        {"1", false}, {"", false}, {"TRUE", false}, {"\"T\"", true},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        Load(std::string("[CheckOptions]\nIgnoreWarnings=") + value + "\n");
        EXPECT_EQ(config_.IgnoreWarnings, expected);
    }
}

TEST_F(ConfigurationTest, NamesAndLanguagesReadIgnoringCase) {
    // Names and language codes match in any case. Pipe is not a known separator and gives
    // Tabulation. none gives None.
    Load("[ExportFileOptions]\nFileFormat=xmlfile\nFileSeparator=Pipe\n"
         "[SortOrderOptions]\nSourceListOrder=cultTYPEnumber\n"
         "[GeneralOptions]\nGUILanguage=en\nCardLanguage=En\n");
    EXPECT_EQ(config_.FileFormat, TExportFormat::XMLFile);
    EXPECT_EQ(config_.FileSeparator, TFileSeparator::Tabulation);
    EXPECT_EQ(config_.SourceListOrder, TSourceListOrder::CultTypeNumber);
    EXPECT_EQ(InterfaceLanguage(), kLanguageEnglish);
    EXPECT_EQ(config_.CardLanguage, 1);

    Load("[ExportFileOptions]\nFileFormat=PDF\nFileSeparator=none\n"
         "[SortOrderOptions]\nSourceListOrder=Colour\n"
         "[GeneralOptions]\nGUILanguage=DE\nCardLanguage=\n");
    // Unknown values fall back: PDF gives HTML, Colour gives Title, DE gives French, and an empty
    // card language gives 0. French here replaces the English set by the first load.
    EXPECT_EQ(config_.FileFormat, TExportFormat::FileHTML);
    EXPECT_EQ(config_.FileSeparator, TFileSeparator::None);
    EXPECT_EQ(config_.SourceListOrder, TSourceListOrder::Title);
    EXPECT_EQ(InterfaceLanguage(), kLanguageFrench);
    EXPECT_EQ(config_.CardLanguage, 0);
}

// The default date is a new deck's event date, and reads by the deck file's rule.
TEST_F(ConfigurationTest, DateReadsAsADecksEventDateOrIsNone) {
    // Eight digits read as year, month, day. Characters after the eighth are ignored, and with
    // seven the day is the seventh digit. Blanks around the value are trimmed first. An impossible
    // date, a year 0, a day 0 or a non-digit gives none.
    const std::pair<const char*, std::optional<year_month_day>> cases[] = {
        {"20070105", 2007y / January / 5d},
        {"19991231", 1999y / December / 31d},
        {"20080229", 2008y / February / 29d},
        {"00010101", 1y / January / 1d},
        {"200701059", 2007y / January / 5d}, // characters after the eighth are ignored
        {"20070105 morning", 2007y / January / 5d},
        {"2007015", 2007y / January / 5d},   // seven characters: the day is the seventh
        {" 2007015 ", 2007y / January / 5d}, // blanks around a value are not part of it
        {"20071305", std::nullopt},
        {"20070230", std::nullopt},
        {"20070100", std::nullopt},
        {"2007010", std::nullopt},
        {"00000105", std::nullopt},
        {"200701", std::nullopt},
        {"2007-1-5", std::nullopt},
        {"2007010a", std::nullopt},
        {"2007+105", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, date] : cases) {
        SCOPED_TRACE(text);
        // A date is set beforehand so that a none result shows loading cleared it.
        config_.Date = 1990y / May / 1d;
        Load(std::string("[DefaultValues]\nDate=") + text + "\n");
        EXPECT_EQ(config_.Date, date);
    }
    // No date means the day each new deck is made, and stays so through a save of the settings
    // (which would otherwise make the first day the program ran everyone's date).
    Load("[DefaultValues]\nEvent=Cup\n");
    for (const TConfigurationKey& key : ConfigurationKeys()) {
        if (key.Section == "DefaultValues" && key.Key == "Date") {
            EXPECT_EQ(key.Format(config_), "");
        }
    }
    // The year is padded to four digits: year 7 is written as 0007.
    EXPECT_EQ(FormatDate(7y / March / 9d), "00070309");
}

TEST_F(ConfigurationTest, TextsKeepTheirBytesAndEdgeBlanksSurviveThroughQuotes) {
    // The bytes \xE9 are kept as they are, not recoded. An empty value stays empty, and quotes
    // keep the blanks at the edges of the separator.
    Load("[DefaultValues]\nEvent=Coupe d'\xE9t\xE9\nPlayerName=\n"
         "[ExportFileOptions]\nCustomSeparator=\" - \"\n"
         "[PrintOptions]\nFixedTitleFont=Courier New\n");
    EXPECT_EQ(config_.Event, "Coupe d'\xE9t\xE9");
    EXPECT_EQ(config_.PlayerName, "");
    EXPECT_EQ(config_.CustomSeparator, " - ");
    EXPECT_EQ(config_.FixedTitleFont, "Courier New");
    EXPECT_EQ(config_.CardTitleFont, "Arial");

    // The default separator " x " is written so that it reads back with its blanks.
    config_.CustomSeparator = " x ";
    config_.Event = "\"quoted\"";
    config_.SaveExportFileOptions();
    config_.SaveGeneralSettings();
    // A fresh configuration reads the file the two saves wrote in the same folder.
    TdmConfiguration again;
    again.SetProgramDir(config_.ProgramDir);
    again.LoadSettings(TScreenSize{});
    EXPECT_EQ(again.CustomSeparator, " x ");
    EXPECT_EQ(again.Event, "\"quoted\"");
}

// --- Save operations ---------------------------------------------------------------------------

// Every key of the store with two distinct values as written in the file: A is on disk, B is
// what the store holds when it saves.
struct KeyRow {
    const char* section;
    const char* key;
    const char* a;
    const char* b;
};

// Listed in the same order as ConfigurationKeys, which the key-table test checks. The separator
// values carry quotes on disk, since their edge blanks would otherwise be trimmed.
const KeyRow kRows[] = {
    {"ImageLibrary", "LibraryPath", "/a/pics/", "/b/pics/"},
    {"ImageLibrary", "PictureServer", "http://a.test/", "https://b.test/pics/"},
    {"DefaultDirectories", "OpenDir", "/a/open/", "/b/open/"},
    {"DefaultDirectories", "SaveDir", "/a/save/", "/b/save/"},
    {"DefaultDirectories", "HTMLExportDir", "/a/html/", "/b/html/"},
    {"DefaultDirectories", "XMLExportDir", "/a/xml/", "/b/xml/"},
    {"DefaultDirectories", "TextExportDir", "/a/text/", "/b/text/"},
    {"DefaultDirectories", "SpoilerExportDir", "/a/spoiler/", "/b/spoiler/"},
    {"DefaultDirectories", "ApprExportDir", "/a/appr/", "/b/appr/"},
    {"GeneralOptions", "CustomFormat", "/a/custom.txt", "/b/custom.txt"},
    {"CheckOptions", "IgnoreWarnings", "F", "T"},
    {"CheckOptions", "SiteInternalOnly", "T", "F"},
    {"CheckOptions", "CardAvailibility", "F", "T"},
    {"PrintOptions", "PrintWithID", "T", "F"},
    {"PrintOptions", "FixedTitleFont", "Arial", "Courier New"},
    {"PrintOptions", "CardTitleFont", "Times", "Arial"},
    {"PrintOptions", "MiscTitleFont", "Verdana", "Tahoma"},
    {"DefaultValues", "Event", "Spring cup", "Coupe d'\xE9t\xE9"},
    {"DefaultValues", "Date", "20070105", "20081231"},
    {"DefaultValues", "PlayerName", "Ann", "Bob"},
    {"DefaultValues", "DeckTitle", "Rangers", "Orcs"},
    {"DefaultValues", "Team", "North", "South"},
    {"DefaultValues", "Author", "Ann", "Bob"},
    {"DefaultValues", "Email", "a@example.org", "b@example.org"},
    {"DefaultValues", "WebSite", "https://a.example.org", "https://b.example.org"},
    {"DefaultValues", "DeckFormat", "Standard", "Expanded"},
    {"DefaultValues", "PlayerID", "A1", "B2"},
    {"FileNamingOptions", "FileNameTemplate", "%P-%T", "%T"},
    {"ExportFileOptions", "FileFormat", "FileHTML", "ClipBBCode"},
    {"ExportFileOptions", "FileSeparator", "Tabulation", "Custom"},
    {"ExportFileOptions", "CustomSeparator", "\" x \"", "\" - \""},
    {"SortOrderOptions", "SourceListOrder", "Title", "CultTypeNumber"},
    {"FilterOptions", "FPStartOfWord", "F", "T"},
    {"FilterOptions", "ShadowStartOfWord", "T", "F"},
    {"GeneralOptions", "GUILanguage", "FR", "EN"},
    {"GeneralOptions", "CardLanguage", "EN", "FR"},
    {"GeneralOptions", "ImportedCardData", "F", "T"},
    {"MainForm", "Height", "700", "800"},
    {"MainForm", "Width", "900", "1000"},
    {"MainForm", "Left", "11", "12"},
    {"MainForm", "Top", "21", "22"},
    {"MainForm", "FPTopHeight", "230", "240"},
    {"MainForm", "ShadowTopHeight", "250", "260"},
    {"CheckGridSelection", "Row", "2", "3"},
    {"CheckGridSelection", "Col", "4", "5"},
    {"FilterForm", "Visible", "F", "T"},
    {"FilterForm", "Left", "31", "32"},
    {"FilterForm", "Top", "41", "42"},
    {"StatisticsForm", "Visible", "T", "F"},
    {"StatisticsForm", "Left", "51", "52"},
    {"StatisticsForm", "Top", "61", "62"},
    {"CardDisplayForm", "Visible", "F", "T"},
    {"CardDisplayForm", "Left", "71", "72"},
    {"CardDisplayForm", "Top", "81", "82"},
    {"CardDisplayForm", "ErratumVisible", "T", "F"},
    {"CardDisplayForm", "CardImageDisplayVisible", "F", "T"},
    {"CardImageDisplayForm", "Left", "91", "92"},
    {"CardImageDisplayForm", "Top", "-1", "-2"},
    {"NotesForm", "Height", "300", "310"},
    {"NotesForm", "Width", "500", "510"},
    {"NotesForm", "Left", "5", "6"},
    {"NotesForm", "Top", "7", "8"},
    {"NotesForm", "Visible", "T", "F"},
    {"ScratchForm", "Height", "320", "330"},
    {"ScratchForm", "Width", "520", "530"},
    {"ScratchForm", "Left", "9", "10"},
    {"ScratchForm", "Top", "13", "14"},
    {"ScratchForm", "Visible", "F", "T"},
};

// A whole configuration file, sections in order of first use, with comments, keys the store
// does not own, a blank key and a later duplicate section that lookups never see. `pick`
// chooses each key's value.
std::string MakeFile(const std::function<const char*(const KeyRow&)>& pick) {
    // Sections are gathered in order of first use, so every key of a section is written under one
    // header.
    std::vector<std::string> sections;
    for (const auto& row : kRows) {
        if (std::find(sections.begin(), sections.end(), row.section) == sections.end()) {
            sections.push_back(row.section);
        }
    }
    std::string text = "; Tallowmere settings\r\n\r\n";
    for (const auto& section : sections) {
        text += "[" + section + "]\r\n";
        if (section == "FilterOptions") {
            // A key the store does not own, plus a comment line: every save must leave both byte
            // for byte.
            text += "FiltSetStandard=1\r\n; kept by the main window\r\n";
        }
        for (const auto& row : kRows) {
            if (row.section == section) {
                text += std::string(row.key) + "=" + pick(row) + "\r\n";
            }
        }
        text += "\r\n";
    }
    // Recent files and a second MainForm section close the file. The second MainForm must stay
    // untouched even when MainForm keys are saved.
    text += "[LastFiles]\r\nCount=1\r\nFile0=/decks/a.tmd\r\n\r\n[MainForm]\r\nHeight=900\r\n";
    return text;
}

struct SaveCase {
    const char* name;
    // A pointer to one const Save method, called through the configuration below.
    void (TdmConfiguration::*save)() const;
    std::set<std::string> keys; // "Section/Key" of the keys it must write
};

const SaveCase kSaveCases[] = {
    {"SaveGeneralSettings",
     &TdmConfiguration::SaveGeneralSettings,
     {"ImageLibrary/LibraryPath",
      "ImageLibrary/PictureServer",
      "DefaultDirectories/OpenDir",
      "DefaultDirectories/SaveDir",
      "DefaultDirectories/HTMLExportDir",
      "DefaultDirectories/XMLExportDir",
      "DefaultDirectories/TextExportDir",
      "DefaultDirectories/SpoilerExportDir",
      "DefaultDirectories/ApprExportDir",
      "CheckOptions/IgnoreWarnings",
      "CheckOptions/SiteInternalOnly",
      "CheckOptions/CardAvailibility",
      "PrintOptions/PrintWithID",
      "PrintOptions/FixedTitleFont",
      "PrintOptions/CardTitleFont",
      "PrintOptions/MiscTitleFont",
      "FilterOptions/FPStartOfWord",
      "FilterOptions/ShadowStartOfWord",
      "DefaultValues/Event",
      "DefaultValues/Date",
      "DefaultValues/PlayerName",
      "DefaultValues/DeckTitle",
      "DefaultValues/Team",
      "DefaultValues/Author",
      "DefaultValues/Email",
      "DefaultValues/WebSite",
      "DefaultValues/DeckFormat",
      "DefaultValues/PlayerID",
      "FileNamingOptions/FileNameTemplate",
      "SortOrderOptions/SourceListOrder",
      "GeneralOptions/ImportedCardData"}},
    {"SaveCustomFormatPath",
     &TdmConfiguration::SaveCustomFormatPath,
     {"GeneralOptions/CustomFormat"}},
    {"SaveExportFileOptions",
     &TdmConfiguration::SaveExportFileOptions,
     {"ExportFileOptions/FileFormat", "ExportFileOptions/FileSeparator",
      "ExportFileOptions/CustomSeparator"}},
    {"SaveLanguages",
     &TdmConfiguration::SaveLanguages,
     {"GeneralOptions/GUILanguage", "GeneralOptions/CardLanguage"}},
    {"SaveFilterFormPlacement",
     &TdmConfiguration::SaveFilterFormPlacement,
     {"FilterForm/Visible", "FilterForm/Left", "FilterForm/Top"}},
    {"SaveStatisticsFormPlacement",
     &TdmConfiguration::SaveStatisticsFormPlacement,
     {"StatisticsForm/Visible", "StatisticsForm/Left", "StatisticsForm/Top"}},
    {"SaveCardDisplayPlacement",
     &TdmConfiguration::SaveCardDisplayPlacement,
     {"CardDisplayForm/Visible", "CardDisplayForm/Left", "CardDisplayForm/Top",
      "CardDisplayForm/ErratumVisible", "CardDisplayForm/CardImageDisplayVisible",
      "CardImageDisplayForm/Left", "CardImageDisplayForm/Top"}},
    {"SaveMainFormPlacement",
     &TdmConfiguration::SaveMainFormPlacement,
     {"MainForm/Height", "MainForm/Width", "MainForm/Left", "MainForm/Top", "MainForm/FPTopHeight",
      "MainForm/ShadowTopHeight"}},
    {"SaveCheckGridSelection",
     &TdmConfiguration::SaveCheckGridSelection,
     {"CheckGridSelection/Row", "CheckGridSelection/Col"}},
    {"SaveNotesFormPlacement",
     &TdmConfiguration::SaveNotesFormPlacement,
     {"NotesForm/Height", "NotesForm/Width", "NotesForm/Left", "NotesForm/Top",
      "NotesForm/Visible"}},
    {"SaveScratchFormPlacement",
     &TdmConfiguration::SaveScratchFormPlacement,
     {"ScratchForm/Height", "ScratchForm/Width", "ScratchForm/Left", "ScratchForm/Top",
      "ScratchForm/Visible"}},
};

std::string Name(const KeyRow& row) {
    return std::string(row.section) + "/" + row.key;
}

TEST_F(ConfigurationTest, TheKeyTableIsTheFilesKeysInOrder) {
    const auto& keys = ConfigurationKeys();
    // The same length and order let MakeFile lay keys out exactly as the saves do.
    ASSERT_EQ(keys.size(), std::size(kRows));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(std::string(keys[i].Section) + "/" + std::string(keys[i].Key), Name(kRows[i]));
    }
}

// The disk holds the A values and memory holds the B values. After one Save, the file must equal A
// with only that operation's keys switched to B. Every other byte must match, including comments,
// CRLFs and foreign keys. The written set proves no key belongs to two operations, and its final
// size proves every key belongs to one.
TEST_F(ConfigurationTest, EachSaveWritesItsOwnKeysAndLeavesEveryOtherByte) {
    const std::string fileA = MakeFile([](const KeyRow& r) { return r.a; });
    const std::string fileB = MakeFile([](const KeyRow& r) { return r.b; });
    std::set<std::string> written;
    for (const auto& c : kSaveCases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(config_.IniFileName, fileA);
        // Load parses text in memory, so the file on disk is still fileA when the save runs.
        Load(fileB);
        (config_.*c.save)();
        const std::string expected =
            MakeFile([&](const KeyRow& r) { return c.keys.count(Name(r)) ? r.b : r.a; });
        EXPECT_EQ(test::ReadBytes(config_.IniFileName), expected);
        for (const auto& key : c.keys) {
            EXPECT_TRUE(written.insert(key).second) << key << " written by two operations";
        }
    }
    // Together the operations write every key of the store.
    EXPECT_EQ(written.size(), std::size(kRows));
}

TEST_F(ConfigurationTest, SavingEveryGroupReadsBackTheSameSettings) {
    Load(MakeFile([](const KeyRow& r) { return r.b; }));
    for (const auto& c : kSaveCases) {
        (config_.*c.save)(); // into a file that did not exist
    }
    TdmConfiguration again;
    again.SetProgramDir(config_.ProgramDir);
    // Reset so that the interface language must come from the file, not from the earlier load.
    SetInterfaceLanguage(kLanguageFrench);
    again.LoadSettings(TScreenSize{});
    for (const auto& key : ConfigurationKeys()) {
        // The values are compared in their written form, one key at a time.
        EXPECT_EQ(key.Format(again), key.Format(config_)) << key.Section << "/" << key.Key;
    }
}

TEST_F(ConfigurationTest, SaveFailsWithoutTouchingAFileItCannotRead) {
    // The save throws without replacing the folder that sits at the file's path.
    std::filesystem::create_directory(config_.IniFileName);
    EXPECT_THROW(config_.SaveMainFormPlacement(), TmError);
    EXPECT_TRUE(std::filesystem::is_directory(config_.IniFileName));
}

// --- Keys that other parts of the program own ------------------------------------------------

TEST_F(ConfigurationTest, FilterOptionsAreOneOrZero) {
    // A value reads as true when it is a non-zero number, as FiltBlockTTT=2 shows. T reads as
    // false, and so do 0 and a missing key. Key names match in any case.
    test::WriteBytes(config_.IniFileName, "[FilterOptions]\r\nFiltSetStandard=1\r\n"
                                          "FiltBlockTTT=2\r\nFiltExclPromos=0\r\n"
                                          "FiltExclLegends=T\r\nFPStartOfWord=T\r\n");
    EXPECT_TRUE(config_.ReadFilterOption("FiltSetStandard"));
    EXPECT_TRUE(config_.ReadFilterOption("filtblockttt"));
    EXPECT_FALSE(config_.ReadFilterOption("FiltExclPromos"));
    EXPECT_FALSE(config_.ReadFilterOption("FiltExclLegends"));
    EXPECT_FALSE(config_.ReadFilterOption("FiltSetExpanded"));

    // An existing key is rewritten in place and a new one is added at the end of its section.
    // Other lines, 2 and T included, keep their bytes.
    config_.SaveFilterOptions({{"FiltSetStandard", false}, {"FiltBlockAgesEnd", true}});
    EXPECT_EQ(test::ReadBytes(config_.IniFileName),
              "[FilterOptions]\r\nFiltSetStandard=0\r\nFiltBlockTTT=2\r\nFiltExclPromos=0\r\n"
              "FiltExclLegends=T\r\nFPStartOfWord=T\r\nFiltBlockAgesEnd=1\r\n");
    EXPECT_EQ(std::size(kFilterOptionKeys), 25u);
}

TEST_F(ConfigurationTest, BaseSearchDirFallsBackToTheProgramFolder) {
    // Both a missing key and an empty key fall back to the program folder.
    EXPECT_EQ(config_.ReadBaseSearchDir(), config_.ProgramDir);
    test::WriteBytes(config_.IniFileName, "[DeckSearch]\r\nBaseSearchDir=\r\n");
    EXPECT_EQ(config_.ReadBaseSearchDir(), config_.ProgramDir);
    config_.SaveBaseSearchDir("/decks/");
    EXPECT_EQ(config_.ReadBaseSearchDir(), "/decks/");
    EXPECT_EQ(test::ReadBytes(config_.IniFileName), "[DeckSearch]\r\nBaseSearchDir=/decks/\r\n");
}

TEST_F(ConfigurationTest, RecentFilesGoThroughTheConfigurationFile) {
    test::WriteBytes(config_.IniFileName, "[MainForm]\r\nWidth=900\r\n");
    TMRUController saved;
    saved.AddFile("/decks/one.tmd");
    saved.AddFile("/decks/two.tmd");
    // The MainForm width read back below shows that saving recent files leaves other sections
    // intact.
    config_.SaveRecentFiles(saved);
    TMRUController loaded;
    config_.LoadRecentFiles(loaded);
    EXPECT_EQ(loaded.Files(), saved.Files());
    EXPECT_EQ(IniFile::Load(config_.IniFileName).ReadInteger("MainForm", "Width", 0), 900);
}

TEST_F(ConfigurationTest, ResetCustomFormatRestoresFourCopiesEverywhere) {
    config_.CardList =
        test::MakeCatalogue({test::CardLine({{0, "1C1"}}), test::CardLine({{0, "1C2"}})});
    config_.CardList->Items(0)->MaxCopies = 0;
    config_.CardList->Items(1)->MaxCopies = 2;
    config_.CustomFormatState = {"League", {"one", "two"}, 3};
    // Resetting clears the title and comments and sets the limit to 4. Every card in the list gets
    // MaxCopies 4, whether it held 0 or 2.
    config_.ResetCustomFormat();
    EXPECT_EQ(config_.CustomFormatTitle(), "");
    EXPECT_TRUE(config_.CustomFormatComments().empty());
    EXPECT_EQ(config_.CustomFormatMaxPerTitle(), 4);
    EXPECT_EQ(config_.CardList->Items(0)->MaxCopies, 4);
    EXPECT_EQ(config_.CardList->Items(1)->MaxCopies, 4);
}

} // namespace
