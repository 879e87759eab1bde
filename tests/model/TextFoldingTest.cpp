/*
 * Checks the byte-by-byte text conversions: escaping Windows-1252 text for HTML, folding the same
 * bytes to plain ASCII, and escaping attribute values. Per-byte cases pin each class of bytes.
 * Whole-string cases show that a title is converted byte by byte and the results joined.
 * Full-table tests walk all 256 bytes through the single-character functions, checking that none
 * yields an empty string and which bytes stay as they are. Byte and IsAscii are the helpers these
 * loops share.
 */
#include "TextFolding.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tallowmere {
namespace {

// Builds a one-byte string from an int, so bytes above 0x7F can be listed as numbers; the cast to
// char keeps the low 8 bits.
std::string Byte(int b) {
    return std::string(1, static_cast<char>(b));
}

// Compares as unsigned char, because a plain char above 0x7F may be negative and would pass a
// signed test.
bool IsAscii(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

struct ByteCase {
    int byte;
    const char* expected;
};

// Control bytes become a space and the blank becomes &nbsp;. The four markup characters become
// entities, while the apostrophe and other ASCII stay. 0x80 to 0x9F pass through as they are, and
// each byte from 0xA0 up becomes a named entity.
TEST(HtmlEscapeTest, EachClassOfBytes) {
    const ByteCase cases[] = {
        {0x00, " "},        {0x09, " "},        {0x1F, " "},       {0x20, "&nbsp;"},
        {'"', "&quot;"},    {'&', "&amp;"},     {'<', "&lt;"},     {'>', "&gt;"},
        {'\'', "'"},        {'a', "a"},         {'[', "["},        {0x7F, "\x7F"},
        {0x80, "\x80"},     {0x95, "\x95"},     {0x9C, "\x9C"},    {0x9F, "\x9F"},
        {0xA0, "&nbsp;"},   {0xA9, "&copy;"},   {0xAD, "&shy;"},   {0xBF, "&iquest;"},
        {0xC6, "&AElig;"},  {0xD0, "&ETH;"},    {0xD7, "&times;"}, {0xDF, "&szlig;"},
        {0xE9, "&eacute;"}, {0xF7, "&divide;"}, {0xFE, "&thorn;"}, {0xFF, "&yuml;"},
    };
    for (const ByteCase& c : cases) {
        EXPECT_EQ(HtmlEscape(Byte(c.byte)), c.expected) << "byte " << c.byte;
    }
}

TEST(HtmlEscapeTest, DeckTitleWithBlankAmpersandAndAccent) {
    // The whole-string form escapes each byte in turn; an empty input gives an empty output.
    EXPECT_EQ(HtmlEscape("Rock & Roll\xE9"), "Rock&nbsp;&amp;&nbsp;Roll&eacute;");
    EXPECT_EQ(HtmlEscape(""), "");
}

TEST(HtmlEscapeTest, FullTable) {
    std::set<std::string> entities;
    for (int b = 0; b < 256; ++b) {
        const std::string_view out = HtmlEscapeChar(static_cast<char>(b));
        ASSERT_FALSE(out.empty()) << "byte " << b;
        if (b >= 0x80 && b <= 0x9F) {
            EXPECT_EQ(out, Byte(b)) << "byte " << b;
            continue;
        }
        EXPECT_TRUE(IsAscii(out)) << "byte " << b;
        // Bytes 0xA0 to 0xFF are 96, so 96 distinct strings in the set means no two of them share
        // an entity.
        if (b >= 0xA0) {
            EXPECT_EQ(out.front(), '&');
            EXPECT_EQ(out.back(), ';');
            entities.insert(std::string(out));
        }
    }
    // 0xA0 shares "&nbsp;" with the blank but every Latin-1 letter has its own entity.
    EXPECT_EQ(entities.size(), 96u);
}

// Blanks, quotes and signs fold to their nearest ASCII form, ligatures and symbols may become
// several characters, accented letters lose their accents, and the bytes with no fold come back as
// they are.
TEST(AsciiFoldTest, EachClassOfBytes) {
    const ByteCase cases[] = {
        {0x00, " "},    {0x1F, " "},    {0xA0, " "},    {0xA4, " "},    {0xAC, " "},
        {0xB6, " "},    {0x60, "'"},    {0x91, "'"},    {0x92, "'"},    {0xB4, "'"},
        {0x93, "\""},   {0x94, "\""},   {0xA8, "\""},   {0xAB, "\""},   {0xBB, "\""},
        {0x82, ","},    {0x84, ",,"},   {0x85, "..."},  {0x8C, "OE"},   {0x9C, "oe"},
        {0x8E, "Z"},    {0x9E, "z"},    {0x9F, "Y"},    {0xA1, "i"},    {0xA2, "c"},
        {0xA5, "Y"},    {0xA6, "|"},    {0xA7, "S"},    {0xA9, "(c)"},  {0xAA, "a"},
        {0xAD, "-"},    {0xAE, "(R)"},  {0xAF, "-"},    {0xB1, "+-"},   {0xB2, "2"},
        {0xB3, "3"},    {0xB7, "."},    {0xB8, "c"},    {0xB9, "1"},    {0xBA, "0"},
        {0xBC, "1/4"},  {0xBD, "1/2"},  {0xBE, "3/4"},  {0xBF, "?"},    {0xC0, "A"},
        {0xC5, "A"},    {0xC6, "AE"},   {0xC7, "C"},    {0xC8, "E"},    {0xCB, "E"},
        {0xCC, "I"},    {0xCF, "I"},    {0xD0, "D"},    {0xD1, "N"},    {0xD2, "O"},
        {0xD6, "O"},    {0xD7, "x"},    {0xD8, "O"},    {0xD9, "U"},    {0xDC, "U"},
        {0xDD, "Y"},    {0xDE, "D"},    {0xDF, "SS"},   {0xE0, "a"},    {0xE6, "a"},
        {0xE7, "c"},    {0xE8, "e"},    {0xE9, "e"},    {0xEB, "e"},    {0xEC, "i"},
        {0xEF, "i"},    {0xF0, "o"},    {0xF1, "n"},    {0xF2, "o"},    {0xF6, "o"},
        {0xF7, "/"},    {0xF8, "o"},    {0xF9, "u"},    {0xFC, "u"},    {0xFD, "y"},
        {0xFE, "d"},    {0xFF, "y"},    {'A', "A"},     {'~', "~"},     {0x20, " "},
        {0x80, "\x80"}, {0x8A, "\x8A"}, {0x95, "\x95"}, {0xA3, "\xA3"}, {0xB0, "\xB0"},
        {0xB5, "\xB5"},
    };
    for (const ByteCase& c : cases) {
        EXPECT_EQ(AsciiFold(Byte(c.byte)), c.expected) << "byte " << c.byte;
    }
}

TEST(AsciiFoldTest, FoldsATitle) {
    // Each byte folds on its own, so the ligature grows into two letters inside the word.
    EXPECT_EQ(AsciiFold("*Th\xE9oden, \x8C"
                        "uvre \xE0 l'\xC9preuve"),
              "*Theoden, OEuvre a l'Epreuve");
}

TEST(AsciiFoldTest, FullTable) {
    // The bytes with no fold keep their Windows-1252 value; every other byte becomes ASCII.
    const std::set<int> kept = {0x80, 0x81, 0x83, 0x86, 0x87, 0x88, 0x89, 0x8A,
                                0x8B, 0x8D, 0x8F, 0x90, 0x95, 0x96, 0x97, 0x98,
                                0x99, 0x9A, 0x9B, 0x9D, 0xA3, 0xB0, 0xB5};
    for (int b = 0; b < 256; ++b) {
        const std::string_view out = AsciiFoldChar(static_cast<char>(b));
        ASSERT_FALSE(out.empty()) << "byte " << b;
        if (kept.count(b) != 0) {
            EXPECT_EQ(out, Byte(b)) << "byte " << b;
        } else {
            EXPECT_TRUE(IsAscii(out)) << "byte " << b;
        }
        // Printable ASCII maps to itself except the backquote, which folds to an apostrophe as in
        // the per-byte cases.
        if (b >= 0x20 && b < 0x80 && b != 0x60) {
            EXPECT_EQ(out, Byte(b)) << "byte " << b;
        }
    }
}

// Unlike HtmlEscape, blanks and bytes above 0x7F pass through; only the double quote, ampersand
// and angle brackets are replaced.
TEST(HtmlEscapeAttributeTest, OnlyMarkupCharactersChange) {
    EXPECT_EQ(HtmlEscapeAttribute("1\" onclick=\"x&y<b>"),
              "1&quot; onclick=&quot;x&amp;y&lt;b&gt;");
    EXPECT_EQ(HtmlEscapeAttribute("https://store.example.com/a b\xE9"),
              "https://store.example.com/a b\xE9");
}

} // namespace
} // namespace tallowmere
