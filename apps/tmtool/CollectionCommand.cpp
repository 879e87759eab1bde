// tmtool collection: the cards a player owns, as the editor keeps them in Collection.txt, and
// what decks still need from them.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "Codec.h"
#include "CollectionList.h"
#include "CollectionNeeds.h"
#include "CollectionStore.h"
#include "Commands.h"
#include "DataLocation.h"
#include "DeckList.h"
#include "Errors.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool collection COMMAND [ARGS...] [OPTIONS]\n"
    "\n"
    "The cards you own (Collection.txt, as the deck editor keeps it) and what decks\n"
    "still need from them.\n"
    "\n"
    "  show                   the owned cards: copies, ID and title, tab-separated\n"
    "  set ID N               own N copies (0 to 999) of the card with this ID\n"
    "  add LIST               add the copies of a text list (any decklist shape the\n"
    "                         deck import reads); --replace makes the list the whole\n"
    "                         collection\n"
    "  need DECK...           per deck, the cards it needs: needed, owned, missing,\n"
    "                         ID, title; --together for the decks built at once\n"
    "\n"
    "Exit 0 on success (need: nothing missing), 1 when need finds missing cards or add\n"
    "leaves lines out, 2 when an input cannot be read, an ID is unknown or the\n"
    "collection cannot be saved.\n"
    "\n"
    "  --collection PATH      the collection file read and written (default: the one\n"
    "                         the programs read; changes go to the user's data folder)\n"
    "  --replace              add: the list replaces the collection\n"
    "  --together             need: one table for all the decks at once\n"
    "  --by-title             need: count every printing of a title together\n"
    "  --catalogue PATH       card catalogue (default: the one the programs read)\n"
    "  --lang fr|en           language of card titles (default en)\n"
    "  --ui-lang fr|en        language of messages (default en)\n"
    "  -o FILE                write the result to FILE in Windows-1252\n";

// Prefix of every error line this command writes.
constexpr const char* kName = "tmtool collection: ";

// Keeps the catalogue and the collection store together, since the store's counts are applied to
// this catalogue and Set and Add pass the store card pointers taken from it.
struct Loaded {
    std::unique_ptr<TCardInfoList> catalogue;
    std::unique_ptr<TCollectionStore> store;
};

// The catalogue with the collection the command reads and writes.
Loaded LoadCollection(const ArgParser& args, const ToolContext& ctx) {
    // With --collection one file is both read and written; otherwise Collection.txt is looked up
    // for the catalogue's folder and changes go where CollectionFileToWrite puts them, given the
    // writable data folder. The store is loaded before its counts are applied to the catalogue.
    Loaded loaded;
    const std::string cataloguePath = CataloguePath(args, ctx);
    loaded.catalogue = LoadToolCatalogue(cataloguePath);
    if (const auto path = args.Value("--collection")) {
        loaded.store = std::make_unique<TCollectionStore>(*path, *path);
    } else {
        const std::string folder = FolderOf(cataloguePath);
        const std::string read = FindDataFile(folder, "Collection.txt");
        loaded.store = std::make_unique<TCollectionStore>(
            read, CollectionFileToWrite(read, WritableDataDir(folder)));
    }
    loaded.store->Load();
    loaded.store->File().ApplyTo(*loaded.catalogue);
    return loaded;
}

// One row of the need table: needed, owned, missing, ID and title, tab-separated in the header's
// column order.
std::string NeedLine(const TCardNeed& need, bool french) {
    return std::to_string(need.Needed) + '\t' + std::to_string(need.Owned) + '\t' +
           std::to_string(need.Missing()) + '\t' + need.Card->ID + '\t' +
           DisplayTitle(*need.Card, french, false);
}

// The totals row leaves the ID column empty and puts Total under Title: needed 3, owned 1 and
// missing 2 give the row 3, 1, 2, an empty ID and Total, tab-separated.
void AddNeedTable(std::vector<std::string>& lines, const TDeckNeeds& needs, bool french) {
    lines.emplace_back("Needed\tOwned\tMissing\tID\tTitle");
    for (const TCardNeed& need : needs.Cards) {
        lines.push_back(NeedLine(need, french));
    }
    lines.push_back(std::to_string(needs.NeededTotal()) + '\t' +
                    std::to_string(needs.OwnedTotal()) + '\t' +
                    std::to_string(needs.MissingTotal()) + "\t\tTotal");
}

