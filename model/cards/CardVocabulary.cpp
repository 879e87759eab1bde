/*
 * Maps each card enumeration to its catalogue codes and to its English and French names. Every
 * table is a function-local static built on first use, and the enum value is the row index, so the
 * row order decides which value each code and name belongs to. Values past a table's end read as a
 * shared empty string. Text is converted from UTF-8 by W as each table is built. Parsing runs the
 * other way: the StrTo functions look a code up through one CodeIndex per table, which returns the
 * first matching row, and ParseList does the same for each token of a separator-delimited field,
 * logging the tokens it cannot place.
 */
#include "CardVocabulary.h"

#include "Codec.h"
#include "DiagnosticLog.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace tallowmere {
namespace {

using TextTable = std::vector<std::string>;

// Codes and names of one enumeration, indexed by value, already in Windows-1252.
struct Vocabulary {
    // Codes as the catalogue writes them. The table is empty for enumerations that are only named
    // and never parsed through a CodeIndex.
    TextTable codes;
    // Names by enum value. A vocabulary may leave its name tables empty (Sides does), and NameAt
    // then gives "".
    TextTable english;
    TextTable french;
};

// The out-of-range result must be a reference that outlives the call, so it is a static string
// rather than a temporary.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Each entry is converted once with W and keeps its input position, which is the enum value.
TextTable Texts(std::initializer_list<std::string_view> utf8) {
    TextTable out;
    out.reserve(utf8.size());
    for (std::string_view text : utf8) {
        out.push_back(W(text));
    }
    return out;
}

struct NameRow {
    std::string_view code;
    std::string_view english;
    std::string_view french;
};

Vocabulary FromRows(std::initializer_list<NameRow> rows) {
    // All three columns are pushed for every row, so codes and names stay aligned index for index.
    Vocabulary v;
    for (const NameRow& row : rows) {
        v.codes.push_back(W(row.code));
        v.english.push_back(W(row.english));
        v.french.push_back(W(row.french));
    }
    return v;
}

template <typename E> const std::string& At(const TextTable& table, E value) {
    // The enum value is used as the index. Any value past the table's end gives the empty text
    // instead of a read out of range.
    const auto index = static_cast<std::size_t>(value);
    return index < table.size() ? table[index] : EmptyText();
}

template <typename E>
const std::string& NameAt(const Vocabulary& vocabulary, E value, bool french) {
    // Picks the French column when `french` is set and the English column otherwise, with the same
    // bounds rule as At.
    return At(french ? vocabulary.french : vocabulary.english, value);
}

// Find's "not found" result. It is the largest size_t, so no row index can equal it.
constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);

// Code lookups run for every field of every catalogue line, so each table files its codes by
// length and first letter. Within a bucket the codes keep their value order: the catalogue
// relies on the first code winning where two values share one ("P").
class CodeIndex {
public:
    // The index keeps a reference to `codes`, so the table must outlive it; IndexOf passes only
    // function-local static tables. Indexes enter their buckets in increasing order, which is the
    // value order Find depends on.
    explicit CodeIndex(const TextTable& codes) : codes_(codes) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            buckets_[Bucket(codes[i])].push_back(i);
        }
    }
    // Codes of another length or first letter cannot match, so only a handful are compared,
    // in value order as a plain scan would.
    std::size_t Find(std::string_view text) const {
        // Only the codes in the same bucket are compared, and the first match in value order wins.
        // In Rarities, for example, "P" yields 7 and never 9.
        for (const std::size_t i : buckets_[Bucket(text)]) {
            if (SameTextAscii(codes_[i], text)) {
                return i;
            }
        }
        return kNoMatch;
    }

private:
    // The bucket number has two parts: the length, capped at 15, in the high bits, and the low
    // five bits of the upper-cased first byte in the low bits. For example, "FP" has length 2 and
    // 'F' (0x46) has low bits 6, so it lands in 2 << 5 | 6 = 70. Codes of 15 bytes or more share
    // the length part, and first bytes with the same low five bits share a bucket; SameTextAscii
    // still decides the match, so sharing only costs extra comparisons.
    static std::size_t Bucket(std::string_view text) {
        const std::size_t length = std::min<std::size_t>(text.size(), 15);
        // Upper-casing puts a code and its lower-case spelling in the same bucket. An empty text
        // uses 0 as its first byte, which lands in bucket 0.
        const auto first = static_cast<unsigned char>(text.empty() ? 0 : UpperAscii(text[0]));
        return length << 5 | (first & 31u);
    }

    const TextTable& codes_;
    // 16 length values times 32 first-byte values gives 512 buckets. The largest possible bucket
    // number, 15 << 5 | 31 = 511, fits.
    std::array<std::vector<std::size_t>, 16 * 32> buckets_;
};

// These overloads let IndexOf serve table functions that return a Vocabulary as well as those that
// return a bare code table. SignetVocabulary binds to the Vocabulary overload.
const TextTable& CodesOf(const Vocabulary& v) {
    return v.codes;
}
const TextTable& CodesOf(const TextTable& codes) {
    return codes;
}

// One index per table, built on first use.
template <auto Table> const CodeIndex& IndexOf() {
    // There is one static per table function. It is built on the first lookup and then kept for
    // the rest of the run.
    static const CodeIndex index(CodesOf(Table()));
    return index;
}

template <typename E, std::size_t N>
EnumSet<E, N> ParseList(std::string_view field, char separator, const CodeIndex& codes,
                        std::string_view diagnostic) {
    // For example, the Keywords table with '/' reads "Archer/Fierce/" as Archer (3) and Fierce
    // (15) and skips the final empty token.
    EnumSet<E, N> set;
    const std::string_view trimmed = Trim(field);
    // A blank field gives the empty set and logs nothing.
    if (trimmed.empty()) {
        return set;
    }
    const std::vector<std::string_view> tokens = SplitFields(trimmed, separator);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view token = tokens[i];
        // Only an empty last token is skipped. An empty token elsewhere, as in "A//B", is looked
        // up, lands on the blank row and is logged.
        if (token.empty() && i + 1 == tokens.size()) {
            continue; // a trailing separator is common in the catalogue and means nothing
        }
        const std::size_t value = codes.Find(token);
        // Value 0 is each table's blank or placeholder row and never enters a set. Unknown and
        // blank tokens are logged with the diagnostic prefix and skipped, and the rest of the
        // field is still read.
        if (value == kNoMatch || value == 0) {
            LogMessage(std::string(diagnostic) + std::string(token));
            continue;
        }
        set.Include(static_cast<E>(value));
    }
    return set;
}

