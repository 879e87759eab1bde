// Parsing one catalogue line into a card record.
#include "CardInfo.h"

#include "CardLines.h"
#include "Errors.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;

namespace {

// Parses into a default-constructed record and returns it; any TmError escapes, so a test that
// uses this helper fails if the line is rejected.
TCardInfoItem Parse(const std::string& line) {
    TCardInfoItem card;
    card.ParseLine(line);
    return card;
}

} // namespace

// Each line here must make ParseLine throw TmError. The cases cover a short field count, a blank
// or whitespace-only ID, a block with a trailing letter, an empty set, a non-integer number, a
// number one past the 32-bit range and a non-numeric title group.
TEST(CardInfoParseLine, RejectsLinesTheLoaderMustSkip) {
    struct Case {
        const char* what;
        std::string line;
    };
    // CardLine({}) yields a full default line, and cutting at the last tab removes only its final
    // field, so this case sits exactly one field below that line's count.
    std::string thirtyNine = CardLine({});
    thirtyNine.erase(thirtyNine.rfind('\t'));
    const Case cases[] = {
        {"39 fields", thirtyNine},
        {"a handful of fields", "1R1\t1\t1"},
        {"empty ID", CardLine({{0, ""}})},
        {"blank ID", CardLine({{0, "  "}})},
        {"block 1a", CardLine({{1, "1a"}})},
        {"empty set", CardLine({{2, ""}})},
        {"number with a dot", CardLine({{4, "1.5"}})},
        {"title group word", CardLine({{20, "none"}})},
        {"number beyond 32 bits", CardLine({{4, "4294967296"}})},
    };
    for (const auto& c : cases) {
        TCardInfoItem card;
        EXPECT_THROW(card.ParseLine(c.line), TmError) << c.what;
    }
}

// Whitespace is trimmed from ID, block and title, a leading '+' on the set is accepted and a
// negative number is kept. The field at index 40 is dropped without an error.
TEST(CardInfoParseLine, ReadsFieldsAndIgnoresExtraOnes) {
    const auto card = Parse(CardLine({{0, " 1R1 "},
                                      {1, " 1"},
                                      {2, "+1"},
                                      {3, "R"},
                                      {4, "-7"},
                                      {5, "\x95"},
                                      {6, " Gandalf "},
                                      {12, "x"},
                                      {16, " X "},
                                      {14, "XX"},
                                      {20, "42"},
                                      {40, "ignored"}}));
    EXPECT_EQ(card.ID, "1R1");
    EXPECT_EQ(card.Block, 1);
    EXPECT_EQ(card.Serie, 1);
    EXPECT_EQ(card.Rarity, TRarity::Rare);
    EXPECT_EQ(card.Number, -7);
    EXPECT_EQ(card.Unicity, TUnicity::Unique);
    EXPECT_EQ(card.TitleVO, "Gandalf");
    EXPECT_TRUE(card.StandardXList);
    EXPECT_TRUE(card.NotLegal);
    EXPECT_FALSE(card.StandardXListHunters);
    EXPECT_EQ(card.TitleGroup, 42);
    EXPECT_EQ(card.MaxCopies, 4);
    EXPECT_EQ(card.CollectionQuantity, 0);
}

// Fields 24 to 26 feed the three values. Surrounding spaces are trimmed, a negative stays
// negative, and 'X', '-' or an empty field all give -1; the raw text is kept next to the value, as
// the Cost check after the loop shows.
TEST(CardInfoParseLine, ValuesOfPrintedNumbers) {
    struct Case {
        const char* cost;
        int value;
    };
    const Case cases[] = {{"3", 3}, {"X", -1}, {"-", -1}, {"", -1}, {" 0 ", 0}, {"-2", -2}};
    for (const auto& c : cases) {
        const auto card = Parse(CardLine({{24, c.cost}, {25, c.cost}, {26, c.cost}}));
        EXPECT_EQ(card.CostValue, c.value) << c.cost;
        EXPECT_EQ(card.StrengthValue, c.value) << c.cost;
        EXPECT_EQ(card.VitalityValue, c.value) << c.cost;
    }
    EXPECT_EQ(Parse(CardLine({{24, "X"}})).Cost, "X");
}