// Cards owned at zero copies are skipped; an ID the catalogue lacks still prints, with "?" as its
// title.
int Show(const ArgParser& args, ToolContext& ctx, Loaded& loaded) {
    const bool french = CardLanguageIsFrench(args);
    std::vector<std::string> lines;
    for (const auto& [id, copies] : loaded.store->File().Counts()) {
        if (copies == 0) {
            continue;
        }
        const TCardInfoItem* card = loaded.catalogue->FindByID(id);
        lines.push_back(std::to_string(copies) + '\t' + id + '\t' +
                        (card ? DisplayTitle(*card, french, false) : std::string("?")));
    }
    EmitLines(args, ctx, lines);
    return kExitOk;
}

int Set(const ArgParser& args, ToolContext& ctx, Loaded& loaded) {
    // Positional()[0] is the command word itself, so set ID N makes three arguments.
    if (args.Positional().size() != 3) {
        throw UsageError{"set takes an ID and a number of copies"};
    }
    const std::string id = Utf8ToCp1252(args.Positional()[1]);
    TCardInfoItem* card = loaded.catalogue->FindByID(id);
    if (!card) {
        // An unknown ID exits with kExitUsage rather than throwing, matching the usage's exit 2.
        ctx.err << kName << "no card has the ID " << args.Positional()[1] << '\n';
        return kExitUsage;
    }
    const auto copies = ParseInt(args.Positional()[2]);
    // ParseInt yielding nothing covers non-numbers; the range is 0 to kMaxOwnedCopies inclusive.
    if (!copies || *copies < 0 || *copies > kMaxOwnedCopies) {
        throw UsageError{"the number of copies runs from 0 to " + std::to_string(kMaxOwnedCopies)};
    }
    // A single card with its new count; zero is allowed here.
    loaded.store->Set({{card, *copies}});
    return kExitOk;
}

// Reads the list against the catalogue, turns it into per-card changes in Add or Replace mode, and
// hands the store each card with its count after the change.
int Add(const ArgParser& args, ToolContext& ctx, Loaded& loaded) {
    if (args.Positional().size() != 2) {
        throw UsageError{"add takes one list file"};
    }
    // The list is read with the same text decklist reader as deck import, matched against this
    // catalogue.
    const TTextDecklistReader reader(*loaded.catalogue);
    const TTextDecklist list = reader.ReadFile(args.Positional()[1]);
    const auto mode =
        args.Flag("--replace") ? TCollectionImportMode::Replace : TCollectionImportMode::Add;
    std::vector<std::pair<TCardInfoItem*, int>> counts;
    for (const TCollectionChange& change : CollectionListChanges(list, *loaded.catalogue, mode)) {
        counts.emplace_back(change.Card, change.After);
    }
    loaded.store->Set(counts);
    bool leftOut = false;
    for (const TDecklistUnmatchedLine& line : list.Unmatched) {
        // A line a deck could not place (a second ring-bearer) still counts for a collection.
        if (std::any_of(list.Counts.begin(), list.Counts.end(),
                        [&](const TDecklistCount& c) { return c.LineNumber == line.LineNumber; })) {
            continue;
        }
        // Any other unmatched line is reported and makes the exit code kExitFailure, after the
        // changes are already stored.
        leftOut = true;
        ctx.err << Cp1252ToUtf8(UnmatchedLineMessage(line, CardLanguageIsFrench(args))) << '\n';
    }
    ctx.out << counts.size() << " card(s) changed\n";
    return leftOut ? kExitFailure : kExitOk;
}