const Vocabulary& Sides() {
    // Sides have codes only, so their names read as "".
    static const Vocabulary v{Texts({"", "SPECIAL", "FP", "S"}), {}, {}};
    return v;
}

const Vocabulary& Unicities() {
    // Unicity has names only and no codes; StrToUnicity reads it without a CodeIndex.
    static const Vocabulary v{
        {}, Texts({"", "Unique", "Non-unique"}), Texts({"", "Uniques", "Non uniques"})};
    return v;
}

// A ring-bearer shows as a companion; the 28 site types all show as "Site".
const Vocabulary& CardTypes() {
    static const Vocabulary v = [] {
        // Rows 0 to 10 come from the table below. Then follow SITE1 to SITE9 (11 to 19), SITET1 to
        // SITET9 (20 to 28), SITER1 to SITER9 (29 to 37), and the bare SITE (38).
        Vocabulary t = FromRows({
            {"", "", ""},
            {"ALLY", "Ally", "Allié"},
            {"ARTIFACT", "Artifact", "Artefact"},
            {"COMPANION", "Companion", "Compagnon"},
            {"CONDITION", "Condition", "Situation"},
            {"EVENT", "Event", "Evénement"},
            {"FOLLOWER", "Follower", "Suivant"},
            {"MINION", "Minion", "Séide"},
            {"ONERING", "Ring", "Anneau"},
            {"POSSESSION", "Possession", "Possession"},
            {"RINGBEARER", "Companion", "Compagnon"},
        });
        for (const char* path : {"SITE", "SITET", "SITER"}) {
            for (int n = 1; n <= 9; ++n) {
                // The site codes are plain ASCII, so they are pushed without going through W.
                t.codes.push_back(path + std::to_string(n));
            }
        }
        // The bare "SITE" is pushed last, giving it value 38, the top of the site range that
        // AddCard files.
        t.codes.push_back("SITE"); // a site without a number
        // resize pads both name tables up to kCardTypeCount with "Site", so every site type gets
        // that name and the first eleven rows keep theirs.
        t.english.resize(kCardTypeCount, "Site");
        t.french.resize(kCardTypeCount, "Site");
        return t;
    }();
    return v;
}

const Vocabulary& SubTypes() {
    // Value 1, "NONE", is a real code that can enter a set; value 0 is the blank row that
    // ParseList rejects.
    static const Vocabulary v = FromRows({
        {"", "", ""},
        {"NONE", "None", "Aucun"},
        {"ARMOR", "Armor", "Armure"},
        {"BALROG", "Balrog", "Balrog"},
        {"BOX", "Box", "Boîte"},
        {"BRACERS", "Bracers", "Brassards"},
        {"BROOCH", "Brooch", "Broche"},
        {"CLOAK", "Cloak", "Cape"},
        {"CREATURE", "Creature", "Créature"},
        {"DWARF", "Dwarf", "Nain"},
        {"ELF", "Elf", "Elfe"},
        {"ENT", "Ent", "Ent"},
        {"GAUNTLETS", "Gauntlets", "Gantelets"},
        {"HALFTROLL", "Half-Troll", "Semi-Troll"},
        {"HANDWEAPON", "Hand weapon", "Arme de mêlée"},
        {"HELM", "Helm", "Heaume"},
        {"HOBBIT", "Hobbit", "Hobbit"},
        {"MAIA", "Maia", "Maia"},
        {"MAN", "Man", "Homme"},
        {"MOUNT", "Mount", "Monture"},
        {"NAZGUL", "Nazgûl", "Nazgûl"},
        {"ORC", "Orc", "Orque"},
        {"PALANTIR", "Palantír", "Palantír"},
        {"PHIAL", "Phial", "Fiole"},
        {"PIPE", "Pipe", "Pipe"},
        {"RANGEDWEAPON", "Ranged weapon", "Arme de portée"},
        {"RING", "Ring", "Anneau"},
        {"SHIELD", "Shield", "Bouclier"},
        {"SPIDER", "Spider", "Araignée"},
        {"STAFF", "Staff", "Bâton"},
        {"TREE", "Tree", "Arbre"},
        {"TROLL", "Troll", "Troll"},
        {"URUKHAI", "Uruk-hai", "Ourouk-Haï"},
        {"WIZARD", "Wizard", "Magicien"},
        {"WRAITH", "Wraith", "Spectre"},
    });
    return v;
}

const Vocabulary& Cultures() {
    // Row 0's code "Unknown" parses to value 0, the same result StrToCulture gives for unmatched
    // text.
    static const Vocabulary v = FromRows({
        {"Unknown", "Unknown", "Inconnu"},
        {"OneRing", "One Ring", "L'Anneau Unique"},
        {"Dwarven", "Dwarven", "Nain"},
        {"Elven", "Elven", "Elfique"},
        {"Gandalf", "Gandalf", "Gandalf"},
        {"Gondor", "Gondor", "Gondor"},
        {"Isengard", "Isengard", "Isengard"},
        {"Moria", "Moria", "Moria"},
        {"Ringwraith", "Wraith", "Spectres"},
        {"Sauron", "Sauron", "Sauron"},
        {"Shire", "Shire", "Comté"},
        {"Sites", "Sites", "Sites"},
        {"Dunland", "Dunland", "Dun"},
        {"Raider", "Raider", "Pillards"},
        {"Rohan", "Rohan", "Rohan"},
        {"Gollum", "Gollum", "Gollum"},
        {"Men", "Men", "Hommes"},
        {"Orc", "Orc", "Orc"},
        {"Uruk", "Uruk-hai", "Uruk-haï"},
    });
    return v;
}

