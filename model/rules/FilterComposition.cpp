/*
 * Turns a plain copy of the filter controls into the card filter lists of the three source lists.
 * ComposeDrawDeckFilter serves both draw-deck sides, each with its own page state and the shared
 * menu state. It adds one filter per active control, through small helpers that the site
 * composition reuses where its page has the same criteria. ComposeSiteFilter reads only the site
 * buttons and the criteria the sites page has, and never the menus. A control left at its "no
 * condition" value adds no filter, so an untouched state yields an empty list.
 */
#include "FilterComposition.h"

#include "CardTextFilters.h"
#include "FormatFilters.h"
#include "TextUtil.h"

namespace tallowmere {
namespace {

// Each of cost, strength and vitality adds a filter only when a comparison is chosen; the value is
// passed as it stands, even 0.
void AddValueFilters(TCardFilterList& list, const TAdvancedCriteria& c) {
    if (c.Cost.Comparison != TFilterComparison::None) {
        list.Add<TCardFilterCostAsInteger>(c.Cost.Comparison, c.Cost.Value);
    }
    if (c.Strength.Comparison != TFilterComparison::None) {
        list.Add<TCardFilterForce>(c.Strength.Comparison, c.Strength.Value);
    }
    if (c.Vitality.Comparison != TFilterComparison::None) {
        list.Add<TCardFilterLife>(c.Vitality.Comparison, c.Vitality.Value);
    }
}

void AddQuantityFilter(TCardFilterList& list, const TAdvancedCriteria& c) {
    if (c.Quantity.Comparison != TFilterComparison::None) {
        list.Add<TCardFilterQuantity>(c.Quantity.Comparison, c.Quantity.Value);
    }
}

void AddKeywordAndPhaseFilters(TCardFilterList& list, const TAdvancedCriteria& c) {
    // InvertKeyword travels with the keyword filter; with no keyword chosen it adds nothing on its
    // own.
    if (c.Keyword != TKeyword::None) {
        list.Add<TCardFilterKeyword>(c.Keyword, c.InvertKeyword);
    }
    if (c.Phase != TPhase::None) {
        list.Add<TCardFilterPhase>(c.Phase);
    }
}

void AddTextAndAbilityFilters(TCardFilterList& list, const TAdvancedCriteria& c, bool french) {
    if (!c.GameText.empty()) {
        list.Add<TCardFilterGameText>(c.GameText, french);
    }
    // AbilitiesAnd only picks which filter class receives the same set of abilities.
    if (!c.Abilities.Empty()) {
        if (c.AbilitiesAnd) {
            list.Add<TCardFilterAbilitiesAND>(c.Abilities);
        } else {
            list.Add<TCardFilterAbilitiesOR>(c.Abilities);
        }
    }
}

void AddFormatFilter(TCardFilterList& list, TFormatMenuItem format) {
    // All adds nothing, and so does any value outside the listed items, as the switch has no
    // default.
    switch (format) {
    case TFormatMenuItem::All:
        break;
    case TFormatMenuItem::Standard:
        list.Add<TCardFilterStandardTournament>();
        break;
    case TFormatMenuItem::Expanded:
        list.Add<TCardFilterExpandedTournament>();
        break;
    case TFormatMenuItem::StandardXList:
        list.Add<TCardFilterStandardXList>();
        break;
    case TFormatMenuItem::StandardRotation:
        list.Add<TCardFilterStandardRotation>();
        break;
    case TFormatMenuItem::OpenBlockRList:
        list.Add<TCardFilterOpenRList>();
        break;
    case TFormatMenuItem::ExpandedXList:
        list.Add<TCardFilterExpandedXList>();
        break;
    case TFormatMenuItem::ExpandedRList:
        list.Add<TCardFilterExpandedRList>();
        break;
    case TFormatMenuItem::CustomFormat:
        list.Add<TCardFilterCustomFormat>();
        break;
    }
}

void AddExclusionFilters(TCardFilterList& list, const TExcludeMenuItems& items) {
    using E = TExcludeMenuItem;
    // NotLegal adds the filter that accepts legal cards, and each other item its Not filter; every
    // checked item adds its own filter.
    if (items.Contains(E::NotLegal)) {
        list.Add<TCardFilterTournamentLegal>();
    }
    if (items.Contains(E::StandardXList)) {
        list.Add<TCardFilterNotStandardXList>();
    }
    if (items.Contains(E::OpenRList)) {
        list.Add<TCardFilterNotOpenRList>();
    }
    if (items.Contains(E::ExpandedXList)) {
        list.Add<TCardFilterNotExpandedXList>();
    }
    if (items.Contains(E::ExpandedRList)) {
        list.Add<TCardFilterNotExpandedRList>();
    }
    if (items.Contains(E::Promos)) {
        list.Add<TCardFilterNotPromos>();
    }
    if (items.Contains(E::Legends)) {
        list.Add<TCardFilterNotLegends>();
    }
    if (items.Contains(E::Masterworks)) {
        list.Add<TCardFilterNotMasterworks>();
    }
}

std::uint16_t BlockMask(const TBlockMenuItems& items) {
    std::uint16_t mask = 0;
    for (TBlockMenuItem item : items.Values()) {
        // Item i sets bit i, following the enum order: FOTR (0) and WOTR (3) give 1 | 8 = 9. The
        // ten items fit in the sixteen bits.
        mask = static_cast<std::uint16_t>(mask | (1u << static_cast<unsigned>(item)));
    }
    return mask;
}

} // namespace

TCardTypes TypeButtonTypes(TTypeButton button) {
    switch (button) {
    case TTypeButton::Companion:
        // Companion lists the ring-bearers too; a value not listed returns an empty set.
        return {TCardType::Companion, TCardType::RingBearer};
    case TTypeButton::Ally:
        return {TCardType::Ally};
    case TTypeButton::Follower:
        return {TCardType::Follower};
    case TTypeButton::Artifact:
        return {TCardType::Artifact};
    case TTypeButton::Possession:
        return {TCardType::Possession};
    case TTypeButton::Condition:
        return {TCardType::Condition};
    case TTypeButton::Event:
        return {TCardType::Event};
    case TTypeButton::Minion:
        return {TCardType::Minion};
    }
    return {};
}

int DrawDeckCriteriaCount(const TAdvancedCriteria& c) {
    // Fourteen conditions, so the result runs from 0 to 14; SiteCost and InvertKeyword are not
    // among them and never raise the count.
    const bool conditions[] = {
        c.Signet != TSignet::Unknown,
        c.Rarity != TRarity::None,
        c.Unicity != TUnicity::None,
        c.SubType != TCardSubType::None,
        c.Cost.Comparison != TFilterComparison::None,
        c.Strength.Comparison != TFilterComparison::None,
        c.Vitality.Comparison != TFilterComparison::None,
        !c.StrengthBonus.empty(),
        !c.VitalityBonus.empty(),
        c.Quantity.Comparison != TFilterComparison::None,
        c.Keyword != TKeyword::None,
        c.Phase != TPhase::None,
        !c.GameText.empty(),
        !c.Abilities.Empty(),
    };
    int count = 0;
    for (const bool on : conditions)
        count += on ? 1 : 0;
    return count;
}

TCardFilterList ComposeDrawDeckFilter(const TDrawDeckFilterState& page,
                                      const TFilterMenuState& menus, bool french) {
    const TQuickFilterState& quick = page.Quick;
    const TAdvancedCriteria& adv = page.Advanced;
    TCardFilterList list;
    // A number text that is not an integer adds no filter, as if the field were empty.
    if (const auto number = ParseInt(quick.NumberText)) {
        list.Add<TCardFilterNumber>(*number);
    }
    // All checked blocks go into one filter as a bit mask rather than one filter each.
    if (!menus.Blocks.Empty()) {
        list.Add<TCardFilterBlockOr>(BlockMask(menus.Blocks));
    }
    if (adv.Signet != TSignet::Unknown) {
        list.Add<TCardFilterSignet>(adv.Signet);
    }
    if (adv.Rarity != TRarity::None) {
        list.Add<TCardFilterRarity>(adv.Rarity);
    }
    if (adv.Unicity != TUnicity::None) {
        list.Add<TCardFilterUnicity>(adv.Unicity);
    }
    // The title is not trimmed, so a text of spaces alone still adds a title filter.
    if (!quick.TitleText.empty()) {
        if (quick.StartOfWord) {
            list.Add<TCardFilterTitleStart>(quick.TitleText, french);
        } else {
            list.Add<TCardFilterTitleMiddle>(quick.TitleText, french);
        }
    }
    if (!quick.CultureButtons.Empty()) {
        list.Add<TCardFilterCulture>(quick.CultureButtons);
    }
    if (!quick.TypeButtons.Empty()) {
        // The buttons that are down are merged into one type set: Companion and Minion give
        // Companion, RingBearer and Minion, tested by a single filter.
        TCardTypes types;
        for (TTypeButton button : quick.TypeButtons.Values()) {
            for (TCardType type : TypeButtonTypes(button).Values()) {
                types.Include(type);
            }
        }
        list.Add<TCardFilterMainType>(types);
    }
    if (adv.SubType != TCardSubType::None) {
        list.Add<TCardFilterSubType>(adv.SubType);
    }
    AddValueFilters(list, adv);
    if (!adv.StrengthBonus.empty()) {
        list.Add<TCardFilterForceBonus>(adv.StrengthBonus);
    }
    if (!adv.VitalityBonus.empty()) {
        list.Add<TCardFilterLifeBonus>(adv.VitalityBonus);
    }
    AddQuantityFilter(list, adv);
    AddKeywordAndPhaseFilters(list, adv);
    AddTextAndAbilityFilters(list, adv, french);
    // Format and exclusions come from the shared menus, so both sides apply the same ones.
    AddFormatFilter(list, menus.Format);
    AddExclusionFilters(list, menus.Exclusions);
    return list;
}

TCardFilterList ComposeFreePeoplesFilter(const TFilterState& state, bool french) {
    return ComposeDrawDeckFilter(state.FreePeoples, state.Menus, french);
}

TCardFilterList ComposeShadowFilter(const TFilterState& state, bool french) {
    return ComposeDrawDeckFilter(state.Shadow, state.Menus, french);
}

TCardFilterList ComposeSiteFilter(const TFilterState& state, bool french) {
    const TSiteFilterState& sites = state.Sites;
    const TAdvancedCriteria& adv = sites.Advanced;
    TCardFilterList list;
    // A block outside 1..4, including 0, adds no block filter.
    if (sites.Block >= 1 && sites.Block <= 4) {
        list.Add<TCardFilterBlock>(sites.Block);
    }
    // The number buttons are hidden while the War of the Ring block is down.
    if (sites.Block != 4 && sites.SiteNumber >= 1 && sites.SiteNumber <= 9) {
        // Site numbers 1 to 9 map onto signets counted from SiteNumber1: number 3 gives
        // SiteNumber1 + 2. The cast needs those nine signets to follow one another; 0 ("All") adds
        // nothing.
        list.Add<TCardFilterSignet>(
            static_cast<TSignet>(static_cast<int>(TSignet::SiteNumber1) + sites.SiteNumber - 1));
    }
    if (adv.Rarity != TRarity::None) {
        list.Add<TCardFilterRarity>(adv.Rarity);
    }
    // Unicity, sub-type, signet, values and bonuses of the page are not read here, whatever they
    // hold.
    AddKeywordAndPhaseFilters(list, adv);
    if (!adv.SiteCost.empty()) {
        list.Add<TCardFilterCostAsString>(adv.SiteCost);
    }
    AddQuantityFilter(list, adv);
    AddTextAndAbilityFilters(list, adv, french);
    return list;
}

} // namespace tallowmere
