#include "ExportOptions.h"

#include "TextUtil.h"

namespace tallowmere {
namespace {

// Index of the first name equal to `name` ignoring ASCII case, or `fallback`.
template <std::size_t N>
int IndexOfName(const std::string_view (&names)[N], std::string_view name, int fallback) {
    for (std::size_t i = 0; i < N; ++i) {
        if (SameTextAscii(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return fallback;
}

std::string Padded(unsigned value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// Length of the run of `c` starting at `pos`.
std::size_t RunLength(std::string_view text, std::size_t pos, char c) {
    std::size_t end = pos;
    while (end < text.size() && text[end] == c) {
        ++end;
    }
    return end - pos;
}

} // namespace

std::string_view ExportFormatName(TExportFormat format) {
    const auto i = static_cast<std::size_t>(format);
    return i < kExportFormatCount ? kExportFormatNames[i] : kExportFormatNames[0];
}

TExportFormat ExportFormatFromName(std::string_view name) {
    return static_cast<TExportFormat>(IndexOfName(kExportFormatNames, name, 0));
}

std::string_view FileSeparatorName(TFileSeparator separator) {
    const auto i = static_cast<std::size_t>(separator);
    return i < kFileSeparatorCount ? kFileSeparatorNames[i] : kFileSeparatorNames[1];
}

TFileSeparator FileSeparatorFromName(std::string_view name) {
    return static_cast<TFileSeparator>(IndexOfName(kFileSeparatorNames, name, 1));
}

std::string SeparatorText(TFileSeparator separator, std::string_view customSeparator) {
    switch (separator) {
    case TFileSeparator::Tabulation:
        return "\t";
    case TFileSeparator::Space:
        return " ";
    case TFileSeparator::Comma:
        return ";";
    case TFileSeparator::Custom:
        return std::string(customSeparator);
    case TFileSeparator::None:
        break;
    }
    return {};
}

std::string FormatShortDate(std::chrono::year_month_day date, std::string_view pattern) {
    const unsigned day = static_cast<unsigned>(date.day());
    const unsigned month = static_cast<unsigned>(date.month());
    const int year = static_cast<int>(date.year());
    const unsigned yearDigits = static_cast<unsigned>(year < 0 ? -year : year);

    std::string text;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        const std::size_t run = RunLength(pattern, pos, c);
        if (c == 'd' || c == 'M') {
            // Two letters give two digits; a single letter gives the number as it is.
            const unsigned value = c == 'd' ? day : month;
            const std::size_t used = run >= 2 ? 2 : 1;
            text += Padded(value, used);
            pos += used;
        } else if (c == 'y') {
            if (run >= 4) {
                text += Padded(yearDigits, 4);
                pos += 4;
            } else {
                text += Padded(yearDigits % 100, 2);
                pos += run >= 2 ? 2 : 1;
            }
        } else {
            text += c;
            ++pos;
        }
    }
    return text;
}

} // namespace tallowmere
