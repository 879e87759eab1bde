/*
 * Checks a dotted version text and rewrites its numbers in plain decimal, cut down or padded with
 * zeros to the number of parts asked for.
 */
#include "ProgramVersion.h"

#include "TextUtil.h"

#include <array>

namespace tallowmere {

std::string FormatProgramVersion(std::string_view version, int parts) {
    const auto fields = SplitFields(version, '.');
    if (version.empty() || fields.size() > 4) {
        return "N/A";
    }
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto number = ParseInt(fields[i]);
        // A leading sign is refused even where ParseInt would accept it, so "1.+2" gives "N/A".
        if (!number || *number < 0 || fields[i].front() == '+' || fields[i].front() == '-') {
            return "N/A";
        }
        numbers[i] = *number;
    }
    const int count = parts >= 1 && parts <= 3 ? parts : 4;
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) {
            text += '.';
        }
        text += std::to_string(numbers[static_cast<std::size_t>(i)]);
    }
    return text;
}

std::string GetProgramVersion(int parts) {
#ifdef TALLOWMERE_VERSION
    return FormatProgramVersion(TALLOWMERE_VERSION, parts);
#else
    return FormatProgramVersion("", parts);
#endif
}

} // namespace tallowmere
