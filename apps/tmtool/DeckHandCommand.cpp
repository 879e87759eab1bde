// tmtool deck hand: a sample hand dealt from a seed, the same hand the Draw window deals for
// that seed, so a hand seen in one can be replayed in the other.
#include "AppLanguages.h"
#include "CardText.h"
#include "Codec.h"
#include "Commands.h"
#include "DrawCommandSupport.h"
#include "DrawOddsTexts.h"
#include "SampleHand.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <charconv>
#include <string>
#include <vector>

namespace tallowmere::tool {
namespace {

// Text given to ParseArguments; when that call returns false the command stops at once with exit
// 0.
constexpr const char* kUsage =
    "Usage: tmtool deck hand DECK.tmd [OPTIONS]\n"
    "\n"
    "Shuffles the draw deck (Free Peoples and Shadow cards, the starting fellowship\n"
    "taken out) and deals the opening hand of 8 cards, then the cards --draw adds.\n"
    "Prints the seed first (give it back with --seed to deal the same hand again, here\n"
    "or in the Draw window), then one line per card: place, ID, title, side; then the\n"
    "cards of each side. Exit 0; 2 on a wrong option, a fellowship that cannot start,\n"
    "or a deck or catalogue that cannot be loaded.\n"
    "\n"
    "  --seed S               the seed, a number from 0 to 18446744073709551615\n"
    "                         (default: a new one)\n"
    "  --draw N               cards drawn after the opening hand (default 0)\n"
    "  --fellowship ID        a companion of the starting fellowship, repeatable or\n"
    "                         separated by commas; one copy leaves the draw deck\n"
    "  --catalogue PATH       card catalogue (default: the one the programs read)\n"
    "  --ui-lang fr|en        language of captions and messages (default en)\n"
    "  --lang fr|en           language of card titles (default en)\n"
    "  -o FILE                write the result to FILE in Windows-1252\n";

// Returns FreshSeed() when --seed is absent. Otherwise the trimmed text must be read whole as an
// unsigned 64-bit decimal. "42" gives 42. "42x" (the parse stops short), "-1" (no sign for an
// unsigned type) and 18446744073709551616 (out of range) are usage errors that quote the untrimmed
// value.
std::uint64_t Seed(const ArgParser& args) {
    const auto value = args.Value("--seed");
    if (!value)
        return FreshSeed();
    const std::string_view text = Trim(*value);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError{Cp1252ToUtf8(GUIText(kTextBadSeed)) + *value};
    return seed;
}

// Defaults to "0". The trimmed value must parse to 0 through 9999, so "12" gives 12, while "-1" or
// "10000" is a usage error.
int Draws(const ArgParser& args) {
    const std::string value = args.ValueOr("--draw", "0");
    const auto n = ParseInt(Trim(value));
    if (!n || *n < 0 || *n > 9999)
        throw UsageError{"--draw takes a number from 0 to 9999, not '" + value + "'"};
    return *n;
}

} // namespace

// Every option is checked before any file is read, so a wrong --seed or --draw throws UsageError
// before the deck or catalogue is opened.
int RunDeckHand(ToolContext& ctx) {
    ArgParser args(DeckValueOptions({"--seed", "--draw", kFellowshipOption}), {});
    if (!ParseArguments(args, ctx, kUsage))
        return kExitOk;
    args.ExpectPositional(1);
    ApplyUiLanguage(args);
    const bool french = CardLanguageIsFrench(args);
    const std::uint64_t seed = Seed(args);
    const int draws = Draws(args);

    int code = kExitOk;
    // On failure LoadDrawDeck has already written its message and set code to the exit status to
    // return.
    auto input = LoadDrawDeck(args, ctx, "hand", code);
    if (!input)
        return code;

    const auto order = ShuffledPile(input->pile, seed);
    // The hand is the front of the shuffled order, capped at the pile's size: a 10-card pile with
    // --draw 5 prints 10 cards, not kOpeningHand + 5.
    const std::size_t count =
        std::min(order.size(), static_cast<std::size_t>(kOpeningHand + draws));
    std::vector<std::string> lines;
    // The seed line comes first so it can be copied back into --seed.
    lines.push_back(GUIText(kTextHandSeed) + '\t' + std::to_string(seed));
    for (std::size_t i = 0; i < count; ++i) {
        const TCardInfoItem& card = *order[i];
        lines.push_back(
            std::to_string(i + 1) + '\t' + card.ID + '\t' + DisplayTitle(card, french, true) +
            '\t' + GUIText(card.Side == TCardSide::FP ? kTextSideFreePeoples : kTextSideShadow));
    }
    // Counts the sides over the same first count cards that were listed above.
    const THandSides sides = CountSides(order, count);
    lines.push_back(FormatInts(GUIText(kTextHandSides), {sides.FreePeoples, sides.Shadow}));
    EmitLines(args, ctx, lines);
    return kExitOk;
}

} // namespace tallowmere::tool