// Every deck is loaded before any table is built; the first deck that fails to load stops the
// command with DeckLoadFailureCode for that path.
int Need(const ArgParser& args, ToolContext& ctx, Loaded& loaded) {
    if (args.Positional().size() < 2) {
        throw UsageError{"need takes one deck file or more"};
    }
    const bool french = CardLanguageIsFrench(args);
    const auto counting =
        args.Flag("--by-title") ? TNeedCounting::PerTitle : TNeedCounting::PerPrinting;
    std::vector<std::unique_ptr<TDeckList>> decks;
    // Decks start at Positional()[1] because index 0 is the command word, hence the i + 1 when
    // naming decks below.
    for (std::size_t i = 1; i < args.Positional().size(); ++i) {
        auto deck = std::make_unique<TDeckList>();
        std::string message;
        if (!LoadToolDeck(args.Positional()[i], *loaded.catalogue, *deck, message)) {
            ctx.err << kName << args.Positional()[i] << ": " << Cp1252ToUtf8(message) << '\n';
            return DeckLoadFailureCode(args.Positional()[i]);
        }
        decks.push_back(std::move(deck));
    }
    std::vector<std::string> lines;
    bool missing = false;
    // With --together, one line per deck says whether the collection covers it alone, then a
    // single table covers all decks; otherwise each deck gets its own table.
    if (args.Flag("--together")) {
        std::vector<const TDeckList*> all;
        for (const auto& deck : decks) {
            all.push_back(deck.get());
        }
        const TTogetherNeeds needs = TogetherNeeds(all, counting, loaded.catalogue.get());
        for (std::size_t i = 0; i < decks.size(); ++i) {
            lines.push_back(Utf8ToCp1252(args.Positional()[i + 1]) + '\t' +
                            (needs.BuildableAlone[i] ? "buildable alone" : "not buildable alone"));
        }
        lines.push_back(needs.BuildableTogether() ? "== Together: buildable =="
                                                  : "== Together: cards short ==");
        AddNeedTable(lines, needs.Together, french);
        missing = !needs.BuildableTogether();
    } else {
        for (std::size_t i = 0; i < decks.size(); ++i) {
            const TDeckNeeds needs = DeckNeeds(*decks[i], counting, loaded.catalogue.get());
            lines.push_back("== " + Utf8ToCp1252(args.Positional()[i + 1]) + " ==");
            AddNeedTable(lines, needs, french);
            missing = missing || needs.MissingTotal() > 0;
        }
    }
    EmitLines(args, ctx, lines);
    // Any shortfall, together or in any single deck, makes the exit code kExitFailure.
    return missing ? kExitFailure : kExitOk;
}

} // namespace

// The command word is checked before the catalogue loads, so a typo costs no file read. Any
// std::exception while loading, and any TmError from a sub-command, is printed after kName and
// gives kExitUsage; only TmError is caught around the sub-commands.
int RunCollectionCommand(ToolContext& ctx) {
    ArgParser args(DeckValueOptions({"--collection"}), {"--replace", "--together", "--by-title"});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    if (args.Positional().empty()) {
        throw UsageError{"a collection command is needed: show, set, add or need"};
    }
    ApplyUiLanguage(args);
    const std::string& command = args.Positional()[0];
    if (command != "show" && command != "set" && command != "add" && command != "need") {
        throw UsageError{"unknown collection command '" + command + "'"};
    }
    // Default-constructed so the try block below can assign it; a load failure exits before any
    // sub-command runs.
    Loaded loaded;
    try {
        loaded = LoadCollection(args, ctx);
    } catch (const std::exception& e) {
        ctx.err << kName << Cp1252ToUtf8(e.what()) << '\n';
        return kExitUsage;
    }
    try {
        if (command == "show") {
            return Show(args, ctx, loaded);
        }
        if (command == "set") {
            return Set(args, ctx, loaded);
        }
        if (command == "add") {
            return Add(args, ctx, loaded);
        }
        // Only need is left, since the command word was validated above.
        return Need(args, ctx, loaded);
    } catch (const TmError& e) {
        ctx.err << kName << Cp1252ToUtf8(e.what()) << '\n';
        return kExitUsage;
    }
}

} // namespace tallowmere::tool
