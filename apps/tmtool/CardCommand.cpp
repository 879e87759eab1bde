// tmtool card: one card as the programs show it (title, spoilers, erratum).
#include "ArgParser.h"
#include "CardText.h"
#include "Codec.h"
#include "Commands.h"
#include "ToolSupport.h"

#include <ostream>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool card IN.dat ID [--lang fr|en] [--as title|spoiler|bbcode|erratum]\n"
    "                  [--ui-lang fr|en]\n"
    "\n"
    "Prints the card with that ID from a catalogue file, in UTF-8:\n"
    "  title    its display title, with the bullet of a unique card\n"
    "  spoiler  its plain spoiler block (the default)\n"
    "  bbcode   its forum BBCode spoiler block\n"
    "  erratum  its erratum markup, after its tournament warnings\n"
    "--lang picks the card texts (default English); --ui-lang the language of messages.\n"
    "Collection.txt and CardImages.txt beside IN.dat are read when present.\n";

} // namespace

// A false return from ParseArguments ends the command with kExitOk before anything is loaded.
// Usage errors thrown by the checks below leave this function as exceptions.
int RunCardCommand(ToolContext& ctx) {
    ArgParser args({"--lang", "--as", "--ui-lang"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    // Checked first, so Positional()[0] (the file) and Positional()[1] (the ID) below are always
    // in range.
    args.ExpectPositional(2);
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    const std::string as =
        args.Choice("--as", {"title", "spoiler", "bbcode", "erratum"}, "spoiler");

    const auto list = LoadToolCatalogue(args.Positional()[0]);
    // The ID is typed in UTF-8 but the catalogue's texts are Windows-1252, so it is converted
    // before the lookup.
    const TCardInfoItem* card = list->FindByID(Utf8ToCp1252(args.Positional()[1]));
    if (!card) {
        // The message repeats the ID as typed, not its converted form.
        ctx.err << "tmtool card: no card with ID " << args.Positional()[1] << '\n';
        return kExitFailure;
    }

    std::vector<std::string> lines;
    if (as == "title") {
        lines.push_back(DisplayTitle(*card, french, true));
    } else if (as == "spoiler") {
        WriteSpoiler(*card, lines, french);
    } else if (as == "bbcode") {
        WriteBBCodeSpoiler(*card, lines, french);
    } else {
        lines.push_back(ErratumText(*card, french));
    }
    for (const auto& line : lines) {
        // Each line is converted back to UTF-8 on output.
        ctx.out << Cp1252ToUtf8(line) << '\n';
    }
    return kExitOk;
}

} // namespace tallowmere::tool
