/*
 * Describes each key of Tallowmere.INI once, in a table that is used for both reading and writing.
 * Each entry holds a section, a key name, a save group, a reader that sets the store from an
 * IniFile, and a formatter that turns the store's value into the text to write. The small
 * factories (Text, Path, Flag, Integer, Computed, Name and the language and date keys) build these
 * entries by binding a field through a member pointer. LoadSettings runs every reader in table
 * order, and WriteConfigurationGroup writes the formatted, quoted values of a single group. The
 * order of the table matters, because computed defaults read fields that earlier entries have
 * already set.
 */
#include "ConfigurationKeys.h"

#include "AppLanguages.h"
#include "DeckFileFormat.h"
#include "DeckList.h"
#include "IniFile.h"
#include "IniQuoting.h"
#include "TextUtil.h"

#include <climits>

namespace tallowmere {
namespace {

using C = TdmConfiguration;
using G = TConfigurationGroup;
using ComputedDefault = int (*)(const C&, TScreenSize);

// The reader puts `fallback` in the field when the key is missing; the formatter writes the field
// unchanged.
TConfigurationKey Text(std::string_view section, std::string_view key, G group,
                       std::string C::*field, std::string_view fallback) {
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                c.*field = ini.ReadString(section, key, fallback);
            },
            [=](const C& c) { return c.*field; }};
}

// Folders default to the program's own; other paths to nothing.
TConfigurationKey Path(std::string_view section, std::string_view key, G group,
                       std::string C::*field, bool programDirByDefault,
                       std::string C::*defaultFolder = &C::ProgramDir) {
    // The default folder is read from the store when the key is read, not when the table is built,
    // so it follows the SetProgramDir and LocateIniFile calls made before LoadSettings.
    return {section,
            key,
            group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                c.*field =
                    ini.ReadString(section, key, programDirByDefault ? c.*defaultFolder : "");
            },
            [=](const C& c) { return c.*field; },
            true};
}

// A folder key with no value in the file defaults to ProgramDir.
TConfigurationKey Folder(std::string_view section, std::string_view key, G group,
                         std::string C::*field) {
    return Path(section, key, group, field, true);
}

// The folders the file dialogs open in by default.
TConfigurationKey DocumentFolder(std::string_view section, std::string_view key, G group,
                                 std::string C::*field) {
    // DocumentDir is the user's home when LocateIniFile moved it there, so an installed copy's
    // dialogs start in the home folder.
    return Path(section, key, group, field, true, &C::DocumentDir);
}

// A missing key reads as "" and so gives false; the value is written back as "T" or "F".
TConfigurationKey Flag(std::string_view section, std::string_view key, G group, bool C::*field) {
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                c.*field = ParseFlag(ini.ReadString(section, key, ""));
            },
            [=](const C& c) { return FormatFlag(c.*field); }};
}

TConfigurationKey Integer(std::string_view section, std::string_view key, G group, int C::*field,
                          int fallback, int lowerBound = INT_MIN) {
    // The fallback passes through the same lower bound as a stored value, while values above it
    // are kept as stored; the default bound INT_MIN leaves every value unchanged.
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                const int value = ini.ReadInteger(section, key, fallback);
                // E.g. MainForm Height stored as 400 with bound 600 reads as 600.
                c.*field = value < lowerBound ? lowerBound : value;
            },
            [=](const C& c) { return std::to_string(c.*field); }};
}

// An integer whose default depends on the screen or on keys read before it.
TConfigurationKey Computed(std::string_view section, std::string_view key, G group, int C::*field,
                           ComputedDefault compute) {
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize screen) {
                // A missing key, an unreadable value and a stored -100000 all mean not set, and
                // only then is the default computed.
                const int value = ini.ReadInteger(section, key, kNotSetMarker);
                // E.g. with no MainForm Left on a 1920-wide screen and MainFormWidth 800, the
                // value is (1920 - 800) / 2 = 560.
                c.*field = value == kNotSetMarker ? compute(c, screen) : value;
            },
            [=](const C& c) { return std::to_string(c.*field); }};
}

