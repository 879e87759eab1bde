// The filter lists of the three source lists, composed from the state of the controls.
#include "FilterComposition.h"

#include "CardInfoList.h"
#include "CardLines.h"
#include "CardTextFilters.h"
#include "FormatFilters.h"

#include <gtest/gtest.h>
#include <typeindex>

using namespace tallowmere;
using test::CardLine;
using test::MakeCatalogue;

namespace {

// Lists the typeid of each filter in the list's own order, so the tests can check which filters a
// composition made and in what order, without looking at their parameters.
std::vector<std::type_index> Kinds(const TCardFilterList& list) {
    std::vector<std::type_index> kinds;
    for (int i = 0; i < list.Count(); ++i) {
        kinds.emplace_back(typeid(list.Items(i)));
    }
    return kinds;
}

// The expected kinds, in the order the types are given, for comparison with Kinds.
template <typename... F> std::vector<std::type_index> KindsOf() {
    return {std::type_index(typeid(F))...};
}

// Runs the list over one sub-list of the catalogue and joins the IDs kept with single spaces, in
// the order ApplyFilterList returns them; a list that keeps nothing gives an empty string.
std::string Ids(const TCardFilterList& list, const TCardInfoList& catalogue, TCardSubList sub) {
    std::string ids;
    for (const TCardInfoItem* card : ApplyFilterList(list, catalogue.SubList(sub))) {
        ids += (ids.empty() ? "" : " ") + card->ID;
    }
    return ids;
}

// Sets fifteen criteria. A draw deck list makes fourteen filters of them, since the site cost adds
// nothing there (see the count test); the site list keeps eight of them.
TAdvancedCriteria EveryCriterion() {
    TAdvancedCriteria a;
    a.Rarity = TRarity::Rare;
    a.Unicity = TUnicity::Unique;
    a.SubType = TCardSubType::NoSubType;
    a.Signet = TSignet::Aragorn;
    a.Cost = {TFilterComparison::AtMost, 2};
    a.Strength = {TFilterComparison::AtLeast, 5};
    a.Vitality = {TFilterComparison::Equal, 3};
    a.Quantity = {TFilterComparison::AtLeast, 1};
    a.StrengthBonus = "+1";
    a.VitalityBonus = "+2";
    a.Keyword = static_cast<TKeyword>(3);
    a.Phase = static_cast<TPhase>(5);
    a.SiteCost = "2";
    a.GameText = "exert";
    a.Abilities.Include(static_cast<TAbility>(4));
    return a;
}

// A default state adds no filter to any list, and an empty list keeps its whole sub-list, as the
// first QuickFilters check shows with all four cards.
TEST(FilterComposition, NothingSetGivesEmptyListsThatShowWholeSubLists) {
    const TFilterState state;
    EXPECT_EQ(ComposeFreePeoplesFilter(state, false).Count(), 0);
    EXPECT_EQ(ComposeShadowFilter(state, false).Count(), 0);
    EXPECT_EQ(ComposeSiteFilter(state, false).Count(), 0);
}

TEST(FilterComposition, DrawDeckListTakesEveryFilterInItsOrder) {
    TFilterState state;
    TDrawDeckFilterState& fp = state.FreePeoples;
    fp.Quick.NumberText = "12";
    fp.Quick.TitleText = "gan";
    // StartOfWord false is what makes the title filter TCardFilterTitleMiddle.
    fp.Quick.StartOfWord = false;
    fp.Quick.CultureButtons.Include(TCulture::Elven);
    fp.Quick.TypeButtons.Include(TTypeButton::Ally);
    fp.Advanced = EveryCriterion();
    state.Menus.Blocks.Include(TBlockMenuItem::FOTR);
    state.Menus.Format = TFormatMenuItem::Expanded;
    // Every exclusion item is set, so the list ends with the filters they add, after the format's.
    for (int i = 0; i < kExcludeMenuItemCount; ++i) {
        state.Menus.Exclusions.Include(static_cast<TExcludeMenuItem>(i));
    }
    // Quick and advanced filters interleave here rather than following page by page: the number
    // comes first, the block menu second, then signet, rarity and unicity before the title,
    // culture and type, and the format and exclusions last.
    const auto expected =
        KindsOf<TCardFilterNumber, TCardFilterBlockOr, TCardFilterSignet, TCardFilterRarity,
                TCardFilterUnicity, TCardFilterTitleMiddle, TCardFilterCulture, TCardFilterMainType,
                TCardFilterSubType, TCardFilterCostAsInteger, TCardFilterForce, TCardFilterLife,
                TCardFilterForceBonus, TCardFilterLifeBonus, TCardFilterQuantity,
                TCardFilterKeyword, TCardFilterPhase, TCardFilterGameText, TCardFilterAbilitiesOR,
                TCardFilterExpandedTournament, TCardFilterTournamentLegal,
                TCardFilterNotStandardXList, TCardFilterNotOpenRList, TCardFilterNotExpandedXList,
                TCardFilterNotExpandedRList, TCardFilterNotPromos, TCardFilterNotLegends,
                TCardFilterNotMasterworks>();
    EXPECT_EQ(Kinds(ComposeFreePeoplesFilter(state, false)), expected);
    // The Shadow list reads its own page only; the menus apply to both.
    EXPECT_EQ(
        Kinds(ComposeShadowFilter(state, false)),
        (KindsOf<TCardFilterBlockOr, TCardFilterExpandedTournament, TCardFilterTournamentLegal,
                 TCardFilterNotStandardXList, TCardFilterNotOpenRList, TCardFilterNotExpandedXList,
                 TCardFilterNotExpandedRList, TCardFilterNotPromos, TCardFilterNotLegends,
                 TCardFilterNotMasterworks>()));
}

TEST(FilterComposition, SiteListTakesItsOwnFiltersInItsOrderAndNoMenu) {
    TFilterState state;
    state.Sites.Block = 1;
    state.Sites.SiteNumber = 3;
    state.Sites.Advanced = EveryCriterion();
    // AbilitiesAnd turns the abilities filter into TCardFilterAbilitiesAND where the draw deck
    // pages get the OR kind.
    state.Sites.Advanced.AbilitiesAnd = true;
    state.Menus.Format = TFormatMenuItem::Standard;
    state.Menus.Blocks.Include(TBlockMenuItem::TTT);
    state.Menus.Exclusions.Include(TExcludeMenuItem::Promos);
    // The format, block menu and exclusion set above add nothing to sites; of the advanced
    // criteria only signet, rarity, keyword, phase, site cost (read as a string), quantity, game
    // text and abilities are kept, and the site cost lands between phase and quantity.
    EXPECT_EQ(Kinds(ComposeSiteFilter(state, false)),
              (KindsOf<TCardFilterBlock, TCardFilterSignet, TCardFilterRarity, TCardFilterKeyword,
                       TCardFilterPhase, TCardFilterCostAsString, TCardFilterQuantity,
                       TCardFilterGameText, TCardFilterAbilitiesAND>()));
}

// The count the editor shows ("2 advanced filters") is the number of filters the criteria add,
// whatever the criteria: options that add nothing by themselves count for nothing.
TEST(FilterComposition, DrawDeckCriteriaCountIsTheNumberOfFiltersTheCriteriaAdd) {
    TAdvancedCriteria siteCostOnly;
    siteCostOnly.SiteCost = "2";
    TAdvancedCriteria optionsOnly;
    optionsOnly.InvertKeyword = true;
    optionsOnly.AbilitiesAnd = true;
    TAdvancedCriteria twoValues;
    twoValues.Cost = {TFilterComparison::AtMost, 0};
    twoValues.GameText = "exert";
    // Site cost alone adds nothing to a draw deck list, nor do InvertKeyword and AbilitiesAnd
    // without a value to apply to; two values make two filters, and EveryCriterion's fifteen make
    // fourteen.
    const std::pair<TAdvancedCriteria, int> cases[] = {
        {TAdvancedCriteria{}, 0}, {siteCostOnly, 0},      {optionsOnly, 0},
        {twoValues, 2},           {EveryCriterion(), 14},
    };
    for (const auto& [criteria, count] : cases) {
        TDrawDeckFilterState page;
        page.Advanced = criteria;
        EXPECT_EQ(DrawDeckCriteriaCount(criteria), count);
        // Composing the page with empty menus must give the same count, so the number shown and
        // the filters made can't drift apart.
        EXPECT_EQ(ComposeDrawDeckFilter(page, {}, false).Count(), count);
    }
}

TEST(FilterComposition, EachFormatItemAddsItsFilter) {
    const std::pair<TFormatMenuItem, std::vector<std::type_index>> items[] = {
        {TFormatMenuItem::All, {}},
        {TFormatMenuItem::Standard, KindsOf<TCardFilterStandardTournament>()},
        {TFormatMenuItem::Expanded, KindsOf<TCardFilterExpandedTournament>()},
        {TFormatMenuItem::StandardXList, KindsOf<TCardFilterStandardXList>()},
        {TFormatMenuItem::StandardRotation, KindsOf<TCardFilterStandardRotation>()},
        {TFormatMenuItem::OpenBlockRList, KindsOf<TCardFilterOpenRList>()},
        {TFormatMenuItem::ExpandedXList, KindsOf<TCardFilterExpandedXList>()},
        {TFormatMenuItem::ExpandedRList, KindsOf<TCardFilterExpandedRList>()},
        {TFormatMenuItem::CustomFormat, KindsOf<TCardFilterCustomFormat>()},
    };
    // All adds nothing; each other item adds exactly one filter of its own kind and nothing else.
    // The item is printed as an int to name a failing case.
    for (const auto& [item, kinds] : items) {
        TFilterState state;
        state.Menus.Format = item;
        EXPECT_EQ(Kinds(ComposeFreePeoplesFilter(state, false)), kinds) << static_cast<int>(item);
    }
}

// The parameters reach the filters: checked on a small catalogue.
class ComposedLists : public ::testing::Test {
protected:
    // Seven cards: the Free Peoples sub-list holds the first four and the site sub-list the last
    // three, as the unfiltered results in QuickFilters and SiteButtons show.
    void SetUp() override {
        catalogue_ = MakeCatalogue({
            CardLine({{0, "elf-ally"},
                      {1, "1"},
                      {4, "12"},
                      {6, "Galadriel"},
                      {18, "ALLY"},
                      {21, "Elven"}}),
            CardLine({{0, "gondor-comp"},
                      {1, "2"},
                      {4, "12"},
                      {6, "Aragorn"},
                      {18, "COMPANION"},
                      {21, "Gondor"}}),
            CardLine({{0, "bearer"},
                      {1, "50"},
                      {6, "Frodo"},
                      {24, "X"},
                      {18, "RINGBEARER"},
                      {21, "Shire"}}),
            CardLine({{0, "shire-event"},
                      {1, "0"},
                      {6, "Hobbit Party"},
                      {18, "EVENT"},
                      {21, "Shire"},
                      {24, "0"},
                      {33, "Exert a companion."}}),
            CardLine({{0, "site-1-3"},
                      {1, "1"},
                      {6, "Bree"},
                      {18, "SITE3"},
                      {24, "1"},
                      {27, "3"},
                      {21, "Sites"}}),
            CardLine({{0, "site-1-6"},
                      {1, "1"},
                      {6, "Moria"},
                      {18, "SITE6"},
                      {24, "3"},
                      {27, "6"},
                      {21, "Sites"}}),
            CardLine({{0, "site-4"},
                      {1, "4"},
                      {6, "Road"},
                      {18, "SITE"},
                      {24, "0"},
                      {27, "3"},
                      {21, "Sites"}}),
        });
    }

