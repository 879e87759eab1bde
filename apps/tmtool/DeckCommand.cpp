// tmtool deck: the deck file engine for organisers and power users.
#include "Commands.h"

#include <ostream>

namespace tallowmere::tool {
namespace {

// The print line appears only when TALLOWMERE_TOOL_PRINT is defined, so the usage matches the
// entries of kSubCommands.
constexpr const char* kUsage =
    "Usage: tmtool deck SUBCOMMAND [OPTIONS] DECK.tmd ...\n"
    "\n"
    "  show DECK.tmd                 the deck as a tab-separated text listing\n"
    "  export --format FORMAT DECK.tmd\n"
    "                                the listing of an export (html, text, apprentice,\n"
    "                                spoiler, xml, bbcode, decklist)\n"
    "  normalize IN.tmd OUT.tmd      loads a deck and saves it again\n"
    "  filename --template TEXT DECK.tmd\n"
    "                                the file name proposed for the deck\n"
    "  check DECK.tmd                checks the deck against every format and block\n"
    "  import-text LIST.txt -o DECK.tmd\n"
    "                                a deck file from a plain-text decklist\n"
    "  search FOLDER --card ID...    the deck files under FOLDER holding every card\n"
#ifdef TALLOWMERE_TOOL_PRINT
    "  print DECK.tmd -o SHEET.pdf   the printed decklist sheet as a PDF file\n"
#endif
    "  stats DECK.tmd                the statistics window's figures and cost curve\n"
    "  odds DECK.tmd                 the chances of drawing each card and group\n"
    "  hand DECK.tmd [--seed S]      a sample hand dealt from a seed\n"
    "\n"
    "Common options:\n"
    "  --catalogue PATH      card catalogue (default: the one the programs read)\n"
    "  --lang fr|en          language of card titles and listings (default en)\n"
    "  --ui-lang fr|en       language of messages (default en)\n"
    "  --date-format TEXT    short date pattern of listings: d dd ddd dddd M MM MMM\n"
    "                        MMMM yy yyyy, 'quoted text' (default dd/MM/yyyy)\n"
    "  -o FILE               write the result to FILE in Windows-1252 instead of\n"
    "                        printing it in UTF-8\n"
    "\n"
    "Run 'tmtool deck SUBCOMMAND --help' for the options of one sub-command.\n";

// Pairs the word typed after "tmtool deck" with the function that runs it.
struct SubCommand {
    const char* name;
    int (*run)(ToolContext&);
};

// Searched in order for an exact name match. Without TALLOWMERE_TOOL_PRINT there is no print
// entry, so "print" falls through to the unknown sub-command error.
const SubCommand kSubCommands[] = {
    {"show", RunDeckShow},         {"export", RunDeckExport}, {"normalize", RunDeckNormalize},
    {"filename", RunDeckFilename}, {"check", RunDeckCheck},   {"import-text", RunDeckImportText},
    {"search", RunDeckSearch},
#ifdef TALLOWMERE_TOOL_PRINT
    {"print", RunDeckPrint},
#endif
    {"stats", RunDeckStats},       {"odds", RunDeckOdds},     {"hand", RunDeckHand},
};

} // namespace

// Uses the same help handling as the other families: no arguments sends the usage to standard
// error with kExitUsage, while --help or -h sends it to standard output with kExitOk. The first
// argument is erased only once it matches, so the handler sees just the arguments after its name.
int RunDeckCommand(ToolContext& ctx) {
    if (ctx.args.empty() || ctx.args[0] == "--help" || ctx.args[0] == "-h") {
        (ctx.args.empty() ? ctx.err : ctx.out) << kUsage;
        return ctx.args.empty() ? kExitUsage : kExitOk;
    }
    // Copied because the match erases the argument it came from, and the name is still needed in
    // the error.
    const std::string sub = ctx.args[0];
    for (const auto& s : kSubCommands) {
        if (sub == s.name) {
            ctx.args.erase(ctx.args.begin());
            return s.run(ctx);
        }
    }
    throw UsageError{"unknown sub-command '" + sub + "'"};
}

} // namespace tallowmere::tool
