// The configuration store: every setting of Tallowmere.INI, the card catalogue and the custom
// format state, one per program. Settings are read once at start-up (LoadSettings) and written
// back in groups by the Save operations, each of which rewrites only its own keys.
#pragma once

#include "CardInfoList.h"
#include "ConfigLocation.h"
#include "CustomFormat.h"
#include "DataLocation.h"
#include "ExportOptions.h"
#include "SortOrders.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallowmere {

class IniFile;
class IProgress;
class TMRUController;

// Size of the screen the windows are centred on; the windowing system supplies it.
struct TScreenSize {
    int Width = 1920;
    int Height = 1080;
};

// What start-up needs from the windows: error boxes (error icon, one OK button) and the request
// to leave the program.
class IStartupUi {
public:
    virtual ~IStartupUi() = default;
    virtual void ShowError(const std::string& cp1252Message) = 0;
    virtual void RequestQuit() = 0;
};

// The configuration file's name, beside the program or in the user's configuration folder.
inline constexpr std::string_view kConfigFileName = "Tallowmere.INI";

// Tallowmere writes its settings; Parlwick only reads them.
enum class TSettingsAccess { ReadWrite, ReadOnly };

// Integer keys whose default depends on other keys are read with this default: a missing key,
// an unreadable value and this stored value all mean "not set".
inline constexpr int kNotSetMarker = -100000;

// The 25 "1/0" keys of section FilterOptions that keep the main window's filter menu states.
inline constexpr int kFilterOptionKeyCount = 25;
extern const std::string_view kFilterOptionKeys[kFilterOptionKeyCount];

class TdmConfiguration {
public:
    TdmConfiguration();
    ~TdmConfiguration();
    TdmConfiguration(const TdmConfiguration&) = delete;
    TdmConfiguration& operator=(const TdmConfiguration&) = delete;

    // --- Start-up --------------------------------------------------------------------------

    // The whole start-up: settings, catalogue, collection, picture index and custom format.
    // `programDir` is the program's own folder (see ExecutableDir), with or without a trailing
    // '/'. Returns false when the catalogue is missing or damaged: the error was shown, the quit
    // was requested and nothing after the catalogue was loaded. When the settings cannot be
    // kept (see LocateIniFile) a writing program says so once and runs on.
    bool DataModuleCreate(const std::string& programDir, TScreenSize screen, IStartupUi& ui,
                          IProgress* progress = nullptr,
                          TSettingsAccess access = TSettingsAccess::ReadWrite);

    // Step 2 of start-up: the program folder and every default that derives from it.
    void SetProgramDir(const std::string& programDir);

    // Moves IniFileName from beside the program to the user's configuration folder when the
    // program folder cannot be written (ConfigLocation.h), through UserConfigFolder and
    // ConfigDisk. Sets and returns SettingsKept; read-only access never keeps (nor seeds).
    bool LocateIniFile(TSettingsAccess access);

    // Reads every key of the store from IniFileName; a missing or unreadable file gives every
    // key its default. Also sets the program-wide interface language.
    void LoadSettings(TScreenSize screen);
    // The same from an INI already in memory.
    void LoadSettings(const IniFile& ini, TScreenSize screen);

    // No custom format: empty title and comments, 4 copies per title, every card allows 4.
    void ResetCustomFormat();

    // The folders card data is read from, first choice first (DataLocation.h); known once
    // LocateIniFile has run.
    std::vector<std::string> DataFolders() const;
    // Where an import of card data goes (kImportedCardDataFolder in the first data folder).
    std::string ImportedCardDataDir() const;
    // The data file `name` (the catalogue, a side file, a relative custom format) the program
    // reads: the first of DataFolders holding it, else the program folder's.
    std::string DataFile(std::string_view name) const;
    // The folders a card's picture is looked for in, in order: LibraryPath when the user chose
    // one, else DataFolders.
    std::vector<std::string> PictureFolders() const;
    // The custom format file start-up loads: CustomFormat as set, a relative name taken from the
    // data folders (the working folder plays no part). Empty when no custom format is set.
    std::string CustomFormatFile() const;

    // --- Save operations: each opens IniFileName, writes its own keys, saves atomically.
    // They throw TmError when the file cannot be read or written; it is then unchanged.
    void SaveGeneralSettings() const;
    void SaveCustomFormatPath() const;
    void SaveExportFileOptions() const;
    void SaveLanguages() const;
    void SaveFilterFormPlacement() const;
    void SaveStatisticsFormPlacement() const;
    void SaveCardDisplayPlacement() const;
    void SaveMainFormPlacement() const;
    void SaveCheckGridSelection() const;
    void SaveNotesFormPlacement() const;
    void SaveScratchFormPlacement() const;

    // --- Keys of the file that other parts of the program own ---------------------------------

    // A FilterOptions "1/0" key: non-zero is true, missing or unreadable is false.
    bool ReadFilterOption(std::string_view key) const;
    // Writes the given FilterOptions keys as "1" or "0" in one update of the file.
    void SaveFilterOptions(const std::vector<std::pair<std::string, bool>>& states) const;

    // The recent files list, section LastFiles.
    void LoadRecentFiles(TMRUController& controller) const;
    void SaveRecentFiles(const TMRUController& controller) const;

    // DeckSearch/BaseSearchDir; the program folder when it is missing or empty.
    std::string ReadBaseSearchDir() const;
    void SaveBaseSearchDir(const std::string& folder) const;

