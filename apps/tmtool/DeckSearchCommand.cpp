// tmtool deck search: the deck files under a folder that hold every given card.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "DeckSearch.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <filesystem>
#include <memory>
#include <ostream>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool deck search [OPTIONS] FOLDER --card ID [--card ID]...\n"
    "\n"
    "Prints, one per line and relative to FOLDER, every deck file (.tmd in any\n"
    "letter case) under FOLDER and its sub-folders that holds every given card as\n"
    "its ring-bearer, One Ring, a site or a draw-deck card (the scratch pad does not\n"
    "count), as the deck search window finds them. Sub-folders come first, then\n"
    "files, each by name. Standard error counts the deck files that could not be\n"
    "loaded.\n"
    "\n"
    "  --card ID             a wanted card, by catalogue ID (repeat for more)\n"
    "  --catalogue PATH      card catalogue (default: the one the programs read)\n"
    "  --ui-lang fr|en       language of messages (default en)\n"
    "\n"
    "Exit status: 0 when a deck was found, 1 when none was, 2 on bad arguments\n"
    "(an unknown card ID, a folder that does not exist) or an unreadable catalogue.\n";

} // namespace

// The usage checks come first: at least one --card and an existing folder. Unknown IDs are caught
// once the catalogue is loaded, and an unreadable catalogue gives exit 2.
int RunDeckSearch(ToolContext& ctx) {
    ArgParser args({"--card", "--catalogue", "--ui-lang"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    const std::string folder = args.Positional()[0];
    const auto ids = args.Values("--card");
    if (ids.empty()) {
        throw UsageError{"give at least one --card ID"};
    }
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing,
    // so both end as the same usage error.
    if (!std::filesystem::is_directory(folder, ec)) {
        throw UsageError{"no folder '" + folder + "'"};
    }
    ApplyUiLanguage(args);

    std::unique_ptr<TCardInfoList> catalogue;
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck search: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitUsage;
    }
    std::vector<const TCardInfoItem*> wanted;
    for (const auto& id : ids) {
        // IDs are looked up as given in Windows-1252, then in upper case, so "1r2" still finds
        // "1R2"; an ID matching neither stops the command.
        const std::string cp1252 = Utf8ToCp1252(id);
        const TCardInfoItem* card = catalogue->FindByID(cp1252);
        if (!card) {
            card = catalogue->FindByID(UpperAscii(cp1252));
        }
        if (!card) {
            throw UsageError{"unknown card ID '" + id + "'"};
        }
        wanted.push_back(card);
    }

    // SearchDecks walks the folder itself; only its matches and its count of unreadable decks are
    // used here.
    const TDeckSearchResult result = SearchDecks(folder, wanted, *catalogue);
    for (const auto& match : result.Matches) {
        ctx.out << match.RelativePath << '\n';
    }
    // The unreadable count is printed on every run, zero included.
    ctx.err << Cp1252ToUtf8(
                   FormatInts(GUIText(kTextDeckSearchUnreadable), {result.UnreadableDecks}))
            << '\n';
    // Exit 1 means the search ran but no deck held every wanted card.
    return result.Matches.empty() ? kExitFailure : kExitOk;
}

} // namespace tallowmere::tool
