/*
 * Builds the item lists (code and text pairs) of the advanced filter combo boxes, by filter page
 * and card-title language, and fills a combo box from such a list. The subtype, keyword and phase
 * lists are written as vocabulary codes that ValueOf turns into enum values; they are named in the
 * chosen language and sorted by Sorted behind an empty first item. The rarity, unicity and signet
 * lists keep enum order instead. SelectedCode reads 0 when nothing is selected, the code that the
 * sorted lists and the text lists give their empty first item.
 */
#include "AdvancedFiltersItems.h"

#include "CardVocabulary.h"
#include "Collation.h"
#include "ModelText.h"

#include <QComboBox>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace tallowmere {

namespace {

// The lists are written with the vocabulary's codes, which read better than numbers; a code
// that the vocabulary lacks is a mistake in this file and found at once by the tests.
template <typename E, typename CodeOf> int ValueOf(const char* code, int count, CodeOf codeOf) {
    // Searches values from 1 upwards, so value 0 is never matched, and compares each value's code
    // with the given one. An unknown code ends the program through qFatal.
    for (int v = 1; v < count; ++v)
        if (codeOf(static_cast<E>(v)) == code)
            return v;
    qFatal("advanced filters: unknown code %s", code);
}

using TModelItems = std::vector<std::pair<int, std::string>>;

// The empty item first, the others by their text as the card lists sort titles.
TFilterItems Sorted(TModelItems items) {
    // Items whose texts collate as equal keep their order in the code list.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return CompareCollated(a.second, b.second) < 0;
    });
    // The empty item has code 0, the code SelectedCode reports for a combo with no selection.
    TFilterItems result{{0, QString()}};
    for (const auto& [code, text] : items)
        result.push_back({code, FromModel(text)});
    return result;
}

// Codes follow the position from 0, so in ComparisonItems the empty text is 0, "=" is 1, ">=" is 2
// and "<=" is 3.
TFilterItems Texts(std::initializer_list<QString> texts) {
    TFilterItems items;
    int code = 0;
    for (const QString& text : texts)
        items.push_back({code++, text});
    return items;
}

// A negative bonus is written with an en dash (U+2013), so Minus(2) gives an en dash followed by
// 2.
QString Minus(int n) {
    return QString(QChar(0x2013)) + QString::number(n); // the en dash of the catalogue
}

} // namespace

TFilterItems RarityItems(bool french) {
    TFilterItems items;
    // Takes every value from 0 through Promo, including the first, in enum order and unsorted.
    for (int v = 0; v <= static_cast<int>(TRarity::Promo); ++v)
        items.push_back({v, FromModel(RarityName(static_cast<TRarity>(v), french))});
    return items;
}

TFilterItems UnicityItems(bool french) {
    TFilterItems items;
    for (int v = 0; v < kUnicityCount; ++v)
        items.push_back({v, FromModel(UnicityName(static_cast<TUnicity>(v), french))});
    return items;
}

TFilterItems SubTypeItems(TFilterPage page, bool french) {
    static const std::initializer_list<const char*> kFreePeoples = {
        "NONE",  "ARMOR",    "BOX",       "BRACERS",    "BROOCH",       "CLOAK",  "DWARF",
        "ELF",   "ENT",      "GAUNTLETS", "HANDWEAPON", "HELM",         "HOBBIT", "MAN",
        "MOUNT", "PALANTIR", "PHIAL",     "PIPE",       "RANGEDWEAPON", "RING",   "SHIELD",
        "STAFF", "TREE",     "WIZARD",    "WRAITH"};
    static const std::initializer_list<const char*> kShadow = {
        "NONE",  "BALROG", "CREATURE", "HALFTROLL", "HANDWEAPON", "HOBBIT",       "MAIA",
        "MAN",   "MOUNT",  "NAZGUL",   "ORC",       "PALANTIR",   "RANGEDWEAPON", "SPIDER",
        "STAFF", "TROLL",  "URUKHAI",  "WIZARD",    "WRAITH"};
    TModelItems items;
    // The Sites page has no subtypes, so its list holds only the empty item.
    if (page == TFilterPage::Sites)
        return {{0, QString()}};
    // Any page other than Free Peoples that reaches this point uses the Shadow list.
    for (const char* code : page == TFilterPage::FreePeoples ? kFreePeoples : kShadow) {
        const int v = ValueOf<TCardSubType>(code, kCardSubTypeCount, CardSubTypeCode);
        items.emplace_back(v, CardSubTypeName(static_cast<TCardSubType>(v), french));
    }
    return Sorted(std::move(items));
}

