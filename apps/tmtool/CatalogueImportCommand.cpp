// tmtool catalogue import-hjson: the community's card data files as a catalogue file.
#include "ArgParser.h"
#include "CardDataFiles.h"
#include "CardDataImport.h"
#include "CardDataInstall.h"
#include "CardDatabase.h"
#include "Codec.h"
#include "Commands.h"
#include "FileIO.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <ostream>
#include <string>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool catalogue import-hjson FOLDER... -o CardList.dat [--text cards.tsv]\n"
    "                                      [--images CardImages.txt] [--label TEXT]\n"
    "\n"
    "Reads the card definition files under the folders (the *.hjson files of their card\n"
    "folders: the community's card data, one file per set and culture; the format list\n"
    "lotrFormats.hjson in or beside them) and writes a catalogue file; other files are\n"
    "passed over with one line in all. An errata card becomes the erratum of the card it\n"
    "amends. Prints every card that cannot be imported (file:line: reason) and every value\n"
    "the vocabulary lacks, then a summary that accounts for every card key: a card, an\n"
    "erratum or skipped.\n"
    "  --text FILE     also write the catalogue text\n"
    "  --images FILE   also write the picture list (card ID, TAB, picture path)\n"
    "  --label TEXT    the catalogue's label\n"
    "Exit 0 when every card was imported, 1 when some were skipped, 2 when none was.\n";

// Distinct from kExitFailure, which means some cards were skipped but a catalogue was still
// written.
constexpr int kExitNothingImported = 2;

// 3628 as "3,628".
std::string Grouped(int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        // A comma goes before each digit that has a multiple of three digits left from it to the
        // end, never right after the minus sign: -100 stays "-100" while -1234 gives "-1,234".
        if (i > 0 && left % 3 == 0 && digits[i - 1] != '-') {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

} // namespace

// Both usage checks come before any folder is read. The report of skipped cards, unknown values,
// passed-over files and the format list is printed in full before anything is written.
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
    const TCardDataFiles found = FindCardDataFolder(args.Positional());
    const std::string& formatList = found.formatList;
    const TCardImportResult result = ImportCardDataFiles(found.cardFiles, {}, formatList);
    // Skipped cards print as file:line: reason, with file and reason converted from Windows-1252.
    for (const TCardImportProblem& problem : result.skipped) {
        ctx.out << Cp1252ToUtf8(problem.file) << ':' << problem.line << ": "
                << Cp1252ToUtf8(problem.reason) << '\n';
    }
    for (const std::string& value : result.unknownValues) {
        ctx.out << "unknown " << Cp1252ToUtf8(value) << '\n';
    }
    if (found.passedOver > 0) {
        ctx.out << Grouped(found.passedOver)
                << (found.passedOver == 1 ? " other file" : " other files")
                << " of the folders not card data: not read\n";
    }
    if (formatList.empty()) {
        ctx.out << "no " << kFormatListFileName
                << " in or beside the folders: the official format marks are unknown\n";
    } else {
        ctx.out << "official format marks from " << formatList << '\n';
    }
    // The summary gives the number of card keys first, then how they split into cards, errata and
    // skipped keys.
    ctx.out << Grouped(result.cardKeyCount)
            << (result.cardKeyCount == 1 ? " card key: " : " card keys: ")
            << Grouped(result.cardCount) << " cards, " << Grouped(result.errataCount) << " errata, "
            << Grouped(result.skippedKeyCount) << " skipped\n";
    // Returning here writes no file at all, so an existing output file is left untouched when no
    // card could be imported.
    if (result.cardCount == 0) {
        return kExitNothingImported;
    }
    // An explicit label is converted from UTF-8; otherwise the label is built from the number of
    // imported cards.
    const std::string label = args.Value("--label") ? Utf8ToCp1252(*args.Value("--label"))
                                                    : ImportedCatalogueLabel(result.cardCount);
    // The catalogue file is written first; the optional text and picture list follow, each
    // replaced atomically on its own.
    WriteFileAtomically(*output, PackCardDatabase(result.catalogueText, label));
    if (const auto text = args.Value("--text")) {
        WriteFileAtomically(*text, result.catalogueText);
    }
    if (const auto images = args.Value("--images")) {
        WriteFileAtomically(*images, result.pictureList);
    }
    // Files are written even when cards were skipped; only the exit code tells the two cases
    // apart.
    return result.skipped.empty() ? kExitOk : kExitFailure;
}

} // namespace tallowmere::tool
