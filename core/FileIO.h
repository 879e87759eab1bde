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
// A symbolic link (or a chain of them) is followed: the file it points to is written and the link
// stays a link. A file with other names (hard links) or one whose owner a new file could not take
// over is rewritten in place once a full copy of the new content sits safely beside it, so every
// name sees the new content and the file keeps its owner and permissions. A file without write
// permission is refused (EACCES), even where the system would let the user replace it.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Where a path's symbolic links lead in the end; the path itself when it is no link. A link to a
// file not yet made resolves to that file's path.
std::string ResolveLinks(const std::string& path);

// What a file looked like when read or written: a save compares it with the file on disk to
// notice that another program (or another copy of this one) changed the file meanwhile.
struct TFileStamp {
    bool Exists = false;
    long long Size = 0;
    long long ModifiedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};
TFileStamp FileStampOf(const std::string& path);

} // namespace tallowmere
