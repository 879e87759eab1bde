// What every tmtool command gets: its arguments and the two output streams.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowmere::tool {

struct ToolContext {
    std::vector<std::string> args; // the arguments after the command words
    std::ostream& out;
    std::ostream& err;
    std::string programDir; // folder of the tmtool executable, with a trailing '/'
};

// Exit codes shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Thrown for an input the command cannot read (a missing or damaged catalogue, deck or list):
// the dispatcher prints the message and exits with kExitUsage, as for a wrong option, so every
// command means the same by each exit code.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown for a wrong command line; the dispatcher prints the message and the usage line.
struct UsageError {
    std::string message;
};

} // namespace tallowmere::tool
