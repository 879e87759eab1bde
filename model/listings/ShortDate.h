// Event dates in the user's short date pattern. The patterns are Qt's date format syntax (the
// windows hand over their locale's short date pattern; `tmtool --date-format` takes the same),
// but the formatting lives here rather than in QLocale because the listings and tmtool are
// plain C++ below the Qt layer, and because the month and day names follow the card-text
// language (English or French) rather than the system locale: a French sheet says "janvier"
// on an English system. The windows' tests run every locale's pattern through it against
// QLocale's own output, so the two cannot drift apart.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tallowmere {

// `date` in `pattern` (Windows-1252): "d"/"dd" the day, "ddd"/"dddd" the short/long day name,
// "M"/"MM" the month, "MMM"/"MMMM" the short/long month name, "yy"/"yyyy" the year; text in
// single quotes is copied, "''" is a quote; every other character is copied. Names are French
// when `french`, English otherwise. An invalid date gives an empty text.
std::string FormatShortDate(std::chrono::year_month_day date, std::string_view pattern,
                            bool french);

// A locale's date pattern (UTF-8) as model text: characters Windows-1252 cannot hold are left
// out rather than turned into '?', and a literal at either end that loses its characters goes
// with them when only spaces and punctuation remain of it ("d.MM.yyyy 'г'." gives
// "d.MM.yyyy").
std::string DatePatternFromUtf8(std::string_view utf8);

} // namespace tallowmere
