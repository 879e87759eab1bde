// tmtool deck check: the deck check window's grid and details as text, for organisers who
// check a folder of decklists from a script.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "Commands.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckCheckText.h"
#include "DeckList.h"
#include "ToolSupport.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tallowmere::tool {
namespace {

// Shown on --help through ParseArguments.
constexpr const char* kUsage =
    "Usage: tmtool deck check DECK.tmd [OPTIONS]\n"
    "\n"
    "Checks the deck against the eight formats in the five blocks, as the deck check\n"
    "window does. Prints the grid (a header line, then one line per format; fields\n"
    "separated by tabs), then the details of every cell that is not Ok under a line\n"
    "'== FORMAT / BLOCK =='.\n"
    "Exit 0 when every cell is Ok, 1 when any is not, 2 when the deck, the catalogue,\n"
    "the collection or the custom format cannot be loaded.\n"
    "\n"
    "  --ignore-warnings      do not report missing event, player and deck names\n"
    "  --sites-internal-only  check only that the sites come from one block\n"
    "  --check-availability   report cards missing from the collection\n"
    "  --collection PATH      the collection file (default: Collection.txt beside the\n"
    "                         catalogue, when there is one)\n"
    "  --custom-format PATH   the custom format file (default: no custom format)\n"
    "  --catalogue PATH       card catalogue (default: the one the programs read)\n"
    "  --lang fr|en           language of card titles (default en)\n"
    "  --ui-lang fr|en        language of the grid and messages (default en)\n"
    "  -o FILE                write the result to FILE in Windows-1252\n";

// Kept apart from kExitFailure (1), which is reserved for a deck that fails some check.
constexpr int kExitNotLoaded = 2;

// The catalogue with the collection and custom format asked for. Throws on a file that
// cannot be read.
std::unique_ptr<TCardInfoList> LoadCheckCatalogue(const ArgParser& args, const ToolContext& ctx,
                                                  TCustomFormatState& format) {
    // LoadToolCatalogue may throw and is not caught here. The exception reaches RunDeckCheck,
    // which turns it into exit 2.
    auto catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    // Without --collection, the catalogue keeps whatever collection quantities it was loaded with.
    if (const auto collection = args.Value("--collection")) {
        // The chosen file replaces the one found beside the catalogue, it does not add to it.
        for (int i = 0; i < catalogue->Count(); ++i) {
            catalogue->Items(i)->CollectionQuantity = 0;
        }
        catalogue->LoadCollection(*collection);
    }
    // The custom format is read into format, which the caller later hands to TCheckList. Without
    // --custom-format, format is left as it was constructed.
    if (const auto customFormat = args.Value("--custom-format")) {
        LoadCustomFormat(*catalogue, *customFormat, format);
    }
    return catalogue;
}

// Builds the output in two passes. First comes the grid: a header line that starts with a tab for
// the empty corner, then one line per row with one level label per column. Then, for each cell
// that is not correct, a "== ROW / COLUMN ==" line followed by that cell's details. Rows and
// columns are counted from 1, and the details follow row-major order.
std::vector<std::string> GridAndDetails(const TCheckList& checks, bool french) {
    std::vector<std::string> lines;
    std::string header; // the grid's empty corner cell
    for (int column = 1; column <= kCheckBlockCount; ++column) {
        header += '\t' + DeckCheckColumnHeader(column);
    }
    lines.push_back(header);
    for (int row = 1; row <= kCheckKindCount; ++row) {
        std::string line = DeckCheckRowHeader(row);
        for (int column = 1; column <= kCheckBlockCount; ++column) {
            line += '\t' + DeckCheckLevelLabel(checks.Cell(column, row).ResultLevel());
        }
        lines.push_back(line);
    }
    // The details follow the grid, so a script can read the fixed-size grid from the top lines
    // whatever the details hold.
    for (int row = 1; row <= kCheckKindCount; ++row) {
        for (int column = 1; column <= kCheckBlockCount; ++column) {
            const TCustomCheckItem& check = checks.Cell(column, row);
            if (check.ResultLevel() == kResultCorrect) {
                continue;
            }
            lines.push_back("== " + DeckCheckRowHeader(row) + " / " +
                            DeckCheckColumnHeader(column) + " ==");
            // Each detail string is moved out of the temporary vector that DeckCheckDetails
            // returns.
            for (auto& detail : DeckCheckDetails(check, french)) {
                lines.push_back(std::move(detail));
            }
        }
    }
    return lines;
}

} // namespace

int RunDeckCheck(ToolContext& ctx) {
    // Besides the deck options shared by every deck sub-command, check takes two file options and
    // three flags.
    ArgParser args(DeckValueOptions({"--collection", "--custom-format"}),
                   {"--ignore-warnings", "--sites-internal-only", "--check-availability"});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    // Exactly one positional argument is taken: the deck file.
    args.ExpectPositional(1);
    // The interface language is set before anything is loaded, so the loading errors below already
    // use it.
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);

    // Exit 1 means "the deck has problems" to the scripts that call us, so every failure to
    // load the inputs ends with 2 instead.
    TCustomFormatState format;
    std::unique_ptr<TCardInfoList> catalogue;
    try {
        catalogue = LoadCheckCatalogue(args, ctx, format);
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck check: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitNotLoaded;
    }
    TDeckList deck;
    std::string message;
    // A deck that cannot be loaded also ends with 2. Other deck sub-commands use
    // DeckLoadFailureCode here instead.
    if (!LoadToolDeck(args.Positional()[0], *catalogue, deck, message)) {
        ctx.err << "tmtool deck check: " << Cp1252ToUtf8(message) << '\n';
        return kExitNotLoaded;
    }

    // Building the check list from format is what makes a loaded custom format take part in the
    // checks.
    TCheckList checks(format);
    // The three flags are passed in the order ignore-warnings, sites-internal-only,
    // check-availability.
    checks.CheckAll(deck, args.Flag("--ignore-warnings"), args.Flag("--sites-internal-only"),
                    args.Flag("--check-availability"));
    // The whole grid and its details are written before the exit code is worked out, so a failing
    // deck still gets its full report.
    EmitLines(args, ctx, GridAndDetails(checks, french));
    // One cell below the correct level is enough for exit 1. This walks checks.Items rather than
    // the grid, and exits 0 only if every item is correct.
    for (int i = 0; i < checks.Count(); ++i) {
        if (checks.Items(i).ResultLevel() != kResultCorrect) {
            return kExitFailure;
        }
    }
    return kExitOk;
}

} // namespace tallowmere::tool