// The cultures without a forum picture write nothing.
const TextTable& CultureTags() {
    // Indexed like Cultures, with 19 entries each. Entries 0, 1 and 11 (Unknown, OneRing and
    // Sites) are empty.
    static const TextTable tags =
        Texts({"", "", "[dwarven]", "[elven]", "[gandalf]", "[gondor]", "[isengard]", "[moria]",
               "[ringwraith]", "[sauron]", "[shire]", "", "[dunland]", "[raider]", "[rohan]",
               "[gollum]", "[men]", "[orc]", "[uruk]"});
    return tags;
}

// The catalogue spells value 7 "P", like value 9, so "P" always reads as value 7 first.
const Vocabulary& Rarities() {
    // The names of values 9 and 10 are both Promo, and StrToRarity turns value 10 into
    // TRarity::Promo.
    static const Vocabulary v = FromRows({
        {"", "", ""},
        {"C", "Common", "Commune"},
        {"U", "Uncommon", "Peu commune"},
        {"R", "Rare", "Rare"},
        {"R+", "Rare+", "Rare+"},
        {"RF", "Legends series", "Legends series"},
        {"RG", "Legends Masterworks series", "Legends Masterworks series"},
        {"P", "Premium", "Premium"},
        {"S", "Starter", "Starter"},
        {"P", "Promo", "Promo"},
        {"D", "Promo", "Promo"},
    });
    return v;
}

// The custom format file tells value 7 apart as "PM".
const TextTable& CustomRarityCodes() {
    // Same value order as Rarities. Here value 7 has its own code "PM", so "P" finds value 9.
    static const TextTable codes =
        Texts({"", "C", "U", "R", "R+", "RF", "RG", "PM", "S", "P", "D"});
    return codes;
}

struct SignetVocabulary : Vocabulary {
    // The bare number of each signet, or "" for the first six values.
    TextTable numbers;
};

const SignetVocabulary& Signets() {
    static const SignetVocabulary v = [] {
        SignetVocabulary t;
        // Rows 0 to 5: 0 is "Unknown" with empty names, 1 has a blank code and the name None, and
        // 2 to 5 are the four companion signets.
        static_cast<Vocabulary&>(t) = FromRows({
            {"Unknown", "", ""},
            {"", "None", "Aucun"},
            {"Ara", "Aragorn", "Aragorn"},
            {"Fro", "Frodo", "Frodon"},
            {"Gan", "Gandalf", "Gandalf"},
            {"Thé", "Théoden", "Théoden"},
        });
        // Six empty numbers come first so that numbers stays indexed by value, like codes.
        t.numbers = TextTable(t.codes.size());
        // Site numbers use codes "1" to "9" at values 6 to 14, and their number text is the code
        // itself.
        for (int n = 1; n <= 9; ++n) {
            const std::string number = std::to_string(n);
            t.codes.push_back(number);
            t.numbers.push_back(number);
            t.english.push_back("Site " + number);
            t.french.push_back("Site " + number);
        }
        // Converted once here because these French words hold accented letters; the ASCII parts
        // need no conversion.
        const std::string bearerFrench = W("Porteur Résistance ");
        const std::string resistanceFrench = W("Résistance ");
        // Bearer resistance uses R1 to R10 at values 15 to 24. For example, "R3" is value 17, with
        // number "3" and English name "Bearer Resistance 3".
        for (int n = 1; n <= 10; ++n) {
            const std::string number = std::to_string(n);
            t.codes.push_back("R" + number);
            t.numbers.push_back(number);
            t.english.push_back("Bearer Resistance " + number);
            t.french.push_back(bearerFrench + number);
        }
        // Resistance uses C1 to C10 at values 25 to 34. The signet ranges in CardText assume these
        // positions.
        for (int n = 1; n <= 10; ++n) {
            const std::string number = std::to_string(n);
            t.codes.push_back("C" + number);
            t.numbers.push_back(number);
            t.english.push_back("Resistance " + number);
            t.french.push_back(resistanceFrench + number);
        }
        return t;
    }();
    return v;
}

// The code doubles as the English name. There is no "Hunter 5".
const Vocabulary& Keywords() {
    // Values follow row order (Fierce is 15, for example), so a keyword inserted in the middle
    // renumbers every later one.
    static const Vocabulary v = FromRows({
        {"", "", ""},
        {"Aid", "Aid", "Aide"},
        {"Ambush", "Ambush", "Embuscade"},
        {"Archer", "Archer", "Archer"},
        {"Battleground", "Battleground", "Champ de bataille"},
        {"Besieger", "Besieger", "Assiégeant"},
        {"Corsair", "Corsair", "Pirate"},
        {"Damage +1", "Damage +1", "Dégâts +1"},
        {"Damage +2", "Damage +2", "Dégâts +2"},
        {"Defender +1", "Defender +1", "Défenseur +1"},
        {"Dwelling", "Dwelling", "Résidence"},
        {"Easterling", "Easterling", "Oriental"},
        {"Enduring", "Enduring", "Pugnace"},
        {"Engine", "Engine", "Engin"},
        {"Fellowship", "Fellowship", "Compagnie"},
        {"Fierce", "Fierce", "Acharné"},
        {"Forest", "Forest", "Forêt"},
        {"Fortification", "Fortification", "Fortification"},
        {"Hunter 1", "Hunter 1", "Chasseur 1"},
        {"Hunter 2", "Hunter 2", "Chasseur 2"},
        {"Hunter 3", "Hunter 3", "Chasseur 3"},
        {"Hunter 4", "Hunter 4", "Chasseur 4"},
        {"Hunter 6", "Hunter 6", "Chasseur 6"},
        {"Knight", "Knight", "Chevalier"},
        {"Lurker", "Lurker", "Embusqué"},
        {"Machine", "Machine", "Machine"},
        {"Marsh", "Marsh", "Marais"},
        {"Mountain", "Mountain", "Montagne"},
        {"Muster", "Muster", "Rassembleur"},
        {"Pipeweed", "Pipeweed", "Herbe à pipe"},
        {"Plains", "Plains", "Plaine"},
        {"Ranger", "Ranger", "Rôdeur"},
        {"Ring-bearer", "Ring-bearer", "Porteur de l'Anneau"},
        {"Ring-bound", "Ring-bound", "Associé à l'Anneau"},
        {"River", "River", "Rivière"},
        {"Sanctuary", "Sanctuary", "Sanctuaire"},
        {"Search", "Search", "Recherche"},
        {"Southron", "Southron", "Suderon"},
        {"Spell", "Spell", "Sort"},
        {"Stealth", "Stealth", "Dissimulation"},
        {"Tale", "Tale", "Récit"},
        {"Tentacle", "Tentacle", "Tentacule"},
        {"Toil", "Toil", "Éreintement"},
        {"Tracker", "Tracker", "Traqueur"},
        {"Twilight", "Twilight", "Crépusculaire"},
        {"Underground", "Underground", "Souterrain"},
        {"Unhasty", "Unhasty", "Peu hâtif"},
        {"Valiant", "Valiant", "Vaillant"},
        {"Villager", "Villager", "Villageois"},
        {"Warg-rider", "Warg-rider", "Chevaucheur de ouargue"},
        {"Weather", "Weather", "Climat"},
    });
    return v;
}

