// The one place where Windows-1252 text (what every file and the model hold) meets Unicode.
#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// Unicode code point of a Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so that any byte
// string survives a round trip through Unicode.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view bytes);
// Appends one Unicode code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// Malformed UTF-8 and code points the code page lacks become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

// True when every code point of the UTF-8 text exists in Windows-1252.
bool IsCp1252Representable(std::string_view utf8);

// A Windows-1252 literal written in UTF-8 source. Tables of texts stay readable this way.
inline std::string W(std::string_view utf8) {
    return Utf8ToCp1252(utf8);
}

} // namespace tallowmere
