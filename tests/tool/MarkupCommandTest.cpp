// tmtool markup: card markup from standard input to plain text or BBCode.
#include "ToolRunner.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

using namespace tallowmere;

namespace {

// Feeds a text to the tool's standard input for one run.
test::ToolRun RunWithInput(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::streambuf* const saved = std::cin.rdbuf(in.rdbuf());
    const auto run = test::RunTmtool(args);
    std::cin.rdbuf(saved);
    std::cin.clear();
    return run;
}

TEST(MarkupCommand, RendersStandardInput) {
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"plain", "Exert[BOLD] a companion[BR]Heal[QUOTE]\n", "Exert a companion Heal'\n"},
        {"bbcode", "Response:[BOLD] If [GAN] wins[BR]Discard it.\n",
         "[b]Response:[/b] If [gandalf] wins\nDiscard it.\n"},
        {"plain", "[bold]Alli\xC3\xA9[unknown] [uruk]\n", "Alli\xC3\xA9[unknown] [uruk-hai]\n"},
        {"bbcode", "Erratum[head]Text", "[color=orange][b]Erratum[/b][/color]Text\n"},
        // The whole input is one text: its line breaks mean nothing.
        {"plain", "Exert\r\nGandalf\n", "ExertGandalf\n"},
        {"plain", "", ""},
        {"bbcode", "\n\n", ""},
    };
    for (const auto& [to, input, expected] : cases) {
        SCOPED_TRACE(input);
        const auto run = RunWithInput({"markup", "--to", to}, input);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, expected);
    }
}

TEST(MarkupCommand, NeedsATarget) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"markup"}, {"markup", "--to", "html"}, {"markup", "--to", "plain", "file.txt"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = RunWithInput(args, "Text");
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
