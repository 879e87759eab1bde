// tmtool deck stats: the statistics window's figures and its cost curve as text, for players
// who compare decks in a spreadsheet.
#include "AppLanguages.h"
#include "ArgParser.h"
#include "CardInfoList.h"
#include "Codec.h"
#include "Commands.h"
#include "CostCurve.h"
#include "DeckList.h"
#include "DeckStatistics.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool deck stats DECK.tmd [OPTIONS]\n"
    "\n"
    "Prints the statistics window's figures, one line per row of the window in its\n"
    "order, fields separated by tabs: a type row as caption, different titles and\n"
    "copies ('Companions :\t(1)\t2'), a total as caption and copies, a rarity class as\n"
    "label and copies; each group after a line with its caption. Then an empty line\n"
    "and the cost curve: one line per twilight cost from 0 to the highest, with the\n"
    "Free Peoples and the Shadow copies (costs that are no number are left out).\n"
    "Exit 0; 2 when the deck or the catalogue cannot be loaded.\n"
    "\n"
    "  --catalogue PATH       card catalogue (default: the one the programs read)\n"
    "  --ui-lang fr|en        language of the captions and messages (default en)\n"
    "  --lang fr|en           language of card titles (accepted; the figures have none)\n"
    "  -o FILE                write the result to FILE in Windows-1252\n";

// Exit status for a catalogue or deck that cannot be loaded.
constexpr int kExitNotLoaded = 2;

// Collects the output lines in the order its methods are called; StatisticsText calls them in the
// window's row order.
class StatisticsLines {
public:
    // Group captions are trimmed to stand alone on their line; type and total captions are kept as
    // they are, followed by a tab and the fields.
    void Group(int caption) { lines_.emplace_back(Trim(GUIText(caption))); }
    // Writes the caption, the title count in parentheses and the copies, tab-separated: 1 title in
    // 2 copies gives the caption, "(1)" and "2".
    void Type(int caption, const TTypeFigures& figures) {
        lines_.push_back(GUIText(caption) + "\t(" + std::to_string(figures.Titles) + ")\t" +
                         std::to_string(figures.Copies));
    }
    void Total(int caption, int copies) {
        lines_.push_back(GUIText(caption) + '\t' + std::to_string(copies));
    }
    // The window's one line of four counts, in its order.
    void Rarity(const TRarityFigures& rarity) {
        // Each rarity gets its own label-and-count line, P, R, U, C in that order.
        lines_.push_back("P :\t" + std::to_string(rarity.Premium));
        lines_.push_back("R :\t" + std::to_string(rarity.Rare));
        lines_.push_back("U :\t" + std::to_string(rarity.Uncommon));
        lines_.push_back("C :\t" + std::to_string(rarity.Common));
    }
    void Curve(const TCostCurve& curve) {
        // An empty line separates the curve from the figures above it.
        lines_.emplace_back();
        // Costs run from 0 to HighestCost() inclusive, one line each even when both counts are 0:
        // a highest cost of 3 gives four lines, 0 through 3.
        for (int cost = 0; cost <= curve.HighestCost(); ++cost) {
            const auto i = static_cast<std::size_t>(cost);
            lines_.push_back(std::to_string(cost) + '\t' + std::to_string(curve.FreePeoples[i]) +
                             '\t' + std::to_string(curve.Shadow[i]));
        }
    }
    // Returns a mutable reference so StatisticsText can move the lines out instead of copying
    // them.
    std::vector<std::string>& Lines() { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Computes the statistics once, writes the Free Peoples group, the Shadow group and the draw-deck
// total, then the cost curve of the same deck.
std::vector<std::string> StatisticsText(const TDeckList& deck) {
    const TDeckStatistics s = ComputeDeckStatistics(deck);
    StatisticsLines out;
    const TFreePeoplesFigures& fp = s.FreePeoples;
    out.Group(kTextFreePeoplesGroup);
    out.Type(kTextCompanions, fp.Companions);
    out.Type(kTextAllies, fp.Allies);
    out.Type(kTextFreePeoplesFollowers, fp.Followers);
    out.Type(kTextFreePeoplesArtifacts, fp.Artifacts);
    out.Type(kTextFreePeoplesPossessions, fp.Possessions);
    out.Type(kTextFreePeoplesConditions, fp.Conditions);
    out.Type(kTextFreePeoplesEvents, fp.Events);
    out.Total(kTextFreePeoplesTotal, fp.Total);
    out.Rarity(fp.Rarity);
    const TShadowFigures& shadow = s.Shadow;
    out.Group(kTextShadowGroup);
    out.Type(kTextMinions, shadow.Minions);
    out.Type(kTextShadowFollowers, shadow.Followers);
    out.Type(kTextShadowArtifacts, shadow.Artifacts);
    out.Type(kTextShadowPossessions, shadow.Possessions);
    out.Type(kTextShadowConditions, shadow.Conditions);
    out.Type(kTextShadowEvents, shadow.Events);
    out.Total(kTextShadowTotal, shadow.Total);
    out.Rarity(shadow.Rarity);
    out.Group(kTextDrawDeckGroup);
    out.Total(kTextDrawDeckTotal, s.DrawDeckTotal);
    out.Curve(ComputeCostCurve(deck));
    // out is not used afterwards, so its vector is moved into the return value.
    return std::move(out.Lines());
}

} // namespace

// Loads the catalogue, then the deck, printing each failure with the command prefix and returning
// exit 2; only a loaded deck reaches the statistics.
int RunDeckStats(ToolContext& ctx) {
    ArgParser args(DeckValueOptions(), {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(1);
    ApplyUiLanguage(args);
    CardLanguageIsFrench(args); // a wrong --lang is still a usage error

    std::unique_ptr<TCardInfoList> catalogue;
    try {
        catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        ctx.err << "tmtool deck stats: " << Cp1252ToUtf8(e.what()) << '\n';
        return kExitNotLoaded;
    }
    TDeckList deck;
    std::string message;
    // A false return comes with the reason in message, printed converted to UTF-8.
    if (!LoadToolDeck(args.Positional()[0], *catalogue, deck, message)) {
        ctx.err << "tmtool deck stats: " << Cp1252ToUtf8(message) << '\n';
        return kExitNotLoaded;
    }
    EmitLines(args, ctx, StatisticsText(deck));
    return kExitOk;
}

} // namespace tallowmere::tool
