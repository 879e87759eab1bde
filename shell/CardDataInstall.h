// Installs the community's card data for the programs: the catalogue, the picture list and the
// tournament formats, imported from a folder and written into the user's data folder.
#pragma once

#include "CardDataFiles.h"
#include "CardDataImport.h"

#include <functional>
#include <string>
#include <vector>

namespace tallowmere {

inline constexpr const char* kImportedFormatsFolder = "formats/";

// The label of a catalogue made by an import of `cardCount` cards.
std::string ImportedCatalogueLabel(int cardCount);

struct TCardDataInstallResult {
    TCardImportResult cards;
    // The custom format files written, full paths.
    std::vector<std::string> formatFiles;
    // Per format, the rules its file cannot hold: "pc_movie: errataSets 51, ...: reason".
    std::vector<std::string> formatRulesNotImported;
    // Files of the folder that are no card data (products, archives, other games...), not read.
    int filesPassedOver = 0;
    // A format list that could not be read, with its reason (empty when all went well).
    std::string formatProblem;
};

// Imports the card definition files under `sourceFolder` (FindCardDataFolder; when there is a
// format list its formats are imported too) and writes CardList.dat, CardImages.txt and one
// custom format file per format under `dataDir` + "formats/", `dataDir` made when missing.
// Nothing is written when the import is cancelled (`step` as for ImportCardDataFiles) or
// imports no card.
// Throws TmError when the folder is not there or a file cannot be written.
TCardDataInstallResult InstallCardData(const std::string& sourceFolder, const std::string& dataDir,
                                       const std::function<bool(int, int)>& step = {});

} // namespace tallowmere