// The underscore codes mark a card acting in that phase indirectly; "_TUR" and "_MOV" are
// moments rather than phases.
const Vocabulary& Phases() {
    // The indirect codes all begin with '_'. Those of length 4 share one bucket (4 << 5 | 31 =
    // 159), so a lookup of one of them compares up to ten codes, while "FEL" and "_FEL" fall apart
    // by length.
    static const Vocabulary v = FromRows({
        {"", "", ""},
        {"FEL", "Fellowship", "Compagnie"},
        {"MAN", "Maneuver", "Manœuvre"},
        {"ARC", "Archery", "Archerie"},
        {"ASS", "Assignment", "Affectation"},
        {"SKI", "Skirmish", "Combat"},
        {"REG", "Regroup", "Ralliement"},
        {"RES", "Response", "Réponse"},
        {"SHA", "Shadow", "Ombre"},
        {"_TUR", "Start/end of turn", "Début/Fin de tour"},
        {"_FEL", "Fellowship (indirect)", "Compagnie (indirect)"},
        {"_MAN", "Maneuver (indirect)", "Manœuvre (indirect)"},
        {"_ARC", "Archery (indirect)", "Archerie (indirect)"},
        {"_ASS", "Assignment (indirect)", "Affectation (indirect)"},
        {"_SKI", "Skirmish (indirect)", "Combat (indirect)"},
        {"_REG", "Regroup (indirect)", "Ralliement (indirect)"},
        {"_MOV", "Start/end of move", "Début/Fin de déplacement"},
        {"_RES", "Response (indirect)", "Réponse (indirect)"},
        {"_SHA", "Shadow (indirect)", "Ombre (indirect)"},
    });
    return v;
}

const Vocabulary& AbilityCategories() {
    // Names are indexed by category value. There are no codes, because categories come from
    // kAbilityRows rather than from the catalogue.
    static const Vocabulary v{
        {},
        Texts({"Cost", "Counters", "Attributes", "Abilities", "Sites/Move", "Misc.", "Assignment",
               "Heal", "Wound", "Exert", "Kill", "Discard", "Telepathy", "Possession", "Condition",
               "Follower", "Filtering/Cycling"}),
        Texts({"Coût", "Compteurs", "Attributs", "Capacités", "Sites/Mouvement", "Divers",
               "Affectation", "Guérir", "Blesser", "Affaiblir", "Tuer", "Défausser", "Télépathie",
               "Possession", "Situation", "Suivant", "Filtrage/Cyclage"})};
    return v;
}

// One ability: its code, its category and its two names. The row's position in kAbilityRows is the
// TAbility value.
struct AbilityRow {
    std::string_view code;
    TAbilityCategory category;
    std::string_view english;
    std::string_view french;
};

