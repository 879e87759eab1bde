// The bytes of a text decklist made Windows-1252: UTF-16 as Notepad saves it, UTF-8 as web
// pages and macOS paste it, or Windows-1252 already.
#include "Codec.h"
#include "TextDecklist.h"
#include "Utf8Decoding.h"

#include <algorithm>
#include <array>

namespace tallowmere {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text, bool& nonAscii) {
    nonAscii = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        nonAscii = true;
        if (!NextUtf8CodePoint(text, pos)) {
            return false;
        }
    }
    return true;
}

// UTF-16 after its byte order mark, as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

bool IsSpaceSign(char32_t c) {
    // No-break spaces (the narrow one French puts before ":"), the typographic spaces of
    // U+2000..U+200A and the ideographic space.
    return c == 0xA0 || c == 0x202F || (c >= 0x2000 && c <= 0x200A) || c == 0x3000;
}

bool IsInvisible(char32_t c) {
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

// A letter and the accent after it as the one Windows-1252 letter that composes them (NFC for
// what the code page can hold); 0 when there is none.
char32_t Compose(char32_t base, char32_t mark) {
    struct Accent {
        char32_t mark;
        std::string_view bases;    // ASCII letters
        std::u32string_view marks; // the composed letter of each
    };
    static const std::array<Accent, 8> kAccents{{
        {0x300, "AEIOUaeiou", U"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
        {0x301, "AEIOUYaeiouy",
         U"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
        {0x302, "AEIOUaeiou", U"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
        {0x303, "ANOano", U"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
        {0x308, "AEIOUYaeiouy",
         U"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
        {0x30A, "Aa", U"\u00C5\u00E5"},
        {0x30C, "SZsz", U"\u0160\u017D\u0161\u017E"},
        {0x327, "Cc", U"\u00C7\u00E7"},
    }};
    if (base >= 0x80) {
        return 0;
    }
    for (const auto& accent : kAccents) {
        if (accent.mark == mark) {
            const auto at = accent.bases.find(static_cast<char>(base));
            return at == std::string_view::npos ? 0 : accent.marks[at];
        }
    }
    return 0;
}

// Valid UTF-8 as Windows-1252: spaces of every kind made plain blanks, invisible signs dropped,
// decomposed accents composed, and what the code page lacks made "?".
std::string Utf8ToDecklistText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    char32_t previous = 0; // the last code point written, while it may still take an accent
    while (i < utf8.size()) {
        char32_t c = NextUtf8CodePoint(utf8, i).value_or(0xFFFD);
        if (c >= 0x300 && c <= 0x36F) {
            if (const char32_t composed = Compose(previous, c)) {
                out.back() = static_cast<char>(CodePointToCp1252(composed));
            }
            previous = 0;
            continue;
        }
        if (IsInvisible(c)) {
            continue;
        }
        if (IsSpaceSign(c)) {
            c = ' ';
        }
        const int byte = CodePointToCp1252(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        previous = c;
    }
    return out;
}

// UTF-16 saved without its byte order mark: in its first bytes, nearly every other byte is NUL
// and the bytes beside them are not. 1 big-endian, -1 little-endian, 0 neither.
int Utf16WithoutMark(std::string_view bytes) {
    const std::size_t units = std::min<std::size_t>(bytes.size(), 4096) / 2;
    if (units < 2) {
        return 0;
    }
    std::size_t evenNul = 0;
    std::size_t oddNul = 0;
    for (std::size_t i = 0; i < units; ++i) {
        evenNul += bytes[2 * i] == '\0' ? 1 : 0;
        oddNul += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    if (evenNul * 10 >= units * 9 && oddNul * 10 <= units) {
        return 1;
    }
    if (oddNul * 10 >= units * 9 && evenNul * 10 <= units) {
        return -1;
    }
    return 0;
}

} // namespace

std::string DecodeDecklistText(std::string_view bytes, bool* utf8) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kUtf16Little = "\xFF\xFE";
    constexpr std::string_view kUtf16Big = "\xFE\xFF";
    std::string converted;
    bool marked = false;
    if (bytes.substr(0, 2) == kUtf16Little || bytes.substr(0, 2) == kUtf16Big) {
        converted = Utf16ToUtf8(bytes.substr(2), bytes.substr(0, 2) == kUtf16Big);
        bytes = converted;
        marked = true;
    } else if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
        marked = true;
    }
    if (!marked) {
        if (const int endian = Utf16WithoutMark(bytes); endian != 0) {
            converted = Utf16ToUtf8(bytes, endian > 0);
            bytes = converted;
            marked = true;
        }
    }
    bool nonAscii = false;
    const bool isUtf8 = IsValidUtf8(bytes, nonAscii) && (nonAscii || marked);
    if (utf8) {
        *utf8 = isUtf8;
    }
    if (isUtf8) {
        return Utf8ToDecklistText(bytes);
    }
    if (!nonAscii) {
        return std::string(bytes);
    }
    // Windows-1252 bytes broke the UTF-8: each line decides for itself, so
    // one line pasted from another source does not garble the others.
    std::string text;
    text.reserve(bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = bytes.substr(start, end - start);
        bool lineNonAscii = false;
        if (IsValidUtf8(line, lineNonAscii) && lineNonAscii) {
            text += Utf8ToDecklistText(line);
        } else {
            const std::size_t at = text.size();
            text += line;
            std::replace(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), '\xA0', ' ');
        }
        start = end;
    }
    return text;
}

} // namespace tallowmere
