// The community's tournament formats (a list of objects in HJSON: name, code, sites, sets,
// banned, restricted, restrictedName, valid, maximumSameName, minDeckSize) as custom format
// files of ours.
#pragma once

#include <optional>
#include <set>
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

// Which cards one of the community's formats allows, by card key ("1_40"): its sets, and the
// keys it bans, restricts to one copy or allows beyond its sets (ranges spread out).
struct TFormatPool {
    std::string code;
    std::set<int> sets;
    std::set<std::string> banned;
    std::set<std::string> restricted;
    std::set<std::string> valid;

    bool Allows(int set, const std::string& cardKey) const {
        return !banned.contains(cardKey) && (sets.contains(set) || valid.contains(cardKey));
    }
};

// The format of that code in the list (letter case ignored), or nullopt. Throws as
// ImportFormats does.
std::optional<TFormatPool> ReadFormatPool(std::string_view hjson, std::string_view code);

} // namespace tallowmere
