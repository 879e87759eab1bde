/*
 * Tests the INI reader and writer against a shared profile fixture and small inline texts. Lookups
 * trim blanks and fold ASCII letter case, only the first of duplicate sections or keys counts, and
 * a value loses one matching pair of surrounding quotes. Writing edits only the line it touches,
 * so ToBytes gives back every other byte as read, including each line's own ending; lines and
 * sections it adds end in CRLF. Load reads an unreadable path as empty, while LoadForUpdate and
 * UpdateIniFile throw TmError instead of replacing it, and Save throws without creating folders.
 */
#include "IniFile.h"

#include "Errors.h"
#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::TestDataPath;
using test::WriteBytes;

// The fixture is read once into a function-local static, so every test compares against the same
// bytes without reading the file again.
const std::string& Fixture() {
    static const std::string bytes = ReadBytes(TestDataPath("ini/profile.ini"));
    return bytes;
}

// Replaces the one occurrence of `from` in `text`; fails the test when it is not there once.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    // Finds the first occurrence and then searches again from at + 1, so a second copy counts even
    // when it overlaps the first; for example "aa" in "aaa" is found twice and the test fails.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    // When `from` is missing, the text comes back unchanged after the failed expectation, so the
    // caller's later comparison fails too instead of reading past the string.
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Each case is checked with both ValueExists and ReadString with a "<default>" fallback, so a
// missing key is told apart from a key whose value is empty.
struct LookupCase {
    const char* section;
    const char* key;
    std::optional<std::string> expected; // nothing: the key must not be found
};

// Section and key names match after trimming and ASCII case folding. A line without '=' or one
// starting with ';' holds no key, and only the first '=' splits ("a=b=c"). Quotes are removed only
// as a matching pair, so "Mixed", "OpenOnly" and "Lone" keep theirs. Keys before the first header
// belong to no section, not even "".
TEST(IniFileTest, LookupsFollowTheProfileRules) {
    const IniFile ini = IniFile::Parse(Fixture());
    const LookupCase cases[] = {
        {"General", "Name", "Frodo"},
        {"gEnErAl", "nAmE", "Frodo"},
        {" General\t", "\tName ", "Frodo"},
        {"General", "Spaced Key", "padded value"},
        {"General", "Tabbed", "value\twith tab"},
        {"General", "Empty", ""},
        {"General", "Equation", "a=b=c"},
        {"General", "NoEquals line", std::nullopt},
        {"General", "NoEquals", std::nullopt},
        {"General", ";Commented", std::nullopt},
        {"General", "Commented", std::nullopt},
        {"General", "; Indented", std::nullopt},
        {"General", "Double", "quoted value"},
        {"General", "Single", "single quoted"},
        {"General", "Mixed", "\"mismatched'"},
        {"General", "OpenOnly", "\"open"},
        {"General", "Lone", "\""},
        {"General", "EmptyQuotes", ""},
        {"General", "InnerBlanks", " keep inner "},
        {"General", "Dup", "first"},
        {"General", "Accent\xC9", "upper"},
        {"General", "ACCENT\xC9", "upper"},
        {"General", "Accent\xE9", std::nullopt}, // only ASCII letters fold
        {"General", "Long", std::string(IniFile::kMaxValueLength, 'y')},
        {"General", "Extra", std::nullopt}, // lives in the ignored duplicate section
        {"General", "orphan", std::nullopt},
        {"", "orphan", std::nullopt},
        {"CR Only", "alpha", "1"},
        {"CR Only", "beta", "2"},
        {"LF Only", "gamma", "3"},
        {"LF Only", "delta", "4"},
        {"NoBracket", "k", "v"},
        {"Last", "final", "no line end"},
        {"Missing", "Name", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ValueExists(c.section, c.key), c.expected.has_value());
        // For an absent key, value_or turns nullopt into "<default>", so ReadString must fall
        // back. "Empty" and "EmptyQuotes" must give "" rather than the default.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected.value_or("<default>"));
    }
}

