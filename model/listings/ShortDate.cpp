#include "ShortDate.h"

#include "Codec.h"

#include <array>
#include <vector>

namespace tallowmere {
namespace {

using Names12 = std::array<std::string_view, 12>;
using Names7 = std::array<std::string_view, 7>;

// The names Qt's CLDR data gives English and French (Windows-1252 bytes), Monday first.
constexpr Names12 kEnglishShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr Names12 kEnglishLongMonths = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr Names12 kFrenchShortMonths = {"janv.",
                                        "f\xE9vr.",
                                        "mars",
                                        "avr.",
                                        "mai",
                                        "juin",
                                        "juil.",
                                        "ao\xFBt",
                                        "sept.",
                                        "oct.",
                                        "nov.",
                                        "d\xE9"
                                        "c."};
constexpr Names12 kFrenchLongMonths = {"janvier",
                                       "f\xE9vrier",
                                       "mars",
                                       "avril",
                                       "mai",
                                       "juin",
                                       "juillet",
                                       "ao\xFBt",
                                       "septembre",
                                       "octobre",
                                       "novembre",
                                       "d\xE9"
                                       "cembre"};
constexpr Names7 kEnglishShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr Names7 kEnglishLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
constexpr Names7 kFrenchShortDays = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
constexpr Names7 kFrenchLongDays = {"lundi",    "mardi",  "mercredi", "jeudi",
                                    "vendredi", "samedi", "dimanche"};

// The byte standing for a character the code page lacks while a pattern is cleaned.
constexpr char kLost = '\0';

std::size_t RunLength(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] == text[pos]) {
        ++end;
    }
    return end - pos;
}

// `value` in at least `width` digits, the sign counted in the width as Qt counts it.
std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    const std::size_t room = width - (value < 0 ? 1 : 0);
    if (digits.size() < room) {
        digits.insert(0, room - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

// The text of the quoted literal opening at `pos` (a quote), moving `pos` past it: "''" is a
// quote, inside or outside a literal; an unclosed literal runs to the end of the pattern.
std::string QuotedLiteral(std::string_view pattern, std::size_t& pos) {
    ++pos;
    if (pos < pattern.size() && pattern[pos] == '\'') {
        ++pos;
        return "'";
    }
    std::string text;
    while (pos < pattern.size()) {
        if (pattern[pos] != '\'') {
            text += pattern[pos++];
        } else if (pos + 1 < pattern.size() && pattern[pos + 1] == '\'') {
            text += '\'';
            pos += 2;
        } else {
            ++pos;
            break;
        }
    }
    return text;
}

bool IsFieldLetter(char c) {
    return c == 'd' || c == 'M' || c == 'y';
}

// A piece of a pattern while it is cleaned: a run of field letters, or literal text (quoted
// or not) between fields.
struct TPatternPiece {
    std::string Pattern; // the letters of a field
    std::string Text;    // what a literal prints
    bool Field = false;
    bool Lost = false;
};

bool OnlySpacesAndPunctuation(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || (byte >= '0' && byte <= '9') ||
            ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z')) {
            return false;
        }
    }
    return true;
}

// `text` as a pattern literal: spaces and punctuation as they are, quotes doubled. Otherwise
// leading quotes are written as "''" each; the rest goes in one
// pair of quotes with its quotes doubled (a quote right after the opening one would read as
// an escaped quote instead).
std::string Quoted(std::string_view text) {
    std::string quoted;
    if (OnlySpacesAndPunctuation(text)) {
        for (const char c : text) {
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        }
        return quoted;
    }
    std::size_t pos = 0;
    for (; pos < text.size() && text[pos] == '\''; ++pos) {
        quoted += "''";
    }
    if (pos == text.size()) {
        return quoted;
    }
    quoted += '\'';
    for (; pos < text.size(); ++pos) {
        quoted += text[pos] == '\'' ? std::string("''") : std::string(1, text[pos]);
    }
    return quoted + "'";
}

} // namespace

