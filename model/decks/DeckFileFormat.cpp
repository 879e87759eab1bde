/*
 * Formats and parses the eight-digit yyyymmdd deck date. Parsing reads fixed positions with
 * DatePart and leaves calendar checks to chrono's ok().
 */
#include "DeckFileFormat.h"

#include <cstdio>

namespace tallowmere {
namespace {

// Decimal digits only: a sign or a blank in a date part makes the date invalid.
std::optional<int> DatePart(std::string_view text, std::size_t at, std::size_t length) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    int result = 0;
    // substr stops at the text's end, so a short part reads fewer digits: for "2024031", the day
    // is "1".
    for (const char c : text.substr(at, length)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        result = result * 10 + (c - '0');
    }
    return result;
}

} // namespace

std::string DeckDateText(const std::chrono::year_month_day& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> ParseDeckDate(std::string_view text) {
    const auto year = DatePart(text, 0, 4);
    const auto month = DatePart(text, 4, 2);
    const auto day = DatePart(text, 6, 2);
    // A year of "0000" reads as 0 and is refused here, since ok() alone would accept it.
    if (!year || !month || !day || *year < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() rejects dates that do not exist on the calendar, such as month 13 or "20230229".
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

} // namespace tallowmere