// ReadSection lists each distinct key once, in file order, spelled as written. The duplicate "Dup"
// line and the case-folded accent spelling do not add entries, and "" is never a section name.
TEST(IniFileTest, SectionsAndTheirKeyNames) {
    const IniFile ini = IniFile::Parse(Fixture());
    EXPECT_TRUE(ini.SectionExists("GENERAL"));
    EXPECT_TRUE(ini.SectionExists("NoBracket"));
    EXPECT_FALSE(ini.SectionExists("Missing"));
    EXPECT_FALSE(ini.SectionExists(""));

    const std::vector<std::string> general = {
        "Name",        "Spaced Key",  "Tabbed", "Empty",      "Equation",
        "Double",      "Single",      "Mixed",  "OpenOnly",   "Lone",
        "EmptyQuotes", "InnerBlanks", "Dup",    "Accent\xC9", "Long"};
    EXPECT_EQ(ini.ReadSection("general"), general);
    EXPECT_EQ(ini.ReadSection("CR Only"), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_TRUE(ini.ReadSection("Missing").empty());
}

TEST(IniFileTest, ReadIntegerAcceptsOnlySignedDecimals) {
    const IniFile ini = IniFile::Parse(Fixture());
    // A quoted number is unquoted before parsing ("quoted" gives 42). Blanks inside the quotes,
    // hex, trailing text, values outside the int range, empty and missing keys all give the
    // default -1. The minimum is written as -2147483647 - 1 because 2147483648 does not fit in an
    // int literal.
    const std::pair<const char*, int> cases[] = {
        {"plain", 12},    {"negative", -7},    {"plus", 3},
        {"quoted", 42},   {"quotedBlank", -1}, {"hex", -1},
        {"trailing", -1}, {"max", 2147483647}, {"min", -2147483647 - 1},
        {"over", -1},     {"empty", -1},       {"missing", -1},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(ini.ReadInteger("Numbers", key, -1), expected) << key;
    }
}

// A parse that is never modified must give back the input byte for byte, and both empty forms must
// produce no bytes.
TEST(IniFileTest, UntouchedFileGivesBackItsBytes) {
    EXPECT_EQ(IniFile::Parse(Fixture()).ToBytes(), Fixture());
    EXPECT_EQ(IniFile::Parse("").ToBytes(), "");
    EXPECT_EQ(IniFile().ToBytes(), "");
}

TEST(IniFileTest, ChangingKeysLeavesEveryOtherByteAlone) {
    IniFile ini = IniFile::Parse(Fixture());
    // The names are written in other letter cases. Each change reuses the existing line, keeps the
    // file's spelling of the key, and drops the blanks around '='. The line's ending is kept: CRLF
    // for Tabbed, a lone CR for beta, and none at all for the last line of the file.
    ini.WriteString("GENERAL", "tabbed", "new");
    ini.WriteString("CR Only", "BETA", "9");
    ini.WriteString("Last", "final", "x");

    std::string expected = Fixture();
    expected = ReplaceOnce(expected, "Tabbed\t=\tvalue\twith tab\t\r\n", "Tabbed=new\r\n");
    expected = ReplaceOnce(expected, "beta = 2 \r", "beta=9\r");
    expected = ReplaceOnce(expected, "final=no line end", "final=x");
    EXPECT_EQ(ini.ToBytes(), expected);
    EXPECT_EQ(ini.ReadString("General", "Tabbed", ""), "new");
    EXPECT_EQ(ini.ReadString("CR Only", "beta", ""), "9");
}

// One write case: the text before, the section, key and value passed to WriteString, and the exact
// bytes expected afterwards.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};

TEST(IniFileTest, WriteStringPlacesKeysAndSections) {
    const WriteCase cases[] = {
        {"existing key keeps its spelling and line ending", "[A]\r\n  Key =  old \n", "a", "KEY",
         "new", "[A]\r\nKey=new\n"},
        {"new key after the section's last non-blank line", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "y",
         "2", "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n"},
        {"a trailing comment counts as non-blank", "[A]\r\n;c\r\n\r\n", "A", "y", "2",
         "[A]\r\n;c\r\ny=2\r\n\r\n"},
        {"header without line ending", "[A]", "A", "y", "2", "[A]\r\ny=2\r\n"},
        {"last key without line ending", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\r\ny=2\r\n"},
        {"new section in an empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"new section after a line without ending", "[A]\nx=1", "S", "k", "v",
         "[A]\nx=1\r\n\r\n[S]\r\nk=v\r\n"},
        {"no second empty line before a new section", "[A]\r\nx=1\r\n\r\n", "S", "k", "v",
         "[A]\r\nx=1\r\n\r\n[S]\r\nk=v\r\n"},
        {"only the first of duplicate sections is written", "[A]\r\nx=1\r\n[a]\r\ny=1\r\n", "A",
         "y", "2", "[A]\r\nx=1\r\ny=2\r\n[a]\r\ny=1\r\n"},
        {"keys before any section are not the section's", "k=old\r\n", "S", "k", "v",
         "k=old\r\n\r\n[S]\r\nk=v\r\n"},
        {"blanks around written names are dropped", "", " S ", "\tk ", " v ", "[S]\r\nk= v \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::Parse(c.before);
        ini.WriteString(c.section, c.key, c.value);
        EXPECT_EQ(ini.ToBytes(), c.after);
        // Both the reparsed output and the object that was edited in memory must read the key the
        // same way a fresh parse of the expected text does. This keeps the in-memory model and the
        // written bytes in agreement.
        EXPECT_EQ(IniFile::Parse(ini.ToBytes()).ReadString(c.section, c.key, "<default>"),
                  IniFile::Parse(c.after).ReadString(c.section, c.key, "<default>"));
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"),
                  IniFile::Parse(c.after).ReadString(c.section, c.key, "<default>"));
    }
}

// Line breaks inside a written value each become a space, so "\r\n" gives two spaces and "\n" one.
// The value therefore stays on one line and cannot open a section or key when the file is read
// again.
TEST(IniFileTest, WrittenLineBreaksCannotForgeSectionsOrKeys) {
    IniFile ini;
    ini.WriteString("LastFiles", "File0", "/decks/a\r\n[GeneralOptions]\nGUILanguage=EN");
    const IniFile reread = IniFile::Parse(ini.ToBytes());
    EXPECT_FALSE(reread.SectionExists("GeneralOptions"));
    EXPECT_EQ(reread.ReadString("LastFiles", "File0", ""),
              "/decks/a  [GeneralOptions] GUILanguage=EN");
}

TEST(IniFileTest, WriteIntegerReadsBack) {
    IniFile ini;
    // A new section in an empty object is written as a header line and a key line, each ending in
    // CRLF, and the negative number is written in plain decimal.
    ini.WriteInteger("MainForm", "Left", -100000);
    EXPECT_EQ(ini.ToBytes(), "[MainForm]\r\nLeft=-100000\r\n");
    EXPECT_EQ(ini.ReadInteger("MainForm", "Left", 0), -100000);
}

// Headers match after trimming and case folding ("[ A ]" matches "A"). Each matching section goes
// along with its keys, comments and blank lines up to the next header. Keys before the first
// header and a request for a missing section leave the bytes alone.
TEST(IniFileTest, EraseSectionRemovesEveryCopyAndNothingElse) {
    struct Case {
        std::string before;
        const char* section;
        std::string after;
    };
    const Case cases[] = {
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "[B]\r\ny=2\r\n"},
        {"[B]\r\ny=2\r\n[a]\r\nx=1\r\n;c\r\n[ A ]\nz=3", "A", "[B]\r\ny=2\r\n"},
        {"[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n", "A", "[B]\r\ny=2\r\n"},
        {"k=1\r\n[A]\r\nx=1\r\n", "A", "k=1\r\n"},
        {"[B]\r\ny=2\r\n", "A", "[B]\r\ny=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        IniFile ini = IniFile::Parse(c.before);
        ini.EraseSection(c.section);
        EXPECT_EQ(ini.ToBytes(), c.after);
        EXPECT_FALSE(ini.SectionExists(c.section));
    }
}

TEST(IniFileTest, RewritingAnErasedSectionIsStable) {
    // The recent files list is saved by erasing its section and writing it again, at every
    // close: the file must not grow by an empty line each time.
    const std::string original = "[A]\r\nx=1\r\n\r\n[LastFiles]\r\nCount=1\r\nFile0=a\r\n";
    IniFile ini = IniFile::Parse(original);
    // After the erase, the empty line after x=1 is the last line of [A]. A new section added after
    // an empty line gets no second one, so each round gives back the original text exactly.
    for (int round = 0; round < 3; ++round) {
        ini.EraseSection("LastFiles");
        ini.WriteInteger("LastFiles", "Count", 1);
        ini.WriteString("LastFiles", "File0", "a");
        EXPECT_EQ(ini.ToBytes(), original) << round;
    }
}

TEST(IniFileTest, DeleteKeyRemovesEveryMatchInTheFirstSection) {
    // Every key matching case-insensitively in the first [A] goes, including both x and X. The
    // commented ";x=c" line and the later duplicate [a] section stay. Deleting from a missing
    // section or a missing key changes nothing.
    IniFile ini = IniFile::Parse("[A]\r\nx=1\r\nX=2\r\n;x=c\r\ny=3\r\n[a]\r\nx=4\r\n");
    ini.DeleteKey("a", "x");
    EXPECT_EQ(ini.ToBytes(), "[A]\r\n;x=c\r\ny=3\r\n[a]\r\nx=4\r\n");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    ini.DeleteKey("Missing", "x");
    ini.DeleteKey("A", "missing");
    EXPECT_EQ(ini.ToBytes(), "[A]\r\n;x=c\r\ny=3\r\n[a]\r\nx=4\r\n");
}

TEST(IniFileTest, UnreadableFilesReadAsEmpty) {
    TempDir dir;
    // A missing file and a directory both load as an empty object rather than failing, so reads
    // fall back to their defaults.
    for (const std::string& path : {dir.File("missing.ini"), dir.Path().string()}) {
        const IniFile ini = IniFile::Load(path);
        EXPECT_EQ(ini.ToBytes(), "") << path;
        EXPECT_EQ(ini.ReadInteger("MainForm", "Width", 800), 800);
    }
}

TEST(IniFileTest, SaveAndLoadRoundTrip) {
    TempDir dir;
    const std::string path = dir.File("Tallowmere.INI");
    WriteBytes(path, Fixture());
    IniFile ini = IniFile::Load(path);
    EXPECT_EQ(ini.ReadString("General", "Name", ""), "Frodo");
    ini.WriteString("General", "Name", "Merry");
    // Save writes ToBytes out, so the file differs from the fixture only in the one edited line.
    ini.Save(path);
    EXPECT_EQ(ReadBytes(path), ReplaceOnce(Fixture(), "Name=Frodo", "Name=Merry"));
}

TEST(IniFileTest, SaveIntoAMissingFolderThrowsAndLeavesNothing) {
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "absent";
    IniFile ini;
    ini.WriteString("S", "k", "v");
    // Save must fail with TmError without creating the folder, and must leave no file of any kind
    // behind in the temporary directory.
    EXPECT_THROW(ini.Save((folder / "Tallowmere.INI").string()), TmError);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(IniFileTest, UpdateIniFileWritesOnlyTheGivenKeys) {
    TempDir dir;
    const std::string path = dir.File("Tallowmere.INI");
    // With no file, UpdateIniFile starts from an empty object, applies the callback and saves. On
    // an existing file, only the edited line changes, and it keeps its LF ending.
    UpdateIniFile(path, [](IniFile& ini) { ini.WriteString("S", "k", "v"); });
    EXPECT_EQ(ReadBytes(path), "[S]\r\nk=v\r\n");

    WriteBytes(path, Fixture());
    UpdateIniFile(path, [](IniFile& ini) { ini.WriteString("LF Only", "gamma", "30"); });
    EXPECT_EQ(ReadBytes(path), ReplaceOnce(Fixture(), "gamma=3\n", "gamma=30\n"));
}

TEST(IniFileTest, UpdateNeverReplacesAFileItCouldNotRead) {
    TempDir dir;
    const std::filesystem::path folder = dir.Path() / "Tallowmere.INI";
    std::filesystem::create_directory(folder);
    // LoadForUpdate, unlike Load, throws for a path it cannot read, so UpdateIniFile stops before
    // saving. The directory stays in place and empty, and a missing file still starts out empty.
    EXPECT_THROW(IniFile::LoadForUpdate(folder.string()), TmError);
    EXPECT_THROW(
        UpdateIniFile(folder.string(), [](IniFile& ini) { ini.WriteString("S", "k", "v"); }),
        TmError);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(IniFile::LoadForUpdate(dir.File("missing.ini")).ToBytes(), "");
}

} // namespace
} // namespace tallowmere
