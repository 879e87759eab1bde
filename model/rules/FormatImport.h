// The community's tournament formats (a list of objects in HJSON: name, code, sites, sets,
// banned, restricted, restrictedName, valid, maximumSameName, minDeckSize) as custom format
// files of ours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class TCardInfoList;

struct TImportedFormat {
    std::string code;
    std::string name;
    // A file name made of the code: letters, digits, '-' and '_', then ".txt".
    std::string fileName;
    // The custom format file: Windows-1252, CR LF.
    std::string text;
    // Card keys of the list that match no card of the catalogue ("1_999"), each once.
    std::vector<std::string> unknownCards;
    // The format's deck rules that the custom format file cannot hold, each with its reason
    // ("errataSets 51, 52: ..."), for the import's output.
    std::vector<std::string> notImported;
};

// The formats of the text, in file order; with `codes` only those (letter case ignored). Card
// keys ("1_40", ranges "0_56-60") are found in the catalogue by set and number. Throws
// HjsonError on a syntax error and TmError when the text holds no list of formats.
std::vector<TImportedFormat> ImportFormats(std::string_view hjson, const TCardInfoList& catalogue,
                                           const std::vector<std::string>& codes = {});

} // namespace tallowmere
