// The card filters one by one, and the list that chains them.
#include "CardFilters.h"

#include "CardInfoList.h"
#include "CardLines.h"
#include "CardTextFilters.h"
#include "FormatFilters.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;
using test::MakeCatalogue;

namespace {

// Counts its calls and answers as told; tells when it is destroyed.
class ProbeFilter : public TCustomCardFilter {
public:
    // calls is held by reference, so the counter must outlive the filter; destroyed, when given,
    // is set from the destructor so a test can see the owner delete the filter.
    ProbeFilter(bool answer, int& calls, bool* destroyed = nullptr)
        : answer_(answer), calls_(calls), destroyed_(destroyed) {}
    ~ProbeFilter() override {
        if (destroyed_) {
            *destroyed_ = true;
        }
    }
    // Counts every call even though Accepts is const, because the counter lives outside the
    // object.
    bool Accepts(const TCardInfoItem&) const override {
        ++calls_;
        return answer_;
    }

private:
    bool answer_;
    int& calls_;
    bool* destroyed_;
};

TEST(CardFilterList, EmptyAcceptsEveryCardAndTheBaseFilterAcceptsToo) {
    TCardFilterList list;
    TCardInfoItem card;
    EXPECT_TRUE(list.Accepts(card));
    // The base filter accepts any card, so a subclass that does not override Accepts filters
    // nothing.
    EXPECT_TRUE(TCustomCardFilter().Accepts(card));
}

TEST(CardFilterList, StopsAtTheFirstRejectingFilter) {
    int first = 0;
    int second = 0;
    int third = 0;
    TCardFilterList list;
    // Add returns the new filter's index, counting from 0 in insertion order.
    EXPECT_EQ(list.Add<ProbeFilter>(true, first), 0);
    EXPECT_EQ(list.Add<ProbeFilter>(false, second), 1);
    EXPECT_EQ(list.Add<ProbeFilter>(true, third), 2);
    TCardInfoItem card;
    // Filters run in insertion order and the first false ends the chain: the first and second
    // filters each run once and the third never runs.
    EXPECT_FALSE(list.Accepts(card));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
}

TEST(CardFilterList, OwnsItsFilters) {
    int calls = 0;
    bool destroyed = false;
    TCardFilterList list;
    list.Add<ProbeFilter>(false, calls, &destroyed);
    // Clear destroys the owned filters, which sets destroyed, and the emptied list accepts every
    // card again.
    list.Clear();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Accepts(TCardInfoItem()));
}

TEST(CardFilterList, ApplyKeepsTheOrderOfTheCards) {
    // Column 4 holds the card number; all three cards must land in the FreePeoples sub-list for
    // the filter to see them.
    const auto catalogue =
        MakeCatalogue({CardLine({{0, "a"}, {4, "3"}}), CardLine({{0, "b"}, {4, "5"}}),
                       CardLine({{0, "c"}, {4, "3"}})});
    TCardFilterList list;
    list.Add<TCardFilterNumber>(3);
    // Rows come back in sub-list order, a then c, with b dropped.
    const auto rows = ApplyFilterList(list, catalogue->SubList(TCardSubList::FreePeoples));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, "a");
    EXPECT_EQ(rows[1]->ID, "c");
}

// filter is a factory, so each case builds a fresh filter; card adjusts a default TCardInfoItem
// before the check.
struct FilterCase {
    const char* name;
    std::function<std::unique_ptr<TCustomCardFilter>()> filter;
    std::function<void(TCardInfoItem&)> card;
    bool accepted;
};

// Captures the constructor arguments by copy, so the returned factory can be called any number of
// times, each call giving a new F behind a base-class pointer.
template <typename F, typename... Args> auto Make(Args... args) {
    return [=] { return std::unique_ptr<TCustomCardFilter>(std::make_unique<F>(args...)); };
}

TAbilities TwoAbilities() {
    return {static_cast<TAbility>(1), static_cast<TAbility>(90)};
}

