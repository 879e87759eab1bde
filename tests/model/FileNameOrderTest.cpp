// The order of file and folder names in the report tree, tmtool report and the deck search.
#include "FileNameOrder.h"

#include "DeckFolderScan.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {
namespace {

namespace fs = std::filesystem;

// A name as the file system holds it on Linux: UTF-8 bytes.
std::string Utf8(std::u8string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// Bytes that are not UTF-8 (a Latin-1 name, a broken sequence), written one by one.
std::string Latin1(char byte, const char* rest) {
    return std::string(1, byte) + rest;
}

struct OrderCase {
    const char* what;
    std::string before;
    std::string after;
};

TEST(FileNameOrder, IgnoresCaseForEveryLetterThenComparesBytes) {
    const OrderCase cases[] = {
        {"ASCII case ignored", "apple.tmd", "Banana.tmd"},
        {"accented capital equals small", Utf8(u8"éa.tmd"), Utf8(u8"Éb.tmd")},
        {"accented small equals capital", Utf8(u8"Éa.tmd"), Utf8(u8"éb.tmd")},
        {"plain letter before accented", "e.tmd", Utf8(u8"é.tmd")},
        {"ASCII before Latin-1", "zebra", Utf8(u8"éclair")},
        {"same letters: bytes decide", Utf8(u8"Éz"), Utf8(u8"éz")},
        {"upper case order puts '_' after letters", "aa", "a_"},
        {"shorter prefix first", "abc", "ABCD"},
        {"Latin Extended-A", Utf8(u8"ła"), Utf8(u8"Łb")},
        {"ligature", Utf8(u8"Œil"), Utf8(u8"œuf")},
        {"y with diaeresis", Utf8(u8"ÿa"), Utf8(u8"Ÿb")},
        {"Greek", Utf8(u8"αβ"), Utf8(u8"Αγ")},
        {"Greek final sigma", Utf8(u8"ςa"), Utf8(u8"Σb")},
        {"Cyrillic", Utf8(u8"Жа"), Utf8(u8"жу")},
        {"Cyrillic beyond the basic letters", Utf8(u8"ёa"), Utf8(u8"Ёb")},
        // Bytes that are not UTF-8 compare as they are, without case.
        {"invalid bytes not folded", Latin1('\xC9', "b"), Latin1('\xE9', "a")},
        {"invalid byte after ASCII", "f", Latin1('\xE9', "")},
        {"lone lead byte", Latin1('\xC3', ""), Utf8(u8"é")},
        {"overlong form is bytes", Latin1('\xC0', "\xAF"), Latin1('\xC1', "\x81")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(DeckNameLess(c.before, c.after)) << c.what;
        EXPECT_FALSE(DeckNameLess(c.after, c.before)) << c.what;
    }
}

// The folders and files of a folder are sorted with it: it must be a strict order, or the
// sort may misplace names or read out of bounds.
TEST(FileNameOrder, IsAStrictTotalOrder) {
    const std::vector<std::string> names = {
        "",
        "a",
        "A",
        "a_",
        "aa",
        Utf8(u8"é"),
        Utf8(u8"É"),
        Latin1('\xC3', ""),
        Latin1('\xE9', ""),
        Latin1('\xC9', ""),
        Utf8(u8"ς"),
        Utf8(u8"σ"),
        Utf8(u8"Σ"),
        Utf8(u8"ſ"), // long s, upper case S
        "s",
        "S",
        Utf8(u8"😀"),
        Latin1('\xED', "\xA0\x80"), // an encoded surrogate: not UTF-8
    };
    for (const auto& a : names) {
        EXPECT_FALSE(DeckNameLess(a, a)) << a;
        for (const auto& b : names) {
            if (a != b) {
                EXPECT_NE(DeckNameLess(a, b), DeckNameLess(b, a)) << a << " / " << b;
            }
            for (const auto& c : names) {
                if (DeckNameLess(a, b) && DeckNameLess(b, c)) {
                    EXPECT_TRUE(DeckNameLess(a, c)) << a << " / " << b << " / " << c;
                }
            }
        }
    }
}

TEST(FileNameOrder, TheFolderScanSortsAccentedNamesWithoutRegardToCase) {
    test::TempDir dir;
    for (const std::u8string_view folder : {u8"Été", u8"eau"}) {
        fs::create_directory(dir.Path() / Utf8(folder));
    }
    for (const std::u8string_view file : {u8"Éb.tmd", u8"éa.tmd", u8"Zed.tmd", u8"apple.TMD"}) {
        test::WriteBytes(dir.File(Utf8(file)), "");
    }
    std::vector<std::string> names;
    for (const auto& child : ScanDeckFolder(dir.Path().string()).Children) {
        names.push_back(child.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"eau", Utf8(u8"Été"), "apple.TMD", "Zed.tmd",
                                               Utf8(u8"éa.tmd"), Utf8(u8"Éb.tmd")}));
}

} // namespace
} // namespace tallowmere