// Some English texts keep their original spelling ("Ring-beader", "tranfer", "loose"): they
// are shown exactly as written.
constexpr AbilityRow kAbilityRows[] = {
    {"", TAbilityCategory::NoCategory, "", ""},
    // Cost
    {"CostReduction", TAbilityCategory::Cost, "Cost reduction", "Réduction de coût"},
    {"CostIncrease", TAbilityCategory::Cost, "Cost increase", "Augmentation de coût"},
    {"CostBurdenAdd", TAbilityCategory::Cost, "Burden adding to play",
     "Ajoût de point-fardeau pour jouer"},
    {"CostBurdenRem", TAbilityCategory::Cost, "Burden removing to play",
     "Retrait de point-fardeau pour jouer"},
    {"CostThreatAdd", TAbilityCategory::Cost, "Threat adding to play",
     "Ajout de menace pour jouer"},
    {"CostThreatRem", TAbilityCategory::Cost, "Threat removing to play",
     "Retrait de menace pour jouer"},
    {"CostTokenRem", TAbilityCategory::Cost, "Token remove to play", "Retrait de jeton pour jouer"},
    {"CostDFH", TAbilityCategory::Cost, "Discard from hand to play",
     "Défausser de la main pour jouer"},
    {"CostDFG", TAbilityCategory::Cost, "Remove from game to play", "Retirer du jeu pour jouer"},
    {"CostExert", TAbilityCategory::Cost, "Exert to play", "Affaiblir pour jouer"},
    // Counters
    {"TwiAdd", TAbilityCategory::Counters, "Twilight token: add", "Jeton crépusculaire : ajout"},
    {"TwiRem", TAbilityCategory::Counters, "Twilight token: remove",
     "Jeton crépusculaire : suppression"},
    {"BurdenAdd", TAbilityCategory::Counters, "Burden: add", "Point-fardeau : ajout"},
    {"BurdenRem", TAbilityCategory::Counters, "Burden: remove", "Point-fardeau : suppression"},
    {"PreventBurdenAdd", TAbilityCategory::Counters, "Prevent burden adding",
     "Empêcher l'ajout de point-fardeau"},
    {"PreventBurdenRem", TAbilityCategory::Counters, "Prevent burden removing",
     "Empêcher le retrait de point-fardeau"},
    {"Corrupt", TAbilityCategory::Counters, "Ring-beader corruption",
     "Corruption du Porteur de l'Anneau"},
    {"ThreatAdd", TAbilityCategory::Counters, "Threat: add", "Menace : ajout"},
    {"ThreatRem", TAbilityCategory::Counters, "Threat: remove", "Menace : suppression"},
    {"TokenAdd", TAbilityCategory::Counters, "Token: add", "Jeton : ajout"},
    {"TokenRem", TAbilityCategory::Counters, "Token: remove", "Jeton : suppression"},
    {"TokenReinforce", TAbilityCategory::Counters, "Token: reinforce", "Jeton : renforcement"},
    {"TokenSupport", TAbilityCategory::Counters, "Token: support", "Jeton : soutien"},
    // Attributes
    {"ForceAdd", TAbilityCategory::Attributes, "Strength: increase", "Force : augmentation"},
    {"ForceRem", TAbilityCategory::Attributes, "Strength: decrease", "Force : diminution"},
    {"OverPrevent", TAbilityCategory::Attributes, "Triple strength to be overwhelmed",
     "Force triplée pour être submergé"},
    {"VitalityAdd", TAbilityCategory::Attributes, "Vitality: increase", "Vitalité : augmentation"},
    {"VitalityRem", TAbilityCategory::Attributes, "Vitality: decrease", "Vitalité : diminution"},
    {"SignetAdd", TAbilityCategory::Attributes, "Signet: add", "Signe : ajout"},
    {"SignetRem", TAbilityCategory::Attributes, "Signet: remove", "Signe : suppression"},
    {"ResistanceAdd", TAbilityCategory::Attributes, "Resistance: increase",
     "Résistance : augmentation"},
    {"ResistanceRem", TAbilityCategory::Attributes, "Resistance: decrease",
     "Résistance : diminution"},
    {"SiteNumberAdd", TAbilityCategory::Attributes, "Site number: increase",
     "Numéro de site : augmentation"},
    {"SiteNumberRem", TAbilityCategory::Attributes, "Site number: decrease",
     "Numéro de site : diminution"},
    // Abilities
    {"AmbushAdd", TAbilityCategory::Abilities, "Ambush: add", "Embuscade : ajout"},
    {"AmbushRem", TAbilityCategory::Abilities, "Ambush: remove", "Embuscade : suppression"},
    {"AmbushHas", TAbilityCategory::Abilities, "Ambush: initial ability",
     "Embuscade : capacité de base"},
    {"ArchAdd", TAbilityCategory::Abilities, "Archer: add", "Archer : ajout"},
    {"ArchRem", TAbilityCategory::Abilities, "Archer: remove", "Archer : suppression"},
    {"ArchHas", TAbilityCategory::Abilities, "Archer: initial ability",
     "Archer : capacité de base"},
    {"ArchTotalAdd", TAbilityCategory::Abilities, "Archery: increase total",
     "Archerie : augmentation du total"},
    {"ArchTotalRem", TAbilityCategory::Abilities, "Archery: decrease total",
     "Archerie : diminution du total"},
    {"ArchPrevent", TAbilityCategory::Abilities, "Archery: prevent", "Archerie : empêcher"},
    {"DamAdd", TAbilityCategory::Abilities, "Damage: increase", "Dégâts : augmentation"},
    {"DamRem", TAbilityCategory::Abilities, "Damage: decrease", "Dégâts : diminution"},
    {"DamHas", TAbilityCategory::Abilities, "Damage: initial ability", "Dégâts : capacité de base"},
    {"DefAdd", TAbilityCategory::Abilities, "Defender: add", "Défenseur : ajout"},
    {"DefRem", TAbilityCategory::Abilities, "Defender: remove", "Défenseur : suppression"},
    {"DefHas", TAbilityCategory::Abilities, "Defender: initial ability",
     "Défenseur : capacité de base"},
    {"EnduringAdd", TAbilityCategory::Abilities, "Enduring: add", "Pugnace : ajout"},
    {"EnduringRem", TAbilityCategory::Abilities, "Enduring: remove", "Pugnace : suppression"},
    {"EnduringHas", TAbilityCategory::Abilities, "Enduring: initial ability",
     "Pugnace : capacité de base"},
    {"FierceAdd", TAbilityCategory::Abilities, "Fierce: add", "Acharné : ajout"},
    {"FierceRem", TAbilityCategory::Abilities, "Fierce: remove", "Acharné : suppression"},
    {"FierceHas", TAbilityCategory::Abilities, "Fierce: initial ability",
     "Acharné : capacité de base"},
    {"HunterAdd", TAbilityCategory::Abilities, "Hunter: add", "Chasseur : ajout"},
    {"HunterRem", TAbilityCategory::Abilities, "Hunter: remove", "Chasseur : suppression"},
    {"HunterHas", TAbilityCategory::Abilities, "Hunter: initial ability",
     "Chasseur : capacité de base"},
    {"KnightAdd", TAbilityCategory::Abilities, "Knight: add", "Chevalier : ajout"},
    {"LurkerAdd", TAbilityCategory::Abilities, "Lurker: add", "Embusqué : ajout"},
    {"LurkerRem", TAbilityCategory::Abilities, "Lurker: remove", "Embusqué : suppression"},
    {"LurkerHas", TAbilityCategory::Abilities, "Lurker: initial ability",
     "Embusqué : capacité de base"},
    {"MusterAdd", TAbilityCategory::Abilities, "Muster: add", "Rassembleur : ajout"},
    {"MusterRem", TAbilityCategory::Abilities, "Muster: remove", "Rassembleur : suppression"},
    {"MusterHas", TAbilityCategory::Abilities, "Muster: initial ability",
     "Rassembleur : capacité de base"},
    {"RoamingAdd", TAbilityCategory::Abilities, "Roaming: add", "Errance : ajout"},
    {"RoamingRem", TAbilityCategory::Abilities, "Roaming: remove", "Errance : suppression"},
    {"SAPrevent", TAbilityCategory::Abilities, "Prevent special ability or event use",
     "Empêche l'utilisation de capacités spéciales ou d'événements"},
    {"SACancel", TAbilityCategory::Abilities, "Cancel special ability or event effect",
     "Annule l'effet de capacités spéciales ou d'événements"},
    // Sites and move
    {"MoveAdd", TAbilityCategory::SitesMove, "Move limit: increase",
     "Limite de déplacement : augmentation"},
    {"MoveRem", TAbilityCategory::SitesMove, "Move limit: decrease",
     "Limite de déplacement : diminution"},
    {"MoveForce", TAbilityCategory::SitesMove, "Force move", "Déplacement forcé"},
    {"SitePlayNext", TAbilityCategory::SitesMove, "Site: play next", "Site : jouer le suivant"},
    {"SiteReplace", TAbilityCategory::SitesMove, "Site: replace", "Site : remplacer"},
    {"SitePreventReplace", TAbilityCategory::SitesMove, "Site: prevent replace",
     "Site : empêcher le remplacement"},
    {"SCAdd", TAbilityCategory::SitesMove, "Site: control", "Site : contrôler"},
    {"SCRem", TAbilityCategory::SitesMove, "Site: liberate", "Site : libérer"},
    {"SCPrevent", TAbilityCategory::SitesMove, "Site: prevent control",
     "Site : empêcher le contrôle"},
    {"SiteGainKeyword", TAbilityCategory::SitesMove, "Site: gain keyword",
     "Site : gain de mot-clef"},
    {"SiteLooseGametext", TAbilityCategory::SitesMove, "Site: loose gametext",
     "Site : perte de descriptif"},
    // 81..83: the categories are not contiguous from here on
    {"SHInitiative", TAbilityCategory::Misc, "Initiative for Shadow", "Initiative à l'Ombre"},
    {"CreateMinion", TAbilityCategory::Misc, "Create minion", "Créer un séide"},
    {"RemoveFromDeadPile", TAbilityCategory::Kill, "Remove from dead pile",
     "Retirer de la pile des morts"},
    // Assignment
    {"AssignRingBearer", TAbilityCategory::Assignment, "Assign to Ring-bearer",
     "Assigner au Porteur de l'Anneau"},
    {"AssignAlly", TAbilityCategory::Assignment, "Assign to ally", "Assigner à un allié"},
    {"AssignCompanion", TAbilityCategory::Assignment, "Assign to companion",
     "Assigner à un compagnon"},
    {"AssignPrevent", TAbilityCategory::Assignment, "Prevent assignment", "Empêcher l'affectation"},
    {"AssignReplace", TAbilityCategory::Assignment, "Replace character in skirmish",
     "Remplacer un personnage en combat"},
    {"AssignCancel", TAbilityCategory::Assignment, "Cancel skirmish", "Annuler un combat"},
    // Heal, wound, exert
    {"HealAlly", TAbilityCategory::Heal, "Heal ally", "Guérir un allié"},
    {"HealCompanion", TAbilityCategory::Heal, "Heal companion", "Guérir un compagnon"},
    {"HealMinion", TAbilityCategory::Heal, "Heal minion", "Guérir un séide"},
    {"HealPrevent", TAbilityCategory::Heal, "Prevent healing", "Empêcher la guérison"},
    {"WoundPrevent", TAbilityCategory::Wound, "Prevent wound", "Empêcher une blessure"},
    {"WoundDirect", TAbilityCategory::Wound, "Direct wound", "Blessure au choix de l'attaquant"},
    {"WoundIndirect", TAbilityCategory::Wound, "Indirect wound", "Blessure au choix du défenseur"},
    {"ExertPrevent", TAbilityCategory::Exert, "Prevent exertion", "Empêcher l'affaiblissement"},
    {"ExertDirect", TAbilityCategory::Exert, "Direct exertion",
     "Affaiblissement au choix de l'attaquant"},
    {"ExertIndirect", TAbilityCategory::Exert, "Indirect exertion",
     "Affaiblissement au choix du défenseur"},
    // Kill
    {"KillMinion", TAbilityCategory::Kill, "Kill minion", "Tuer un séide"},
    {"KillCompanion", TAbilityCategory::Kill, "Kill companion", "Tuer un compagnon"},
    {"KillAlly", TAbilityCategory::Kill, "Kill ally", "Tuer un allié"},
    {"KillPrevent", TAbilityCategory::Kill, "Prevent kill", "Empêcher la mort"},
    // Discard, with the follower entries in their own group
    {"DiscMinion", TAbilityCategory::Discard, "Discard minion", "Défausser un séide"},
    {"DiscCompanion", TAbilityCategory::Discard, "Discard companion", "Défausser un compagnon"},
    {"DiscAlly", TAbilityCategory::Discard, "Discard ally", "Défausser un allié"},
    {"DiscArtifact", TAbilityCategory::Discard, "Discard artifact", "Défausser un artefact"},
    {"DiscFollower", TAbilityCategory::Follower, "Discard follower", "Défausser un suivant"},
    {"DiscPrevent", TAbilityCategory::Discard, "Prevent discard", "Empêcher la défausse"},
    {"PreventFollower", TAbilityCategory::Follower, "Prevent follower use or tranfer",
     "Empêcher le transfert ou l'utilisation d'un suivant"},
    {"AllyParticipation", TAbilityCategory::Misc, "Ally participation to archery and skirmish",
     "Participation des alliés à l'archerie et aux combats"},
    // Telepathy
    {"LookDeckTop", TAbilityCategory::Telepathy, "Look top of draw deck",
     "Regarder le dessus de la pioche"},
    {"RevealDeckTop", TAbilityCategory::Telepathy, "Reveal top of draw deck",
     "Révéler le dessus de la pioche"},
    {"RevealHand", TAbilityCategory::Telepathy, "Reveal hand", "Révéler la main"},
    // Possession, condition
    {"PossDisc", TAbilityCategory::Possession, "Possession: discard", "Possession : défausser"},
    {"PossToHand", TAbilityCategory::Possession, "Possession: return to hand",
     "Possession : retour en main"},
    {"PossTransfer", TAbilityCategory::Possession, "Possession: transfer",
     "Possession : transfert"},
    {"CondDisc", TAbilityCategory::Condition, "Condition: discard", "Situation : défausser"},
    {"CondToHand", TAbilityCategory::Condition, "Condition: return to hand",
     "Situation : retour en main"},
    {"CondTransfer", TAbilityCategory::Condition, "Condition: transfer", "Situation : transfert"},
    // Filtering and cycling: zone "2" zone
    {"Hand2Stack", TAbilityCategory::FilteringCycling, "Stack card from hand",
     "Empiler une carte depuis la main"},
    {"Disc2Stack", TAbilityCategory::FilteringCycling, "Stack card from discard pile",
     "Empiler une carte depuis la défausse"},
    {"Deck2Stack", TAbilityCategory::FilteringCycling, "Stack card from draw deck",
     "Empiler une carte depuis la pioche"},
    {"Play2Stack", TAbilityCategory::FilteringCycling, "Stack card from play",
     "Empiler une carte depuis le jeu"},
    {"Stack2Hand", TAbilityCategory::FilteringCycling, "Take stacked card in hand",
     "Prendre en main une carte empilée"},
    {"Stack2Disc", TAbilityCategory::FilteringCycling, "Discard stacked card",
     "Défausser une carte empilée"},
    {"Stack2Deck", TAbilityCategory::FilteringCycling, "Shuffle stacked card into draw deck",
     "Mélanger une carte empilée dans la pioche"},
    {"Stack2Play", TAbilityCategory::FilteringCycling, "Play stacked card",
     "Jouer une carte empilée"},
    {"Hand2Disc", TAbilityCategory::FilteringCycling, "Discard from hand",
     "Défausser depuis la main"},
    {"Hand2Deck", TAbilityCategory::FilteringCycling, "Shuffle from hand into draw deck",
     "Mélanger dans la pioche depuis la main"},
    {"Hand2DeckTop", TAbilityCategory::FilteringCycling, "Place from hand on top of draw deck",
     "Placer sur la pioche depuis la main"},
    {"Hand2DeckBottom", TAbilityCategory::FilteringCycling,
     "Place from hand on bottom of draw deck", "Placer sous la pioche depuis la main"},
    {"Disc2Hand", TAbilityCategory::FilteringCycling, "Take in hand from discard pile",
     "Prendre en main depuis la défausse"},
    {"Disc2Play", TAbilityCategory::FilteringCycling, "Play from discard pile",
     "Jouer depuis la défausse"},
    {"Disc2Deck", TAbilityCategory::FilteringCycling, "Shuffle into draw deck from discard pile",
     "Mélanger dans la pioche depuis la défausse"},
    {"Disc2DeckTop", TAbilityCategory::FilteringCycling,
     "Place on top of draw deck from discard pile", "Placer sur la pioche depuis la défausse"},
    {"Disc2DeckBottom", TAbilityCategory::FilteringCycling,
     "Place on bottom of draw deck from discard pile", "Placer sous la pioche depuis la défausse"},
    {"Deck2Disc", TAbilityCategory::FilteringCycling, "Discard from draw deck",
     "Défausser depuis la pioche"},
    {"Deck2Hand", TAbilityCategory::FilteringCycling, "Take in hand from draw deck",
     "Prendre en main depuis la pioche"},
    {"DeckTop2Hand", TAbilityCategory::FilteringCycling, "Draw", "Piocher"},
    {"DeckBottom2Hand", TAbilityCategory::FilteringCycling, "Take in hand from bottom of draw deck",
     "Prendre en main depuis le dessous de la pioche"},
    {"Deck2Play", TAbilityCategory::FilteringCycling, "Play from draw deck",
     "Jouer depuis la pioche"},
    {"Deck2Deck", TAbilityCategory::FilteringCycling, "Reorganize draw deck",
     "Réorganiser la pioche"},
    {"Play2Disc", TAbilityCategory::FilteringCycling, "Discard from play",
     "Défausser depuis le jeu"},
    {"Play2Hand", TAbilityCategory::FilteringCycling, "Return to hand from play",
     "Renvoyer en main depuis le jeu"},
    {"Play2Deck", TAbilityCategory::FilteringCycling, "Shuffle into draw deck from play",
     "Mélanger dans la pioche depuis le jeu"},
    {"Play2DeckTop", TAbilityCategory::FilteringCycling, "Place on top of draw deck from play",
     "Placer sur la pioche depuis le jeu"},
    {"Play2DeckBottom", TAbilityCategory::FilteringCycling,
     "Place on bottom of draw deck from play", "Placer sous la pioche depuis le jeu"},
    {"Dead2Play", TAbilityCategory::FilteringCycling, "Play from dead pile",
     "Jouer depuis la pile des morts"},
    {"RemFromGame", TAbilityCategory::FilteringCycling, "Remove from game", "Retirer du jeu"},
    // Numbered last, yet grouped with the other telepathy entries
    {"RevealDeck", TAbilityCategory::Telepathy, "Reveal deck", "Révéler la pioche"},
};
// Ties the row count to kAbilityCount, so rows and enum falling out of step in number fails to
// compile. The order of the rows is not checked.
static_assert(std::size(kAbilityRows) == kAbilityCount);

