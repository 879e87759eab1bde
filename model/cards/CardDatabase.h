// The catalogue container: "TMCAT", a label, the text size and one zlib stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// Reads the container and returns the lines of the catalogue text, header line included.
// A missing file, a file of 12 bytes or less and a stated size of 0 or less give no lines.
// Throws SilentAbort on a wrong magic and TmError on a truncated header or a damaged stream.
std::vector<std::string> LoadCardDatabase(const std::string& fileName);

// The catalogue text of a file, exactly `S` bytes; empty in the same cases as above.
std::string LoadCardDatabaseText(const std::string& fileName);

// The same, from bytes already in memory.
std::vector<std::string> ParseCardDatabase(std::string_view bytes);

// The inflated catalogue text itself, exactly `S` bytes (empty when there are none).
std::string UnpackCardDatabase(std::string_view bytes);

// Builds a container around a catalogue text.
std::string PackCardDatabase(std::string_view text, std::string_view label);

} // namespace tallowmere
