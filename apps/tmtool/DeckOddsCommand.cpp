// tmtool deck odds: the Draw window's odds table as text, for players who weigh a third copy
// against a fourth in a spreadsheet or a script.
#include "AppLanguages.h"
#include "CardGroup.h"
#include "CardText.h"
#include "Codec.h"
#include "Commands.h"
#include "DrawCommandSupport.h"
#include "DrawOddsTexts.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <charconv>
#include <string>
#include <vector>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool deck odds DECK.tmd [OPTIONS]\n"
    "\n"
    "Prints the chances of seeing the deck's cards among the first cards drawn, as the\n"
    "Draw window shows them: exact values in percent with one decimal. First the size of\n"
    "the draw deck (Free Peoples and Shadow cards, the starting fellowship taken out),\n"
    "then a header line and one line per title (its printings together), followed by\n"
    "one line per printing when the deck holds several, their IDs indented:\n"
    "ID, title, copies, then one chance per number of cards seen. With --group, an\n"
    "empty line, a header and one line per group: expression, copies, chances.\n"
    "Exit 0; 2 on a wrong option, a fellowship that cannot start, a group that cannot\n"
    "be read, or a deck or catalogue that cannot be loaded.\n"
    "\n"
    "  --seen N,N,...         numbers of cards seen (default 8,10,12,15,20)\n"
    "  --at-least K           chances of at least K copies (default 1)\n"
    "  --group EXPR           a group of cards, repeatable; terms separated by spaces\n"
    "                         all hold, values separated by | are alternatives:\n"
    "                         side:fp|shadow culture:NAME type:NAME keyword:NAME\n"
    "                         cost:N cost:A-B cost:<=N cost:>=N card:ID|ID\n"
    "  --fellowship ID        a companion of the starting fellowship, repeatable or\n"
    "                         separated by commas; one copy leaves the draw deck\n"
    "  --catalogue PATH       card catalogue (default: the one the programs read)\n"
    "  --ui-lang fr|en        language of captions, messages and the decimal sign\n"
    "  --lang fr|en           language of card titles (default en)\n"
    "  -o FILE                write the result to FILE in Windows-1252\n";

// Upper bound shared by every --seen entry and by --at-least.
constexpr int kMostSeen = 9999;

// Without --seen the kDefaultSeen list is used. Otherwise each comma field is trimmed and must lie
// in 1..9999, with order and repeats kept, so "15, 8,15" gives three columns: 15, 8, 15.
std::vector<int> SeenList(const ArgParser& args) {
    const auto value = args.Value("--seen");
    if (!value)
        return {kDefaultSeen.begin(), kDefaultSeen.end()};
    std::vector<int> seen;
    for (std::string_view field : SplitFields(*value, ',')) {
        field = Trim(field);
        const auto n = ParseInt(field);
        if (!n || *n < 1 || *n > kMostSeen)
            throw UsageError{Cp1252ToUtf8(GUIText(kTextBadSeen)) + std::string(field)};
        seen.push_back(*n);
    }
    return seen;
}

// Defaults to 1, the chance of seeing at least one copy; values outside 1..9999 are usage errors.
int AtLeast(const ArgParser& args) {
    const std::string value = args.ValueOr("--at-least", "1");
    const auto k = ParseInt(Trim(value));
    if (!k || *k < 1 || *k > kMostSeen)
        throw UsageError{"--at-least takes a number from 1 to 9999, not '" + value + "'"};
    return *k;
}

// Each caption is preceded by a tab, so the result is appended straight after the last fixed
// column of a header.
std::string SeenHeader(const std::vector<int>& seen) {
    std::string line;
    for (int n : seen)
        line += '\t' + FormatInts(GUIText(kTextOddsSeen), {n});
    return line;
}

// Produces one tab-led percentage per entry of seen, in the header's order. Each is the chance of
// at least k of copies among n cards from a pile of pile.Size, written with the interface
// language's decimal sign.
std::string Chances(const TDrawPile& pile, int copies, const std::vector<int>& seen, int k,
                    TOddsCalculator& calculator) {
    std::string line;
    for (int n : seen)
        line += '\t' + PercentText(calculator.AtLeast(pile.Size, copies, n, k), DecimalSign());
    return line;
}

} // namespace

// Options and groups are all parsed before the deck is loaded, so a bad --group is a usage error
// raised before any file is read.
int RunDeckOdds(ToolContext& ctx) {
    ArgParser args(DeckValueOptions({"--seen", "--at-least", "--group", kFellowshipOption}), {});
    if (!ParseArguments(args, ctx, kUsage))
        return kExitOk;
    args.ExpectPositional(1);
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    const std::vector<int> seen = SeenList(args);
    const int k = AtLeast(args);
    std::vector<TCardGroup> groups;
    for (const std::string& expression : args.Values("--group")) {
        try {
            // Expressions arrive as UTF-8 and are parsed in Windows-1252; a parse failure becomes
            // a UsageError carrying the parser's message.
            groups.push_back(TCardGroup::Parse(Utf8ToCp1252(expression)));
        } catch (const std::exception& e) {
            throw UsageError{Cp1252ToUtf8(e.what())};
        }
    }

    int code = kExitOk;
    auto input = LoadDrawDeck(args, ctx, "odds", code);
    if (!input)
        return code;
    const TDrawPile& pile = input->pile;

    // A single calculator serves the title rows, the printing rows and the group rows alike.
    TOddsCalculator calculator;
    std::vector<std::string> lines;
    lines.push_back(FormatInts(GUIText(kTextDrawPileSize), {pile.Size}));
    // The at-least line appears only when K differs from the default 1.
    if (k > 1)
        lines.push_back(FormatInts(GUIText(kTextAtLeastK), {k}));
    lines.push_back(GUIText(kTextOddsCard) + '\t' + GUIText(kTextHandTitle) + '\t' +
                    GUIText(kTextOddsCopies) + SeenHeader(seen));
    for (const TOddsRow& row : ComputeOddsRows(pile, {}, false, calculator)) {
        // Printing rows are indented by two spaces so they read as belonging to the title row
        // above them.
        lines.push_back((row.Printing ? "  " : "") + row.Card->ID + '\t' +
                        DisplayTitle(*row.Card, french, true) + '\t' + std::to_string(row.Copies) +
                        Chances(pile, row.Copies, seen, k, calculator));
    }
    if (!groups.empty()) {
        // An empty line separates the group table from the card table.
        lines.emplace_back();
        lines.push_back(GUIText(kTextOddsGroup) + '\t' + GUIText(kTextOddsCopies) +
                        SeenHeader(seen));
        for (const TCardGroup& group : groups) {
            // A group's copies are counted in the same draw pile the odds are computed on.
            const int copies = group.CopiesIn(pile);
            lines.push_back(group.Expression() + '\t' + std::to_string(copies) +
                            Chances(pile, copies, seen, k, calculator));
        }
    }
    EmitLines(args, ctx, lines);
    return kExitOk;
}

} // namespace tallowmere::tool