TFilterItems KeywordItems(TFilterPage page, bool french) {
    static const std::initializer_list<const char*> kFreePeoples = {
        "Aid",           "Archer",      "Damage +1",  "Defender +1", "Enduring", "Fellowship",
        "Fortification", "Hunter 1",    "Hunter 2",   "Hunter 3",    "Knight",   "Pipeweed",
        "Ranger",        "Ring-bearer", "Ring-bound", "Spell",       "Stealth",  "Tale",
        "Toil",          "Unhasty",     "Valiant",    "Villager"};
    static const std::initializer_list<const char*> kShadow = {
        "Ambush",   "Archer", "Besieger", "Corsair",  "Damage +1",  "Damage +2", "Easterling",
        "Enduring", "Engine", "Fierce",   "Hunter 1", "Hunter 2",   "Hunter 3",  "Hunter 4",
        "Hunter 6", "Lurker", "Machine",  "Muster",   "Search",     "Southron",  "Spell",
        "Tentacle", "Toil",   "Tracker",  "Twilight", "Warg-rider", "Weather"};
    static const std::initializer_list<const char*> kSites = {
        "Battleground", "Dwelling", "Forest",    "Marsh",      "Mountain",
        "Plains",       "River",    "Sanctuary", "Underground"};
    // A page that is neither Free Peoples nor Shadow gets the site keywords.
    const auto& codes = page == TFilterPage::FreePeoples ? kFreePeoples
                        : page == TFilterPage::Shadow    ? kShadow
                                                         : kSites;
    TModelItems items;
    for (const char* code : codes) {
        const int v = ValueOf<TKeyword>(code, kKeywordCount, KeywordCode);
        items.emplace_back(v, KeywordName(static_cast<TKeyword>(v), french));
    }
    return Sorted(std::move(items));
}

TFilterItems SignetItems(TFilterPage page, bool french) {
    // Values 0 and 1 lead each list, which keeps the order written here rather than sorting by
    // text.
    std::vector<int> values = {0, 1};
    if (page == TFilterPage::FreePeoples) {
        // The companions' signets, the ring-bearers' resistances and the allies' home sites
        // that the cards carry.
        values.insert(values.end(),
                      {2, 3, 4, 5, 7, 9, 17, 18, 19, 20, 21, 22, 24, 25, 29, 30, 31, 32, 33, 34});
    } else if (page == TFilterPage::Shadow) {
        // Adds nine consecutive values from SiteNumber1: n = 1 gives SiteNumber1 and n = 9 gives
        // SiteNumber1 + 8.
        for (int n = 1; n <= 9; ++n)
            values.push_back(static_cast<int>(TSignet::SiteNumber1) + n - 1);
    } else {
        // The Sites page has no signet choices beyond the empty item.
        return {{0, QString()}};
    }
    TFilterItems items;
    for (int v : values)
        items.push_back({v, FromModel(SignetName(static_cast<TSignet>(v), french))});
    return items;
}

TFilterItems PhaseItems(TFilterPage page, bool french) {
    static const std::initializer_list<const char*> kPhases = {"FEL", "SHA", "MAN", "ARC",  "ASS",
                                                               "SKI", "REG", "RES", "_TUR", "_MOV"};
    TModelItems items;
    // Each code is copied into a std::string, so that the comparisons below match by content
    // rather than by pointer.
    for (const std::string code : kPhases) {
        // The Free Peoples act in the fellowship phase, the Shadow in its own; sites in both.
        if ((code == "FEL" && page == TFilterPage::Shadow) ||
            (code == "SHA" && page == TFilterPage::FreePeoples))
            continue;
        const int v = ValueOf<TPhase>(code.c_str(), kPhaseCount, PhaseCode);
        items.emplace_back(v, PhaseName(static_cast<TPhase>(v), french));
    }
    return Sorted(std::move(items));
}

TFilterItems ComparisonItems() {
    return Texts({QString(), QStringLiteral("="), QStringLiteral(">="), QStringLiteral("<=")});
}

TFilterItems StrengthBonusItems() {
    return Texts({QString(), QStringLiteral("+5"), QStringLiteral("+4"), QStringLiteral("+3"),
                  QStringLiteral("+2"), QStringLiteral("+1"), Minus(1), Minus(2), Minus(3)});
}

TFilterItems VitalityBonusItems() {
    return Texts({QString(), QStringLiteral("+3"), QStringLiteral("+2"), QStringLiteral("+1"),
                  Minus(1), Minus(2)});
}

TFilterItems SiteCostItems() {
    // The empty text is code 0 and the dash is code 1, so each cost sits two codes above its
    // number: cost 0 is code 2 and cost 9 is code 11.
    TFilterItems items = Texts({QString(), QStringLiteral("-")});
    for (int cost = 0; cost <= 9; ++cost)
        items.push_back({cost + 2, QString::number(cost)});
    return items;
}

void FillCombo(QComboBox& combo, const TFilterItems& items) {
    // The code selected before clearing is kept, so the same choice survives a refill when the new
    // list still holds it.
    const int code = SelectedCode(combo);
    combo.clear();
    int selected = 0;
    for (const TFilterItem& item : items) {
        // A combo on code 7 whose new list holds 7 at index 3 stays on index 3. If the code is
        // missing, the first item is selected; if it appears twice, the later one wins.
        if (item.Code == code)
            selected = combo.count();
        combo.addItem(item.Text, item.Code);
    }
    combo.setCurrentIndex(selected);
}

int SelectedCode(const QComboBox& combo) {
    // A combo with no current item, whether empty or just cleared, reads as 0, the code of the
    // empty item.
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

} // namespace tallowmere
