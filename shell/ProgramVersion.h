// The version text shown in window captions and the about window.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// The build's version numbers joined by ".": major for `parts` 1, major.minor for 2,
// major.minor.release for 3, all four (build included) for any other value. "N/A" when the
// build carries no version.
std::string GetProgramVersion(int parts);

// The same from a version text such as "1.2.3"; missing numbers count as 0. "N/A" when the
// text is not one to four dot-separated decimal numbers.
std::string FormatProgramVersion(std::string_view version, int parts);

} // namespace tallowmere