std::string FormatShortDate(std::chrono::year_month_day date, std::string_view pattern,
                            bool french) {
    if (!date.ok()) {
        return {};
    }
    const unsigned day = static_cast<unsigned>(date.day());
    const unsigned month = static_cast<unsigned>(date.month());
    const int year = static_cast<int>(date.year());
    const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(date)).iso_encoding();
    const Names12& shortMonths = french ? kFrenchShortMonths : kEnglishShortMonths;
    const Names12& longMonths = french ? kFrenchLongMonths : kEnglishLongMonths;
    const Names7& shortDays = french ? kFrenchShortDays : kEnglishShortDays;
    const Names7& longDays = french ? kFrenchLongDays : kEnglishLongDays;

    std::string text;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        if (c == '\'') {
            text += QuotedLiteral(pattern, pos);
            continue;
        }
        std::size_t run = RunLength(pattern, pos);
        if (c == 'd' || c == 'M') {
            // Up to four letters make one field; a longer run starts the next field.
            run = run > 4 ? 4 : run;
            const unsigned value = c == 'd' ? day : month;
            if (run <= 2) {
                text += Padded(value, run);
            } else if (c == 'd') {
                text += (run == 4 ? longDays : shortDays)[weekday - 1];
            } else {
                text += (run == 4 ? longMonths : shortMonths)[month - 1];
            }
        } else if (c == 'y' && run >= 2) {
            run = run >= 4 ? 4 : 2;
            text += run == 4 ? Padded(year, year < 0 ? 5 : 4) : Padded(year % 100, 2);
        } else {
            // A lone 'y' is no field: copied like any other character.
            text.append(run, c);
        }
        pos += run;
    }
    return text;
}

std::string DatePatternFromUtf8(std::string_view utf8) {
    const std::string bytes = Utf8ToCp1252(utf8, kLost);
    if (bytes.find(kLost) == std::string::npos) {
        return bytes;
    }
    std::vector<TPatternPiece> pieces;
    auto literal = [&pieces]() -> TPatternPiece& {
        if (pieces.empty() || pieces.back().Field) {
            pieces.emplace_back();
        }
        return pieces.back();
    };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        if (IsFieldLetter(c)) {
            const std::size_t run = RunLength(bytes, pos);
            pieces.push_back({bytes.substr(pos, run), {}, true, false});
            pos += run;
        } else if (c == '\'') {
            std::string text = QuotedLiteral(bytes, pos);
            TPatternPiece& piece = literal();
            std::string kept;
            for (const char t : text) {
                piece.Lost = piece.Lost || t == kLost;
                if (t != kLost) {
                    kept += t;
                }
            }
            piece.Text += kept;
        } else {
            TPatternPiece& piece = literal();
            if (c == kLost) {
                piece.Lost = true;
            } else {
                piece.Text += c;
            }
            ++pos;
        }
    }
    auto droppable = [](const TPatternPiece& piece) {
        return !piece.Field && piece.Lost && OnlySpacesAndPunctuation(piece.Text);
    };
    for (TPatternPiece& piece : pieces) {
        if (!piece.Field && piece.Lost) {
            // What separated two fields still does, and no double space is left behind.
            std::string text;
            for (const char c : piece.Text) {
                if (c != ' ' || text.empty() || text.back() != ' ') {
                    text += c;
                }
            }
            piece.Text = text.empty() ? std::string(" ") : text;
        }
    }
    std::size_t first = 0;
    std::size_t last = pieces.size();
    if (first < last && droppable(pieces[first])) {
        ++first;
    }
    if (first < last && droppable(pieces[last - 1])) {
        --last;
    }
    std::string pattern;
    for (std::size_t i = first; i < last; ++i) {
        pattern += pieces[i].Field ? pieces[i].Pattern : Quoted(pieces[i].Text);
    }
    return pattern;
}

} // namespace tallowmere