    std::string FreePeoples(const TFilterState& state) const {
        return Ids(ComposeFreePeoplesFilter(state, false), *catalogue_, TCardSubList::FreePeoples);
    }
    std::string Sites(const TFilterState& state) const {
        return Ids(ComposeSiteFilter(state, false), *catalogue_, TCardSubList::Site);
    }

    std::unique_ptr<TCardInfoList> catalogue_;
};

TEST_F(ComposedLists, QuickFilters) {
    // Starts from a default state and changes only the Free Peoples quick page, so each check sees
    // that one control alone.
    const auto with = [](auto change) {
        TFilterState state;
        change(state.FreePeoples.Quick);
        return state;
    };
    EXPECT_EQ(FreePeoples(with([](auto&) {})), "elf-ally gondor-comp bearer shire-event");
    EXPECT_EQ(FreePeoples(with([](auto& q) { q.NumberText = "12"; })), "elf-ally gondor-comp");
    // A number too long for an integer filters nothing.
    EXPECT_EQ(FreePeoples(with([](auto& q) { q.NumberText = "99999999999"; })),
              "elf-ally gondor-comp bearer shire-event");
    EXPECT_EQ(FreePeoples(with([](auto& q) {
                  q.TitleText = "RAG";
                  q.StartOfWord = false;
              })),
              "gondor-comp");
    // By default the title must start a word: no word of the titles starts with "rag", so nothing
    // is kept, while the anywhere-in-title search above finds Aragorn without regard to case.
    EXPECT_EQ(FreePeoples(with([](auto& q) { q.TitleText = "RAG"; })), "");
    // Culture buttons combine as any: Elven or Shire.
    EXPECT_EQ(FreePeoples(with([](auto& q) {
                  q.CultureButtons.Include(TCulture::Elven);
                  q.CultureButtons.Include(TCulture::Shire);
              })),
              "elf-ally bearer shire-event");
    // The Companion button keeps the ring-bearer too.
    EXPECT_EQ(FreePeoples(with([](auto& q) { q.TypeButtons.Include(TTypeButton::Companion); })),
              "gondor-comp bearer");
    EXPECT_EQ(FreePeoples(with([](auto& q) {
                  q.TypeButtons.Include(TTypeButton::Ally);
                  q.TypeButtons.Include(TTypeButton::Event);
              })),
              "elf-ally shire-event");
}

TEST_F(ComposedLists, BlockMenuItemsCombineAsAny) {
    TFilterState state;
    state.Menus.Blocks.Include(TBlockMenuItem::FOTR);
    state.Menus.Blocks.Include(TBlockMenuItem::Reflections);
    // Two block items keep a card in either; Clear empties the set before OutOfBlocks is tried
    // alone.
    EXPECT_EQ(FreePeoples(state), "elf-ally bearer");
    state.Menus.Blocks.Clear();
    state.Menus.Blocks.Include(TBlockMenuItem::OutOfBlocks);
    EXPECT_EQ(FreePeoples(state), "shire-event");
}

TEST_F(ComposedLists, AdvancedCriteria) {
    TFilterState state;
    // The game text is matched without regard to case: "EXERT" finds "Exert a companion."
    state.FreePeoples.Advanced.GameText = "EXERT";
    EXPECT_EQ(FreePeoples(state), "shire-event");
    // Resets every control so only the cost criterion applies next; shire-event costs 0 and
    // bearer's non-numeric cost meets at most 0 as -1.
    state = {};
    state.FreePeoples.Advanced.Cost = {TFilterComparison::AtMost, 0};
    // A cost that is not a number counts as -1.
    EXPECT_EQ(FreePeoples(state), "bearer shire-event");
}

TEST_F(ComposedLists, SiteButtons) {
    TFilterState state;
    EXPECT_EQ(Sites(state), "site-1-3 site-1-6 site-4");
    state.Sites.Block = 1;
    EXPECT_EQ(Sites(state), "site-1-3 site-1-6");
    state.Sites.SiteNumber = 3;
    EXPECT_EQ(Sites(state), "site-1-3");
    // The number buttons are hidden, and not applied, while War of the Ring is down.
    state.Sites.Block = 4;
    EXPECT_EQ(Sites(state), "site-4");
    state.Sites.Block = 0;
    // Block 0 applies no block, so site number 3 alone keeps site-1-3 and site-4 from two blocks.
    EXPECT_EQ(Sites(state), "site-1-3 site-4");
    state.Sites.SiteNumber = 0;
    // The site list applies SiteCost, which draw deck lists ignore, and it keeps only site-1-6.
    state.Sites.Advanced.SiteCost = "3";
    EXPECT_EQ(Sites(state), "site-1-6");
}

} // namespace
