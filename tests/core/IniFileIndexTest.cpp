// The INI module finds lines a block of bytes at a time and keys through an index built when
// the text is read: these cases aim at the seams of both (block edges, the first of duplicate
// names, names told apart only by their length or their middle, the index after a write).
#include "IniFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// Every line break falls at each offset around the edges of the 64-byte blocks in turn, and so
// do the "=" signs and the two bytes of a CR LF.
TEST(IniFileIndexTest, LinesAndKeysAcrossBlockEdges) {
    for (const std::string eol : {"\r\n", "\r", "\n"}) {
        for (std::size_t pad = 0; pad < 140; ++pad) {
            std::string text = ";" + std::string(pad, 'p') + eol + "[S]" + eol;
            std::vector<std::string> values;
            for (int k = 0; k < 12; ++k) {
                values.push_back(std::string(static_cast<std::size_t>(k * 7 % 23), 'v') +
                                 std::to_string(k));
                text += "key" + std::to_string(k) + "=" + values.back() + eol;
            }
            text += "last=end";
            SCOPED_TRACE(std::to_string(pad) + " " + std::to_string(eol.size()));
            const IniFile ini = IniFile::Parse(text);
            EXPECT_EQ(ini.ToBytes(), text);
            for (int k = 0; k < 12; ++k) {
                EXPECT_EQ(ini.ReadString("S", "key" + std::to_string(k), "<none>"),
                          values[static_cast<std::size_t>(k)]);
            }
            EXPECT_EQ(ini.ReadString("S", "last", "<none>"), "end");
        }
    }
}

TEST(IniFileIndexTest, TheFirstOfEachNameInItsSectionWins) {
    std::string text = "[A]\r\nonly=a\r\n[B]\r\n";
    // Enough names that their slots collide and probe past one another.
    for (int k = 0; k < 200; ++k) {
        text += "Name" + std::to_string(k) + "=first" + std::to_string(k) + "\r\n";
    }
    for (int k = 0; k < 200; ++k) {
        text += "NAME" + std::to_string(k) + "=second\r\nname" + std::to_string(k) + "=third\r\n";
    }
    text += "[b]\r\nextra=hidden\r\n[C]\r\nName0=c\r\n";
    const IniFile ini = IniFile::Parse(text);
    for (int k = 0; k < 200; ++k) {
        EXPECT_EQ(ini.ReadString("b", "nAmE" + std::to_string(k), ""), "first" + std::to_string(k));
    }
    EXPECT_EQ(ini.ReadString("C", "name0", ""), "c");
    EXPECT_EQ(ini.ReadString("A", "Name0", "<none>"), "<none>");
    EXPECT_EQ(ini.ReadString("B", "only", "<none>"), "<none>");
    EXPECT_EQ(ini.ReadString("B", "extra", "<none>"), "<none>");
    EXPECT_EQ(ini.ReadSection("B").size(), 200u);
}

TEST(IniFileIndexTest, NamesOfEveryLengthAreToldApart) {
    // Short names differing only by their length, long ones sharing their first and last eight
    // bytes, and bytes past ASCII, which keep their case.
    const std::vector<std::string> names = {
        "a",
        "ab",
        "abb",
        "abbb",
        "aab",
        "abcdefg",
        "abcdefgh",
        "abcdefghi",
        "abcdefgh-ijklmnop",
        "abcdefgh+ijklmnop",
        "abcdefgh--ijklmnop",
        "abcdefghijklmnop",
        "\xE9t\xE9",
        "\xC9t\xE9",
        "x\xE9t\xE9 and much longer than sixteen bytes",
        "X\xE9T\xE9 and much longer than sixteen bytes!",
    };
    std::string text = "[S]\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += names[i] + "=" + std::to_string(i) + "\n";
    }
    const IniFile ini = IniFile::Parse(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ini.ReadInteger("S", names[i], -1), static_cast<int>(i)) << names[i];
    }
    EXPECT_EQ(ini.ReadInteger("S", "ABCDEFGH-IJKLMNOP", -1), 8);
    EXPECT_EQ(ini.ReadInteger("S", "X\xE9T\xE9 AND MUCH LONGER THAN SIXTEEN BYTES", -1), 14);
    EXPECT_EQ(ini.ReadInteger("S", "\xE9T\xE9", -1), 12);
    for (const char* absent : {"", "b", "abbbb", "abcdefgh=ijklmnop", "\xC9T\xC9"}) {
        EXPECT_FALSE(ini.ValueExists("S", absent)) << absent;
    }
}

TEST(IniFileIndexTest, LookupsSeeEveryWrite) {
    IniFile ini = IniFile::Parse("[S]\r\nk=old\r\nK=later\r\n[T]\r\nx=1\r\n");
    ini.WriteString("S", "k", "new");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "new");

    // Keys and sections added one after the other, past any first size of the index.
    for (int k = 0; k < 100; ++k) {
        ini.WriteInteger("T", "added" + std::to_string(k), k);
        ini.WriteInteger("New" + std::to_string(k % 7), "key", k);
    }
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(ini.ReadInteger("T", "ADDED" + std::to_string(k), -1), k);
    }
    EXPECT_EQ(ini.ReadInteger("New3", "key", -1), 94);
    EXPECT_EQ(ini.ReadInteger("T", "x", -1), 1);

    ini.DeleteKey("S", "k");
    EXPECT_FALSE(ini.ValueExists("S", "k"));
    ini.EraseSection("T");
    EXPECT_FALSE(ini.ValueExists("T", "added5"));
    EXPECT_EQ(ini.ReadInteger("New3", "key", -1), 94);
    EXPECT_EQ(IniFile::Parse(ini.ToBytes()).ReadInteger("New3", "key", -1), 94);
}

TEST(IniFileIndexTest, AssigningANewTextLeavesNothingOfTheOldOne) {
    IniFile ini = IniFile::Parse("[S]\r\nold=1\r\n");
    ini.WriteString("S", "written", "2");
    ini.Assign("[S]\nnew=3\n[U]\n");
    EXPECT_EQ(ini.ToBytes(), "[S]\nnew=3\n[U]\n");
    EXPECT_FALSE(ini.ValueExists("S", "old"));
    EXPECT_FALSE(ini.ValueExists("S", "written"));
    EXPECT_EQ(ini.ReadString("S", "new", ""), "3");
    EXPECT_TRUE(ini.SectionExists("U"));

    ini.Assign("");
    EXPECT_EQ(ini.ToBytes(), "");
    EXPECT_FALSE(ini.SectionExists("S"));

    const IniFile::SectionRef missing = ini.LookupSection("S");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(ini.FindValue(missing, "new").has_value());
}

} // namespace
} // namespace tallowmere
