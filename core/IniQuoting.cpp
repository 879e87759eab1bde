/*
 * Wraps a value in double quotes when the reader's blank trimming or quote-pair stripping would
 * otherwise change it.
 */
#include "IniQuoting.h"

namespace tallowmere {
namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsQuote(char c) {
    return c == '"' || c == '\'';
}
} // namespace

std::string QuoteIniValue(std::string_view value) {
    // A lone quote needs none, since stripping takes two matching bytes; "x" with its quotes is
    // written ""x"", which reads back as "x".
    const bool needsQuotes =
        !value.empty() &&
        (IsBlank(value.front()) || IsBlank(value.back()) ||
         (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()));
    if (!needsQuotes) {
        return std::string(value);
    }
    return "\"" + std::string(value) + "\"";
}

} // namespace tallowmere