    // --- Custom format state --------------------------------------------------------------
    const std::string& CustomFormatTitle() const { return CustomFormatState.Title; }
    const std::vector<std::string>& CustomFormatComments() const {
        return CustomFormatState.Comments;
    }
    int CustomFormatMaxPerTitle() const { return CustomFormatState.MaxPerTitle; }

    // --- Fields that are no keys ----------------------------------------------------------
    std::unique_ptr<TCardInfoList> CardList; // created first, freed last
    // The catalogue read is the imported card data's (when there is one) rather than the one
    // that shipped.
    bool UseImportedCardData = false;
    std::string ProgramDir; // with a trailing '/'
    // Where the file dialogs start by default: the program folder for a portable copy, the
    // user's home for an installed one (whose program folder nobody may write to).
    std::string DocumentDir;
    std::string IniFileName;  // ProgramDir + "Tallowmere.INI", see LocateIniFile
    bool SettingsKept = true; // false: the Save operations write nothing
    // The user's file was just made from the defaults because the file beside the program could
    // not be read (TConfigLocation::ShippedUnreadable); set by LocateIniFile.
    bool ShippedSettingsUnreadable = false;
    // Where LocateIniFile looks: the user's configuration folder and the disk (tests set theirs).
    std::string UserConfigFolder = UserConfigDir();
    // The user's data folder (DataLocation.h; tests set theirs).
    std::string UserDataFolder = UserDataDir();
    // The copy was installed, not unpacked by its user (IsInstalledCopy); set by LocateIniFile.
    bool Installed = false;
    // The user's home with a trailing '/', empty when unknown (tests set theirs).
    std::string UserHomeFolder = UserHomeDir();
    IConfigDisk* ConfigDisk = &RealConfigDisk();
    TCustomFormatState CustomFormatState;

    // --- One field per key, in the order of the file's key table -----------------------------
    // Paths are kept as the file holds them (native bytes); other texts are Windows-1252.

    // ImageLibrary, DefaultDirectories (each ProgramDir by default)
    std::string LibraryPath;
    // The picture server's address (http or https) missing pictures are fetched from; empty: the
    // program contacts no server.
    std::string PictureServer;
    std::string OpenDir;
    std::string SaveDir;
    std::string HTMLExportDir;
    std::string XMLExportDir;
    std::string TextExportDir;
    std::string SpoilerExportDir;
    std::string ApprExportDir;
    // GeneralOptions
    std::string CustomFormat;
    // CheckOptions
    bool IgnoreWarnings = false;
    bool SiteInternalOnly = false;
    bool CardAvailibility = false; // the key's own spelling
    // PrintOptions
    bool PrintWithID = false;
    std::string FixedTitleFont = "Arial";
    std::string CardTitleFont = "Arial";
    std::string MiscTitleFont = "Arial";
    // DefaultValues: the general information of a new deck
    std::string Event;
    // The date the user set for new decks. Without one a new deck takes the day it is made:
    // saving the settings must not freeze the first day the program ran as everyone's date.
    std::optional<std::chrono::year_month_day> Date;
    std::string PlayerName;
    std::string DeckTitle;
    std::string Team;
    std::string Author;
    std::string Email;
    std::string WebSite;
    std::string DeckFormat;
    std::string PlayerID;
    // FileNamingOptions
    std::string FileNameTemplate;
    // ExportFileOptions
    TExportFormat FileFormat = TExportFormat::FileHTML;
    TFileSeparator FileSeparator = TFileSeparator::Tabulation;
    std::string CustomSeparator{kDefaultCustomSeparator};
    // SortOrderOptions
    TSourceListOrder SourceListOrder = TSourceListOrder::Title;
    // FilterOptions
    bool FPStartOfWord = false;
    bool ShadowStartOfWord = false;
    // GeneralOptions/GUILanguage is the program-wide interface language (AppLanguages.h).
    int CardLanguage = 0; // 0 French, 1 English
    // MainForm
    int MainFormHeight = 600;
    int MainFormWidth = 800;
    int MainFormLeft = 0;
    int MainFormTop = 0;
    int FPTopHeight = 220;
    int ShadowTopHeight = 220;
    // CheckGridSelection
    int Row = 1;
    int Col = 1;
    // FilterForm
    bool FilterFormVisible = false;
    int FilterFormLeft = 0;
    int FilterFormTop = 0;
    // StatisticsForm
    bool StatisticsFormVisible = false;
    int StatisticsFormLeft = 0;
    int StatisticsFormTop = 0;
    // CardDisplayForm
    bool CardDisplayFormVisible = false;
    int CardDisplayFormLeft = 0;
    int CardDisplayFormTop = 0;
    bool ErratumVisible = false;
    bool CardImageDisplayVisible = false;
    // CardImageDisplayForm
    int CardImageDisplayFormLeft = 0;
    int CardImageDisplayFormTop = 0;
    // NotesForm
    int NotesFormHeight = 400;
    int NotesFormWidth = 700;
    int NotesFormLeft = 0;
    int NotesFormTop = 0;
    bool NotesFormVisible = false;
    // ScratchForm
    int ScratchFormHeight = 400;
    int ScratchFormWidth = 700;
    int ScratchFormLeft = 0;
    int ScratchFormTop = 0;
    bool ScratchFormVisible = false;

private:
    void UpdateFile(const std::function<void(IniFile&)>& change) const;
};

} // namespace tallowmere
