// The two words the INI and catalogue indexes compare names by: for names of the same length up
// to kExactWordsSize bytes, equal words must mean equal names (letter case aside when folded).
#include "TextUtil.h"

#include <gtest/gtest.h>
#include <string>

namespace tallowmere {
namespace {

TEST(TextWords, EveryByteOfAShortTextCounts) {
    for (std::size_t size = 1; size <= kExactWordsSize; ++size) {
        const std::string base(size, 'k');
        for (std::size_t at = 0; at < size; ++at) {
            std::string changed = base;
            changed[at] = 'q';
            for (const bool fold : {false, true}) {
                EXPECT_NE(WordsOf(base, fold), WordsOf(changed, fold)) << size << " " << at;
                EXPECT_EQ(WordsOf(changed, fold), WordsOf(std::string(changed), fold));
            }
        }
    }
}

TEST(TextWords, FoldingJoinsOnlyTheAsciiLetterCases) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string left = "x" + std::string(1, static_cast<char>(a)) + "yz";
            const std::string right = "X" + std::string(1, static_cast<char>(b)) + "YZ";
            EXPECT_EQ(WordsOf(left, true) == WordsOf(right, true), SameTextAscii(left, right))
                << a << " " << b;
        }
    }
    EXPECT_NE(WordsOf("abcdefghij", false), WordsOf("ABCDEFGHIJ", false));
    EXPECT_EQ(WordsOf("abcdefghij", true), WordsOf("ABCDEFGHIJ", true));
}

} // namespace
} // namespace tallowmere