const Vocabulary& Abilities() {
    // Codes and names come from the same rows as the categories, so all three share one value
    // order.
    static const Vocabulary v = [] {
        Vocabulary t;
        for (const AbilityRow& row : kAbilityRows) {
            // Codes are stored as written, without W; only the names are converted.
            t.codes.emplace_back(row.code);
            t.english.push_back(W(row.english));
            t.french.push_back(W(row.french));
        }
        return t;
    }();
    return v;
}

} // namespace

int SiteNumberOfType(TCardType type) {
    const int v = static_cast<int>(type);
    // The numbered site types 11 to 37 come in three runs of nine. For example, value 20 (SITET1)
    // gives (20 - 11) % 9 + 1 = 1, and 37 (SITER9) gives 9. The bare site at 38 and every other
    // type give 0.
    if (v >= 11 && v <= 37) {
        return (v - 11) % 9 + 1;
    }
    return 0;
}

bool IsNumberedSiteType(TCardType type) {
    return SiteNumberOfType(type) != 0;
}

bool IsSiteType(TCardType type) {
    // Also accepts the unnumbered TCardType::Site.
    return IsNumberedSiteType(type) || type == TCardType::Site;
}

const std::string& CardSideCode(TCardSide v) {
    // These lookups return references into static tables; a value past a table's end yields the
    // shared empty string.
    return At(Sides().codes, v);
}
const std::string& UnicityName(TUnicity v, bool french) {
    return NameAt(Unicities(), v, french);
}
const std::string& CardTypeCode(TCardType v) {
    return At(CardTypes().codes, v);
}
const std::string& CardTypeName(TCardType v, bool french) {
    return NameAt(CardTypes(), v, french);
}
const std::string& CardSubTypeCode(TCardSubType v) {
    return At(SubTypes().codes, v);
}
const std::string& CardSubTypeName(TCardSubType v, bool french) {
    return NameAt(SubTypes(), v, french);
}
const std::string& CultureCode(TCulture v) {
    return At(Cultures().codes, v);
}
const std::string& CultureName(TCulture v, bool french) {
    return NameAt(Cultures(), v, french);
}
const std::string& CultureBBCodeTag(TCulture v) {
    // Empty for the cultures that have no tag: Unknown, One Ring and Sites.
    return At(CultureTags(), v);
}
const std::string& RarityCode(TRarity v) {
    return At(Rarities().codes, v);
}
const std::string& CustomRarityCode(TRarity v) {
    // Writes "PM" for value 7, so a custom format file can tell Premium from Promo.
    return At(CustomRarityCodes(), v);
}
const std::string& RarityName(TRarity v, bool french) {
    return NameAt(Rarities(), v, french);
}
const std::string& SignetCode(TSignet v) {
    return At(Signets().codes, v);
}
const std::string& SignetNumberText(TSignet v) {
    // The bare number for site and resistance signets, for example "3" for R3, and empty for
    // values 0 to 5.
    return At(Signets().numbers, v);
}
const std::string& SignetName(TSignet v, bool french) {
    return NameAt(Signets(), v, french);
}
const std::string& KeywordCode(TKeyword v) {
    return At(Keywords().codes, v);
}
const std::string& KeywordName(TKeyword v, bool french) {
    return NameAt(Keywords(), v, french);
}
const std::string& PhaseCode(TPhase v) {
    return At(Phases().codes, v);
}
const std::string& PhaseName(TPhase v, bool french) {
    return NameAt(Phases(), v, french);
}
const std::string& AbilityCode(TAbility v) {
    return At(Abilities().codes, v);
}
const std::string& AbilityName(TAbility v, bool french) {
    return NameAt(Abilities(), v, french);
}

