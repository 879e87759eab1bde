// The codec, the search key and the small text helpers every reader relies on.
#include "Codec.h"
#include "SearchKey.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace tallowmere;

// All 256 byte values go to UTF-8 and back unchanged. Every byte therefore has a code point,
// including the ones listed below that map to the same-valued control code point.
TEST(Codec, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsCp1252Representable(utf8));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Codec, KnownCodePoints) {
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    const Case cases[] = {{0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x81}, {0x8D, 0x8D},
                          {0x8F, 0x8F},   {0x90, 0x90},   {0x9D, 0x9D}, {0x95, 0x2022},
                          {0x9C, 0x0153}, {0xE9, 0xE9},   {0xFF, 0xFF}, {0x9F, 0x0178}};
    // Each pair is checked in both directions, so the mapping is one-to-one for these bytes. A
    // code point with no byte gives -1.
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(CodePointToCp1252(c.cp), c.byte) << int(c.byte);
    }
    EXPECT_EQ(CodePointToCp1252(0x4E2D), -1);
}

TEST(Codec, Utf8Conversion) {
    // W turns a UTF-8 literal into the Windows-1252 bytes the code works with. Each unmappable,
    // truncated or overlong UTF-8 sequence becomes a single '?', and a lone 0xFF is not valid
    // UTF-8, so it is not representable.
    EXPECT_EQ(W("Manœuvre • é"), "Man\x9Cuvre \x95 \xE9");
    EXPECT_EQ(Utf8ToCp1252("中x"), "?x");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");     // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "?"); // overlong encoding
    EXPECT_FALSE(IsCp1252Representable("\xFF"));
    EXPECT_EQ(Cp1252ToUtf8("\xC9owyn \x80"), "Éowyn €");
}

TEST(SearchKey, FoldsAccentsAndUpperCases) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Letters are upper-cased and lose their accents, ligatures become two letters, and tab and
    // control bytes become spaces. Characters with no plain form are kept as they are, which is
    // why that expected value is built with W too.
    const Case cases[] = {
        {"gandalf", "GANDALF"},
        {W("Éowyn"), "EOWYN"},
        {W("Œil de Sauron"), "OEIL DE SAURON"},
        {W("cœur æther ß"), "COEUR AETHER SS"},
        {W("Ñ ð Ý ÿ Ÿ š Ž"), "N O Y Y Y S Z"},
        {W("Øre þ • l'ami, 3"), W("ØRE þ • L'AMI, 3")},
        {"a\tb\x01", "A B "},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeSearchKey(c.in), c.out) << Cp1252ToUtf8(c.in);
    }
}

TEST(TextUtil, TrimAndIntegers) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim(""), "");
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Only an optional sign followed by decimal digits that fill the whole text and fit in an int
    // is accepted. A leading blank, a bare sign, hex or overflow all give nullopt.
    const Case cases[] = {{"0", 0},
                          {"-12", -12},
                          {"+7", 7},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},
                          {"2147483648", std::nullopt},
                          {"", std::nullopt},
                          {"-", std::nullopt},
                          {" 1", std::nullopt},
                          {"1a", std::nullopt},
                          {"0x10", std::nullopt},
                          {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    }
}

TEST(TextUtil, Lines) {
    // CRLF, a lone CR and a lone LF each end one line, and a final line break adds no empty line
    // after it. "\n\r" is therefore two empty lines. FormatInts fills each %d in order, and %%
    // gives a single %.
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitLines("\r\n"), (std::vector<std::string>{""}));
    // A lone CR right after a LF at the very end once ran the scan past the text.
    EXPECT_EQ(SplitLines("a\n\r"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SplitLines("\n\r"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(SplitLines("\r"), (std::vector<std::string>{""}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(FormatInts("Loading %d/%d...", {5, 10}), "Loading 5/10...");
    EXPECT_EQ(FormatInts("100%% %d", {3}), "100% 3");
}