TEST(CardFilters, EachFilterTestsItsField) {
    const TKeyword ranger = static_cast<TKeyword>(5);
    const TPhase skirmish = static_cast<TPhase>(5);
    // By the table in BlockMaskFollowsTheMenuOrder this is 0x001 | 0x020 = 0x021, so blocks 1 and
    // 50 pass and block 2 does not.
    const std::uint16_t fotrAndReflections = BlockMaskBit(1) | BlockMaskBit(50);
    // The number filter ignores the set, so 12 matches in sets 1 and 9; block 0 has its own bit
    // 0x100, while 0x3FF, every bit in the table, still rejects block 7; an inverted keyword
    // filter accepts a card lacking the keyword; AND over no abilities accepts and OR over none
    // rejects; a CostValue of -1 passes AtMost 0; TFilterComparison::None accepts any value; cost
    // text compares case-sensitively; MaxCopies 0 fails the custom format.
    const FilterCase cases[] = {
        {"set equal", Make<TCardFilterSerie>(4), [](auto& c) { c.Serie = 4; }, true},
        {"set differs", Make<TCardFilterSerie>(4), [](auto& c) { c.Serie = 5; }, false},
        {"block", Make<TCardFilterBlock>(2), [](auto& c) { c.Block = 2; }, true},
        {"block differs", Make<TCardFilterBlock>(2), [](auto& c) { c.Block = 50; }, false},
        {"number in set 1", Make<TCardFilterNumber>(12),
         [](auto& c) {
             // Serie differs from the next case while Number stays 12, so both passing shows the
             // set is not compared.
             c.Serie = 1;
             c.Number = 12;
         },
         true},
        {"number in set 9", Make<TCardFilterNumber>(12),
         [](auto& c) {
             c.Serie = 9;
             c.Number = 12;
         },
         true},
        {"block mask first", Make<TCardFilterBlockOr>(fotrAndReflections),
         [](auto& c) { c.Block = 1; }, true},
        {"block mask special", Make<TCardFilterBlockOr>(fotrAndReflections),
         [](auto& c) { c.Block = 50; }, true},
        {"block mask other", Make<TCardFilterBlockOr>(fotrAndReflections),
         [](auto& c) { c.Block = 2; }, false},
        {"out of blocks bit", Make<TCardFilterBlockOr>(BlockMaskBit(0)),
         [](auto& c) { c.Block = 0; }, true},
        {"block without bit", Make<TCardFilterBlockOr>(std::uint16_t{0x3FF}),
         [](auto& c) { c.Block = 7; }, false},
        {"type in set",
         Make<TCardFilterMainType>(TCardTypes{TCardType::Minion, TCardType::Follower}),
         [](auto& c) { c.CardType = TCardType::Follower; }, true},
        {"type not in set", Make<TCardFilterMainType>(TCardTypes{TCardType::Minion}),
         [](auto& c) { c.CardType = TCardType::Follower; }, false},
        {"culture in set", Make<TCardFilterCulture>(TCultures{TCulture::Elven, TCulture::Gollum}),
         [](auto& c) { c.Culture = TCulture::Gollum; }, true},
        {"culture not in set", Make<TCardFilterCulture>(TCultures{TCulture::Elven}),
         [](auto& c) { c.Culture = TCulture::Shire; }, false},
        {"sub-type none", Make<TCardFilterSubType>(TCardSubType::NoSubType),
         [](auto& c) { c.SubTypes = StrToSubTypes(""); }, true},
        {"sub-type missing", Make<TCardFilterSubType>(TCardSubType::NoSubType),
         [](auto& c) { c.SubTypes = StrToSubTypes("ELF"); }, false},
        {"keyword", Make<TCardFilterKeyword>(ranger, false),
         [=](auto& c) { c.Keywords.Include(ranger); }, true},
        {"keyword missing", Make<TCardFilterKeyword>(ranger, false), [](auto&) {}, false},
        {"inverted keyword, no keyword at all", Make<TCardFilterKeyword>(ranger, true),
         [](auto&) {}, true},
        {"inverted keyword, has it", Make<TCardFilterKeyword>(ranger, true),
         [=](auto& c) { c.Keywords.Include(ranger); }, false},
        {"phase", Make<TCardFilterPhase>(skirmish), [=](auto& c) { c.Phases.Include(skirmish); },
         true},
        {"rarity", Make<TCardFilterRarity>(TRarity::Rare),
         [](auto& c) { c.Rarity = TRarity::RarePlus; }, false},
        {"uniqueness", Make<TCardFilterUnicity>(TUnicity::Unique),
         [](auto& c) { c.Unicity = TUnicity::Unique; }, true},
        {"signet none", Make<TCardFilterSignet>(TSignet::None),
         [](auto& c) { c.Signet = TSignet::None; }, true},
        {"signet differs", Make<TCardFilterSignet>(TSignet::Aragorn),
         [](auto& c) { c.Signet = TSignet::None; }, false},
        {"AND, one of two", Make<TCardFilterAbilitiesAND>(TwoAbilities()),
         [](auto& c) { c.Abilities.Include(static_cast<TAbility>(90)); }, false},
        {"OR, one of two", Make<TCardFilterAbilitiesOR>(TwoAbilities()),
         [](auto& c) { c.Abilities.Include(static_cast<TAbility>(90)); }, true},
        {"AND, empty set", Make<TCardFilterAbilitiesAND>(TAbilities{}), [](auto&) {}, true},
        {"OR, empty set", Make<TCardFilterAbilitiesOR>(TAbilities{}),
         [](auto& c) { c.Abilities.Include(static_cast<TAbility>(90)); }, false},
        {"cost <= 0, cost 0", Make<TCardFilterCostAsInteger>(TFilterComparison::AtMost, 0),
         [](auto& c) { c.CostValue = 0; }, true},
        {"cost <= 0, cost not a number",
         Make<TCardFilterCostAsInteger>(TFilterComparison::AtMost, 0),
         [](auto& c) { c.CostValue = -1; }, true},
        {"cost <= 0, cost 1", Make<TCardFilterCostAsInteger>(TFilterComparison::AtMost, 0),
         [](auto& c) { c.CostValue = 1; }, false},
        {"strength >= 8, 8", Make<TCardFilterForce>(TFilterComparison::AtLeast, 8),
         [](auto& c) { c.StrengthValue = 8; }, true},
        {"vitality = 3, 4", Make<TCardFilterLife>(TFilterComparison::Equal, 3),
         [](auto& c) { c.VitalityValue = 4; }, false},
        {"no comparison", Make<TCardFilterLife>(TFilterComparison::None, 3),
         [](auto& c) { c.VitalityValue = 4; }, true},
        {"quantity >= 1, none owned", Make<TCardFilterQuantity>(TFilterComparison::AtLeast, 1),
         [](auto&) {}, false},
        {"cost text exact", Make<TCardFilterCostAsString>(std::string("X")),
         [](auto& c) { c.Cost = "X"; }, true},
        {"cost text case", Make<TCardFilterCostAsString>(std::string("X")),
         [](auto& c) { c.Cost = "x"; }, false},
        {"strength bonus",
         Make<TCardFilterForceBonus>(std::string("\x96"
                                                 "1")),
         [](auto& c) {
             // The filter and the card hold the same bytes, including one above 0x7F, and the case
             // expects a match.
             c.StrengthBonus = "\x96"
                               "1";
         },
         true},
        {"vitality bonus", Make<TCardFilterLifeBonus>(std::string("+1")),
         [](auto& c) { c.VitalityBonus = "+2"; }, false},
        {"custom format allows", Make<TCardFilterCustomFormat>(), [](auto& c) { c.MaxCopies = 1; },
         true},
        {"custom format forbids", Make<TCardFilterCustomFormat>(), [](auto& c) { c.MaxCopies = 0; },
         false},
    };
    // Each case builds its own card and filter, so no state passes from one case to the next.
    for (const auto& tc : cases) {
        TCardInfoItem card;
        tc.card(card);
        EXPECT_EQ(tc.filter()->Accepts(card), tc.accepted) << tc.name;
    }
}

