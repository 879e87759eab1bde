// Small text helpers over Windows-1252 bytes shared by the readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// Removes leading and trailing bytes 0..32 (spaces and control characters).
std::string_view Trim(std::string_view s);

// ASCII-only case folding: other bytes compare exactly.
char UpperAscii(char c);
std::string UpperAscii(std::string_view s);
bool SameTextAscii(std::string_view a, std::string_view b);

// A decimal integer with an optional sign that fits in 32 bits; nothing otherwise.
std::optional<int> ParseInt(std::string_view s);
inline int ParseIntOr(std::string_view s, int fallback) { return ParseInt(s).value_or(fallback); }

// Splits at every occurrence of `sep`; n separators give n + 1 fields.
std::vector<std::string_view> SplitFields(std::string_view s, char sep);

// Splits text into lines at CR LF, a lone CR or a lone LF. A break at the very end does not
// start another line; a NUL byte ends the text.
std::vector<std::string> SplitLines(std::string_view text);
// The same as views into `text`, which must outlive them.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// printf-style formatting of "%d" placeholders only, as the interface texts use them.
std::string FormatInts(std::string_view format, std::initializer_list<long long> values);

} // namespace tallowmere
