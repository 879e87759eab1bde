/*
 * Rewrites Windows-1252 text byte by byte through two 256-entry tables of replacement strings, one
 * for HTML text and one for ASCII folding. Each table starts as the identity, and its builder
 * overwrites the bytes it changes. Each table is built once, on first use, and MapBytes joins the
 * entries for the input's bytes. The attribute escaper uses a switch instead and changes only four
 * characters.
 */
#include "TextFolding.h"

#include <array>
#include <initializer_list>

namespace tallowmere {
namespace {

using ByteTable = std::array<std::string, 256>;

// Identity for every byte; the builders then overwrite the bytes they rewrite.
ByteTable IdentityTable() {
    ByteTable t;
    for (int b = 0; b < 256; ++b) {
        // Every entry is at least one byte long, so a mapped string is never shorter than its
        // input.
        t[static_cast<std::size_t>(b)] = std::string(1, static_cast<char>(b));
    }
    return t;
}

void Set(ByteTable& t, int byte, const char* to) {
    t[static_cast<std::size_t>(byte)] = to;
}

void SetRange(ByteTable& t, int first, int last, const char* to) {
    for (int b = first; b <= last; ++b) {
        Set(t, b, to);
    }
}

void SetEach(ByteTable& t, std::initializer_list<int> bytes, const char* to) {
    for (int b : bytes) {
        Set(t, b, to);
    }
}

// HTML 4 entity names of ISO 8859-1 0xA0..0xFF, in byte order.
constexpr const char* kLatin1Entities[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Entities come from kLatin1Entities at b - 0xA0, so that list must hold exactly 96 names in byte
// order. For example, 0xA0 becomes "&nbsp;" and 0xFF becomes "&yuml;".
ByteTable BuildHtmlTable() {
    ByteTable t = IdentityTable();
    SetRange(t, 0x00, 0x1F, " ");
    // Only the space byte itself becomes "&nbsp;". The control bytes were set to a plain " " just
    // before, so a tab comes out as an ordinary space.
    Set(t, ' ', "&nbsp;");
    Set(t, '"', "&quot;");
    Set(t, '&', "&amp;");
    Set(t, '<', "&lt;");
    Set(t, '>', "&gt;");
    // After this loop, no byte in 0xA0..0xFF maps to itself in HTML text.
    for (int b = 0xA0; b <= 0xFF; ++b) {
        t[static_cast<std::size_t>(b)] = std::string("&") + kLatin1Entities[b - 0xA0] + ";";
    }
    return t;
}

ByteTable BuildAsciiTable() {
    // Any byte that no Set below names keeps its identity entry and passes unchanged.
    ByteTable t = IdentityTable();
    SetRange(t, 0x00, 0x1F, " ");
    SetEach(t, {0xA0, 0xA4, 0xAC, 0xB6}, " ");
    SetEach(t, {0x60, 0x91, 0x92, 0xB4}, "'");
    SetEach(t, {0x93, 0x94, 0xA8, 0xAB, 0xBB}, "\"");
    Set(t, 0x82, ",");
    Set(t, 0x84, ",,");
    Set(t, 0x85, "...");
    Set(t, 0x8C, "OE");
    Set(t, 0x9C, "oe");
    Set(t, 0x8E, "Z");
    Set(t, 0x9E, "z");
    Set(t, 0x9F, "Y");
    Set(t, 0xA1, "i");
    Set(t, 0xA2, "c");
    Set(t, 0xA5, "Y");
    Set(t, 0xA6, "|");
    Set(t, 0xA7, "S");
    Set(t, 0xA9, "(c)");
    Set(t, 0xAA, "a");
    Set(t, 0xAD, "-");
    Set(t, 0xAE, "(R)");
    Set(t, 0xAF, "-");
    Set(t, 0xB1, "+-");
    Set(t, 0xB2, "2");
    Set(t, 0xB3, "3");
    Set(t, 0xB7, ".");
    Set(t, 0xB8, "c");
    Set(t, 0xB9, "1");
    Set(t, 0xBA, "0");
    Set(t, 0xBC, "1/4");
    Set(t, 0xBD, "1/2");
    Set(t, 0xBE, "3/4");
    Set(t, 0xBF, "?");
    SetRange(t, 0xC0, 0xC5, "A");
    Set(t, 0xC6, "AE");
    Set(t, 0xC7, "C");
    SetRange(t, 0xC8, 0xCB, "E");
    SetRange(t, 0xCC, 0xCF, "I");
    Set(t, 0xD0, "D");
    Set(t, 0xD1, "N");
    SetRange(t, 0xD2, 0xD6, "O");
    Set(t, 0xD8, "O");
    Set(t, 0xD7, "x");
    SetRange(t, 0xD9, 0xDC, "U");
    Set(t, 0xDD, "Y");
    Set(t, 0xDE, "D");
    Set(t, 0xDF, "SS");
    // The lower-case ligature folds to a single "a", unlike its capital.
    SetRange(t, 0xE0, 0xE6, "a");
    Set(t, 0xE7, "c");
    SetRange(t, 0xE8, 0xEB, "e");
    SetRange(t, 0xEC, 0xEF, "i");
    Set(t, 0xF0, "o");
    Set(t, 0xF1, "n");
    SetRange(t, 0xF2, 0xF6, "o");
    Set(t, 0xF8, "o");
    Set(t, 0xF7, "/");
    SetRange(t, 0xF9, 0xFC, "u");
    SetEach(t, {0xFD, 0xFF}, "y");
    Set(t, 0xFE, "d");
    return t;
}

const ByteTable& HtmlTable() {
    static const ByteTable kTable = BuildHtmlTable();
    return kTable;
}

const ByteTable& AsciiTable() {
    static const ByteTable kTable = BuildAsciiTable();
    return kTable;
}

// reserve is only a lower bound, because an HTML entry runs up to eight bytes and "..." is three.
std::string MapBytes(const ByteTable& table, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += table[static_cast<unsigned char>(c)];
    }
    return out;
}

} // namespace

std::string_view HtmlEscapeChar(char c) {
    // The view points into the static table and stays valid for the rest of the program.
    return HtmlTable()[static_cast<unsigned char>(c)];
}

std::string HtmlEscape(std::string_view text) {
    return MapBytes(HtmlTable(), text);
}

std::string_view AsciiFoldChar(char c) {
    return AsciiTable()[static_cast<unsigned char>(c)];
}

std::string AsciiFold(std::string_view text) {
    return MapBytes(AsciiTable(), text);
}

std::string HtmlEscapeAttribute(std::string_view text) {
    // Unlike HtmlEscape, this leaves spaces, control bytes and 0x80..0xFF unchanged.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"':
            // The double quote must change because the value sits inside double quotes; a single
            // quote is left as is.
            out += "&quot;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace tallowmere
