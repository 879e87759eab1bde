// Where a program keeps a settings file (Tallowmere.INI, Parlwick.ini). A copy the user unpacked
// somewhere of their own keeps its files beside the program, exactly as it always did; an
// installed copy keeps its settings in the user's configuration folder, started from the file
// installed beside the program. Installed means the install step left its marker beside the
// programs: whether the folder can be written says nothing (root can write /usr/lib, and must
// not leave settings there for every later user to start from). No Qt here: the
// folders come in as text and the disk through a small interface the tests replace.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// "Your settings will not be kept": said once at start-up when no folder can hold them.
inline constexpr int kTextSettingsNotKept = 459;
// The file installed beside the program cannot be read (followed by its path).
inline constexpr int kTextShippedSettingsUnreadable = 606;

// `folder` with a trailing '/'; an empty one stays empty.
std::string WithSlash(std::string folder);

// The suite's folder in one of the user's base folders, with a trailing '/': `xdgHome`
// (the value of its XDG variable) + "tallowmere/" when it is an absolute path (the XDG base
// directory rules ignore a relative one), else `home` + `homeSubfolder` + "tallowmere/"; empty
// when neither gives one.
std::string SuiteFolderIn(const char* xdgHome, const char* home, std::string_view homeSubfolder);

// The suite's folder in the user's configuration folder, with a trailing '/':
// $XDG_CONFIG_HOME/tallowmere/ when the variable holds an absolute path, else
// $HOME/.config/tallowmere/; empty when neither gives one. All programs share it, as they share
// the program folder.
std::string UserConfigDir(const char* xdgConfigHome, const char* home);
// The same from the environment.
std::string UserConfigDir();
// $HOME with a trailing '/', or empty when it is not set.
std::string UserHomeDir();

// The file the install step writes beside the programs.
inline constexpr std::string_view kInstalledMarkerName = "installed-copy";

// What the rule asks of the disk.
class IConfigDisk {
public:
    virtual ~IConfigDisk() = default;
    virtual bool FileExists(const std::string& path) const = 0;
    // Files can be created and renamed in the folder (atomic writes need both).
    virtual bool FolderWritable(const std::string& folder) const = 0;
    // Creates the folder and its parents; true when it exists afterwards.
    virtual bool MakeFolder(const std::string& folder) = 0;
    // Copies a file's bytes; false when it cannot.
    virtual bool CopyFile(const std::string& from, const std::string& to) = 0;
    virtual bool FileReadable(const std::string& path) const { return FileExists(path); }
};

// The disk the programs run on.
IConfigDisk& RealConfigDisk();

// The copy in `programDir` was installed (its marker is there), not unpacked by its user.
bool IsInstalledCopy(const std::string& programDir, const IConfigDisk& disk);

struct TConfigLocation {
    std::string FileName; // the file to read, and to write while Kept
    bool Kept = true;     // false: nothing may be written; the program runs on what it read
    bool Seeded = false;  // the user's copy was made from the file beside the program just now
    bool ShippedUnreadable = false; // the file beside the program could not be read for the copy
};

// For a program that writes the file. Beside the program when the copy is not installed and its
// folder is writable. Else the user's file: its folder is created when missing, and a file
// beside the program is copied there the first time (one that cannot be read is left: the user's
// file starts from the defaults). When the user's folder cannot be made or written (or the copy
// fails), the file is only read (the user's when there is one, else the one beside the program)
// and not Kept.
// `programDir` and `userDir` end with '/'; an empty `userDir` means there is none.
TConfigLocation LocateConfigFile(const std::string& programDir, const std::string& userDir,
                                 std::string_view name, IConfigDisk& disk);

// For a program that only reads the file (Parlwick reads Tallowmere.INI, tmtool shows it): the
// file the writing program uses, without creating or copying anything. The one beside the
// program until the user has a copy of their own.
std::string ConfigFileToRead(const std::string& programDir, const std::string& userDir,
                             std::string_view name, const IConfigDisk& disk);

} // namespace tallowmere
