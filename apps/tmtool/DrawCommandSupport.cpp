/*
 * Gives the draw-pile commands their common input and decimal sign. LoadDrawDeck loads the
 * catalogue and the deck, reads the --fellowship IDs, checks that fellowship against the deck and
 * builds the draw pile from the two. Each failure prints one prefixed message and returns nothing
 * with code left at exit 2; only a complete input sets code to 0.
 */
#include "DrawCommandSupport.h"

#include "AppLanguages.h"
#include "Codec.h"
#include "DrawOddsTexts.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <ostream>
#include <vector>

namespace tallowmere::tool {

namespace {

constexpr int kExitNotLoaded = 2;

} // namespace

char DecimalSign() {
    return InterfaceLanguage() == kLanguageFrench ? ',' : '.';
}

std::optional<DrawDeckInput> LoadDrawDeck(const ArgParser& args, ToolContext& ctx,
                                          const char* command, int& code) {
    // Code is set to 2 first so every early return leaves the failing status.
    code = kExitNotLoaded;
    auto fail = [&](const std::string& message) {
        ctx.err << "tmtool deck " << command << ": " << Cp1252ToUtf8(message) << '\n';
        return std::nullopt;
    };
    DrawDeckInput input;
    try {
        input.catalogue = LoadToolCatalogue(CataloguePath(args, ctx));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::string message;
    if (!LoadToolDeck(args.Positional()[0], *input.catalogue, input.deck, message))
        return fail(message);

    std::vector<const TCardInfoItem*> fellowship;
    std::vector<std::string> ids;
    // Values are split on commas and blank fields are dropped: "a,,b" plus a second "--fellowship
    // c" gives a, b, c.
    for (const std::string& value : args.Values(kFellowshipOption))
        for (std::string_view id : SplitFields(value, ','))
            if (!Trim(id).empty())
                ids.emplace_back(Trim(id));
    for (const std::string& id : ids) {
        const TCardInfoItem* card = input.catalogue->FindByID(id);
        if (!card)
            return fail(GUIText(kTextOddsUnknownCard) + id);
        fellowship.push_back(card);
    }
    const TFellowshipCheck check = CheckFellowship(input.deck, fellowship);
    // Problems run parallel to ids, so the first bad companion in the given order is the one
    // reported.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (check.Problems[i] == TFellowshipProblem::NotCompanion)
            return fail(GUIText(kTextFellowshipNotCompanion) + ids[i]);
        if (check.Problems[i] == TFellowshipProblem::NotInDrawDeck)
            return fail(GUIText(kTextFellowshipNotInDeck) + ids[i]);
    }
    if (!check.Accepted())
        return fail(FormatInts(GUIText(kTextFellowshipTooCostly), {check.Twilight}));
    input.pile = BuildDrawPile(input.deck, fellowship);
    code = kExitOk;
    return input;
}

} // namespace tallowmere::tool