TAbilityCategory AbilityCategoryOf(TAbility v) {
    const auto index = static_cast<std::size_t>(v);
    // The category comes straight from the row, whatever group the row sits in among its
    // neighbours. Values past the table give NoCategory.
    return index < std::size(kAbilityRows) ? kAbilityRows[index].category
                                           : TAbilityCategory::NoCategory;
}

const std::string& AbilityCategoryName(TAbilityCategory v, bool french) {
    return NameAt(AbilityCategories(), v, french);
}

TCardSide StrToCardSide(std::string_view text) {
    const std::size_t value = IndexOf<Sides>().Find(text);
    // Unmatched text gives None. A match is cast as it is, so the empty string becomes value 0.
    return value == kNoMatch ? TCardSide::None : static_cast<TCardSide>(value);
}

TCardType StrToCardType(std::string_view text) {
    const std::size_t value = IndexOf<CardTypes>().Find(text);
    // Site codes parse to their own values; for example, "SITER2" gives 30.
    return value == kNoMatch ? TCardType::None : static_cast<TCardType>(value);
}

TCulture StrToCulture(std::string_view text) {
    const std::size_t value = IndexOf<Cultures>().Find(text);
    return value == kNoMatch ? TCulture::Unknown : static_cast<TCulture>(value);
}

