/*
 * Tests for the card-text markup: reading one bracketed tag, looking tag names up regardless of
 * case, and the three renderings, which are plain text, spoken text in English or French for a
 * screen reader, and BBCode. Most tests are tables of cases whose name or input is streamed into
 * each failure message. The cases show how each rendering treats style tags, breaks, symbols,
 * unknown or unclosed brackets and control characters.
 */
#include "Markup.h"

#include "SpokenMarkup.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tallowmere {
namespace {

struct RenderCase {
    const char* name;
    std::string markup;
    std::string expected;
};

// next is the index just past ']': the tag starts at 1 and "[Bold]" is 6 long, giving 7.
TEST(ReadMarkupTagTest, ReadsUpToTheClosingBracket) {
    const std::string text = "x[Bold]y";
    const TMarkupTagRead read = ReadMarkupTag(text, 1);
    EXPECT_EQ(read.tag, TMarkupTag::Bold);
    EXPECT_EQ(read.raw, "[Bold]");
    EXPECT_EQ(read.next, 7u);
}

// Reading stops at the first ']', so "[a[BR]" is read as one unknown tag ending at 6. An unclosed
// tag runs to the end of the text, and a name with a space or a number such as 13 is not a tag.
TEST(ReadMarkupTagTest, UnknownAndUnclosedNamesAreNoTags) {
    struct Case {
        std::string text;
        std::string raw;
        std::size_t next;
    };
    const Case cases[] = {
        {"[FOO] x", "[FOO]", 5}, {"[] x", "[]", 2},        {"[ BR]", "[ BR]", 5},
        {"[BR", "[BR", 3},       {"[a[BR]b", "[a[BR]", 6}, {"[13]", "[13]", 4},
    };
    for (const Case& c : cases) {
        const TMarkupTagRead read = ReadMarkupTag(c.text, 0);
        EXPECT_EQ(read.tag, TMarkupTag::None) << c.text;
        EXPECT_EQ(read.raw, c.raw) << c.text;
        EXPECT_EQ(read.next, c.next) << c.text;
    }
}

TEST(MarkupTagTest, EveryNameFoundIgnoringCase) {
    // Every value from 1 up has a non-empty name that maps back to it both as written and in lower
    // case; "" and "0" map to None.
    for (int v = 1; v < kMarkupTagCount; ++v) {
        const auto tag = static_cast<TMarkupTag>(v);
        const std::string& name = MarkupTagName(tag);
        ASSERT_FALSE(name.empty()) << v;
        std::string lower = name;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(MarkupTagFromName(name), tag) << name;
        EXPECT_EQ(MarkupTagFromName(lower), tag) << lower;
    }
    EXPECT_EQ(MarkupTagFromName(""), TMarkupTag::None);
    EXPECT_EQ(MarkupTagFromName("0"), TMarkupTag::None);
    EXPECT_FALSE(IsSymbolTag(TMarkupTag::Italic));
    EXPECT_TRUE(IsSymbolTag(TMarkupTag::X));
    EXPECT_TRUE(IsSymbolTag(TMarkupTag::Uruk));
}

// In plain text, style tags vanish, BR becomes a space, QUOTE an apostrophe and COMMA a semicolon.
// Cost and number symbols go in parentheses and cultures become bracketed lower-case words.
// Control characters are dropped even inside a tag, so "[B\nOLD]" still counts as BOLD, while
// other high bytes pass unchanged.
TEST(MarkupToPlainTextTest, Renderings) {
    const RenderCase cases[] = {
        {"empty", "", ""},
        {"styles vanish, break is a blank, quote an apostrophe",
         "Exert[BOLD] a companion[BR]Heal[QUOTE]", "Exert a companion Heal'"},
        {"tags ignore case", "Erratum[head]Now[Bold] reads[br]x", "ErratumNow reads x"},
        {"cost and number symbols", "Pay [X] or [12][COMMA] add [1]", "Pay (X) or (12); add (1)"},
        {"culture symbols", "[DUN][dwa][ELV][GAN][GOL][GON][ISE][MOR][RAI]",
         "[dunland][dwarven][elven][gandalf][gollum][gondor][isengard][moria][raider]"},
        {"more culture symbols", "[RIN][ROH][SAU][SHI][MEN][ORC][URUK]",
         "[ringwraith][rohan][sauron][shire][men][orc][uruk-hai]"},
        {"unknown tags kept with brackets", "Play [FOO] then [] and [13]",
         "Play [FOO] then [] and [13]"},
        {"unclosed bracket kept", "Heal 2 [BR", "Heal 2 [BR"},
        {"control characters dropped", "Exert\r\n Gandalf\t[B\nOLD]x[fo\no]",
         "Exert Gandalfx[foo]"},
        {"windows-1252 bytes pass", "Th\xE9oden[BOLD]\x95", "Th\xE9oden\x95"},
    };
    for (const RenderCase& c : cases) {
        EXPECT_EQ(MarkupToPlainText(c.markup), c.expected) << c.name;
    }
}

// The words a screen reader is given: every symbol named, apart from the words around it.
TEST(MarkupToSpokenTextTest, SymbolsInWordsOfEitherLanguage) {
    struct Case {
        const char* name;
        std::string markup;
        std::string english;
        std::string french;
    };
    // The French rendering puts the word culture before the name, while English puts it after.
    const Case cases[] = {
        {"culture and twilight amid words", "the next [GAN] event costs [1] less",
         "the next Gandalf culture event costs twilight 1 less",
         "the next culture Gandalf event costs cr\xE9puscule 1 less"},
        {"symbols side by side, punctuation kept close",
         "[X][12]. [URUK][ORC]:", "twilight X twilight 12. Uruk-hai culture Orc culture:",
         "cr\xE9puscule X cr\xE9puscule 12. culture Uruk-ha\xEF culture Orc:"},
        {"breaks are lines, styles vanish", "Maneuver[BOLD]: Exert[BR][DWA]Heal",
         "Maneuver: Exert\nDwarven culture Heal", "Maneuver: Exert\nculture Nain Heal"},
        {"no symbol, no change", "Heal [FOO][COMMA] 2", "Heal [FOO]; 2", "Heal [FOO]; 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkupToSpokenText(c.markup, false), c.english) << c.name;
        EXPECT_EQ(MarkupToSpokenText(c.markup, true), c.french) << c.name;
    }
}

TEST(MarkupToBBCodeTest, Renderings) {
    // In BBCode a style tag applies to the run of text since the last break or style: BOLD wraps
    // it in [b], HEAD in orange bold, ITALIC in [i], and NORM leaves it plain. Breaks become CRLF;
    // repeated breaks collapse and a trailing break is dropped.
    const RenderCase cases[] = {
        {"empty", "", ""},
        {"bold run, symbol inline, break", "Response:[BOLD] If [GAN] wins[BR]Discard it.",
         "[b]Response:[/b] If [gandalf] wins\r\nDiscard it."},
        {"heading in lower case", "Erratum[head]Now reads 2.",
         "[color=orange][b]Erratum[/b][/color]Now reads 2."},
        {"italic and normal", "Lore[ITALIC] text[NORM]", "[i]Lore[/i] text"},
        {"quote and comma join the run", "Say [QUOTE]hi[QUOTE][COMMA] go[BOLD]",
         "[b]Say \"hi\"; go[/b]"},
        {"unknown tag joins the run", "a [foo] b[BOLD]", "[b]a [foo] b[/b]"},
        {"uruk symbol", "[URUK] and [x] and [11]", "[uruk] and [X] and [11]"},
        {"breaks collapse and trail nothing", "a[BR][BR]b[BR]", "a\r\nb"},
        {"leading break", "[BR]a", "\r\na"},
        {"style with empty run keeps the break", "a[BR][BOLD][HEAD]b", "a\r\nb"},
        {"styled run after a break", "a[BR]Skirmish:[BOLD] go", "a\r\n[b]Skirmish:[/b] go"},
        // With nothing pending, the symbol still belongs to the line before the break.
        {"symbol right after a break", "a[BR][GAN] wins", "a[gandalf]\r\n wins"},
        {"symbol after text after a break", "a[BR]b [GAN]", "a\r\nb [gandalf]"},
        {"control characters dropped", "Ex\r\nert[BO\r\nLD]\t[fo\no]", "[b]Exert[/b][foo]"},
    };
    for (const RenderCase& c : cases) {
        EXPECT_EQ(MarkupToBBCode(c.markup), c.expected) << c.name;
    }
}

} // namespace
} // namespace tallowmere
