// Whole-file reads and atomic writes. Paths are native (UTF-8 on Linux) byte strings.
#pragma once

#include "Errors.h"

#include <string>
#include <string_view>

namespace tallowmere {

// A file that could not be written: the message names the file and the system's reason;
// `ErrorNumber` (errno) lets a window say in its own words what the user can do about it.
class TFileWriteError : public TmError {
public:
    TFileWriteError(const std::string& message, int errorNumber)
        : TmError(message), ErrorNumber(errorNumber) {}
    int ErrorNumber;
};

bool FileExists(const std::string& path);

// Throws TmError when the file cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target, so a failed write never damages what was there. Throws TFileWriteError on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tallowmere
