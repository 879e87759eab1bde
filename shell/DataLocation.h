// Where the card data a user brings is kept: the catalogue, the collection, the picture list,
// the pictures and the custom formats. A portable copy keeps them beside the programs; an
// installed copy reads each file from the user's data folder first and from the program folder
// second, so a user without root brings their own, and an upgrade of the programs never
// overwrites them.
#pragma once

#include "ConfigLocation.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// The suite's folder in the user's data folder, with a trailing '/': $XDG_DATA_HOME/tallowmere/
// when the variable holds an absolute path, else $HOME/.local/share/tallowmere/; empty when
// neither gives one.
std::string UserDataDir(const char* xdgDataHome, const char* home);
// The same from the environment.
std::string UserDataDir();

// The folders card data is read from, first choice first, each ending with '/'.
std::vector<std::string> DataFolders(const std::string& programDir, const std::string& userDataDir,
                                     const IConfigDisk& disk);

// The first of `folders` that holds `name`; the last folder's (the program's) when none does.
std::string FindDataFile(const std::vector<std::string>& folders, std::string_view name,
                         const IConfigDisk& disk);
// The file `name` the programs in `programDir` read, for the user and disk the program runs on.
std::string FindDataFile(const std::string& programDir, std::string_view name);

// The folder of its own, under WritableDataDir, that an import of the community's card data goes
// to: what shipped with the programs stays as it was, for a way back.
inline constexpr const char* kImportedCardDataFolder = "imported/";

// The folder a program writes card data into (an import of card data, for one), ending with '/'.
// `programDir` ends with '/'. The user's data folder of an installed copy, made when missing
// (the program folder when the user has no home); the program folder of a portable one.
std::string WritableDataDir(const std::string& programDir, const std::string& userDataDir,
                            IConfigDisk& disk);
// The same for the user and disk the program runs on.
std::string WritableDataDir(const std::string& programDir);

} // namespace tallowmere
