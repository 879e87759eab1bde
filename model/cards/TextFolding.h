// Byte-by-byte rewritings of Windows-1252 text for the exports: HTML text and plain ASCII.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// HTML text of a Windows-1252 string for a page that declares ISO-8859-1: control bytes become
// blanks, a blank becomes "&nbsp;", the four markup characters and every byte 0xA0..0xFF their
// named entity; bytes 0x80..0x9F pass unchanged.
std::string HtmlEscape(std::string_view text);
std::string_view HtmlEscapeChar(char c);

// Folds accented letters and typographic signs to plain ASCII ("é" gives "e", "Œ" gives "OE",
// "½" gives "1/2"). A few bytes with no fold (the euro and bullet signs among them) stay as
// they are, so the result is ASCII only when the input holds none of those.
std::string AsciiFold(std::string_view text);
std::string_view AsciiFoldChar(char c);

// Minimal escaping for a value placed inside a double-quoted HTML attribute: only the double
// quote, "&", "<" and ">" change, so ordinary addresses come out byte for byte.
std::string HtmlEscapeAttribute(std::string_view text);

} // namespace tallowmere
