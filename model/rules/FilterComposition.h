// The filter lists of the three source lists of the deck editor, composed from a plain copy of
// the state of the controls: the quick filters of each draw-deck page, the block, format and
// exclusion menus, the site buttons of the general page and the three pages of the advanced
// filters window. The windows only fill this state; the composition lives here, so the tool
// and the tests build exactly the lists the windows build.
//
// The filters are added cheapest first, so that a refresh rejects most cards after a few
// integer tests and reaches the text searches for the rest only.
#pragma once

#include "CardFilters.h"

#include <cstdint>
#include <string>

namespace tallowmere {

// The format items of the block menu, a radio group: All adds no filter.
enum class TFormatMenuItem : std::uint8_t {
    All,
    Standard,
    Expanded,
    StandardXList,
    StandardRotation,
    OpenBlockRList,
    ExpandedXList,
    ExpandedRList,
    CustomFormat,
};

// The block items in the order of the mask bits: item i stands for kBlockMaskBlocks[i].
enum class TBlockMenuItem : std::uint8_t {
    FOTR,
    TTT,
    ROTK,
    WOTR,
    TH,
    Reflections,
    MiddleEarth,
    WraithCollection,
    OutOfBlocks,
    AgesEnd,
};
using TBlockMenuItems = EnumSet<TBlockMenuItem, kBlockMaskBlockCount>;

enum class TExcludeMenuItem : std::uint8_t {
    NotLegal,
    StandardXList,
    OpenRList,
    ExpandedXList,
    ExpandedRList,
    Promos,
    Legends,
    Masterworks,
};
inline constexpr int kExcludeMenuItemCount = 8;
using TExcludeMenuItems = EnumSet<TExcludeMenuItem, kExcludeMenuItemCount>;

// The check marks of the two menus; they restrict both draw-deck lists, never the sites.
struct TFilterMenuState {
    TFormatMenuItem Format = TFormatMenuItem::All;
    TBlockMenuItems Blocks;
    TExcludeMenuItems Exclusions;
};

// The type buttons of the two draw-deck pages. Companion also lists the ring-bearers.
enum class TTypeButton : std::uint8_t {
    Companion,
    Ally,
    Follower,
    Artifact,
    Possession,
    Condition,
    Event,
    Minion,
};
inline constexpr int kTypeButtonCount = 8;
using TTypeButtons = EnumSet<TTypeButton, kTypeButtonCount>;

// The card types one button lists.
TCardTypes TypeButtonTypes(TTypeButton button);

// The quick filters above a draw-deck source list.
struct TQuickFilterState {
    std::string NumberText; // as typed: a text that is no integer adds nothing
    std::string TitleText;  // as typed, not trimmed
    bool StartOfWord = true;
    TCultures CultureButtons; // the cultures of the buttons that are down
    TTypeButtons TypeButtons;
};

struct TValueCriterion {
    TFilterComparison Comparison = TFilterComparison::None;
    int Value = 0;
};

// One page of the advanced filters window. Code 0 (and empty texts) means "no condition".
// The sites page has no uniqueness, sub-type, signet, cost, strength, vitality or bonus
// criteria and the draw-deck pages no site cost; the composition reads what its page has.
struct TAdvancedCriteria {
    TRarity Rarity = TRarity::None;
    TUnicity Unicity = TUnicity::None;
    TCardSubType SubType = TCardSubType::None;
    TSignet Signet = TSignet::Unknown;
    TValueCriterion Cost;
    TValueCriterion Strength;
    TValueCriterion Vitality;
    TValueCriterion Quantity;
    std::string StrengthBonus;
    std::string VitalityBonus;
    TKeyword Keyword = TKeyword::None;
    bool InvertKeyword = false;
    TPhase Phase = TPhase::None;
    std::string SiteCost; // the text of the site cost item; empty for the empty item
    std::string GameText;
    TAbilities Abilities;
    bool AbilitiesAnd = false; // the OR button is chosen at first
};

struct TDrawDeckFilterState {
    TQuickFilterState Quick;
    TAdvancedCriteria Advanced;
};

struct TSiteFilterState {
    int Block = 0;      // the site block button down: 1..4, or 0 for none
    int SiteNumber = 0; // the site number button down: 1..9, or 0 for "All"
    TAdvancedCriteria Advanced;
};

struct TFilterState {
    TDrawDeckFilterState FreePeoples;
    TDrawDeckFilterState Shadow;
    TSiteFilterState Sites;
    TFilterMenuState Menus;
};

// How many conditions of an advanced filters page narrow a draw-deck list (the sites page's own
// criteria are not counted: its lists never read them).
int DrawDeckCriteriaCount(const TAdvancedCriteria& criteria);

// The filter list of a draw-deck source list (the Free Peoples and Shadow lists are composed
// alike from their own page state). `french`: the French card titles are shown.
TCardFilterList ComposeDrawDeckFilter(const TDrawDeckFilterState& page,
                                      const TFilterMenuState& menus, bool french);
TCardFilterList ComposeFreePeoplesFilter(const TFilterState& state, bool french);
TCardFilterList ComposeShadowFilter(const TFilterState& state, bool french);
// The filter list of the site list of the adventure deck; the menus do not apply to it.
TCardFilterList ComposeSiteFilter(const TFilterState& state, bool french);

} // namespace tallowmere
