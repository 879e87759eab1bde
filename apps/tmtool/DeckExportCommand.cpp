// tmtool deck export: the listing an export of the deck editor writes, for one deck file.
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "DeckStatistics.h"
#include "PlainDecklist.h"
#include "ToolSupport.h"

#include <memory>
#include <ostream>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool deck export --format FORMAT [OPTIONS] DECK.tmd\n"
    "\n"
    "Prints the listing that the deck editor's export writes for the deck.\n"
    "\n"
    "  --format html|text|apprentice|spoiler|xml|bbcode|decklist\n"
    "                              html: the HTML page\n"
    "                              text: the delimited text listing\n"
    "                              apprentice: the Apprentice deck file\n"
    "                              spoiler: the full text of every card\n"
    "                              xml: the XML deck file (.dck)\n"
    "                              bbcode: the listing for web forums\n"
    "                              decklist: the plain decklist that\n"
    "                              'tmtool deck import-text' reads back\n"
    "  --separator none|tab|space|comma|custom\n"
    "                              field separator of the text listing (default tab;\n"
    "                              comma is a semicolon)\n"
    "  --custom-separator TEXT     the custom separator (default \" x \"); alone, it\n"
    "                              selects --separator custom\n"
    "  --catalogue PATH            card catalogue (default: the one the programs read)\n"
    "  --lang fr|en                language of labels and card titles (default en)\n"
    "  --ui-lang fr|en             language of messages (default en)\n"
    "  --date-format TEXT          short date pattern: d dd ddd dddd M MM MMM MMMM\n"
    "                              yy yyyy, 'quoted text' (default dd/MM/yyyy)\n"
    "  -o FILE                     write the listing to FILE in Windows-1252 with CR LF\n"
    "                              instead of printing it in UTF-8\n";

// Maps an already validated --separator value to its enum. Anything not listed, "tab" included,
// gives Tabulation, which is also what the "tab" default of the Choice call produces.
TFileSeparator SeparatorOf(const std::string& name) {
    if (name == "none") {
        return TFileSeparator::None;
    }
    if (name == "space") {
        return TFileSeparator::Space;
    }
    if (name == "comma") {
        return TFileSeparator::Comma;
    }
    if (name == "custom") {
        return TFileSeparator::Custom;
    }
    return TFileSeparator::Tabulation;
}

} // namespace

int RunDeckExport(ToolContext& ctx) {
    // Besides the shared deck options, export takes three options of its own and no flags.
    ArgParser args(DeckValueOptions({"--format", "--separator", "--custom-separator"}), {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    // Checked before Choice because Choice is given "" as its default, which would otherwise let a
    // missing --format through as an empty name.
    if (!args.Value("--format")) {
        throw UsageError{"missing --format"};
    }
    // Only these seven names are accepted. The if-chain that builds the lines relies on this set.
    const std::string format = args.Choice(
        "--format", {"html", "text", "apprentice", "spoiler", "xml", "bbcode", "decklist"}, "");
    // An option the format has no use for is refused: the user would expect it to count.
    const bool separatorGiven = args.Value("--separator").has_value();
    const bool customGiven = args.Value("--custom-separator").has_value();
    if ((separatorGiven || customGiven) && format != "text") {
        throw UsageError{"--separator and --custom-separator apply to --format text only"};
    }
    // Only the html, text and bbcode writers are given options, which is where ShortDateFormat is
    // read.
    if (args.Value("--date-format") && format != "html" && format != "text" && format != "bbcode") {
        throw UsageError{"--date-format applies to --format html, text and bbcode only"};
    }
    // A custom separator alone is the one used, as typing one in the export window picks it.
    const TFileSeparator separator =
        customGiven && !separatorGiven
            ? TFileSeparator::Custom
            : SeparatorOf(
                  args.Choice("--separator", {"none", "tab", "space", "comma", "custom"}, "tab"));
    // For example, "--separator tab --custom-separator x" resolves to Tabulation and is refused
    // here, while "--custom-separator x" alone resolves to Custom above.
    if (customGiven && separator != TFileSeparator::Custom) {
        throw UsageError{"--custom-separator needs --separator custom"};
    }
    // Converted to Windows-1252 because that is the encoding the listing writers work in. Only the
    // text format uses it.
    const std::string customSeparator =
        Utf8ToCp1252(args.ValueOr("--custom-separator", std::string(kDefaultCustomSeparator)));
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    TExportOptions options;
    // The date pattern is read from the command line in UTF-8, and only html, text and bbcode use
    // it.
    options.ShortDateFormat = DatePatternFromUtf8(DateFormat(args));

    std::unique_ptr<TCardInfoList> catalogue;
    // A catalogue that cannot be read ends with kExitUsage here, not with 2 as in deck check.
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitUsage;
    }
    TDeckList deck;
    std::string message;
    // A deck that fails to load prints the loader's message with no prefix. The exit code comes
    // from DeckLoadFailureCode for the deck path.
    if (!LoadToolDeck(args.Positional()[0], *catalogue, deck, message)) {
        ctx.err << Cp1252ToUtf8(message) << '\n';
        return DeckLoadFailureCode(args.Positional()[0]);
    }

    std::vector<std::string> lines;
    // For html, the deck statistics are computed and rendered into their own lines first, and the
    // page writer then embeds them.
    if (format == "html") {
        std::vector<std::string> statistics;
        WriteStatisticsHtml(ComputeDeckStatistics(deck), statistics, french);
        WriteHtmlPage(deck, lines, french, options, statistics);
    } else if (format == "text") {
        WriteText(deck, lines, SeparatorText(separator, customSeparator), french, options);
    } else if (format == "apprentice") {
        WriteApprentice(deck, lines, french);
    } else if (format == "spoiler") {
        WriteCardTexts(deck, lines, french);
    } else if (format == "xml") {
        WriteXmlDocument(deck, lines);
    } else if (format == "decklist") {
        WritePlainDecklist(deck, lines, french, *catalogue);
    } else {
        WriteBBCode(deck, lines, french, options);
    }
    // EmitLines either prints the lines or writes them to the -o file.
    EmitLines(args, ctx, lines);
    return kExitOk;
}

} // namespace tallowmere::tool
