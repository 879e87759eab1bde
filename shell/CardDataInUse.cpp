/*
 * Reads the editor's ImportedCardData setting read-only, defaulting to F, and resolves the file
 * name through a configuration set up the same way.
 */
#include "CardDataInUse.h"

#include "Configuration.h"
#include "ConfigurationKeys.h"
#include "IniFile.h"

namespace tallowmere {

std::string CardDataFileInUse(const std::string& programDir, std::string_view name) {
    TdmConfiguration config;
    config.SetProgramDir(programDir);
    config.LocateIniFile(TSettingsAccess::ReadOnly);
    config.UseImportedCardData = ParseFlag(
        IniFile::Load(config.IniFileName).ReadString("GeneralOptions", "ImportedCardData", "F"));
    return config.DataFile(name);
}

} // namespace tallowmere
