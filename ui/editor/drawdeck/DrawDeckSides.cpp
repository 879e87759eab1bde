/*
 * Holds the two fixed side tables, Free Peoples and Shadow, and the small lookups that choose
 * between them by side. Each table fills TDrawDeckSideInfo strictly in its declaration order:
 * object names first, then interface text entries, then the culture and type buttons. The order of
 * those last two lists is the order in which the quick filter box lays out its buttons, and also
 * the index it uses to map a clicked button back to its culture or type. Every lookup treats any
 * side that is not FreePeoples as Shadow.
 */
#include "DrawDeckSides.h"

namespace tallowmere {

namespace {

// Aggregate initialisation, so each value lands in the struct field at the same position; adding
// or moving a field in TDrawDeckSideInfo shifts every later entry here. The ten sort texts fill
// SortItemTexts. If kSourceListOrderCount grows, missing trailing entries become 0; if it shrinks,
// the extra entries fail to compile.
const TDrawDeckSideInfo kFreePeoples{
    "PAMainFreePeople",
    "PAFPTop",
    "GBFPFilters",
    "LAFPNameSearch",
    "EDFPFilterText",
    "LAFPNumberSearch",
    "EDFPFilterNumber",
    "RBFPFilterStart",
    "RBFPFilterMiddle",
    "SBFPFilterAllCultures",
    "SBFPFilterAllTypes",
    "LAFPSourceAction",
    "LAFPSourceCount",
    "SGFPSource",
    "SPLFP",
    "PAFPSelectedList",
    "LAFPDestAction",
    "SBFPSortListBy",
    "PMFPSort",
    "MIFPSort",
    "SGFP",
    "TMFPRefresh",
    {31, 32, 191, 192, 193},
    35,
    36,
    37,
    38,
    39,
    44,
    45,
    54,
    {55, 259, 56, 260, 261, 262, 57, 263, 58, 264},
    176,
    178,
    257,
    {
        {TCulture::Dwarven, "SBFPFilterCultDwarven"},
        {TCulture::Elven, "SBFPFilterCultElven"},
        {TCulture::Gandalf, "SBFPFilterCultGandalf"},
        {TCulture::Gondor, "SBFPFilterCultGondor"},
        {TCulture::Rohan, "SBFPFilterCultRohan"},
        {TCulture::Shire, "SBFPFilterCultShire"},
        {TCulture::Gollum, "SBFPFilterCultGollum"},
    },
    {
        {TTypeButton::Companion, "SBFPFilterTypeCompanion", 179},
        {TTypeButton::Ally, "SBFPFilterTypeAlly", 180},
        {TTypeButton::Follower, "SBFPFilterTypeFollower", 350},
        {TTypeButton::Artifact, "SBFPFilterTypeArtifact", 181},
        {TTypeButton::Possession, "SBFPFilterTypePossession", 182},
        {TTypeButton::Condition, "SBFPFilterTypeCondition", 183},
        {TTypeButton::Event, "SBFPFilterTypeEvent", 184},
    },
};

// Same layout as kFreePeoples, with ten cultures and six type buttons. Gollum is listed here as
// well as on the Free Peoples side, which is what lets IsPageCulture answer true for it on both
// pages.
const TDrawDeckSideInfo kShadow{
    "PAMainShadow",
    "PAShadowTop",
    "GBSFilters",
    "LASNameSearch",
    "EDShadowFilterText",
    "LASNumberSearch",
    "EDShadowFilterNumber",
    "RBShadowFilterStart",
    "RBShadowFilterMiddle",
    "SBShadowFilterAllCultures",
    "SBShadowFilterAllTypes",
    "LASSourceAction",
    "LAShadowSourceCount",
    "SGShadowSource",
    "SPLShadow",
    "PAShadowSelectedList",
    "LASDestAction",
    "SBSSortListBy",
    "PMSSort",
    "MISSort",
    "SGShadow",
    "TMShadowRefresh",
    {33, 34, 194, 195, 196},
    59,
    60,
    61,
    62,
    63,
    68,
    69,
    77,
    {78, 265, 79, 266, 267, 268, 80, 269, 81, 270},
    177,
    185,
    258,
    {
        {TCulture::Dunland, "SBShadowFilterCultDunland"},
        {TCulture::Gollum, "SBShadowFilterCultGollum"},
        {TCulture::Isengard, "SBShadowFilterCultIsengard"},
        {TCulture::Men, "SBShadowFilterCultMen"},
        {TCulture::Moria, "SBShadowFilterCultMoria"},
        {TCulture::Orc, "SBShadowFilterCultOrc"},
        {TCulture::Raider, "SBShadowFilterCultRaider"},
        {TCulture::Ringwraith, "SBShadowFilterCultRingwraith"},
        {TCulture::Sauron, "SBShadowFilterCultSauron"},
        {TCulture::Uruk, "SBShadowFilterCultUruk"},
    },
    {
        {TTypeButton::Minion, "SBShadowFilterTypeMinion", 186},
        {TTypeButton::Follower, "SBShadowFilterTypeFollower", 373},
        {TTypeButton::Artifact, "SBShadowFilterTypeArtifact", 187},
        {TTypeButton::Possession, "SBShadowFilterTypePossession", 188},
        {TTypeButton::Condition, "SBShadowFilterTypeCondition", 189},
        {TTypeButton::Event, "SBShadowFilterTypeEvent", 190},
    },
};

} // namespace

// Returns a reference to a namespace-scope constant, so callers may keep it for the program's
// life.
const TDrawDeckSideInfo& DrawDeckSideInfo(TDeckSide side) {
    return side == TDeckSide::FreePeoples ? kFreePeoples : kShadow;
}

// Linear scan of the side's culture buttons. For example, Dwarven gives true only for FreePeoples,
// Uruk only for Shadow, and Gollum for both.
bool IsPageCulture(TDeckSide side, TCulture culture) {
    for (const TCultureButtonInfo& button : DrawDeckSideInfo(side).Cultures)
        if (button.Culture == culture)
            return true;
    return false;
}

// Returns a reference into the caller's filter state, not a copy, so whoever holds it edits that
// state directly. `filters` must outlive the holder.
TQuickFilterState& QuickFilterOf(TFilterState& filters, TDeckSide side) {
    return side == TDeckSide::FreePeoples ? filters.FreePeoples.Quick : filters.Shadow.Quick;
}

// Maps the side to the catalogue sub-list the source grid is filled from.
TCardSubList SourceSubList(TDeckSide side) {
    return side == TDeckSide::FreePeoples ? TCardSubList::FreePeoples : TCardSubList::Shadow;
}

} // namespace tallowmere
