// Which files of a chosen folder are the community's card data: the card definition files
// under its card folders and the format list, whatever else the folder holds (a clone's whole
// `resources/` folder, with products, archives and other games, is a fair choice).
#pragma once

#include <string>
#include <vector>

namespace tallowmere {

inline constexpr const char* kFormatListFileName = "lotrFormats.hjson";

struct TCardDataFiles {
    // The card definition files, sorted, each once.
    std::vector<std::string> cardFiles;
    // The format list nearest to a chosen folder; empty when there is none.
    std::string formatList;
    // The other files found, which are not read.
    int passedOver = 0;
};

// Looks through the folders and their sub-folders (hidden ones left out). The card definition
// files are the ".hjson" files under a folder named "cards" (the chosen folder or one it lies
// in included); a folder with no card folder anywhere gives all its ".hjson" files but the
// format list and the set list (setConfig.hjson). Throws TmError naming a folder that is not
// there.
TCardDataFiles FindCardDataFolder(const std::vector<std::string>& folders);

} // namespace tallowmere
