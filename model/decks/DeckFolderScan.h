// The folders and deck files under a base folder, as the deck report shows and walks them.
#pragma once

#include "FileNameOrder.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

struct TDeckFolderNode {
    std::string Name;
    // Native path; a folder's ends with '/'.
    std::string Path;
    bool IsFolder = false;
    std::vector<TDeckFolderNode> Children;
};

// True for a name whose extension is ".tmd" in any letter case.
bool IsDeckFileName(std::string_view name);

// Reads the tree under `folder` (a trailing '/' is added when missing). Each folder holds its
// sub-folders, then its deck files (regular files only), each group by DeckNameLess
// (FileNameOrder.h); folders without deck files are kept. A folder that cannot be read has no
// children. A folder that leads back to one of its own ancestors (a symbolic link loop) is listed
// but not entered.
TDeckFolderNode ScanDeckFolder(const std::string& folder);

// Every deck file of a scanned tree, each node before its children, children in order.
void CollectDeckFiles(const TDeckFolderNode& node, std::vector<std::string>& paths);

} // namespace tallowmere
