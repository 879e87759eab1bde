// tmtool's manual page is written from the tool's own help at build time: it must name every
// command the tool registers, with that command's help.
#include "TestSupport.h"
#include "Tool.h"
#include "ToolRunner.h"

#include <gtest/gtest.h>

using namespace tallowmere;

namespace {

TEST(ToolManPage, NamesEveryRegisteredCommandWithItsHelp) {
    const std::string page = test::ReadBytes(TALLOWMERE_TOOL_MANPAGE);
    ASSERT_EQ(page.rfind(".TH TMTOOL 1 ", 0), 0u);
    const std::vector<std::string> commands = tool::CommandNames();
    ASSERT_FALSE(commands.empty());
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        EXPECT_NE(page.find(".SS \"tmtool " + command + "\"\n"), std::string::npos);
        const auto help = test::RunTmtool({command, "--help"});
        ASSERT_EQ(help.code, 0);
        // The help's first line, as printed (no roff escape is needed in it).
        const std::string usage = help.out.substr(0, help.out.find('\n') + 1);
        EXPECT_NE(page.find(usage), std::string::npos) << usage;
    }
}

} // namespace
