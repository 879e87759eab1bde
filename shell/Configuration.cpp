/*
 * Keeps the program's settings: SetProgramDir gives every folder its default, LocateIniFile picks
 * the INI file and the documents folder, and LoadSettings fills the fields from the key table of
 * ConfigurationKeys.cpp. Data, picture and custom format lookups are built from ProgramDir,
 * UserDataFolder and ConfigDisk. Each write goes through UpdateFile or SaveGroup, and both write
 * nothing unless SettingsKept is set. The readers of FilterOptions, LastFiles and DeckSearch load
 * the file again on each call, so they see what is on disk rather than any field of the store.
 */
#include "Configuration.h"

#include "ConfigurationKeys.h"
#include "DeckList.h"
#include "IniFile.h"
#include "IniQuoting.h"
#include "RecentFiles.h"

#include <filesystem>

namespace tallowmere {

// The 25 names exactly fill the size declared with kFilterOptionKeyCount, so an extra name fails
// to compile.
const std::string_view kFilterOptionKeys[kFilterOptionKeyCount] = {
    "FiltSetStandard",       "FiltSetExpanded",
    "FiltSetStandardXList",  "FiltSetStandardRotation",
    "FiltSetOpenBlockRList", "FiltSetExpandedXList",
    "FiltSetExpandedRList",  "FiltSetCustomFormat",
    "FiltBlockFOTR",         "FiltBlockTTT",
    "FiltBlockROTK",         "FiltBlockWOTR",
    "FiltBlockTH",           "FiltBlockReflections",
    "FiltBlockMiddleEarth",  "FiltBlockWraithCollection",
    "FiltBlockOutOfBlocks",  "FiltBlockAgesEnd",
    "FiltExclNotLegal",      "FiltExclOpenRList",
    "FiltExclExpandedXList", "FiltExclExpandedRList",
    "FiltExclPromos",        "FiltExclLegends",
    "FiltExclMasterworks",
};

namespace {
constexpr std::string_view kFilterOptions = "FilterOptions";
constexpr std::string_view kDeckSearch = "DeckSearch";
constexpr std::string_view kBaseSearchDir = "BaseSearchDir";
} // namespace

// CardList is made here, so it is never null once the store exists.
TdmConfiguration::TdmConfiguration() : CardList(std::make_unique<TCardInfoList>()) {}

TdmConfiguration::~TdmConfiguration() = default;

// Must run before LocateIniFile and LoadSettings: both read ProgramDir, and the folder keys take
// ProgramDir or DocumentDir as their default when read.
void TdmConfiguration::SetProgramDir(const std::string& programDir) {
    ProgramDir = programDir;
    // "/opt/tm" becomes "/opt/tm/", while "/opt/tm/" stays as it is; an empty folder becomes "/".
    if (ProgramDir.empty() || ProgramDir.back() != '/') {
        ProgramDir += '/';
    }
    DocumentDir = ProgramDir;
    for (std::string* folder : {&LibraryPath, &OpenDir, &SaveDir, &HTMLExportDir, &XMLExportDir,
                                &TextExportDir, &SpoilerExportDir, &ApprExportDir}) {
        *folder = ProgramDir;
    }
    IniFileName = ProgramDir + std::string(kConfigFileName);
    CardLanguage = 0;
}

bool TdmConfiguration::LocateIniFile(TSettingsAccess access) {
    if (access == TSettingsAccess::ReadOnly) {
        // Read-only access only picks a file to read, and SettingsKept false makes every later
        // save write nothing.
        IniFileName = ConfigFileToRead(ProgramDir, UserConfigFolder, kConfigFileName, *ConfigDisk);
        SettingsKept = false;
        ShippedSettingsUnreadable = false;
    } else {
        const TConfigLocation location =
            LocateConfigFile(ProgramDir, UserConfigFolder, kConfigFileName, *ConfigDisk);
        IniFileName = location.FileName;
        SettingsKept = location.Kept;
        ShippedSettingsUnreadable = location.ShippedUnreadable;
    }
    // An installed copy, or settings kept away from the program: decks go to the user's home.
    Installed = IsInstalledCopy(ProgramDir, *ConfigDisk);
    // IniFileName not starting with ProgramDir means the settings live elsewhere, e.g. ProgramDir
    // "/opt/tm/" and "/home/u/.config/tm/Tallowmere.INI"; without a known home folder DocumentDir
    // stays the program folder.
    if ((Installed || IniFileName.rfind(ProgramDir, 0) != 0) && !UserHomeFolder.empty())
        DocumentDir = UserHomeFolder;
    return SettingsKept;
}

std::vector<std::string> TdmConfiguration::DataFolders() const {
    std::vector<std::string> folders =
        tallowmere::DataFolders(ProgramDir, UserDataFolder, *ConfigDisk);
    // Put first, so imported card data is found before any other copy.
    if (UseImportedCardData) {
        folders.insert(folders.begin(), ImportedCardDataDir());
    }
    return folders;
}

std::string TdmConfiguration::ImportedCardDataDir() const {
    return tallowmere::DataFolders(ProgramDir, UserDataFolder, *ConfigDisk).front() +
           kImportedCardDataFolder;
}

std::string TdmConfiguration::DataFile(std::string_view name) const {
    return FindDataFile(DataFolders(), name, *ConfigDisk);
}

std::vector<std::string> TdmConfiguration::PictureFolders() const {
    // LibraryPath is ProgramDir unless the user chose a folder; the match is exact, so the same
    // folder written without the trailing '/' counts as a chosen one.
    if (LibraryPath == ProgramDir) {
        return DataFolders();
    }
    return {LibraryPath};
}

std::string TdmConfiguration::CustomFormatFile() const {
    // An empty or absolute name is returned as it is; only a relative one is looked up in the data
    // folders.
    if (CustomFormat.empty() || !std::filesystem::path(CustomFormat).is_relative()) {
        return CustomFormat;
    }
    return DataFile(CustomFormat);
}

void TdmConfiguration::LoadSettings(TScreenSize screen) {
    LoadSettings(IniFile::Load(IniFileName), screen);
}

// Keys are read in table order, and the computed window positions rely on the MainForm size and
// place already read earlier in this pass.
void TdmConfiguration::LoadSettings(const IniFile& ini, TScreenSize screen) {
    for (const auto& key : ConfigurationKeys()) {
        key.Read(*this, ini, screen);
    }
}

void TdmConfiguration::ResetCustomFormat() {
    tallowmere::ResetCustomFormat(*CardList, CustomFormatState);
}

void TdmConfiguration::UpdateFile(const std::function<void(IniFile&)>& change) const {
    // Settings that cannot be kept were announced at start-up: no write, no error each time.
    if (SettingsKept) {
        UpdateIniFile(IniFileName, change);
    }
}

namespace {
// A free function cannot call the private UpdateFile, so it repeats the SettingsKept check itself.
void SaveGroup(const TdmConfiguration& config, TConfigurationGroup group) {
    if (config.SettingsKept) {
        UpdateIniFile(config.IniFileName,
                      [&](IniFile& ini) { WriteConfigurationGroup(config, ini, group); });
    }
}
} // namespace

// Each Save operation writes only the keys tagged with its group in the key table, and leaves the
// other keys of the file as they are.
void TdmConfiguration::SaveGeneralSettings() const {
    SaveGroup(*this, TConfigurationGroup::GeneralSettings);
}
void TdmConfiguration::SaveCustomFormatPath() const {
    SaveGroup(*this, TConfigurationGroup::CustomFormatPath);
}
void TdmConfiguration::SaveExportFileOptions() const {
    SaveGroup(*this, TConfigurationGroup::ExportFileOptions);
}
void TdmConfiguration::SaveLanguages() const {
    SaveGroup(*this, TConfigurationGroup::Languages);
}
void TdmConfiguration::SaveFilterFormPlacement() const {
    SaveGroup(*this, TConfigurationGroup::FilterFormPlacement);
}
void TdmConfiguration::SaveStatisticsFormPlacement() const {
    SaveGroup(*this, TConfigurationGroup::StatisticsFormPlacement);
}
void TdmConfiguration::SaveCardDisplayPlacement() const {
    SaveGroup(*this, TConfigurationGroup::CardDisplayPlacement);
}
void TdmConfiguration::SaveMainFormPlacement() const {
    SaveGroup(*this, TConfigurationGroup::MainFormPlacement);
}
void TdmConfiguration::SaveCheckGridSelection() const {
    SaveGroup(*this, TConfigurationGroup::CheckGridSelection);
}
void TdmConfiguration::SaveNotesFormPlacement() const {
    SaveGroup(*this, TConfigurationGroup::NotesFormPlacement);
}
void TdmConfiguration::SaveScratchFormPlacement() const {
    SaveGroup(*this, TConfigurationGroup::ScratchFormPlacement);
}

bool TdmConfiguration::ReadFilterOption(std::string_view key) const {
    // Reloads the file on each call; e.g. a stored "2" reads as true.
    return IniFile::Load(IniFileName).ReadInteger(kFilterOptions, key, 0) != 0;
}

void TdmConfiguration::SaveFilterOptions(
    const std::vector<std::pair<std::string, bool>>& states) const {
    // All the states go into the file in a single update.
    UpdateFile([&](IniFile& ini) {
        for (const auto& [key, checked] : states) {
            ini.WriteString(kFilterOptions, key, checked ? "1" : "0");
        }
    });
}

void TdmConfiguration::LoadRecentFiles(TMRUController& controller) const {
    controller.LoadFromIni(IniFile::Load(IniFileName));
}

void TdmConfiguration::SaveRecentFiles(const TMRUController& controller) const {
    UpdateFile([&](IniFile& ini) { controller.SaveToIni(ini); });
}

std::string TdmConfiguration::ReadBaseSearchDir() const {
    // A missing key and an empty value both give the program folder.
    std::string folder = IniFile::Load(IniFileName).ReadString(kDeckSearch, kBaseSearchDir, "");
    return folder.empty() ? ProgramDir : folder;
}

void TdmConfiguration::SaveBaseSearchDir(const std::string& folder) const {
    // The folder is written through QuoteIniValue, the same way WriteConfigurationGroup writes
    // every key of the table.
    UpdateFile(
        [&](IniFile& ini) { ini.WriteString(kDeckSearch, kBaseSearchDir, QuoteIniValue(folder)); });
}

} // namespace tallowmere
