// Errors are exceptions whose message is a Windows-1252 text, usually an interface text.
#pragma once

#include <stdexcept>
#include <string>

namespace tallowmere {

class TmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure that carries no message of its own: the caller decides what to tell the user.
class SilentAbort : public TmError {
public:
    SilentAbort() : TmError("Operation aborted") {}
};

} // namespace tallowmere
