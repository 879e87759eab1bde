/*
 * Works out where card data is read and written. DataFolders puts the user's data folder before
 * the program folder only for an installed copy whose user has a data folder. FindDataFile takes
 * the first of those folders that holds the file. WritableDataDir takes the first folder and
 * creates it when it is not the program folder. The overloads without arguments pass the real
 * environment and disk to the ones that take them.
 */
#include "DataLocation.h"

#include <cstdlib>

namespace tallowmere {

std::string UserDataDir(const char* xdgDataHome, const char* home) {
    return SuiteFolderIn(xdgDataHome, home, ".local/share/");
}

std::string UserDataDir() {
    return UserDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::vector<std::string> DataFolders(const std::string& programDir, const std::string& userDataDir,
                                     const IConfigDisk& disk) {
    // A portable copy, or an installed one whose user has no data folder, reads only from beside
    // the programs.
    if (IsInstalledCopy(programDir, disk) && !userDataDir.empty()) {
        return {WithSlash(userDataDir), WithSlash(programDir)};
    }
    return {WithSlash(programDir)};
}

std::string FindDataFile(const std::vector<std::string>& folders, std::string_view name,
                         const IConfigDisk& disk) {
    for (const std::string& folder : folders) {
        if (disk.FileExists(folder + std::string(name))) {
            return folder + std::string(name);
        }
    }
    // When no folder holds the file, the path in the last folder (the program folder, when
    // DataFolders built the list) is returned; an empty list gives the bare name.
    return folders.empty() ? std::string(name) : folders.back() + std::string(name);
}

std::string FindDataFile(const std::string& programDir, std::string_view name) {
    return FindDataFile(DataFolders(programDir, UserDataDir(), RealConfigDisk()), name,
                        RealConfigDisk());
}

std::string WritableDataDir(const std::string& programDir, const std::string& userDataDir,
                            IConfigDisk& disk) {
    // DataFolders never returns an empty list, so front() is the user's folder of an installed
    // copy, or else the program folder.
    const std::string folder = DataFolders(programDir, userDataDir, disk).front();
    // A writer may be the first to need the user's folder; when it cannot be made, the write
    // that follows says so.
    if (folder != WithSlash(programDir)) {
        disk.MakeFolder(folder);
    }
    return folder;
}

std::string WritableDataDir(const std::string& programDir) {
    return WritableDataDir(programDir, UserDataDir(), RealConfigDisk());
}

} // namespace tallowmere
