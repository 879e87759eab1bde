// Runs tmtool in-process, as a test would from a shell (tool_tests only).
#pragma once

#include "Tool.h"

#include <sstream>
#include <string>
#include <vector>

namespace tallowmere::test {

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

inline ToolRun RunTmtool(const std::vector<std::string>& args,
                         const std::string& programDir = "/nonexistent/") {
    std::ostringstream out;
    std::ostringstream err;
    const int code = tool::RunTool(args, out, err, programDir);
    return {code, out.str(), err.str()};
}

} // namespace tallowmere::test
