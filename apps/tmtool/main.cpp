#include "Codec.h"
#include "Startup.h"
#include "Tool.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The tool finds its default data files beside itself, never in the working folder.
    std::string programDir;
    try {
        programDir = tallowmere::ExecutableDir();
    } catch (const std::exception& e) {
        std::cerr << "tmtool: " << tallowmere::Cp1252ToUtf8(e.what()) << '\n';
        return 1;
    }
    return tallowmere::tool::RunTool(args, std::cout, std::cerr, programDir);
}