// A missing key reads like an unknown name: each enumeration falls back to its own default.
template <typename Enum>
TConfigurationKey Name(std::string_view section, std::string_view key, G group, Enum C::*field,
                       Enum (*fromName)(std::string_view), std::string_view (*nameOf)(Enum)) {
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                // The field is written back through `nameOf`, so a name that `fromName` does not
                // know is saved as its default's name.
                c.*field = fromName(ini.ReadString(section, key, ""));
            },
            [=](const C& c) { return std::string(nameOf(c.*field)); }};
}

// The interface language is program-wide, not a field of the store.
TConfigurationKey InterfaceLanguageKey(std::string_view section, std::string_view key, G group) {
    // The reader sets the program-wide language, "FR" when the key is missing, and leaves the
    // store unchanged; the formatter writes whatever language is current when the group is saved.
    return {section, key, group,
            [=](C&, const IniFile& ini, TScreenSize) {
                SetInterfaceLanguage(StrToLanguage(ini.ReadString(section, key, "FR")));
            },
            [](const C&) { return LanguageCode(InterfaceLanguage()); }};
}

TConfigurationKey LanguageKey(std::string_view section, std::string_view key, G group,
                              int C::*field) {
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                // The field holds the result of StrToLanguage for the stored code, with "FR" when
                // the key is missing.
                c.*field = StrToLanguage(ini.ReadString(section, key, "FR"));
            },
            [=](const C& c) { return LanguageCode(c.*field); }};
}

// No date is written as an empty value, read back as no date.
TConfigurationKey DateKey(std::string_view section, std::string_view key, G group,
                          std::optional<std::chrono::year_month_day> C::*field) {
    return {section, key, group,
            [=](C& c, const IniFile& ini, TScreenSize) {
                c.*field = ParseDate(ini.ReadString(section, key, ""));
            },
            [=](const C& c) { return c.*field ? FormatDate(*(c.*field)) : std::string(); }};
}

// Other windows open beside the main one, as it was finally placed.
int CentredLeft(const C& c, TScreenSize s) {
    // Can be negative when the main window is wider than the screen: (1280 - 1400) / 2 = -60.
    return (s.Width - c.MainFormWidth) / 2;
}
int CentredTop(const C& c, TScreenSize s) {
    return (s.Height - c.MainFormHeight) / 2;
}
int MainTop(const C& c, TScreenSize) {
    return c.MainFormTop;
}
int RightOfMainBy30(const C& c, TScreenSize) {
    // E.g. MainFormLeft 560 and MainFormWidth 800 place the filter window at 560 + 800 + 30 =
    // 1390.
    return c.MainFormLeft + c.MainFormWidth + 30;
}
int RightOfMainBy10(const C& c, TScreenSize) {
    return c.MainFormLeft + c.MainFormWidth + 10;
}
int MainHeightLess200(const C& c, TScreenSize) {
    // MainForm Height is bounded at 600 or more, so this default is at least 400; the default 600
    // gives 400, like the field's initial value.
    return c.MainFormHeight - 200;
}
int MainWidthLess100(const C& c, TScreenSize) {
    // MainForm Width is bounded at 800 or more, so this default is at least 700.
    return c.MainFormWidth - 100;
}
int MainLeftPlus50(const C& c, TScreenSize) {
    return c.MainFormLeft + 50;
}
int MainTopPlus100(const C& c, TScreenSize) {
    return c.MainFormTop + 100;
}

