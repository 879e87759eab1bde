// Whole-file reads and atomic writes. Paths are native (UTF-8 on Linux) byte strings.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

bool FileExists(const std::string& path);

// Throws TmError when the file cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target, so a failed write never damages what was there. Throws TmError on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tallowmere