// The tournament flags, each filter against a card with one flag or rarity set.
TEST(CardFilters, FormatAndExclusionFiltersReadTheFlags) {
    using Set = std::function<void(TCardInfoItem&)>;
    // Each card differs from a common card in a single flag or rarity, so one letter in the
    // strings below isolates how a filter treats that one property.
    const std::vector<std::pair<const char*, Set>> cards = {
        {"plain", [](auto&) {}},
        {"not legal", [](auto& c) { c.NotLegal = true; }},
        {"standard x", [](auto& c) { c.StandardXList = true; }},
        {"black rider", [](auto& c) { c.StandardXListBlackRider = true; }},
        {"hunters", [](auto& c) { c.StandardXListHunters = true; }},
        {"open r", [](auto& c) { c.OpenBlockRList = true; }},
        {"expanded x", [](auto& c) { c.ExpandedXList = true; }},
        {"expanded r", [](auto& c) { c.ExpandedRList = true; }},
        {"promo", [](auto& c) { c.Rarity = TRarity::Promo; }},
        {"legends", [](auto& c) { c.Rarity = TRarity::Legends; }},
        {"masterworks", [](auto& c) { c.Rarity = TRarity::Masterworks; }},
    };
    // One letter per card above: 1 accepted, 0 rejected.
    const std::vector<std::pair<std::function<std::unique_ptr<TCustomCardFilter>()>, std::string>>
        filters = {
            {Make<TCardFilterTournamentLegal>(), "10111111111"},
            {Make<TCardFilterStandardTournament>(), "10000111111"},
            {Make<TCardFilterExpandedTournament>(), "10111101111"},
            {Make<TCardFilterStandardXList>(), "00100000000"},
            {Make<TCardFilterStandardRotation>(), "00011000000"},
            {Make<TCardFilterOpenRList>(), "00000100000"},
            {Make<TCardFilterExpandedXList>(), "00000010000"},
            {Make<TCardFilterExpandedRList>(), "00000001000"},
            {Make<TCardFilterNotStandardXList>(), "11011111111"},
            {Make<TCardFilterNotOpenRList>(), "11111011111"},
            {Make<TCardFilterNotExpandedXList>(), "11111101111"},
            {Make<TCardFilterNotExpandedRList>(), "11111110111"},
            {Make<TCardFilterNotPromos>(), "11111111011"},
            {Make<TCardFilterNotLegends>(), "11111111101"},
            {Make<TCardFilterNotMasterworks>(), "11111111110"},
        };
    // The filters carry no name, so failures report their index f. For example, TournamentLegal's
    // "10111111111" rejects only the not-legal card, and StandardRotation's "00011000000" accepts
    // only the black rider and hunters cards.
    for (std::size_t f = 0; f < filters.size(); ++f) {
        const auto filter = filters[f].first();
        std::string got;
        for (const auto& [name, set] : cards) {
            TCardInfoItem card;
            // Rarity is set to Common before the setter so that the plain card and the flag cards
            // are not caught by the rarity filters.
            card.Rarity = TRarity::Common;
            set(card);
            // Letters are appended in the order of cards, so position i of the string answers for
            // card i.
            got += filter->Accepts(card) ? '1' : '0';
        }
        EXPECT_EQ(got, filters[f].second) << "filter " << f;
    }
}