// A letter after the trailing number becomes '*', so '4R57T' gives '4R57*'. An ID ending in a
// digit is copied, and 'X', which has no number, turns wholly into '*'.
TEST(CardInfoParseLine, CollectorInfoMarksATrailingLetter) {
    EXPECT_EQ(Parse(CardLine({{0, "1R1"}})).CollectorInfo, "1R1");
    EXPECT_EQ(Parse(CardLine({{0, "4R57T"}})).CollectorInfo, "4R57*");
    EXPECT_EQ(Parse(CardLine({{0, "X"}})).CollectorInfo, "*");
}

TEST(CardInfoParseLine, FrenchGameTextFallsBackToEnglish) {
    EXPECT_EQ(Parse(CardLine({{33, "Exert[BOLD]"}, {35, "  "}})).GameTextVF, "Exert[BOLD]");
    EXPECT_EQ(Parse(CardLine({{33, "Exert"}, {35, "Epuiser"}})).GameTextVF, "Epuiser");
}

// Fields 34 and 36 set the flags only for the exact markers in the first two rows. An English
// marker does not count in the French field, and any change of case, in the word or in '[head]',
// clears the flag.
TEST(CardInfoParseLine, ErratumMarkersAreCaseSensitive) {
    struct Case {
        const char* vo;
        const char* vf;
        bool hasVO;
        bool hasVF;
    };
    const Case cases[] = {
        {"Erratum[head]Text", "Correction[head]Texte", true, true},
        {"Clarification[head]", "Eclaircissement[head]", true, true},
        {"erratum[head]", "correction[HEAD]", false, false},
        {"Erratum[HEAD]", "Erratum[head]", false, false},
        {"", "", false, false},
    };
    for (const auto& c : cases) {
        const auto card = Parse(CardLine({{34, c.vo}, {36, c.vf}}));
        EXPECT_EQ(card.HasErratumVO, c.hasVO) << c.vo;
        EXPECT_EQ(card.HasErratumVF, c.hasVF) << c.vf;
    }
}

// The English key is the upper-cased title, then ', ' and the subtitle as written. The French key
// folds the accented capital to a plain one, and with an empty subtitle it adds no separator.
TEST(CardInfoParseLine, SearchKeysJoinTheRawSubtitle) {
    const auto card = Parse(CardLine({{6, "Gandalf"}, {7, "The Grey"}, {8, "\xC9owyn"}, {9, ""}}));
    EXPECT_EQ(card.SearchKeyVO, "GANDALF, The Grey");
    EXPECT_EQ(card.SearchKeyVF, "EOWYN");
}

// Field 18 gives a site number only for SITE, SITET or SITER followed by one digit, in any case.
// Plain SITE, a two-digit number, an empty type and non-site types all leave 0 and set Unnumbered.
TEST(CardInfoParseLine, SiteNumbers) {
    struct Case {
        const char* type;
        int number;
        bool unnumbered;
    };
    const Case cases[] = {{"SITE1", 1, false},  {"SITE9", 9, false},  {"SITET4", 4, false},
                          {"SITER9", 9, false}, {"SITE", 0, true},    {"ALLY", 0, true},
                          {"", 0, true},        {"siter2", 2, false}, {"SITE10", 0, true}};
    for (const auto& c : cases) {
        const auto card = Parse(CardLine({{18, c.type}}));
        EXPECT_EQ(card.SiteNumber, c.number) << c.type;
        EXPECT_EQ(card.Unnumbered, c.unnumbered) << c.type;
    }
}

// Codes that match nothing in fields 17, 18, 21 and 27 do not reject the line; each field keeps
// its default value.
TEST(CardInfoParseLine, UnknownCodesKeepDefaults) {
    const auto card = Parse(CardLine({{17, "X"}, {18, "SPELL"}, {21, "Hobbit"}, {27, "R11"}}));
    EXPECT_EQ(card.Side, TCardSide::None);
    EXPECT_EQ(card.CardType, TCardType::None);
    EXPECT_EQ(card.Culture, TCulture::Unknown);
    EXPECT_EQ(card.Signet, TSignet::None);
}
