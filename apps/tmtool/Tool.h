// tmtool: the command-line tool for catalogue maintainers, organisers and power users.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tallowmere::tool {

// The commands the tool knows, in the order its help lists them.
std::vector<std::string> CommandNames();

// Runs one command line (without the program name). Returns the exit code.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& programDir);

} // namespace tallowmere::tool
