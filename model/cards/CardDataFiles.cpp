/*
 * Picks out, from the chosen folders, the card definition files and one format list, and counts
 * every other regular file as passed over. FilesUnder walks each folder once and skips hidden
 * entries. FindCardDataFolder then sorts every found file by the "cards" folder rule and keeps the
 * shallowest format list across all folders. When none was found, it looks beside a chosen folder
 * that is itself named "cards". The card file list is sorted with each path string kept once, so
 * the result does not depend on the order of the walk.
 */
#include "CardDataFiles.h"

#include "CardDataImport.h"
#include "Errors.h"
#include "TextUtil.h"

#include <algorithm>
#include <filesystem>

namespace tallowmere {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCardFolderName = "cards";
constexpr const char* kSetListFileName = "setConfig.hjson";

// Case is ignored for ASCII letters only, so "Cards" and "CARDS" match as well.
bool IsCardFolderName(const fs::path& name) {
    return SameTextAscii(name.string(), kCardFolderName);
}

// True when any component of the path is a card folder, as in "sets/cards/x" or a bare "cards".
bool InCardFolder(const fs::path& path) {
    return std::any_of(path.begin(), path.end(), IsCardFolderName);
}

struct FoundFile {
    fs::path path;
    fs::path relative;
};

// Returns each regular file with its path as reached from `folder` and that path relative to
// `folder`. The first filesystem error ends the walk, and the files found before it are still
// returned; folders the process may not enter are skipped instead.
std::vector<FoundFile> FilesUnder(const fs::path& folder) {
    std::vector<FoundFile> files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // Any name starting with '.' is left out, files and folders alike.
        if (!name.empty() && name[0] == '.') {
            // Version control and other hidden folders hold no card data.
            if (it->is_directory(error)) {
                // Without this the walk would still descend into the hidden folder and list its
                // files.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file(error)) {
            files.push_back({path, path.lexically_relative(folder)});
        }
    }
    return files;
}

} // namespace

TCardDataFiles FindCardDataFolder(const std::vector<std::string>& folders) {
    TCardDataFiles found;
    // Depth of the format list kept so far; it is compared across folders, each counted from its
    // own chosen folder.
    std::size_t formatListDepth = 0;
    for (const std::string& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(fs::path(folder), error)) {
            // Throwing here also discards whatever the earlier folders gave.
            throw TmError("Folder not found : " + folder);
        }
        const fs::path root = fs::absolute(fs::path(folder), error).lexically_normal();
        const std::vector<FoundFile> files = FilesUnder(fs::path(folder));
        // When the chosen folder lies inside a card folder, every ".hjson" file under it counts as
        // card data.
        const bool chosenInCards = InCardFolder(root);
        // With a card folder somewhere below, only files inside one count; with none at all, every
        // ".hjson" file but the two list files does.
        const bool anyCardFolder =
            chosenInCards || std::any_of(files.begin(), files.end(), [](const FoundFile& f) {
                return InCardFolder(f.relative.parent_path());
            });
        for (const FoundFile& file : files) {
            const std::string name = file.path.filename().string();
            // The number of components of the relative path: "lotrFormats.hjson" is 1 and
            // "data/lotrFormats.hjson" is 2.
            const std::size_t depth =
                static_cast<std::size_t>(std::distance(file.relative.begin(), file.relative.end()));
            // The first format list found is kept until a strictly shallower one appears. Each one
            // replaced is counted as passed over. So is each later one at equal or greater depth,
            // which falls through to the card test, and that test excludes its name.
            if (SameTextAscii(name, kFormatListFileName) &&
                (found.formatList.empty() || depth < formatListDepth)) {
                if (!found.formatList.empty()) {
                    ++found.passedOver;
                }
                found.formatList = file.path.generic_string();
                formatListDepth = depth;
                continue;
            }
            const bool cardFile =
                SameTextAscii(file.path.extension().string(), ".hjson") &&
                !SameTextAscii(name, kFormatListFileName) &&
                !SameTextAscii(name, kSetListFileName) &&
                (!anyCardFolder || chosenInCards || InCardFolder(file.relative.parent_path()));
            if (cardFile) {
                found.cardFiles.push_back(file.path.generic_string());
            } else {
                ++found.passedOver;
            }
        }
    }
    // The data keeps its format list one level above its card folders: a user who chose the
    // card folder itself still gets the formats' marks.
    for (std::size_t i = 0; found.formatList.empty() && i < folders.size(); ++i) {
        std::error_code error;
        fs::path chosen = fs::absolute(fs::path(folders[i]), error).lexically_normal();
        // After normalizing, a trailing separator leaves an empty file name.
        if (!chosen.has_filename()) {
            chosen = chosen.parent_path(); // "cards/" as "cards"
        }
        if (!IsCardFolderName(chosen.filename())) {
            continue;
        }
        const fs::path beside = chosen.parent_path() / kFormatListFileName;
        if (fs::is_regular_file(beside, error)) {
            found.formatList = beside.generic_string();
        }
    }
    // Sorting puts identical path strings next to each other, so unique keeps one of each.
    std::sort(found.cardFiles.begin(), found.cardFiles.end());
    found.cardFiles.erase(std::unique(found.cardFiles.begin(), found.cardFiles.end()),
                          found.cardFiles.end());
    return found;
}

std::vector<std::string> FindCardDataFiles(const std::vector<std::string>& folders) {
    return FindCardDataFolder(folders).cardFiles;
}

} // namespace tallowmere
