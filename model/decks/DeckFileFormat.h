// Pieces of the deck file layout that the reader, the writer and the file name template share.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace tallowmere {

// "yyyymmdd": the event date as the deck file and the file name template write it.
inline std::string DeckDateText(const std::chrono::year_month_day& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace tallowmere
