/*
 * Decides which settings file a program reads and writes, reaching the disk through IConfigDisk so
 * tests can stand in for it. LocateConfigFile and ConfigFileToRead share the same first test,
 * KeepsFilesBesideItself, and then prefer the user's copy. Only the writing path creates the
 * user's folder and seeds the copy from the file beside the program.
 */
#include "ConfigLocation.h"

#include "FileIO.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <unistd.h>

namespace tallowmere {
namespace {

constexpr std::string_view kSuiteFolder = "tallowmere/";

class TRealConfigDisk : public IConfigDisk {
public:
    bool FileExists(const std::string& path) const override { return tallowmere::FileExists(path); }
    bool FolderWritable(const std::string& folder) const override {
        // access() answers for the real user and sees read-only mounts; a missing folder fails.
        return ::access(folder.c_str(), W_OK | X_OK) == 0;
    }
    bool FileReadable(const std::string& path) const override {
        return ::access(path.c_str(), R_OK) == 0;
    }
    bool MakeFolder(const std::string& folder) override {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Checks the result rather than the error, so a folder that already exists counts as made.
        return std::filesystem::is_directory(folder, error);
    }
    bool CopyFile(const std::string& from, const std::string& to) override {
        try {
            // Any failure to read or write becomes false, so LocateConfigFile falls back to
            // reading the file beside the program.
            WriteFileAtomically(to, ReadWholeFile(from));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

} // namespace

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string SuiteFolderIn(const char* xdgHome, const char* home, std::string_view homeSubfolder) {
    // A relative or empty XDG value is ignored, and HOME is tried instead.
    if (xdgHome != nullptr && xdgHome[0] == '/') {
        return WithSlash(xdgHome) + std::string(kSuiteFolder);
    }
    if (home != nullptr && home[0] == '/') {
        return WithSlash(home) + std::string(homeSubfolder) + std::string(kSuiteFolder);
    }
    return {};
}

std::string UserConfigDir(const char* xdgConfigHome, const char* home) {
    return SuiteFolderIn(xdgConfigHome, home, ".config/");
}

std::string UserHomeDir() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? WithSlash(home) : std::string();
}

std::string UserConfigDir() {
    return UserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

IConfigDisk& RealConfigDisk() {
    // One instance for the program's life, created on first use.
    static TRealConfigDisk disk;
    return disk;
}

bool IsInstalledCopy(const std::string& programDir, const IConfigDisk& disk) {
    return disk.FileExists(WithSlash(programDir) + std::string(kInstalledMarkerName));
}

namespace {
bool KeepsFilesBesideItself(const std::string& programDir, const IConfigDisk& disk) {
    // Not being installed is not enough on its own: an unpacked copy in a read-only folder also
    // moves its settings to the user's folder.
    return !IsInstalledCopy(programDir, disk) && disk.FolderWritable(WithSlash(programDir));
}
} // namespace

TConfigLocation LocateConfigFile(const std::string& programDir, const std::string& userDir,
                                 std::string_view name, IConfigDisk& disk) {
    const std::string besideProgram = WithSlash(programDir) + std::string(name);
    if (KeepsFilesBesideItself(programDir, disk)) {
        return {besideProgram, true, false};
    }
    if (userDir.empty()) {
        return {besideProgram, false, false};
    }
    const std::string folder = WithSlash(userDir);
    const std::string userFile = folder + std::string(name);
    // Without a usable user folder nothing is Kept, and the user's existing file is still
    // preferred for reading.
    if (!disk.MakeFolder(folder) || !disk.FolderWritable(folder)) {
        return {disk.FileExists(userFile) ? userFile : besideProgram, false, false};
    }
    // An existing user file wins; with no file beside the program, the user's file starts from
    // defaults.
    if (disk.FileExists(userFile) || !disk.FileExists(besideProgram)) {
        return {userFile, true, false};
    }
    if (!disk.FileReadable(besideProgram)) {
        // The fourth field, ShippedUnreadable, tells the caller the shipped file was skipped.
        return {userFile, true, false, true};
    }
    if (!disk.CopyFile(besideProgram, userFile)) {
        return {besideProgram, false, false};
    }
    return {userFile, true, true};
}

std::string ConfigFileToRead(const std::string& programDir, const std::string& userDir,
                             std::string_view name, const IConfigDisk& disk) {
    const std::string besideProgram = WithSlash(programDir) + std::string(name);
    if (KeepsFilesBesideItself(programDir, disk) || userDir.empty()) {
        return besideProgram;
    }
    const std::string userFile = WithSlash(userDir) + std::string(name);
    // Same preference as LocateConfigFile, without creating anything: the file beside the program
    // is used until the user's copy exists.
    return disk.FileExists(userFile) ? userFile : besideProgram;
}

} // namespace tallowmere
