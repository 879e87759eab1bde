// The start-up sequence of the configuration store: settings, then the catalogue, which the
// program cannot run without, then the side files, which only warn.
#include "Startup.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "CustomFormat.h"
#include "Errors.h"
#include "FileIO.h"

#include <exception>
#include <filesystem>

namespace tallowmere {
namespace {

constexpr int kTextCatalogueMissing = 82;
constexpr int kTextCatalogueIncorrect = 385;
constexpr int kTextCollectionError = 301;
constexpr int kTextImageIndexError = 361;
constexpr int kTextCustomFormatError = 386;

} // namespace

std::string ExecutableDir() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw TmError("Cannot find the program's own folder: " + error.message());
    }
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool TdmConfiguration::DataModuleCreate(const std::string& programDir, TScreenSize screen,
                                        IStartupUi& ui, IProgress* progress,
                                        TSettingsAccess access) {
    CardList = std::make_unique<TCardInfoList>();
    SetProgramDir(programDir);
    const bool kept = LocateIniFile(access);
    ResetCustomFormat();
    LoadSettings(screen);
    // From here on, messages are in the interface language just read.
    if (!kept && access == TSettingsAccess::ReadWrite) {
        ui.ShowError(GUIText(kTextSettingsNotKept));
    }
    // An installed file nobody may read leaves the user's new file to start from the defaults:
    // said once, when that file is made.
    if (ShippedSettingsUnreadable) {
        ui.ShowError(GUIText(kTextShippedSettingsUnreadable) + ProgramDir +
                     std::string(kConfigFileName));
    }

    const std::string catalogue = DataFile("CardList.dat");
    if (!FileExists(catalogue)) {
        ui.ShowError(GUIText(kTextCatalogueMissing));
        ui.RequestQuit();
        return false;
    }
    try {
        CardList->LoadCatalogue(catalogue, progress);
    } catch (const std::exception&) {
        // A half-read catalogue must not be mistaken for the real one.
        CardList = std::make_unique<TCardInfoList>();
        ui.ShowError(GUIText(kTextCatalogueIncorrect));
        ui.RequestQuit();
        return false;
    }

    // The collection is expected: its absence is reported like any other failure.
    try {
        CardList->LoadCollection(DataFile("Collection.txt"), progress);
    } catch (const std::exception&) {
        ui.ShowError(GUIText(kTextCollectionError));
    }

    const std::string images = DataFile("CardImages.txt");
    if (FileExists(images)) {
        try {
            CardList->LoadImageIndex(images, progress);
        } catch (const std::exception&) {
            ui.ShowError(GUIText(kTextImageIndexError));
        }
    }

    if (!CustomFormat.empty()) {
        const std::string path = CustomFormatFile();
        if (FileExists(path)) {
            try {
                LoadCustomFormat(*CardList, path, CustomFormatState, progress);
            } catch (const std::exception&) {
                ResetCustomFormat();
                ui.ShowError(GUIText(kTextCustomFormatError));
            }
        }
    }
    return true;
}

} // namespace tallowmere
