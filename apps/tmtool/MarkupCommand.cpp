// tmtool markup: renders card markup read on standard input.
#include "ArgParser.h"
#include "Codec.h"
#include "Commands.h"
#include "Markup.h"
#include "TextUtil.h"
#include "ToolSupport.h"

#include <iostream>
#include <iterator>

namespace tallowmere::tool {
namespace {

constexpr const char* kUsage =
    "Usage: tmtool markup --to plain|bbcode\n"
    "\n"
    "Reads card markup (UTF-8) on standard input and prints its plain-text or forum BBCode\n"
    "rendering. The whole input is one text: as in the catalogue, its line breaks mean\n"
    "nothing, and paragraphs come from [BR] tags only.\n";

} // namespace

int RunMarkupCommand(ToolContext& ctx) {
    ArgParser args({"--to"}, {});
    if (!ParseArguments(args, ctx, kUsage)) {
        return kExitOk;
    }
    args.ExpectPositional(0);
    // Choice below has "plain" as a default, but this check runs first, so --to must always be
    // given.
    if (!args.Value("--to")) {
        throw UsageError{"--to plain|bbcode is required"};
    }
    const bool bbcode = args.Choice("--to", {"plain", "bbcode"}, "plain") == "bbcode";

    // The whole of standard input is read up to end of file as one text before anything is
    // rendered.
    const std::string input((std::istreambuf_iterator<char>(std::cin)),
                            std::istreambuf_iterator<char>());
    // The renderers take Windows-1252 text, so the UTF-8 input is converted first and each output
    // line is converted back.
    const std::string markup = Utf8ToCp1252(input);
    const std::string rendered = bbcode ? MarkupToBBCode(markup) : MarkupToPlainText(markup);
    for (const auto& line : SplitLines(rendered)) {
        ctx.out << Cp1252ToUtf8(line) << '\n';
    }
    return kExitOk;
}

} // namespace tallowmere::tool
