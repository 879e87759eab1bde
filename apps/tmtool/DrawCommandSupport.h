// What tmtool deck odds and deck hand share: the deck and catalogue loaded, the starting
// fellowship read from --fellowship and checked, and the draw deck built as the Draw window
// builds it.
#pragma once

#include "ArgParser.h"
#include "CardInfoList.h"
#include "DeckList.h"
#include "DrawOdds.h"
#include "ToolContext.h"

#include <memory>
#include <optional>
#include <string>

namespace tallowmere::tool {

struct DrawDeckInput {
    std::unique_ptr<TCardInfoList> catalogue;
    TDeckList deck;
    TDrawPile pile;
};

// The options both commands take besides the deck options.
inline constexpr const char* kFellowshipOption = "--fellowship";

// Loads the catalogue and the deck (positional argument 0) and builds the draw deck without the
// fellowship the arguments name (repeated options, or IDs separated by commas). On failure
// prints "tmtool deck COMMAND: " and the reason on standard error and returns nothing; `code`
// then holds the exit code.
std::optional<DrawDeckInput> LoadDrawDeck(const ArgParser& args, ToolContext& ctx,
                                          const char* command, int& code);

// The interface language's decimal sign.
char DecimalSign();

} // namespace tallowmere::tool
