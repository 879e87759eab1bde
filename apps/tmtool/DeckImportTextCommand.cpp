// tmtool deck import-text: a deck file made from a plain-text decklist.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "DeckList.h"
#include "FileIO.h"
#include "TextDecklist.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <memory>
#include <ostream>

namespace tallowmere::tool {
namespace {

// Text given to ParseArguments; a false return ends the command with exit 0.
constexpr const char* kUsage =
    "Usage: tmtool deck import-text [OPTIONS] LIST.txt -o DECK.tmd\n"
    "\n"
    "Makes a new deck file from a plain-text decklist: one card a line, a quantity\n"
    "in front or behind (\"3 Title\", \"3x Title\", \"Title x3\", \"Title (3)\"), titles\n"
    "in English or French (\"Title, Subtitle\", or the title alone when one card\n"
    "bears it) or card IDs, an ID beside a title choosing that printing\n"
    "(\"Title (1R2T)\"); headings, empty lines and lines starting with # or // are\n"
    "skipped. The forum, text and Apprentice exports read back, sites in the slots\n"
    "they give (\"Site 6: Title\"). Each card goes where its type puts it. Lines\n"
    "that name no card (with the closest titles), or a title that several cards\n"
    "bear, are printed on standard error and left out; so are lines read as the\n"
    "deck's title, format, author or notes, a sideboard (kept in the notes) and\n"
    "prose. When lines are left out, what the file was taken for is said first; a\n"
    "deck file given instead (told by its content) is copied.\n"
    "\n"
    "  -o DECK.tmd           the deck file to write (replaced atomically)\n"
    "  --catalogue PATH      card catalogue (default: the one the programs read)\n"
    "  --lang fr|en          language of the card titles in messages (default en)\n"
    "  --ui-lang fr|en       language of messages (default en)\n"
    "\n"
    "Exit status: 0 when every card line was taken, 1 when some were left out (the\n"
    "deck of the others is still written), 2 when the list or the catalogue cannot\n"
    "be read or the deck cannot be written (no deck is written then).\n";

} // namespace

// Reads the list or deck file, reports on standard error what could not be taken, writes the deck,
// then prints the counts. Exit 2 means nothing was written; exit 1 means the deck was written
// without some lines.
int RunDeckImportText(ToolContext& ctx) {
    ArgParser args({"--catalogue", "--lang", "--ui-lang", "-o"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    const auto output = args.Value("-o");
    // A missing -o is a usage error raised before the catalogue or the list is read.
    if (!output) {
        throw UsageError{"missing -o DECK.tmd"};
    }
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);

    std::unique_ptr<TCardInfoList> catalogue;
    std::string bytes;
    // Catalogue and list share one handler: if either fails, one prefixed message is printed and
    // exit 2 is returned before any deck exists.
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
        bytes = ReadWholeFile(args.Positional()[0]);
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck import-text: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitUsage;
    }

    // A deck file is told by its content, whatever its name: it is copied as it reads. When
    // anything is wrong, what the file was taken for is said first, so that the messages read
    // in its light.
    const TDeckTextKind kind = DeckTextKindOf(bytes);
    const std::string takenFor = Cp1252ToUtf8(DeckTextKindMessage(kind)) + '\n';
    // Binary content gets only the taken-for message and exit 2; it is neither parsed nor written.
    if (kind == TDeckTextKind::Binary) {
        ctx.err << takenFor;
        return kExitUsage;
    }
    TTextDecklist list;
    // A deck file is loaded against the catalogue as it stands, with Unmatched and Remarks left
    // empty. It is therefore copied with exit 0 unless loading or saving throws.
    if (kind == TDeckTextKind::DeckFile) {
        try {
            list.Deck.LoadFromBytes(bytes, *catalogue);
        } catch (const std::exception& e) {
            ctx.err << takenFor;
            ctx.err << "tmtool deck import-text: " << Cp1252ToUtf8(e.what()) << '\n';
            return kExitUsage;
        }
    } else {
        // Any other text goes through the decklist reader, which fills the deck and collects the
        // lines it left out.
        list = TTextDecklistReader(*catalogue).Read(bytes);
    }
    // The taken-for line is printed once, and only when card lines went unmatched; remarks alone
    // do not bring it.
    if (!list.Unmatched.empty()) {
        ctx.err << takenFor;
    }
    for (const auto& line : list.Unmatched) {
        ctx.err << Cp1252ToUtf8(UnmatchedLineMessage(line, french)) << '\n';
    }
    for (const auto& line : list.Remarks) {
        ctx.err << Cp1252ToUtf8(RemarkLineMessage(line)) << '\n';
    }
    // The deck is checked as it would be read back before anything is written: the writer
    // refuses what the reader would.
    try {
        list.Deck.SaveToFile(*output);
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck import-text: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitUsage;
    }
    // The counts are printed only after the save succeeded, so they describe a deck that was
    // written.
    if (!list.Remarks.empty()) {
        ctx.err << Cp1252ToUtf8(FormatInts(GUIText(kTextDecklistRemarkCount),
                                           {static_cast<long long>(list.Remarks.size())}))
                << '\n';
    }
    if (!list.Unmatched.empty()) {
        ctx.err << Cp1252ToUtf8(FormatInts(GUIText(kTextDecklistUnmatchedCount),
                                           {static_cast<long long>(list.Unmatched.size())}))
                << '\n';
        // Unmatched lines give exit 1 even though the deck was saved; remarks alone leave the exit
        // at 0.
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace tallowmere::tool