TEST(CardFilters, BlockMaskFollowsTheMenuOrder) {
    // Block 0 takes 0x100, after 52, rather than the lowest bit, so bits follow the listed order
    // and not the block numbers; blocks 6 and -1 get no bit at all.
    const std::pair<int, std::uint16_t> bits[] = {{1, 0x001}, {2, 0x002},  {3, 0x004},  {4, 0x008},
                                                  {5, 0x010}, {50, 0x020}, {51, 0x040}, {52, 0x080},
                                                  {0, 0x100}, {53, 0x200}, {6, 0},      {-1, 0}};
    for (const auto& [block, bit] : bits) {
        EXPECT_EQ(BlockMaskBit(block), bit) << block;
    }
}

// Title filters work on the keys the catalogue computes; the cards come from catalogue lines.
class TitleFilters : public ::testing::Test {
protected:
    // Column 0 is the ID, 6 the title, 7 the subtitle and 8 the French title, which the cases with
    // french set search. Several titles carry bytes above 0x7F so that folding is exercised.
    void SetUp() override {
        catalogue_ = MakeCatalogue({
            CardLine({{0, "gandalf"}, {6, "Gandalf"}, {7, "The Grey Wizard"}, {8, "Gandalf"}}),
            CardLine({{0, "pagan"},
                      {6, "Pagan Rite"},
                      {8, "Rite pa\xEF"
                          "en"}}),
            CardLine({{0, "eowyn"}, {6, "\xC9owyn"}, {7, "Lady of Rohan"}, {8, "\xC9owyn"}}),
            CardLine({{0, "phoenix"}, {6, "Phoenix Feather"}, {8, "Plume"}}),
            CardLine({{0, "oeil"},
                      {6, "Eye"},
                      {8, "\x8C"
                          "il de Sauron"}}),
            CardLine({{0, "steed"}, {6, "Horse"}, {7, "Steed of \xC9omer"}, {8, "Cheval"}}),
            CardLine({{0, "sting"}, {6, "Sting"}, {8, "Dard"}}),
            CardLine({{0, "sting-blade"}, {6, "Sting of Bilbo"}, {8, "Dard"}}),
        });
    }

    // Returns the accepted IDs joined by single spaces in catalogue order, or an empty string when
    // none pass; the expected strings in the cases are written in this form.
    std::string Matches(const TCustomCardFilter& filter) const {
        std::string ids;
        for (int i = 0; i < catalogue_->Count(); ++i) {
            if (filter.Accepts(*catalogue_->Items(i))) {
                ids += (ids.empty() ? "" : " ") + catalogue_->Items(i)->ID;
            }
        }
        return ids;
    }

    std::unique_ptr<TCardInfoList> catalogue_;
};

