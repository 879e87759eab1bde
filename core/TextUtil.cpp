/*
 * Byte-level helpers for trimming, ASCII case folding, set search, strict integer parsing, and
 * field and line splitting, plus "%d" formatting. Each one casts bytes to unsigned char before it
 * compares or indexes them, so bytes 128..255 are never blanks and never change case.
 */
#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace tallowmere {

// Because bytes are compared as unsigned, 128..255 count as text. A tab, "ab" and CR LF give "ab",
// and an all-blank text gives an empty view into s.
std::string_view Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) {
        --e;
    }
    return s.substr(b, e - b);
}

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = UpperAscii(c);
    }
    return out;
}

std::size_t FindFirstOf(std::string_view text, std::string_view chars, std::size_t from) {
    // The 256-entry table is built once per call, so each text byte costs a single lookup. An
    // empty set, or a start at or past the end, returns npos.
    std::array<bool, 256> wanted{};
    for (const char c : chars) {
        wanted[static_cast<unsigned char>(c)] = true;
    }
    for (std::size_t i = from; i < text.size(); ++i) {
        if (wanted[static_cast<unsigned char>(text[i])]) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<int> ParseInt(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    bool negative = false;
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        i = 1;
    }
    if (i >= s.size()) {
        return std::nullopt;
    }
    // The value is kept in long long and capped at INT_MAX + 1 after each digit. It can never
    // overflow however many digits follow, and "-2147483648" still fits before the sign is
    // applied.
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    // Only here does the sign matter: "2147483648" passes the cap but is refused, while
    // "-2147483648" becomes INT_MIN.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// "a,,b" gives "a", "" and "b", and an empty text gives one empty field. Every field is a view
// into s.
std::vector<std::string_view> SplitFields(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    const auto views = SplitLineViews(text);
    return {views.begin(), views.end()};
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    // Catalogues run to megabytes: look for the two break characters with memchr rather than
    // testing every byte.
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    std::vector<std::string_view> lines;
    const char* start = begin;
    // The next CR and the next LF are each found once. They are searched again only after start
    // passes them, so each byte is scanned at most twice.
    const char* cr = next(begin, '\r');
    const char* lf = next(begin, '\n');
    while (start < end) {
        const char* brk = std::min(cr, lf);
        if (brk == end) {
            lines.emplace_back(start, static_cast<std::size_t>(end - start));
            break;
        }
        lines.emplace_back(start, static_cast<std::size_t>(brk - start));
        // A CR directly followed by LF is one break, so "a\r\nb\n" yields "a" and "b". The loop
        // stops when start reaches end, so the final break adds no empty line.
        start = brk + ((*brk == '\r' && brk + 1 < end && brk[1] == '\n') ? 2 : 1);
        if (cr < start) {
            cr = next(start, '\r');
        }
        if (lf < start) {
            lf = next(start, '\n');
        }
    }
    return lines;
}

std::string FormatInts(std::string_view format, std::initializer_list<long long> values) {
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == 'd') {
                // A "%d" with no value left is dropped, and surplus values are ignored. For
                // example, "%d of %d" with {3, 10} gives "3 of 10".
                if (next != values.end()) {
                    out += std::to_string(*next++);
                }
                ++i;
                continue;
            }
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace tallowmere