// The MainForm keys come before every computed key that reads them: Height and Width before Left
// and Top, and the main window before the windows placed beside it; moving an entry above the keys
// its default reads makes it use values from before this load.
std::vector<TConfigurationKey> BuildKeys() {
    return {
        Folder("ImageLibrary", "LibraryPath", G::GeneralSettings, &C::LibraryPath),
        Text("ImageLibrary", "PictureServer", G::GeneralSettings, &C::PictureServer, ""),
        DocumentFolder("DefaultDirectories", "OpenDir", G::GeneralSettings, &C::OpenDir),
        DocumentFolder("DefaultDirectories", "SaveDir", G::GeneralSettings, &C::SaveDir),
        DocumentFolder("DefaultDirectories", "HTMLExportDir", G::GeneralSettings,
                       &C::HTMLExportDir),
        DocumentFolder("DefaultDirectories", "XMLExportDir", G::GeneralSettings, &C::XMLExportDir),
        DocumentFolder("DefaultDirectories", "TextExportDir", G::GeneralSettings,
                       &C::TextExportDir),
        DocumentFolder("DefaultDirectories", "SpoilerExportDir", G::GeneralSettings,
                       &C::SpoilerExportDir),
        DocumentFolder("DefaultDirectories", "ApprExportDir", G::GeneralSettings,
                       &C::ApprExportDir),
        Path("GeneralOptions", "CustomFormat", G::CustomFormatPath, &C::CustomFormat, false),
        Flag("CheckOptions", "IgnoreWarnings", G::GeneralSettings, &C::IgnoreWarnings),
        Flag("CheckOptions", "SiteInternalOnly", G::GeneralSettings, &C::SiteInternalOnly),
        Flag("CheckOptions", "CardAvailibility", G::GeneralSettings, &C::CardAvailibility),
        Flag("PrintOptions", "PrintWithID", G::GeneralSettings, &C::PrintWithID),
        Text("PrintOptions", "FixedTitleFont", G::GeneralSettings, &C::FixedTitleFont, "Arial"),
        Text("PrintOptions", "CardTitleFont", G::GeneralSettings, &C::CardTitleFont, "Arial"),
        Text("PrintOptions", "MiscTitleFont", G::GeneralSettings, &C::MiscTitleFont, "Arial"),
        Text("DefaultValues", "Event", G::GeneralSettings, &C::Event, ""),
        DateKey("DefaultValues", "Date", G::GeneralSettings, &C::Date),
        Text("DefaultValues", "PlayerName", G::GeneralSettings, &C::PlayerName, ""),
        Text("DefaultValues", "DeckTitle", G::GeneralSettings, &C::DeckTitle, ""),
        Text("DefaultValues", "Team", G::GeneralSettings, &C::Team, ""),
        Text("DefaultValues", "Author", G::GeneralSettings, &C::Author, ""),
        Text("DefaultValues", "Email", G::GeneralSettings, &C::Email, ""),
        Text("DefaultValues", "WebSite", G::GeneralSettings, &C::WebSite, ""),
        Text("DefaultValues", "DeckFormat", G::GeneralSettings, &C::DeckFormat, ""),
        Text("DefaultValues", "PlayerID", G::GeneralSettings, &C::PlayerID, ""),
        Text("FileNamingOptions", "FileNameTemplate", G::GeneralSettings, &C::FileNameTemplate, ""),
        Name("ExportFileOptions", "FileFormat", G::ExportFileOptions, &C::FileFormat,
             ExportFormatFromName, ExportFormatName),
        Name("ExportFileOptions", "FileSeparator", G::ExportFileOptions, &C::FileSeparator,
             FileSeparatorFromName, FileSeparatorName),
        Text("ExportFileOptions", "CustomSeparator", G::ExportFileOptions, &C::CustomSeparator,
             kDefaultCustomSeparator),
        Name("SortOrderOptions", "SourceListOrder", G::GeneralSettings, &C::SourceListOrder,
             SourceListOrderFromName, SourceListOrderName),
        Flag("FilterOptions", "FPStartOfWord", G::GeneralSettings, &C::FPStartOfWord),
        Flag("FilterOptions", "ShadowStartOfWord", G::GeneralSettings, &C::ShadowStartOfWord),
        InterfaceLanguageKey("GeneralOptions", "GUILanguage", G::Languages),
        LanguageKey("GeneralOptions", "CardLanguage", G::Languages, &C::CardLanguage),
        Flag("GeneralOptions", "ImportedCardData", G::GeneralSettings, &C::UseImportedCardData),
        Integer("MainForm", "Height", G::MainFormPlacement, &C::MainFormHeight, 600, 600),
        Integer("MainForm", "Width", G::MainFormPlacement, &C::MainFormWidth, 800, 800),
        Computed("MainForm", "Left", G::MainFormPlacement, &C::MainFormLeft, CentredLeft),
        Computed("MainForm", "Top", G::MainFormPlacement, &C::MainFormTop, CentredTop),
        Integer("MainForm", "FPTopHeight", G::MainFormPlacement, &C::FPTopHeight, 220),
        Integer("MainForm", "ShadowTopHeight", G::MainFormPlacement, &C::ShadowTopHeight, 220),
        Integer("CheckGridSelection", "Row", G::CheckGridSelection, &C::Row, 1),
        Integer("CheckGridSelection", "Col", G::CheckGridSelection, &C::Col, 1),
        Flag("FilterForm", "Visible", G::FilterFormPlacement, &C::FilterFormVisible),
        Computed("FilterForm", "Left", G::FilterFormPlacement, &C::FilterFormLeft, RightOfMainBy30),
        Computed("FilterForm", "Top", G::FilterFormPlacement, &C::FilterFormTop, MainTop),
        Flag("StatisticsForm", "Visible", G::StatisticsFormPlacement, &C::StatisticsFormVisible),
        Computed("StatisticsForm", "Left", G::StatisticsFormPlacement, &C::StatisticsFormLeft,
                 RightOfMainBy10),
        Computed("StatisticsForm", "Top", G::StatisticsFormPlacement, &C::StatisticsFormTop,
                 MainTop),
        Flag("CardDisplayForm", "Visible", G::CardDisplayPlacement, &C::CardDisplayFormVisible),
        Computed("CardDisplayForm", "Left", G::CardDisplayPlacement, &C::CardDisplayFormLeft,
                 RightOfMainBy10),
        Computed("CardDisplayForm", "Top", G::CardDisplayPlacement, &C::CardDisplayFormTop,
                 MainTop),
        Flag("CardDisplayForm", "ErratumVisible", G::CardDisplayPlacement, &C::ErratumVisible),
        Flag("CardDisplayForm", "CardImageDisplayVisible", G::CardDisplayPlacement,
             &C::CardImageDisplayVisible),
        Computed("CardImageDisplayForm", "Left", G::CardDisplayPlacement,
                 &C::CardImageDisplayFormLeft, RightOfMainBy10),
        Computed("CardImageDisplayForm", "Top", G::CardDisplayPlacement,
                 &C::CardImageDisplayFormTop, MainTop),
        Computed("NotesForm", "Height", G::NotesFormPlacement, &C::NotesFormHeight,
                 MainHeightLess200),
        Computed("NotesForm", "Width", G::NotesFormPlacement, &C::NotesFormWidth, MainWidthLess100),
        Computed("NotesForm", "Left", G::NotesFormPlacement, &C::NotesFormLeft, MainLeftPlus50),
        Computed("NotesForm", "Top", G::NotesFormPlacement, &C::NotesFormTop, MainTopPlus100),
        Flag("NotesForm", "Visible", G::NotesFormPlacement, &C::NotesFormVisible),
        Computed("ScratchForm", "Height", G::ScratchFormPlacement, &C::ScratchFormHeight,
                 MainHeightLess200),
        Computed("ScratchForm", "Width", G::ScratchFormPlacement, &C::ScratchFormWidth,
                 MainWidthLess100),
        Computed("ScratchForm", "Left", G::ScratchFormPlacement, &C::ScratchFormLeft,
                 MainLeftPlus50),
        Computed("ScratchForm", "Top", G::ScratchFormPlacement, &C::ScratchFormTop, MainTopPlus100),
        Flag("ScratchForm", "Visible", G::ScratchFormPlacement, &C::ScratchFormVisible),
    };
}

} // namespace

// Built once, on the first call, as a function-local static, then shared by LoadSettings and
// WriteConfigurationGroup.
const std::vector<TConfigurationKey>& ConfigurationKeys() {
    static const std::vector<TConfigurationKey> keys = BuildKeys();
    return keys;
}

void WriteConfigurationGroup(const TdmConfiguration& config, IniFile& ini,
                             TConfigurationGroup group) {
    for (const auto& key : ConfigurationKeys()) {
        if (key.Group == group) {
            // Every value is quoted when written, whatever its type; keys of the other groups in
            // `ini` are left as they are.
            ini.WriteString(key.Section, key.Key, QuoteIniValue(key.Format(config)));
        }
    }
}

std::string FormatFlag(bool value) {
    return value ? "T" : "F";
}

bool ParseFlag(std::string_view value) {
    // Only "T" and "t" are true: "yes" and "1" are not.
    return UpperAscii(value) == "T";
}

// Dates are written as deck date text, which ParseDate reads back through ParseDeckDate.
std::string FormatDate(std::chrono::year_month_day date) {
    return DeckDateText(date);
}

std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
    // The default date becomes a new deck's event date: one rule reads both.
    return ParseDeckDate(text);
}

} // namespace tallowmere
