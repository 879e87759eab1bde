#include "Tool.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The tool finds its default data files beside itself, never in the working folder.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv[0]);
    }
    std::string dir = exe.parent_path().string();
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return tallowmere::tool::RunTool(args, std::cout, std::cerr, dir);
}