// The mark is the one byte of the bullet: no case folding, no trimming of its own.
TUnicity StrToUnicity(std::string_view text) {
    return text == "\x95" ? TUnicity::Unique : TUnicity::NotUnique;
}

TRarity StrToRarity(std::string_view text, int serie) {
    const std::size_t value = IndexOf<Rarities>().Find(text);
    // Blank or unknown codes fall back to Common, except "TF", which reads as Promo.
    if (value == kNoMatch || value == 0) {
        return SameTextAscii(text, "TF") ? TRarity::Promo : TRarity::Common;
    }
    const auto rarity = static_cast<TRarity>(value);
    // "P" always lands on Premium first; in set 0 it means a promotional card.
    if (rarity == TRarity::Premium && serie == 0) {
        return TRarity::Promo;
    }
    // The "D" row is folded into Promo, so PromoD never comes back from this function.
    if (rarity == TRarity::PromoD) {
        return TRarity::Promo;
    }
    return rarity;
}

TRarity StrToCustomRarity(std::string_view text) {
    const std::size_t value = IndexOf<CustomRarityCodes>().Find(text);
    // Unlike StrToRarity there is no fallback: unmatched text gives None.
    if (value == kNoMatch) {
        return TRarity::None;
    }
    const auto rarity = static_cast<TRarity>(value);
    // Here "P" finds value 9 directly, because Premium has its own code.
    return rarity == TRarity::PromoD ? TRarity::Promo : rarity;
}

TSignet StrToSignet(std::string_view text) {
    const std::size_t value = IndexOf<Signets>().Find(text);
    // Row 0 ("Unknown") and unmatched text both give None. The empty string matches row 1, whose
    // code is blank.
    return value == kNoMatch || value == 0 ? TSignet::None : static_cast<TSignet>(value);
}

TCardSubTypes StrToSubTypes(std::string_view text) {
    // A blank field gives a set holding NoSubType, unlike the other list parsers, which return an
    // empty set.
    if (Trim(text).empty()) {
        return TCardSubTypes{TCardSubType::NoSubType};
    }
    // Sub-types, phases and abilities use '\\' between tokens, while keywords use '/'.
    return ParseList<TCardSubType, kCardSubTypeCount>(text, '\\', IndexOf<SubTypes>(),
                                                      "Sous-type inconnu : ");
}

TKeywords StrToKeywords(std::string_view text) {
    return ParseList<TKeyword, kKeywordCount>(text, '/', IndexOf<Keywords>(), "Keyword inconnu : ");
}

TPhases StrToPhases(std::string_view text) {
    return ParseList<TPhase, kPhaseCount>(text, '\\', IndexOf<Phases>(), "Phase inconnue : ");
}

TAbilities StrToAbilities(std::string_view text) {
    return ParseList<TAbility, kAbilityCount>(text, '\\', IndexOf<Abilities>(),
                                              "Ability inconnue : ");
}

bool StrToLegalityMark(std::string_view text) {
    // Only "X" after trimming, compared with SameTextAscii, sets the mark; anything else, blank
    // included, gives false.
    return SameTextAscii(Trim(text), "X");
}

} // namespace tallowmere
