/*
 * Builds a tree of folders and deck files by recursive listing. ScanDeckFolder sets up the root
 * path, Fill lists each folder through ListFolder and recurses into its sub-folders, and
 * CollectDeckFiles flattens the finished tree into deck file paths, each node before its children.
 * Fill passes one ancestors vector of canonical paths down the recursion, pushing on entry and
 * popping on exit, so a folder already on that stack is kept as an entry but not listed again.
 * Listing errors end a folder's listing quietly instead of throwing.
 */
#include "DeckFolderScan.h"

#include "TextUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tallowmere {
namespace fs = std::filesystem;

namespace {

// IsDeckFileName compares this without regard to ASCII letter case, so ".tmd" and ".Tmd" match
// too.
constexpr std::string_view kDeckExtension = ".TMD";

// isFolder is true for a directory and false for a regular deck file; no other kind of entry is
// kept.
struct FolderEntry {
    std::string name;
    bool isFolder;
};

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    // An error opening the folder or stepping to the next entry ends the loop, so an unreadable
    // folder keeps only what was listed until then, which is nothing when it could not be opened.
    for (; !ec && it != end; it.increment(ec)) {
        // The type the folder listing gave, without a stat of each file; a symbolic link (or
        // a file system that gives no type) is looked up, following the link.
        std::error_code typeError;
        const fs::file_type type = it->is_directory(typeError)      ? fs::file_type::directory
                                   : it->is_regular_file(typeError) ? fs::file_type::regular
                                                                    : fs::file_type::none;
        // An entry whose type cannot be found is skipped, and the listing goes on.
        if (typeError) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (type == fs::file_type::directory) {
            entries.push_back({std::move(name), true});
        } else if (type == fs::file_type::regular && IsDeckFileName(name)) {
            // Only regular files: reading a pipe or a device named like a deck would hang.
            entries.push_back({std::move(name), false});
        }
    }
    // Folders sort before files, and names within each group compare by DeckNameLess.
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.isFolder != b.isFolder) {
            // This is true only when a is the folder, which puts folders first.
            return a.isFolder;
        }
        return DeckNameLess(a.name, b.name);
    });
    return entries;
}

void Fill(TDeckFolderNode& node, std::vector<fs::path>& ancestors) {
    std::error_code ec;
    // The canonical form resolves symbolic links and "." or "..", so two routes to one folder
    // compare equal. When it fails, the folder keeps no children.
    fs::path self = fs::canonical(node.Path, ec);
    // A folder already among its ancestors is a link loop. It stays in its parent's list but is
    // not entered, which ends the recursion.
    if (ec || std::find(ancestors.begin(), ancestors.end(), self) != ancestors.end()) {
        return;
    }
    ancestors.push_back(self);
    for (auto& entry : ListFolder(node.Path)) {
        TDeckFolderNode child;
        child.IsFolder = entry.isFolder;
        // Paths are joined by plain concatenation, which needs node.Path to end with '/'.
        // ScanDeckFolder ensures this for the root, and this line adds it for each child folder:
        // "Decks/" and "Round 2" give "Decks/Round 2/".
        child.Path = node.Path + entry.name + (entry.isFolder ? "/" : "");
        child.Name = std::move(entry.name);
        if (child.IsFolder) {
            Fill(child, ancestors);
        }
        node.Children.push_back(std::move(child));
    }
    // Popping here stops sibling folders from counting this one as an ancestor, so a link to a
    // sibling is still entered.
    ancestors.pop_back();
}

} // namespace

bool IsDeckFileName(std::string_view name) {
    return name.size() >= kDeckExtension.size() &&
           SameTextAscii(name.substr(name.size() - kDeckExtension.size()), kDeckExtension);
}

TDeckFolderNode ScanDeckFolder(const std::string& folder) {
    TDeckFolderNode root;
    root.IsFolder = true;
    root.Path = folder;
    // An empty folder string stays empty and is not scanned, which gives a root with no children.
    if (!root.Path.empty() && root.Path.back() != '/') {
        root.Path += '/';
    }
    // The root's name is its full path with the slash, while each child's name is the bare entry
    // name.
    root.Name = root.Path;
    if (!root.Path.empty()) {
        std::vector<fs::path> ancestors;
        Fill(root, ancestors);
    }
    return root;
}

void CollectDeckFiles(const TDeckFolderNode& node, std::vector<std::string>& paths) {
    // Folder nodes, the root included, add nothing themselves; only file nodes add their paths.
    if (!node.IsFolder) {
        paths.push_back(node.Path);
    }
    for (const auto& child : node.Children) {
        CollectDeckFiles(child, paths);
    }
}

} // namespace tallowmere