TEST_F(TitleFilters, StartAndAnywhere) {
    struct Case {
        const char* text;
        bool french;
        const char* start;
        const char* anywhere;
    };
    // Each case gives the search text, whether the French title is searched, and the IDs expected
    // from the start-of-word and the anywhere filter. "gan" finds gandalf at a start but pagan
    // only anywhere. "dard" finds the two sting cards only with french set, since only their
    // French title holds it.
    const Case cases[] = {
        {"gan", false, "gandalf", "gandalf pagan"},
        {"GANDALF, the", false, "gandalf", "gandalf"},
        // Case and accents are ignored on both sides, ligatures included.
        {"eowyn", false, "eowyn", "eowyn"},
        {"\xC9OWYN", false, "eowyn", "eowyn"},
        {"oe", true, "oeil", "oeil"},
        {"\x9C", false, "", "phoenix"},
        {"pa\xEF", true, "", "pagan"},
        // The subtitle is searched anywhere, its accents folded like the title's; a start of
        // word search never matches it alone.
        {"grey wizard", false, "", "gandalf"},
        {"eomer", false, "", "steed"},
        {"lady", false, "", "eowyn"},
        // A trailing space is part of the search.
        {"sting ", false, "sting-blade", "sting-blade"},
        {"sting", false, "sting sting-blade", "sting sting-blade"},
        {"dard", true, "sting sting-blade", "sting sting-blade"},
        {"dard", false, "", ""},
        {"", false, "gandalf pagan eowyn phoenix oeil steed sting sting-blade",
         "gandalf pagan eowyn phoenix oeil steed sting sting-blade"},
    };
    for (const auto& c : cases) {
        // Both filters are built from the same text and flag, so each case checks the pair against
        // one catalogue.
        EXPECT_EQ(Matches(TCardFilterTitleStart(c.text, c.french)), c.start) << c.text;
        EXPECT_EQ(Matches(TCardFilterTitleMiddle(c.text, c.french)), c.anywhere) << c.text;
    }
}

TEST(GameTextFilter, IgnoresCaseAndMarkupButNotAccents) {
    // Column 33 holds the English game text and column 35 the French one, and the french flag
    // below picks between them.
    const auto catalogue = MakeCatalogue({
        CardLine({{0, "a"}, {33, "Exert Gandalf[BOLD] to heal \xC9owyn."}, {35, "Epuisez"}}),
        CardLine({{0, "b"},
                  {33, "Eowyn is strength +2."},
                  {35, "\xC9owyn \xE9puis\xE9"
                       "e"}}),
    });
    // Concatenates accepted IDs with no separator; with two cards the result is "", "a", "b" or
    // "ab".
    const auto matches = [&](std::string_view text, bool french) {
        const TCardFilterGameText filter(text, french);
        std::string ids;
        for (int i = 0; i < catalogue->Count(); ++i) {
            if (filter.Accepts(*catalogue->Items(i))) {
                ids += catalogue->Items(i)->ID;
            }
        }
        return ids;
    };
    // The markup between Gandalf and "to" is skipped when matching, yet searching for the markup
    // itself finds nothing.
    EXPECT_EQ(matches("exert gandalf to", false), "a");
    EXPECT_EQ(matches("[BOLD]", false), "");
    // Accents are not folded: the plain spelling finds only card b, and the accented spelling only
    // card a, in either letter case.
    EXPECT_EQ(matches("eowyn", false), "b");
    EXPECT_EQ(matches("\xE9owyn", false), "a");
    EXPECT_EQ(matches("\xC9OWYN", false), "a");
    // With french set the French text is searched, and the same rule holds there: the accented
    // capitals find b and the plain letters find a.
    EXPECT_EQ(matches("\xC9PUIS", true), "b");
    EXPECT_EQ(matches("epuis", true), "a");
}

TEST(CaseFolding, UpperCasesWindows1252Letters) {
    // Pairs are input and expected result. Lower-case letters map to their capitals, including
    // bytes above 0x7F and 0xFF to 0x9F, while 0xDF, 0xF7, 0xB5, digits and bytes already in upper
    // case come back unchanged.
    const std::pair<unsigned char, unsigned char> pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE9, 0xC9}, {0xE0, 0xC0}, {0xFE, 0xDE}, {0xF8, 0xD8},
        {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}, {0xDF, 0xDF}, {0xF7, 0xF7},
        {0xB5, 0xB5}, {'1', '1'},   {0xC9, 0xC9}, {0x95, 0x95}};
    for (const auto& [from, to] : pairs) {
        EXPECT_EQ(static_cast<unsigned char>(UpperCp1252(static_cast<char>(from))), to)
            << static_cast<int>(from);
    }
    // The search key is upper-cased with each ligature written out as two letters, while 0xF8 is
    // only raised to 0xD8 and not replaced by a plain letter.
    EXPECT_EQ(FoldedSearchKey("\xC6sir \xF8l \x9C"
                              "uf"),
              "AESIR \xD8L OEUF");
}

} // namespace
