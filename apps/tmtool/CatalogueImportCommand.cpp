// tmtool catalogue import-hjson: the community's card data files as a catalogue file.
#include "ArgParser.h"
#include "CardDataImport.h"
#include "CardDataInstall.h"
#include "CardDatabase.h"
#include "Codec.h"
#include "Commands.h"
#include "FileIO.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool catalogue import-hjson FOLDER... -o CardList.dat [--text cards.tsv]\n"
    "                                      [--images CardImages.txt] [--label TEXT]\n"
    "\n"
    "Reads every *.hjson file under the folders (the card definitions of the community's\n"
    "card data, one file per set and culture) and writes a catalogue file. An errata card\n"
    "becomes the erratum of the card it amends. Prints every card that cannot be imported\n"
    "(file:line: reason) and every value the vocabulary lacks, then a summary that accounts\n"
    "for every card key: a card, an erratum or skipped.\n"
    "  --text FILE     also write the catalogue text\n"
    "  --images FILE   also write the picture list (card ID, TAB, picture path)\n"
    "  --label TEXT    the catalogue's label\n"
    "Exit 0 when every card was imported, 1 when some were skipped, 2 when none was.\n";

constexpr int kExitNothingImported = 2;

// 3628 as "3,628".
std::string Grouped(int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        if (i > 0 && left % 3 == 0 && digits[i - 1] != '-') {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// The community's format list among the folders or beside them (the data keeps it one level
// above its card folders), or "".
std::string NearbyFormatList(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        const fs::path path(folder);
        for (const fs::path& place : {path, path.parent_path()}) {
            std::error_code error;
            const fs::path candidate = place / kFormatListFileName;
            if (fs::is_regular_file(candidate, error)) {
                return candidate.generic_string();
            }
        }
    }
    return {};
}

bool IsFormatList(const std::string& path) {
    return SameTextAscii(std::filesystem::path(path).filename().string(), kFormatListFileName);
}

} // namespace

int RunCatalogueImportHjson(ToolContext& ctx) {
    ArgParser args({"-o", "--text", "--images", "--label"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    if (args.Positional().empty()) {
        throw UsageError{"no folder given"};
    }
    const auto output = args.Value("-o");
    if (!output) {
        throw UsageError{"-o CardList.dat is required"};
    }
    std::vector<std::string> files = FindCardDataFiles(args.Positional());
    std::erase_if(files, IsFormatList);
    const std::string formatList = NearbyFormatList(args.Positional());
    const TCardImportResult result = ImportCardDataFiles(files, {}, formatList);
    for (const TCardImportProblem& problem : result.skipped) {
        ctx.out << Cp1252ToUtf8(problem.file) << ':' << problem.line << ": "
                << Cp1252ToUtf8(problem.reason) << '\n';
    }
    for (const std::string& value : result.unknownValues) {
        ctx.out << "unknown " << Cp1252ToUtf8(value) << '\n';
    }
    if (formatList.empty()) {
        ctx.out << "no " << kFormatListFileName
                << " in or beside the folders: the official format marks are unknown\n";
    } else {
        ctx.out << "official format marks from " << formatList << '\n';
    }
    ctx.out << Grouped(result.cardKeyCount)
            << (result.cardKeyCount == 1 ? " card key: " : " card keys: ")
            << Grouped(result.cardCount) << " cards, " << Grouped(result.errataCount) << " errata, "
            << Grouped(result.skippedKeyCount) << " skipped\n";
    if (result.cardCount == 0) {
        return kExitNothingImported;
    }
    const std::string label = args.Value("--label") ? Utf8ToCp1252(*args.Value("--label"))
                                                    : ImportedCatalogueLabel(result.cardCount);
    WriteFileAtomically(*output, PackCardDatabase(result.catalogueText, label));
    if (const auto text = args.Value("--text")) {
        WriteFileAtomically(*text, result.catalogueText);
    }
    if (const auto images = args.Value("--images")) {
        WriteFileAtomically(*images, result.pictureList);
    }
    return result.skipped.empty() ? kExitOk : kExitFailure;
}

} // namespace tallowmere::tool
