/*
 * Tests the card vocabulary: parsers that turn catalogue codes into enum values or sets, the
 * tables that give each value its code, its display name in English or French and its BBCode tag,
 * and the mapping of abilities to filter categories. Single-valued parsers return a fallback value
 * for unknown text. List parsers split on a separator and report each unknown token through the
 * log sink, which a fixture captures. A round-trip test ties parsers and code tables together, and
 * the table tests check sizes, out-of-range lookups and single-byte text.
 */
#include "CardVocabulary.h"

#include "Codec.h"
#include "DiagnosticLog.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// Casts a raw number to an enum so cases can name values by number, including values past the end
// such as 255.
template <typename E> E V(int value) {
    return static_cast<E>(value);
}

// Flattens a parsed set in the order Values() yields it. The expected lists are ascending even
// when the input is not, as 'Weather//Aid' giving {1, 50} shows.
template <typename Set> std::vector<int> Ints(const Set& set) {
    std::vector<int> out;
    for (auto v : set.Values()) {
        out.push_back(static_cast<int>(v));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Single-valued parsers

struct ParseCase {
    std::string text;
    int expected;
};

// Codes match whole and in any case, with no trimming. Only the short 'S' reads as a side here,
// and unknown text gives 0.
TEST(CardVocabularyParse, CardSide) {
    const ParseCase cases[] = {
        {"FP", 2}, {"fp", 2}, {"S", 3}, {"Special", 1}, {"", 0}, {"SHADOW", 0}, {" FP", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(StrToCardSide(c.text)), c.expected) << "'" << c.text << "'";
    }
}

// Numbered site codes map onto three runs of nine: SITE1-9 to 11-19, SITET1-9 to 20-28 and
// SITER1-9 to 29-37, with plain SITE at 38. SITE0, SITE10 and a trailing space give 0.
TEST(CardVocabularyParse, CardType) {
    const ParseCase cases[] = {
        {"ALLY", 1},    {"ringbearer", 10}, {"SITE1", 11},  {"Site9", 19}, {"SITET1", 20},
        {"SITET9", 28}, {"SITER1", 29},     {"SITER9", 37}, {"SITE", 38},  {"site", 38},
        {"SITE10", 0},  {"SITE0", 0},       {"", 0},        {"ALLY ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(StrToCardType(c.text)), c.expected) << "'" << c.text << "'";
    }
}

// Only codes are accepted, in any case. Display names such as 'Uruk-hai' and 'Wraith' give 0, the
// same value as an empty or 'Unknown' text.
TEST(CardVocabularyParse, Culture) {
    const ParseCase cases[] = {
        {"", 0},         {"Unknown", 0}, {"ringwraith", 8}, {"URUK", 18},
        {"Uruk-hai", 0}, {"OneRing", 1}, {"Wraith", 0},     {"Shire ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(StrToCulture(c.text)), c.expected) << "'" << c.text << "'";
    }
}

// The text must be exactly the one byte 0x95. The UTF-8 encoding of a bullet, a doubled byte and a
// leading space all give NotUnique.
TEST(CardVocabularyParse, UnicityIsExactlyTheBulletByte) {
    EXPECT_EQ(StrToUnicity("\x95"), TUnicity::Unique);
    for (const char* text : {"", " \x95", "\x95\x95", "*", "\xE2\x80\xA2" /* UTF-8 bullet */}) {
        EXPECT_EQ(StrToUnicity(text), TUnicity::NotUnique) << "'" << text << "'";
    }
}

// The series decides what 'P' means: with series 0 it gives 9, and from series 1 on it gives 7,
// while 'D' and 'TF' give 9 in any series. Codes match in any case without trimming, and an
// unknown or empty code falls back to 1, the value of 'C'.
TEST(CardVocabularyParse, Rarity) {
    struct Case {
        std::string text;
        int serie;
        int expected;
    };
    const Case cases[] = {
        {"P", 0, 9},  {"P", 4, 7},  {"p", 1, 7},  {"D", 4, 9},  {"D", 0, 9},  {"tf", 4, 9},
        {"TF", 0, 9}, {"", 4, 1},   {"X", 4, 1},  {"PM", 4, 1}, {"C", 1, 1},  {"u", 1, 2},
        {"R+", 1, 4}, {"rf", 1, 5}, {"RG", 1, 6}, {"S", 1, 8},  {" R", 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(StrToRarity(c.text, c.serie)), c.expected)
            << "'" << c.text << "' serie " << c.serie;
    }
}

// Unlike StrToRarity, unknown text gives 0 here, and 'TF' is unknown. 'PM' gives 7 and 'P' gives
// 9, with no series involved.
TEST(CardVocabularyParse, CustomRarity) {
    const ParseCase cases[] = {
        {"PM", 7}, {"pm", 7}, {"P", 9}, {"D", 9}, {"RF", 5}, {"", 0}, {"TF", 0}, {"X", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(StrToCustomRarity(c.text)), c.expected) << "'" << c.text << "'";
    }
}

// Empty or unknown text gives 1. Bare digits 1-9 map to 6-14, R1-R10 to 15-24 and C1-C10 to 25-34,
// so 'r10' is 15 + 9 = 24, while a bare '10' and 'C11' are unknown. Case folding reaches only
// ASCII letters, so the accented byte must match exactly.
TEST(CardVocabularyParse, Signet) {
    const ParseCase cases[] = {
        {"", 1},    {"Unknown", 1}, {"UNKNOWN", 1}, {"Ara", 2},    {"fro", 3},
        {"GAN", 4}, {"Th\xE9", 5},  {"TH\xE9", 5},  {"TH\xC9", 1}, {"The", 1},
        {"1", 6},   {"9", 14},      {"10", 1},      {"R1", 15},    {"r10", 24},
        {"C1", 25}, {"C10", 34},    {"C11", 1},     {" C1", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(StrToSignet(c.text)), c.expected) << "'" << c.text << "'";
    }
}

// A mark is a single X in either case after trimming spaces and tabs; anything longer or different
// is no mark.
TEST(CardVocabularyParse, LegalityMark) {
    for (const char* text : {"X", "x", " X ", "\tx"}) {
        EXPECT_TRUE(StrToLegalityMark(text)) << "'" << text << "'";
    }
    for (const char* text : {"", " ", "XX", "Y", "1", "T"}) {
        EXPECT_FALSE(StrToLegalityMark(text)) << "'" << text << "'";
    }
}

// Numbered types 11 to 37 give (type - 11) % 9 + 1, so 28 gives 17 % 9 + 1 = 9 and 29 restarts at
// 1. Type 38 is a site without a number, and 0, 10, 39 and 255 are not sites at all.
TEST(CardVocabularyParse, SiteTypes) {
    struct Case {
        int type;
        int number;
        bool numbered;
        bool site;
    };
    const Case cases[] = {
        {0, 0, false, false}, {10, 0, false, false}, {11, 1, true, true},    {19, 9, true, true},
        {20, 1, true, true},  {28, 9, true, true},   {29, 1, true, true},    {37, 9, true, true},
        {38, 0, false, true}, {39, 0, false, false}, {255, 0, false, false},
    };
    for (const auto& c : cases) {
        const auto type = V<TCardType>(c.type);
        EXPECT_EQ(SiteNumberOfType(type), c.number) << c.type;
        EXPECT_EQ(IsNumberedSiteType(type), c.numbered) << c.type;
        EXPECT_EQ(IsSiteType(type), c.site) << c.type;
    }
}

// ---------------------------------------------------------------------------------------------
// List parsers and their diagnostics

class CardVocabularyList : public ::testing::Test {
protected:
    // SetLogSink returns the sink it replaces; keeping that sink and restoring it in TearDown
    // confines the capture to one test.
    void SetUp() override {
        previous_ = SetLogSink([this](const std::string& text) { messages_.push_back(text); });
    }
    void TearDown() override { SetLogSink(previous_); }

    // Every message logged while a test runs; each case clears it first, so it compares only its
    // own diagnostics.
    std::vector<std::string> messages_;

private:
    LogSink previous_;
};

struct ListCase {
    std::string text;
    std::vector<int> expected;
    std::vector<std::string> diagnostics;
};

// Sub-types split on backslashes after the whole text is trimmed. Empty input and 'NONE' give {1},
// duplicates collapse, and unknown tokens are logged and skipped. Only the empty piece after a
// final backslash is ignored: an empty token between two backslashes, or before a lone one, is
// reported.
TEST_F(CardVocabularyList, SubTypes) {
    const ListCase cases[] = {
        {"", {1}, {}},
        {"  ", {1}, {}},
        {"ELF\\HOBBIT\\", {10, 16}, {}},
        {" elf\\Hobbit ", {10, 16}, {}},
        {"ELF\\ELF", {10}, {}},
        {"XYZ", {}, {"Sous-type inconnu : XYZ"}},
        {"NONE", {1}, {}},
        // Tokens keep their own spaces, so the first one matches nothing.
        {"ELF \\HOBBIT", {16}, {"Sous-type inconnu : ELF "}},
        {"ELF\\\\HOBBIT", {10, 16}, {"Sous-type inconnu : "}},
        {"\\", {}, {"Sous-type inconnu : "}},
    };
    for (const auto& c : cases) {
        messages_.clear();
        EXPECT_EQ(Ints(StrToSubTypes(c.text)), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(messages_, c.diagnostics) << "'" << c.text << "'";
    }
}

// Keywords split on '/', not on a backslash, and unlike sub-types an empty text gives an empty
// set. A token may contain spaces, as 'Damage +1' does.
TEST_F(CardVocabularyList, Keywords) {
    const ListCase cases[] = {
        {"", {}, {}},
        {"Damage +1/Fierce", {7, 15}, {}},
        {" damage +1/FIERCE/ ", {7, 15}, {}},
        {"Hunter 5", {}, {"Keyword inconnu : Hunter 5"}},
        {"Aid /Ambush", {2}, {"Keyword inconnu : Aid "}},
        {"Aid\\Ambush", {}, {"Keyword inconnu : Aid\\Ambush"}},
        {"Weather//Aid", {1, 50}, {"Keyword inconnu : "}},
    };
    for (const auto& c : cases) {
        messages_.clear();
        EXPECT_EQ(Ints(StrToKeywords(c.text)), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(messages_, c.diagnostics) << "'" << c.text << "'";
    }
}

// Phases split on backslashes, and a leading tab is trimmed with the rest. A slash is part of the
// token, so 'FEL/SHA' is one unknown phase.
TEST_F(CardVocabularyList, Phases) {
    const ListCase cases[] = {
        {"", {}, {}},
        {"SKI\\_REG", {5, 15}, {}},
        {"\t_tur\\_mov\\", {9, 16}, {}},
        {"FEL/SHA", {}, {"Phase inconnue : FEL/SHA"}},
        {"SHA\\REGROUP", {8}, {"Phase inconnue : REGROUP"}},
    };
    for (const auto& c : cases) {
        messages_.clear();
        EXPECT_EQ(Ints(StrToPhases(c.text)), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(messages_, c.diagnostics) << "'" << c.text << "'";
    }
}

// Codes match in any case, and each unknown token gets its own message, in input order.
TEST_F(CardVocabularyList, Abilities) {
    const ListCase cases[] = {
        {"", {}, {}},
        {"TwiAdd\\RevealDeck\\", {11, 151}, {}},
        {"costreduction\\DECKTOP2HAND", {1, 140}, {}},
        // The display name is not a code.
        {"Bogus\\Draw\\Hand2Disc", {129}, {"Ability inconnue : Bogus", "Ability inconnue : Draw"}},
    };
    for (const auto& c : cases) {
        messages_.clear();
        EXPECT_EQ(Ints(StrToAbilities(c.text)), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(messages_, c.diagnostics) << "'" << c.text << "'";
    }
}

// Every code reads back as its own value: catches a shifted row, a duplicated code or a table
// of the wrong length.
TEST_F(CardVocabularyList, EveryCodeReadsBackAsItsValue) {
    // List types start at 1 because value 0 has an empty code, which sub-types read as {1} and the
    // other lists as an empty set.
    for (int v = 1; v < kCardSubTypeCount; ++v) {
        EXPECT_EQ(Ints(StrToSubTypes(CardSubTypeCode(V<TCardSubType>(v)))), std::vector<int>{v});
    }
    for (int v = 1; v < kKeywordCount; ++v) {
        EXPECT_EQ(Ints(StrToKeywords(KeywordCode(V<TKeyword>(v)))), std::vector<int>{v});
    }
    for (int v = 1; v < kPhaseCount; ++v) {
        EXPECT_EQ(Ints(StrToPhases(PhaseCode(V<TPhase>(v)))), std::vector<int>{v});
    }
    for (int v = 1; v < kAbilityCount; ++v) {
        EXPECT_EQ(Ints(StrToAbilities(AbilityCode(V<TAbility>(v)))), std::vector<int>{v});
    }
    for (int v = 0; v < kCardTypeCount; ++v) {
        EXPECT_EQ(static_cast<int>(StrToCardType(CardTypeCode(V<TCardType>(v)))), v);
    }
    for (int v = 0; v < kCultureCount; ++v) {
        EXPECT_EQ(static_cast<int>(StrToCulture(CultureCode(V<TCulture>(v)))), v);
    }
    // Signets start at 1 because the code of value 0 is empty, and StrToSignet reads empty text as
    // 1.
    for (int v = 1; v < kSignetCount; ++v) {
        EXPECT_EQ(static_cast<int>(StrToSignet(SignetCode(V<TSignet>(v)))), v);
    }
    for (int v = 0; v < kCardSideCount; ++v) {
        EXPECT_EQ(static_cast<int>(StrToCardSide(CardSideCode(V<TCardSide>(v)))), v);
    }
    // A code that failed to parse would also have logged, so an empty log confirms that no code
    // was reported as unknown.
    EXPECT_TRUE(messages_.empty());
}

// ---------------------------------------------------------------------------------------------
// Tables

using Getter = std::function<const std::string&(int)>;

// One table under test: its value count, a getter that returns its text by reference, and whether
// value 0 has empty text.
struct TableInfo {
    const char* name;
    int count;
    Getter get;
    bool emptyAtZero; // value 0 has an empty text
};

// lang captures the language flag so that a two-argument name lookup fits the one-argument Getter.
// Name tables are added once for English and once for French, code tables only once.
std::vector<TableInfo> AllTables() {
    const auto lang = [](auto fn, bool french) {
        return [fn, french](int v) -> const std::string& { return fn(v, french); };
    };
    std::vector<TableInfo> t;
    t.push_back({"side code", kCardSideCount,
                 [](int v) -> const std::string& { return CardSideCode(V<TCardSide>(v)); }, true});
    for (bool fr : {false, true}) {
        t.push_back(
            {"unicity name", kUnicityCount,
             lang(
                 [](int v, bool f) -> const std::string& { return UnicityName(V<TUnicity>(v), f); },
                 fr),
             true});
        t.push_back(
            {"card type name", kCardTypeCount,
             lang([](int v,
                     bool f) -> const std::string& { return CardTypeName(V<TCardType>(v), f); },
                  fr),
             true});
        t.push_back({"sub-type name", kCardSubTypeCount,
                     lang(
                         [](int v, bool f) -> const std::string& {
                             return CardSubTypeName(V<TCardSubType>(v), f);
                         },
                         fr),
                     true});
        t.push_back(
            {"culture name", kCultureCount,
             lang(
                 [](int v, bool f) -> const std::string& { return CultureName(V<TCulture>(v), f); },
                 fr),
             false});
        t.push_back(
            {"rarity name", kRarityCount,
             lang([](int v, bool f) -> const std::string& { return RarityName(V<TRarity>(v), f); },
                  fr),
             true});
        t.push_back(
            {"signet name", kSignetCount,
             lang([](int v, bool f) -> const std::string& { return SignetName(V<TSignet>(v), f); },
                  fr),
             true});
        t.push_back(
            {"keyword name", kKeywordCount,
             lang(
                 [](int v, bool f) -> const std::string& { return KeywordName(V<TKeyword>(v), f); },
                 fr),
             true});
        t.push_back(
            {"phase name", kPhaseCount,
             lang([](int v, bool f) -> const std::string& { return PhaseName(V<TPhase>(v), f); },
                  fr),
             true});
        t.push_back(
            {"ability name", kAbilityCount,
             lang(
                 [](int v, bool f) -> const std::string& { return AbilityName(V<TAbility>(v), f); },
                 fr),
             true});
        t.push_back({"ability category name", kAbilityCategoryCount,
                     lang(
                         [](int v, bool f) -> const std::string& {
                             return AbilityCategoryName(V<TAbilityCategory>(v), f);
                         },
                         fr),
                     false});
    }
    t.push_back({"card type code", kCardTypeCount,
                 [](int v) -> const std::string& { return CardTypeCode(V<TCardType>(v)); }, true});
    t.push_back({"sub-type code", kCardSubTypeCount,
                 [](int v) -> const std::string& { return CardSubTypeCode(V<TCardSubType>(v)); },
                 true});
    t.push_back({"culture code", kCultureCount,
                 [](int v) -> const std::string& { return CultureCode(V<TCulture>(v)); }, false});
    t.push_back({"rarity code", kRarityCount,
                 [](int v) -> const std::string& { return RarityCode(V<TRarity>(v)); }, true});
    t.push_back({"custom rarity code", kRarityCount,
                 [](int v) -> const std::string& { return CustomRarityCode(V<TRarity>(v)); },
                 true});
    t.push_back({"keyword code", kKeywordCount,
                 [](int v) -> const std::string& { return KeywordCode(V<TKeyword>(v)); }, true});
    t.push_back({"phase code", kPhaseCount,
                 [](int v) -> const std::string& { return PhaseCode(V<TPhase>(v)); }, true});
    t.push_back({"ability code", kAbilityCount,
                 [](int v) -> const std::string& { return AbilityCode(V<TAbility>(v)); }, true});
    return t;
}

// Every value above 0 has a text, the value past the end has none, and no text lost a character
// in the conversion to Windows-1252 (which would leave a '?').
TEST(CardVocabularyTables, SizesAndLosslessTexts) {
    // SCOPED_TRACE tags every failure with the table name. Lookups at the count and at 255 must
    // return empty text, so an out-of-range value is answered without an error.
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(table.get(0).empty(), table.emptyAtZero);
        for (int v = 1; v < table.count; ++v) {
            EXPECT_FALSE(table.get(v).empty()) << v;
        }
        for (int v = 0; v < table.count; ++v) {
            EXPECT_EQ(table.get(v).find('?'), std::string::npos) << v << ": " << table.get(v);
        }
        EXPECT_TRUE(table.get(table.count).empty());
        EXPECT_TRUE(table.get(255).empty());
    }
}

// The tables that have gaps on purpose.
TEST(CardVocabularyTables, TextsWithGaps) {
    // SignetNumberText is empty for values 0 to 5, then counts 1-9 over 6-14, 1-10 over 15-24 and
    // 1-10 over 25-34, and is empty again at 35. Only cultures 0, 1 and 11 lack a BBCode tag, and
    // the value one past the end is empty too.
    EXPECT_EQ(SignetCode(TSignet::Unknown), "Unknown");
    EXPECT_EQ(SignetCode(TSignet::None), "");
    EXPECT_EQ(SignetCode(V<TSignet>(kSignetCount - 1)), "C10");
    EXPECT_EQ(SignetCode(V<TSignet>(kSignetCount)), "");
    const std::pair<int, std::string> numbers[] = {
        {0, ""},   {1, ""},    {5, ""},   {6, "1"},   {14, "9"},
        {15, "1"}, {24, "10"}, {25, "1"}, {34, "10"}, {35, ""},
    };
    for (const auto& [v, text] : numbers) {
        EXPECT_EQ(SignetNumberText(V<TSignet>(v)), text) << v;
    }
    for (int v = 0; v < kCultureCount; ++v) {
        const bool noTag = v == 0 || v == 1 || v == 11;
        EXPECT_EQ(CultureBBCodeTag(V<TCulture>(v)).empty(), noTag) << v;
    }
    EXPECT_EQ(CultureBBCodeTag(V<TCulture>(kCultureCount)), "");
}

TEST(CardVocabularyTables, WindowsBytes) {
    // The expected texts are single-byte characters, so a table left in UTF-8 would fail here.
    EXPECT_EQ(PhaseName(V<TPhase>(2), true), "Man\x9Cuvre");
    EXPECT_EQ(KeywordName(V<TKeyword>(42), true), "\xC9reintement");
    EXPECT_EQ(SignetCode(TSignet::Theoden), "Th\xE9");
    EXPECT_EQ(CardSubTypeName(V<TCardSubType>(20), false), "Nazg\xFBl");
    EXPECT_EQ(CardSubTypeName(V<TCardSubType>(32), true), "Ourouk-Ha\xEF");
    EXPECT_EQ(AbilityName(V<TAbility>(3), true), "Ajo\xFBt de point-fardeau pour jouer");
}

TEST(CardVocabularyTables, Names) {
    struct Case {
        std::string actual;
        std::string expectedUtf8;
    };
    // Expected texts are written as UTF-8 literals and passed through W before comparing, which
    // keeps readable accents in this table while the other tests use raw bytes.
    const Case cases[] = {
        {UnicityName(TUnicity::NotUnique, false), "Non-unique"},
        {UnicityName(TUnicity::NotUnique, true), "Non uniques"},
        {CardTypeName(TCardType::RingBearer, false), "Companion"},
        {CardTypeName(TCardType::OneRing, true), "Anneau"},
        {CardTypeName(TCardType::Event, true), "Evénement"},
        {CardTypeName(TCardType::SiteR1, true), "Site"},
        {CardTypeCode(TCardType::SiteT1), "SITET1"},
        {CardTypeCode(TCardType::Site), "SITE"},
        {CardSubTypeName(V<TCardSubType>(14), true), "Arme de mêlée"},
        {CultureName(TCulture::Ringwraith, false), "Wraith"},
        {CultureName(TCulture::OneRing, true), "L'Anneau Unique"},
        {CultureName(TCulture::Dunland, true), "Dun"},
        {CultureBBCodeTag(TCulture::Uruk), "[uruk]"},
        {RarityCode(TRarity::Premium), "P"},
        {CustomRarityCode(TRarity::Premium), "PM"},
        {RarityName(TRarity::Masterworks, false), "Legends Masterworks series"},
        {RarityName(TRarity::Uncommon, true), "Peu commune"},
        {SignetName(TSignet::Frodo, true), "Frodon"},
        {SignetName(V<TSignet>(14), false), "Site 9"},
        {SignetName(V<TSignet>(24), false), "Bearer Resistance 10"},
        {SignetName(V<TSignet>(24), true), "Porteur Résistance 10"},
        {SignetName(V<TSignet>(25), true), "Résistance 1"},
        {KeywordName(V<TKeyword>(22), false), "Hunter 6"},
        {KeywordName(V<TKeyword>(49), true), "Chevaucheur de ouargue"},
        {PhaseName(V<TPhase>(16), true), "Début/Fin de déplacement"},
        {PhaseCode(V<TPhase>(9)), "_TUR"},
        {AbilityCode(V<TAbility>(151)), "RevealDeck"},
        {AbilityName(V<TAbility>(11), true), "Jeton crépusculaire : ajout"},
        {AbilityName(V<TAbility>(17), false), "Ring-beader corruption"},
        {AbilityName(V<TAbility>(37), true), "Embuscade : capacité de base"},
        {AbilityName(V<TAbility>(68), true),
         "Empêche l'utilisation de capacités spéciales ou d'événements"},
        {AbilityName(V<TAbility>(80), false), "Site: loose gametext"},
        {AbilityName(V<TAbility>(110), false), "Prevent follower use or tranfer"},
        {AbilityName(V<TAbility>(111), false), "Ally participation to archery and skirmish"},
        {AbilityName(V<TAbility>(140), true), "Piocher"},
        {AbilityName(V<TAbility>(148), false), "Place on bottom of draw deck from play"},
        {AbilityName(V<TAbility>(151), true), "Révéler la pioche"},
        {AbilityCategoryName(TAbilityCategory::Misc, false), "Misc."},
        {AbilityCategoryName(TAbilityCategory::FilteringCycling, true), "Filtrage/Cyclage"},
        {AbilityCategoryName(TAbilityCategory::NoCategory, true), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, W(c.expectedUtf8));
    }
}

// The groups of the advanced filters window: ranges, plus the entries numbered out of order.
TEST(CardVocabularyTables, AbilityCategories) {
    struct Group {
        TAbilityCategory category;
        std::vector<std::pair<int, int>> ranges;
    };
    using C = TAbilityCategory;
    const Group groups[] = {
        {C::Cost, {{1, 10}}},
        {C::Counters, {{11, 23}}},
        {C::Attributes, {{24, 34}}},
        {C::Abilities, {{35, 69}}},
        {C::SitesMove, {{70, 80}}},
        {C::Misc, {{81, 82}, {111, 111}}},
        {C::Assignment, {{84, 89}}},
        {C::Heal, {{90, 93}}},
        {C::Wound, {{94, 96}}},
        {C::Exert, {{97, 99}}},
        {C::Kill, {{83, 83}, {100, 103}}},
        {C::Discard, {{104, 107}, {109, 109}}},
        {C::Telepathy, {{112, 114}, {151, 151}}},
        {C::Possession, {{115, 117}}},
        {C::Condition, {{118, 120}}},
        {C::Follower, {{108, 108}, {110, 110}}},
        {C::FilteringCycling, {{121, 150}}},
    };
    // -1 marks an ability that no group claims yet. The vector is indexed by ability value, so
    // every range must end below kAbilityCount.
    std::vector<int> expected(kAbilityCount, -1);
    for (const auto& group : groups) {
        for (const auto& [first, last] : group.ranges) {
            for (int v = first; v <= last; ++v) {
                // ASSERT stops at the first overlap, since later checks on that value would have
                // no meaning.
                ASSERT_EQ(expected[v], -1) << v << " is in two groups";
                expected[v] = static_cast<int>(group.category);
            }
        }
    }
    // Both ends outside the real abilities, None and the value one past the end, must map to
    // NoCategory.
    EXPECT_EQ(AbilityCategoryOf(TAbility::None), C::NoCategory);
    for (int v = 1; v < kAbilityCount; ++v) {
        ASSERT_NE(expected[v], -1) << v << " is in no group";
        EXPECT_EQ(static_cast<int>(AbilityCategoryOf(V<TAbility>(v))), expected[v]) << v;
    }
    EXPECT_EQ(AbilityCategoryOf(V<TAbility>(kAbilityCount)), C::NoCategory);
}

} // namespace
} // namespace tallowmere
