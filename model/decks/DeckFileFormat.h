// Pieces of the deck file layout that the reader, the writer and the file name template share,
// and the date rule that the configuration's default date follows as well.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere {

// "yyyymmdd": the event date as the deck file and the file name template write it.
std::string DeckDateText(const std::chrono::year_month_day& date);

// A date as deck files and the configuration hold it: year in characters 1-4, month in 5-6,
// day in 7-8, each decimal digits only. Characters after the eighth are ignored and a
// seven-character value takes its day from the seventh alone. Nothing when the parts are
// missing, hold anything but digits or make no calendar date of years 1 to 9999.
std::optional<std::chrono::year_month_day> ParseDeckDate(std::string_view text);

// The interface texts of the reader's refusals of one draw deck, which differ only by side: the
// writer refuses what the reader would, with the same message.
struct TDrawDeckTexts {
    int badCount;
    int unknownCard;
    int badCard;
    int badQuantity;
};
inline constexpr TDrawDeckTexts kFreePeopleDrawDeckTexts{90, 91, 92, 93};
inline constexpr TDrawDeckTexts kShadowDrawDeckTexts{94, 95, 96, 97};

} // namespace tallowmere
