// tmtool deck show, normalize and filename: a deck file as the programs read it, written back
// as the program writes it, and the file name the program would propose for it.
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "ExportOptions.h"
#include "ToolSupport.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tallowmere::tool {
namespace {

// Appended after each sub-command's own usage whenever help is asked for.
constexpr const char* kCommonOptions =
    "  --catalogue PATH      card catalogue (default: the one the programs read)\n"
    "  --ui-lang fr|en       language of messages (default en)\n";

constexpr const char* kShowUsage =
    "Usage: tmtool deck show [OPTIONS] DECK.tmd\n"
    "\n"
    "Loads the deck as the programs do and prints it as the tab-separated text\n"
    "listing. When the deck cannot be loaded, prints the loading error and exits 1.\n"
    "\n"
    "  --lang fr|en          language of labels and card titles (default en)\n"
    "  --date-format TEXT    short date pattern: d dd ddd dddd M MM MMM MMMM yy yyyy,\n"
    "                        'quoted text' (default dd/MM/yyyy)\n"
    "  -o FILE               write the listing to FILE in Windows-1252 with CR LF\n"
    "                        instead of printing it in UTF-8\n";

// Ends with a blank line, so the common options follow after a gap.
constexpr const char* kNormalizeUsage =
    "Usage: tmtool deck normalize [OPTIONS] IN.tmd OUT.tmd\n"
    "\n"
    "Loads a deck and saves it the way the program saves decks. A deck the program\n"
    "wrote comes back byte for byte. When the deck cannot be loaded, prints the\n"
    "loading error, writes nothing and exits 1.\n"
    "\n";

constexpr const char* kFilenameUsage =
    "Usage: tmtool deck filename --template TEXT [OPTIONS] DECK.tmd\n"
    "\n"
    "Prints the file name the program proposes for the deck from a file name\n"
    "template. Tags: [event] [date] [player] [title] [team] [author] [deckformat]\n"
    "[playerid].\n"
    "\n"
    "  -o FILE               write the name to FILE in Windows-1252 instead of\n"
    "                        printing it in UTF-8\n";

// Parses the sub-command's arguments; false when only the help was asked for.
bool ParseDeckArgs(ToolContext& ctx, ArgParser& args, const char* usage) {
    // ctx.args no longer holds the sub-command name, because RunDeckCommand erased it before
    // dispatching. Help sends the usage and the common options to standard output.
    args.Parse(ctx.args);
    if (args.Help()) {
        ctx.out << usage << kCommonOptions;
        return false;
    }
    return true;
}

// Loads the deck named on the command line; prints the loading error when it cannot.
bool LoadDeck(ToolContext& ctx, const ArgParser& args, const std::string& path, TDeckList& deck,
              std::unique_ptr<TCardInfoList>& catalogue) {
    // The catalogue is handed back through the caller's pointer, so the caller keeps it for the
    // rest of the command, next to the deck that was loaded against it.
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        // A catalogue that cannot be read is an input the command cannot use, as the deck.
        ctx.err << "tmtool deck: " << Cp1252ToUtf8(e.what()) << '\n';
        return false;
    }
    std::string message;
    // The loader's message is in Windows-1252 and is converted to UTF-8 for the terminal.
    if (!LoadToolDeck(path, *catalogue, deck, message)) {
        ctx.err << Cp1252ToUtf8(message) << '\n';
        return false;
    }
    return true;
}

} // namespace

int RunDeckShow(ToolContext& ctx) {
    // Show takes no value options beyond the shared deck ones, and no flags.
    ArgParser args(DeckValueOptions(), {});
    if (!ParseDeckArgs(ctx, args, kShowUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    TExportOptions options;
    options.ShortDateFormat = DatePatternFromUtf8(DateFormat(args));

    std::unique_ptr<TCardInfoList> catalogue;
    TDeckList deck;
    // The exit code is worked out from the deck path even when it was the catalogue that failed.
    if (!LoadDeck(ctx, args, args.Positional()[0], deck, catalogue)) {
        return DeckLoadFailureCode(args.Positional()[0]);
    }
    std::vector<std::string> lines;
    // A tab separator makes the custom separator text irrelevant, so it is passed empty.
    WriteText(deck, lines, SeparatorText(TFileSeparator::Tabulation, ""), french, options);
    EmitLines(args, ctx, lines);
    return kExitOk;
}

int RunDeckNormalize(ToolContext& ctx) {
    ArgParser args(DeckValueOptions(), {});
    if (!ParseDeckArgs(ctx, args, kNormalizeUsage)) {
        return kExitOk;
    }
    // Exactly two positional arguments are taken: the deck to read and the file to write.
    args.ExpectPositional(2);
    ApplyUiLanguage(args);

    std::unique_ptr<TCardInfoList> catalogue;
    TDeckList deck;
    if (!LoadDeck(ctx, args, args.Positional()[0], deck, catalogue)) {
        return DeckLoadFailureCode(args.Positional()[0]);
    }
    // The output file is written only after a successful load, so a failed load leaves OUT.tmd
    // untouched.
    deck.SaveToFile(args.Positional()[1]);
    return kExitOk;
}

int RunDeckFilename(ToolContext& ctx) {
    ArgParser args(DeckValueOptions({"--template"}), {});
    if (!ParseDeckArgs(ctx, args, kFilenameUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    // The template is required. It is checked after the count of positional arguments, so a wrong
    // count is reported first.
    const auto templ = args.Value("--template");
    if (!templ) {
        throw UsageError{"missing --template"};
    }
    ApplyUiLanguage(args);

    std::unique_ptr<TCardInfoList> catalogue;
    TDeckList deck;
    if (!LoadDeck(ctx, args, args.Positional()[0], deck, catalogue)) {
        return DeckLoadFailureCode(args.Positional()[0]);
    }
    // The template is converted to Windows-1252 before BuildFileName fills in its tags. The single
    // resulting name goes out as one line.
    EmitLines(args, ctx, {deck.BuildFileName(Utf8ToCp1252(*templ))});
    return kExitOk;
}

} // namespace tallowmere::tool
