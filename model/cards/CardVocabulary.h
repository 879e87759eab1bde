// The fixed enumerations every card carries, their file codes and their display names.
// All texts are Windows-1252 bytes.
#pragma once

#include "EnumSet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallowmere {

enum class TCardSide : std::uint8_t { None = 0, Special = 1, FP = 2, Shadow = 3 };
inline constexpr int kCardSideCount = 4;

enum class TUnicity : std::uint8_t { None = 0, Unique = 1, NotUnique = 2 };
inline constexpr int kUnicityCount = 3;

// 11..19 SITE1..SITE9, 20..28 SITET1..SITET9, 29..37 SITER1..SITER9, 38 unnumbered SITE.
enum class TCardType : std::uint8_t {
    None = 0,
    Ally = 1,
    Artifact = 2,
    Companion = 3,
    Condition = 4,
    Event = 5,
    Follower = 6,
    Minion = 7,
    OneRing = 8,
    Possession = 9,
    RingBearer = 10,
    Site1 = 11,
    SiteT1 = 20,
    SiteR1 = 29,
    Site = 38,
};
inline constexpr int kCardTypeCount = 39;

enum class TCardSubType : std::uint8_t { None = 0, NoSubType = 1 };
inline constexpr int kCardSubTypeCount = 35;

enum class TCulture : std::uint8_t {
    Unknown = 0,
    OneRing = 1,
    Dwarven = 2,
    Elven = 3,
    Gandalf = 4,
    Gondor = 5,
    Isengard = 6,
    Moria = 7,
    Ringwraith = 8,
    Sauron = 9,
    Shire = 10,
    Sites = 11,
    Dunland = 12,
    Raider = 13,
    Rohan = 14,
    Gollum = 15,
    Men = 16,
    Orc = 17,
    Uruk = 18,
};
inline constexpr int kCultureCount = 19;

enum class TRarity : std::uint8_t {
    None = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    RarePlus = 4,
    Legends = 5,
    Masterworks = 6,
    Premium = 7,
    Starter = 8,
    Promo = 9,
    PromoD = 10,
};
inline constexpr int kRarityCount = 11;

// 6..14 site number 1..9, 15..24 ring-bearer resistance 1..10, 25..34 resistance 1..10.
enum class TSignet : std::uint8_t {
    Unknown = 0,
    None = 1,
    Aragorn = 2,
    Frodo = 3,
    Gandalf = 4,
    Theoden = 5,
    SiteNumber1 = 6,
    BearerResistance1 = 15,
    Resistance1 = 25,
};
inline constexpr int kSignetCount = 35;

enum class TKeyword : std::uint8_t { None = 0 };
inline constexpr int kKeywordCount = 51;

enum class TPhase : std::uint8_t { None = 0 };
inline constexpr int kPhaseCount = 19;

enum class TAbility : std::uint8_t { None = 0 };
inline constexpr int kAbilityCount = 152;

// NoCategory: what ability 0 (and any value out of range) belongs to.
enum class TAbilityCategory : std::uint8_t {
    Cost = 0,
    Counters = 1,
    Attributes = 2,
    Abilities = 3,
    SitesMove = 4,
    Misc = 5,
    Assignment = 6,
    Heal = 7,
    Wound = 8,
    Exert = 9,
    Kill = 10,
    Discard = 11,
    Telepathy = 12,
    Possession = 13,
    Condition = 14,
    Follower = 15,
    FilteringCycling = 16,
    NoCategory = 255,
};
inline constexpr int kAbilityCategoryCount = 17;

using TCardSubTypes = EnumSet<TCardSubType, kCardSubTypeCount>;
using TKeywords = EnumSet<TKeyword, kKeywordCount>;
using TPhases = EnumSet<TPhase, kPhaseCount>;
using TAbilities = EnumSet<TAbility, kAbilityCount>;

// Site types: the number of a numbered site type (1..9), 0 for every other type.
int SiteNumberOfType(TCardType type);
bool IsNumberedSiteType(TCardType type); // 11..37
bool IsSiteType(TCardType type);         // 11..38

// Display names. `french` picks the French name. Values out of range give an empty text.
const std::string& CardSideCode(TCardSide v);
const std::string& UnicityName(TUnicity v, bool french);
const std::string& CardTypeCode(TCardType v);
const std::string& CardTypeName(TCardType v, bool french);
const std::string& CardSubTypeCode(TCardSubType v);
const std::string& CardSubTypeName(TCardSubType v, bool french);
const std::string& CultureCode(TCulture v);
const std::string& CultureName(TCulture v, bool french);
const std::string& CultureBBCodeTag(TCulture v);
const std::string& RarityCode(TRarity v);       // catalogue code
const std::string& CustomRarityCode(TRarity v); // custom format code
const std::string& RarityName(TRarity v, bool french);
const std::string& SignetCode(TSignet v);
const std::string& SignetNumberText(TSignet v);
const std::string& SignetName(TSignet v, bool french);
const std::string& KeywordCode(TKeyword v); // also the English name
const std::string& KeywordName(TKeyword v, bool french);
const std::string& PhaseCode(TPhase v);
const std::string& PhaseName(TPhase v, bool french);
const std::string& AbilityCode(TAbility v);
const std::string& AbilityName(TAbility v, bool french);
TAbilityCategory AbilityCategoryOf(TAbility v);
const std::string& AbilityCategoryName(TAbilityCategory v, bool french);

// Parsers of catalogue fields (first match wins, ASCII-only case folding, no trimming
// unless stated).
TCardSide StrToCardSide(std::string_view text);
TCardType StrToCardType(std::string_view text);
TCulture StrToCulture(std::string_view text);
TUnicity StrToUnicity(std::string_view text);
TRarity StrToRarity(std::string_view text, int serie);
TRarity StrToCustomRarity(std::string_view text);
TSignet StrToSignet(std::string_view text);
TCardSubTypes StrToSubTypes(std::string_view text);
TKeywords StrToKeywords(std::string_view text); // trims the field itself
TPhases StrToPhases(std::string_view text);     // trims the field itself
TAbilities StrToAbilities(std::string_view text);

// A legality column: true when the trimmed text is "X" in either case.
bool StrToLegalityMark(std::string_view text);

} // namespace tallowmere
