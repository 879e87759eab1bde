/*
 * Starts Parlwick by loading read-only settings and the catalogue behind a progress window, then
 * finding Parlwick.ini and building the main window.
 */
#include "ParlwickStart.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "MessageBoxes.h"
#include "ParlwickWindow.h"
#include "Placement.h"
#include "ProgressWindow.h"
#include "StartupUi.h"

#include <QGuiApplication>
#include <QScreen>

namespace tallowmere::parlwick {

TConfigLocation LocatePlacementFile(const std::string& programDir, const std::string& userDir,
                                    IConfigDisk& disk, QWidget* parent) {
    TConfigLocation location = LocateConfigFile(programDir, userDir, kPlacementFileName, disk);
    // The program still runs when the file cannot be kept; the main window then skips writing at
    // close.
    if (!location.Kept) {
        ShowWarningBox(parent, GUIText(kTextSettingsNotKept));
    }
    return location;
}

std::unique_ptr<TfmMain> StartParlwick(TdmConfiguration& config, const std::string& programDir,
                                       const std::string& userDir, IConfigDisk& disk) {
    config.UserConfigFolder = userDir;
    config.ConfigDisk = &disk;
    TScreenSize screen;
    // With no primary screen, the default screen size is passed on.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screen = {primary->size().width(), primary->size().height()};
    }
    {
        TfmProgress progress;
        TStartupMessages messages;
        if (!config.DataModuleCreate(programDir, screen, messages, &progress,
                                     TSettingsAccess::ReadOnly)) {
            // On failure the messages have already been shown, so the caller only sees null.
            return nullptr;
        }
    }
    // Read after the settings: the warning speaks the interface language they name.
    TConfigLocation placement = LocatePlacementFile(config.ProgramDir, userDir, disk);
    return std::make_unique<TfmMain>(config, std::move(placement));
}

} // namespace tallowmere::parlwick
