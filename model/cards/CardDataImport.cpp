/*
 * Turns the community's HJSON card definitions into a tab-separated catalogue text with one CRLF
 * row per card under a fixed header, plus a list pairing collector numbers with pictures. AddFile
 * parses a file and hands each top-level key to State::AddCard. AddCard builds a PendingCard
 * through Convert and Identify or, for an errata card, a PendingErratum; a Rejected thrown on the
 * way drops just that card and records why. Finish, called once all files are added, applies the
 * errata to the cards they amend, sets the format marks from the text given to SetFormatList,
 * sorts and writes the rows, then resets the state. ImportCardDataFiles drives these steps over a
 * file list with a progress and cancel callback.
 */
#include "CardDataImport.h"

#include "CardInfo.h"
#include "Codec.h"
#include "Errors.h"
#include "FileIO.h"
#include "FormatImport.h"
#include "Hjson.h"
#include "ImportedGameText.h"
#include "ImportedVocabulary.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace tallowmere {
namespace {

// Each value is the column index of that field in kHeader and in PendingCard::fields. Columns with
// no name here, such as TitleVF or GameTextVF, are not written by this code and stay empty.
enum Field : std::size_t {
    kID = 0,
    kBlock = 1,
    kSerie = 2,
    kRarity = 3,
    kNumber = 4,
    kUnicity = 5,
    kTitleVO = 6,
    kSubtitleVO = 7,
    kSide = 17,
    kCardType = 18,
    kSubTypes = 19,
    kTitleGroup = 20,
    kCulture = 21,
    kTypeLineVO = 22,
    kTypeLineVF = 23,
    kCost = 24,
    kStrength = 25,
    kVitality = 26,
    kSignet = 27,
    kStrengthBonus = 28,
    kVitalityBonus = 29,
    kResistanceBonus = 30,
    kExpandedXList = 10,
    kExpandedRList = 11,
    kStandardXList = 12,
    kStandardXListBlackRider = 13,
    kStandardXListHunters = 14,
    kOpenBlockRList = 15,
    kNotLegal = 16,
    kKeywords = 31,
    kPhases = 32,
    kGameTextVO = 33,
    kErratumVO = 34,
    kErratumVF = 36,
};

// The names must keep the order of the Field indices: a row is written field by field under this
// header, so a moved name would label the wrong column.
constexpr const char* kHeader =
    "ID\tBlock\tSerie\tRarity\tNumber\tUnicity\tTitleVO\tSubtitleVO\tTitleVF\tSubtitleVF\t"
    "ExpandedXList\tExpandedRList\tStandardXList\tStandardXListBlackRider\tStandardXListHunters\t"
    "OpenBlockRList\tNotLegal\tSide\tCardType\tSubTypes\tTitleGroup\tCulture\tTypeLineVO\t"
    "TypeLineVF\tCost\tStrength\tVitality\tSignet\tStrengthBonus\tVitalityBonus\tResistanceBonus\t"
    "Keywords\tPhases\tGameTextVO\tErratumVO\tGameTextVF\tErratumVF\tAbilities\tApprenticeName\t"
    "StoreCardID";

// The numbers a card is played with, as the data gives them: an erratum shows those it changes.
struct PlayValues {
    // Each is empty when the card's data gives no such number, so an erratum lists only the values
    // it states.
    std::optional<int> twilight;
    std::optional<int> strength;
    std::optional<int> vitality;
    std::optional<int> resistance;
    std::optional<int> site;
    bool character = false; // strength and vitality its own, not a bonus it gives
};

// A card read from a file, waiting for the errata and the title groups.
struct PendingCard {
    // Indexed by Field and filled by Convert and Identify; the format marks and the title group
    // are added in Finish.
    std::array<std::string, kCatalogueFieldCount> fields;
    std::string key;
    std::string file;
    int line = 0;
    // serie and number decide the order of the catalogue rows in Finish.
    int serie = 0;
    int number = 0;
    std::string picture;
    PlayValues values;
};

// An errata card: its text and values go to the card it amends once every file is read.
struct PendingErratum {
    std::string key;
    std::string parentKey;
    std::string text;
    PlayValues values;
    // Defaults to 0 when cardInfo gives no revision; it decides which erratum of a card is applied
    // last.
    int revision = 0;
    std::string file;
    int line = 0;
};

// A card that cannot be imported; the message is the reason.
struct Rejected {
    std::string reason;
};

// An absent key and a null value both read as the empty text, so an optional key needs no check.
// An array or object throws Rejected, which drops the whole card in AddCard.
std::string ScalarOf(const HjsonValue* value, std::string_view name) {
    if (!value || value->kind == HjsonValue::Kind::Null) {
        return {};
    }
    if (!value->IsScalar()) {
        throw Rejected{"'" + std::string(name) + "' is not a single value"};
    }
    return value->text;
}

// A scalar or a list of scalars.
std::vector<std::string> ListOf(const HjsonValue* value, std::string_view name) {
    std::vector<std::string> out;
    if (!value || value->kind == HjsonValue::Kind::Null) {
        return out;
    }
    if (value->IsArray()) {
        for (const HjsonValue& item : value->items) {
            out.push_back(ScalarOf(&item, name));
        }
    } else {
        out.push_back(ScalarOf(value, name));
    }
    // Blank items are dropped, so ["", "Elf"] gives just "Elf" and a lone blank scalar gives an
    // empty list.
    std::erase_if(out, [](const std::string& s) { return Trim(s).empty(); });
    return out;
}

// A whole number, or nothing when the key is absent or empty.
std::optional<int> NumberOf(const HjsonValue* value, std::string_view name) {
    // " 3 " reads as 3, and "" or an absent key as nothing; "three" rejects the card rather than
    // dropping the number.
    const std::string text(Trim(ScalarOf(value, name)));
    if (text.empty()) {
        return std::nullopt;
    }
    const auto n = ParseInt(text);
    if (!n) {
        throw Rejected{"'" + std::string(name) +
                       "' is not a whole number: " + ImportedFieldText(text)};
    }
    return n;
}

// 2 gives "+2", 0 gives "+0" and -1 gives "-1", the way bonuses are shown.
std::string Signed(int n) {
    return (n >= 0 ? "+" : "") + std::to_string(n);
}

// The printed set of a collector number: [V]set, rarity letters, number, optional suffix.
struct CollectorNumber {
    bool isVirtual = false;
    int set = 0;
    std::string rarity;
    int number = 0;
};

// "1R52" gives set 1, rarity "R" and number 52, and "V1R+52" is virtual with rarity "R+". A
// trailing run of capital letters ("1R52T") is accepted and ignored. Each digit run stops after
// six digits, so longer numbers fail, as do lowercase rarities and anything else left over.
std::optional<CollectorNumber> ParseCollectorNumber(std::string_view text) {
    CollectorNumber out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == 'V' || text[i] == 'v')) {
        out.isVirtual = true;
        ++i;
    }
    auto digits = [&](int& value) {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 6) {
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        return i > start;
    };
    if (!digits(out.set)) {
        return std::nullopt;
    }
    const std::size_t rarityStart = i;
    while (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || text[i] == '+')) {
        ++i;
    }
    out.rarity = std::string(text.substr(rarityStart, i - rarityStart));
    if (out.rarity.empty() || !digits(out.number)) {
        return std::nullopt;
    }
    while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') {
        ++i;
    }
    return i == text.size() ? std::optional(out) : std::nullopt;
}

// The block of a printed set; the sets of no block of ours (virtual sets among them) get 0.
int BlockOfSet(int set) {
    // Identify passes -1 for a virtual number, so it falls to the default and gets 0, as any
    // unlisted set does.
    switch (set) {
    case 1:
    case 2:
    case 3:
        return 1;
    case 4:
    case 5:
    case 6:
        return 2;
    case 7:
    case 8:
    case 10:
        return 3;
    case 9:
        return 50;
    case 11:
    case 12:
    case 13:
        return 4;
    case 14:
        return 51;
    case 15:
    case 17:
    case 18:
        return 5;
    case 16:
        return 52;
    case 19:
        return 53;
    default:
        return 0;
    }
}

// The number before '_' of a card key ("101_52"), if any.
std::optional<int> KeySet(std::string_view key) {
    // "101_52" gives 101; a key with no '_', or with no number before it, gives nothing.
    const std::size_t underscore = key.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    return ParseInt(key.substr(0, underscore));
}

// The number after '_' of a card key ("101_52"), if any.
std::optional<int> KeyNumber(std::string_view key) {
    const std::size_t underscore = key.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    // "101_52" gives 52; everything after the first '_' must be a whole number.
    return ParseInt(key.substr(underscore + 1));
}

// The Player's Council keeps its virtual sets as 100 + the set (V0 is 100) ...
constexpr int kFirstVirtualSet = 100;
constexpr int kLastVirtualSet = 199;
// ... and the errata of a printed set as 50 + the set (51 amends set 1, 69 set 19).
constexpr int kFirstErrataSet = 51;
constexpr int kLastErrataSet = 99;
constexpr int kErrataSetOffset = 50;

// Keys of sets 100 to 199: "103_7" belongs to V3.
bool IsVirtualSet(std::optional<int> set) {
    return set && *set >= kFirstVirtualSet && *set <= kLastVirtualSet;
}

// Key "51_3" is an erratum of "1_3": AddCard subtracts kErrataSetOffset to find the parent.
bool IsErrataSet(std::optional<int> set) {
    return set && *set >= kFirstErrataSet && *set <= kLastErrataSet;
}

// The rarity letters of the data ("R", "R+"); "_" and the empty text mean none is known.
std::string RarityLetters(std::string_view text) {
    // One character outside A-Z and '+' makes the whole text unknown: "R+" stays, while "_", "r"
    // or "R1" give the empty text.
    std::string out;
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || c == '+') {
            out += c;
        } else {
            return {};
        }
    }
    return out;
}

// Game text that contains a label adds its code. Codes follow this table's order, not the text's,
// and the match is case-sensitive.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPhaseWords{{
    {"Fellowship:", "FEL"},
    {"Maneuver:", "MAN"},
    {"Archery:", "ARC"},
    {"Assignment:", "ASS"},
    {"Skirmish:", "SKI"},
    {"Regroup:", "REG"},
    {"Response:", "RES"},
    {"Shadow:", "SHA"},
}};

// The card keys of a text no reader could read, as its lines show them ("1_290: {").
int CountCardKeyLines(std::string_view bytes) {
    // Counts lines such as `1_290: {`, `"1_290": {` and `{ "1_290":`. Each is a digit run, '_', a
    // digit run, an optional closing quote, then ':'. Lines are split at LF only, and Trim drops
    // the CR of a CRLF line.
    int count = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = Trim(bytes.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() == '{') {
            line = Trim(line.substr(1));
        }
        if (!line.empty() && line.front() == '"') {
            line.remove_prefix(1);
        }
        std::size_t i = 0;
        const auto digits = [&] {
            const std::size_t from = i;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
                ++i;
            }
            return i > from;
        };
        if (!digits() || i >= line.size() || line[i] != '_') {
            continue;
        }
        ++i;
        if (!digits()) {
            continue;
        }
        if (i < line.size() && line[i] == '"') {
            ++i;
        }
        const std::string_view rest = Trim(line.substr(i));
        // A key not followed by ':' on its line, such as a number in prose, is not counted.
        count += !rest.empty() && rest.front() == ':' ? 1 : 0;
    }
    return count;
}

// The numbers an erratum changes, as the first line of its text: "Twilight 2, Strength 5".
std::string ChangedValues(const PlayValues& printed, const PlayValues& amended, bool french) {
    struct Value {
        const char* english;
        const char* french;
        std::optional<int> PlayValues::*member;
        bool bonus;
    };
    // Strength, vitality and resistance are shown as signed bonuses unless the amended card is a
    // character; twilight and site are always plain numbers.
    const bool own = amended.character;
    const Value values[] = {
        {"Twilight", "Crépuscule", &PlayValues::twilight, false},
        {"Strength", "Force", &PlayValues::strength, !own},
        {"Vitality", "Vitalité", &PlayValues::vitality, !own},
        {"Resistance", "Résistance", &PlayValues::resistance, !own},
        {"Site", "Site", &PlayValues::site, false},
    };
    std::string out;
    for (const Value& v : values) {
        const std::optional<int>& now = amended.*v.member;
        // Only values the erratum states and that differ from the printed card are listed. Printed
        // strength 5 amended to 6 gives "Strength 6" on a character and "Strength +6" on a
        // possession.
        if (!now || now == printed.*v.member) {
            continue;
        }
        out += out.empty() ? "" : ", ";
        out += W(french ? v.french : v.english) + " " +
               (v.bonus ? Signed(*now) : std::to_string(*now));
    }
    return out;
}

// The erratum as card markup: its head, the numbers it changes in bold, its game text.
std::string ErratumMarkup(const PendingErratum& erratum, const PlayValues& printed, bool french) {
    // With changed values and text, the result reads "Erratum[head][BR]<values>[BOLD][BR]<text>";
    // either part is left out when empty.
    std::string text = french ? "Correction[head]" : "Erratum[head]";
    if (const std::string values = ChangedValues(printed, erratum.values, french);
        !values.empty()) {
        text += "[BR]" + values + "[BOLD]";
    }
    if (!erratum.text.empty()) {
        text += "[BR]" + erratum.text;
    }
    return text;
}

std::string JoinCodes(const std::vector<std::string>& codes, char separator) {
    std::string out;
    for (const std::string& code : codes) {
        if (!out.empty()) {
            out += separator;
        }
        out += code;
    }
    return out;
}

} // namespace

// Holds everything read between the AddFile calls and Finish. cards keeps the reading order, and
// the two maps index it by collector number and by card key.
struct TCardDataImport::State {
    std::vector<PendingCard> cards;
    std::vector<PendingErratum> errata;
    std::unordered_map<std::string, std::size_t> byCollectorNumber;
    // emplace keeps the first card read under a key, so errata of a repeated key amend that one.
    std::unordered_map<std::string, std::size_t> byKey;
    std::vector<TCardImportProblem> skipped;
    // A set, so each unknown value is reported once and in sorted order.
    std::set<std::string> unknown;

    void Unknown(const std::string& what, const std::string& value) {
        unknown.insert(what + ": " + value);
    }

    // Counts every top-level key of a readable file, or every key line of an unreadable one,
    // whether or not its card is imported.
    int keyCount = 0;
    int skippedKeyCount = 0;
    std::string formatList;

    void AddCard(const std::string& file, const std::string& key, const HjsonValue& card);
    // An erratum (`erratum`) needs no collector number of its own: it takes its card's.
    PendingCard Convert(const std::string& key, const HjsonValue& card, bool erratum);
    void Identify(PendingCard& out, const std::string& key, const HjsonValue* info);
    // keys is how many card keys the problem accounts for: 1 for a card, 0 for a file-level note,
    // and the counted lines for an unparsable file.
    void Skip(const std::string& file, int line, const std::string& reason, int keys = 1) {
        skipped.push_back({file, line, reason});
        skippedKeyCount += keys;
    }
};

// The state lives behind a pointer so that Finish can replace it with a fresh one.
TCardDataImport::TCardDataImport() : state_(std::make_unique<State>()) {}
TCardDataImport::~TCardDataImport() = default;

void TCardDataImport::AddFile(const std::string& path, std::string_view bytes) {
    HjsonValue root;
    try {
        root = ParseHjson(bytes);
    } catch (const HjsonError& e) {
        // The keys of a file that cannot be read are counted as well as its lines allow.
        const int keys = CountCardKeyLines(bytes);
        state_->keyCount += keys;
        state_->Skip(path, e.Line(),
                     std::string("not HJSON: ") + e.what() + " (" + std::to_string(keys) +
                         (keys == 1 ? " card key" : " card keys") + " not read)",
                     keys);
        return;
    }
    // A root that is not an object adds to neither key count, since no keys could be found.
    if (!root.IsObject()) {
        state_->Skip(path, root.line, "the file is not an object of cards", 0);
        return;
    }
    // Keys are counted before conversion, so skipped cards still count toward cardKeyCount.
    state_->keyCount += static_cast<int>(root.items.size());
    for (std::size_t i = 0; i < root.items.size(); ++i) {
        state_->AddCard(path, ImportedFieldText(root.keys[i]), root.items[i]);
    }
}

// The text is only kept here and is read in Finish, so it may be set at any point before that.
void TCardDataImport::SetFormatList(std::string_view hjson) {
    state_->formatList = std::string(hjson);
}

namespace {

// The official format marks of each card from the community's formats of the same meaning. The
// rotations at Black Rider and Hunters have none: those stay unknown, as every mark does without
// the formats. "?" is never read as allowed.
void MarkFormats(std::vector<PendingCard>& cards, const std::string& formatList) {
    std::optional<TFormatPool> standard;
    std::optional<TFormatPool> expanded;
    std::optional<TFormatPool> open;
    // A failure reading any one of the three pools clears all three, so the marks come entirely
    // from the formats or not at all.
    if (!formatList.empty()) {
        try {
            standard = ReadFormatPool(formatList, "standard");
            expanded = ReadFormatPool(formatList, "expanded");
            open = ReadFormatPool(formatList, "open");
        } catch (const std::exception&) {
            standard.reset();
            expanded.reset();
            open.reset();
        }
    }
    const auto mark = [](bool on) { return std::string(on ? "X" : ""); };
    for (PendingCard& card : cards) {
        auto& f = card.fields;
        // The key is rebuilt from the parsed numbers, with -1 for a part that does not parse,
        // before the pools are asked about it.
        const int set = KeySet(card.key).value_or(-1);
        const std::string key =
            std::to_string(set) + "_" + std::to_string(KeyNumber(card.key).value_or(-1));
        for (const std::size_t field :
             {kExpandedXList, kExpandedRList, kStandardXList, kStandardXListBlackRider,
              kStandardXListHunters, kOpenBlockRList, kNotLegal}) {
            // Every mark starts as unknown; only the pools that were read replace theirs with "X"
            // or the empty text.
            f[field] = "?";
        }
        if (open) {
            // A card the open format does not allow is marked not legal, and the open pool's
            // restricted list gives the open-block mark.
            f[kNotLegal] = mark(!open->Allows(set, key));
            f[kOpenBlockRList] = mark(open->restricted.contains(key));
        }
        if (standard) {
            f[kStandardXList] = mark(!standard->Allows(set, key));
        }
        if (expanded) {
            f[kExpandedXList] = mark(!expanded->Allows(set, key));
            f[kExpandedRList] = mark(expanded->restricted.contains(key));
        }
    }
}

} // namespace

void TCardDataImport::AddUnreadableFile(const std::string& path, const std::string& reason) {
    state_->Skip(path, 0, "not read: " + reason, 0);
}

void TCardDataImport::State::AddCard(const std::string& file, const std::string& key,
                                     const HjsonValue& card) {
    // Any Rejected thrown below, from here or from Convert and Identify, drops this one card and
    // records the reason with its file and line.
    try {
        if (!card.IsObject()) {
            throw Rejected{"not a card: a value where a card's keys are expected"};
        }
        const HjsonValue* info = card.Find("cardInfo");
        if (info && !info->IsObject()) {
            throw Rejected{"'cardInfo' is not an object"};
        }
        std::string parent;
        bool isErratum = false;
        const auto keySet = KeySet(key);
        // An erratum is recognised either by a cardInfo variant that ImportedNameKey gives as
        // "errata", which must then name a parent, or by a key in an errata set.
        if (info && ImportedNameKey(ScalarOf(info->Find("variant"), "variant")) == "errata") {
            parent = ImportedFieldText(ScalarOf(info->Find("parent"), "parent"));
            if (parent.empty()) {
                throw Rejected{"an errata card without the 'parent' it amends"};
            }
            // A card that names itself its erratum's parent is the card, as amended.
            isErratum = parent != key;
        } else if (IsErrataSet(keySet) && KeyNumber(key)) {
            // The errata sets repeat the original's collector number and nothing more.
            parent =
                std::to_string(*keySet - kErrataSetOffset) + "_" + std::to_string(*KeyNumber(key));
            isErratum = true;
        }
        if (isErratum) {
            // Convert skips Identify for an erratum, so a missing or odd collInfo does not reject
            // it.
            PendingCard amended = Convert(key, card, true);
            const auto revision =
                info ? NumberOf(info->Find("revision"), "revision") : std::nullopt;
            // Only the converted game text and the play values are kept; the erratum's other
            // fields are discarded.
            errata.push_back({key, parent, amended.fields[kGameTextVO], amended.values,
                              revision.value_or(0), file, card.line});
            return;
        }
        PendingCard pending = Convert(key, card, false);
        pending.file = file;
        pending.line = card.line;
        const std::string& id = pending.fields[kID];
        // A collector number already read rejects this card and names the first one's file, line
        // and key, so the first card read keeps the number.
        if (const auto it = byCollectorNumber.find(id); it != byCollectorNumber.end()) {
            const PendingCard& first = cards[it->second];
            throw Rejected{"collector number " + id + " already read at " + first.file + ":" +
                           std::to_string(first.line) + " (" + first.key + ")"};
        }
        // The maps are filled only after conversion succeeds, so a rejected card leaves no index
        // entry.
        byCollectorNumber.emplace(id, cards.size());
        byKey.emplace(key, cards.size());
        cards.push_back(std::move(pending));
    } catch (const Rejected& r) {
        Skip(file, card.line, key + ": " + r.reason);
    }
}

// The collector number: the data's own, but a virtual set's from its card key and rarity, the
// way players know the first one ("V1R52"); "V3_19" when no rarity is known.
void TCardDataImport::State::Identify(PendingCard& out, const std::string& key,
                                      const HjsonValue* info) {
    auto& f = out.fields;
    const std::string collInfo =
        info ? ImportedFieldText(ScalarOf(info->Find("collInfo"), "collInfo")) : std::string();
    const auto keySet = KeySet(key);
    const auto keyNumber = KeyNumber(key);
    // The virtual branch applies when the key's set is 100 to 199 and its number is not negative;
    // otherwise collInfo decides.
    if (IsVirtualSet(keySet) && keyNumber && *keyNumber >= 0) {
        // The rarity comes from cardInfo's rarity first, and from collInfo's parsed rarity only
        // when that gives none.
        std::string rarity = RarityLetters(
            info ? ImportedFieldText(ScalarOf(info->Find("rarity"), "rarity")) : std::string());
        if (const auto printed = ParseCollectorNumber(collInfo); rarity.empty() && printed) {
            rarity = printed->rarity;
        }
        out.serie = *keySet;
        out.number = *keyNumber;
        // Key "101_52" with rarity "R" gives "V1R52"; with no rarity it gives "V1_52".
        f[kID] = "V" + std::to_string(*keySet - kFirstVirtualSet) +
                 (rarity.empty() ? "_" : rarity) + std::to_string(*keyNumber);
        f[kBlock] = "0";
        f[kRarity] = rarity;
    } else {
        // Outside the virtual sets a card cannot be placed without its printed number, so a
        // missing one rejects the card.
        if (collInfo.empty()) {
            throw Rejected{"no collector number ('collInfo')"};
        }
        const auto number = ParseCollectorNumber(collInfo);
        if (!number) {
            throw Rejected{"collector number '" + collInfo +
                           "' is not a set, a rarity and a number"};
        }
        // A virtual set has no number of ours: it keeps the one its card keys carry.
        out.serie = number->set;
        if (number->isVirtual) {
            // "V3R7" under key "103_7" takes 103; under a key with no number before '_', it takes
            // 100 + 3.
            out.serie = keySet.value_or(kFirstVirtualSet + number->set);
        }
        out.number = number->number;
        f[kID] = collInfo;
        // A virtual collector number passes -1, so its block is 0.
        f[kBlock] = std::to_string(BlockOfSet(number->isVirtual ? -1 : number->set));
        f[kRarity] = number->rarity;
    }
    // A rarity other than "C" that StrToRarity reads as Common is taken as unrecognised: it is
    // reported and the field is cleared.
    if (!f[kRarity].empty() && StrToRarity(f[kRarity], out.serie) == TRarity::Common &&
        f[kRarity] != "C") {
        Unknown("rarity", f[kRarity]);
        f[kRarity].clear();
    }
    // Serie and Number are written last, once either branch has set them.
    f[kSerie] = std::to_string(out.serie);
    f[kNumber] = std::to_string(out.number);
}

PendingCard TCardDataImport::State::Convert(const std::string& key, const HjsonValue& card,
                                            bool erratum) {
    PendingCard out;
    auto& f = out.fields;
    const HjsonValue* info = card.Find("cardInfo");
    out.key = key;
    // For an erratum the identity fields stay empty; it takes its card's collector number.
    if (!erratum) {
        Identify(out, key, info);
    }

    f[kTitleVO] = ImportedFieldText(ScalarOf(card.Find("title"), "title"));
    // A card with no title is rejected, erratum or not.
    if (f[kTitleVO].empty()) {
        throw Rejected{"no title"};
    }
    f[kSubtitleVO] = ImportedFieldText(ScalarOf(card.Find("subtitle"), "subtitle"));
    const std::string unique = ScalarOf(card.Find("unique"), "unique");
    // Only the exact text "true" marks the card unique.
    f[kUnicity] = unique == "true" ? "\x95" : "";

    const std::string typeName = ImportedFieldText(ScalarOf(card.Find("type"), "type"));
    std::optional<TCardType> type = ImportedCardType(typeName);
    // An unrecognised name is reported and its field left empty; a missing name is not reported.
    if (!type && !typeName.empty()) {
        Unknown("type", typeName);
    }
    const std::string cultureName = ImportedFieldText(ScalarOf(card.Find("culture"), "culture"));
    std::optional<TCulture> culture = ImportedCulture(cultureName);
    if (!culture && !cultureName.empty()) {
        Unknown("culture", cultureName);
    }
    // The One Ring and sites take a fixed culture whatever the data says, and the One Ring also a
    // fixed side below.
    if (type == TCardType::OneRing) {
        culture = TCulture::OneRing;
    } else if (type == TCardType::Site) {
        culture = TCulture::Sites;
    }
    const std::string sideName = ImportedFieldText(ScalarOf(card.Find("side"), "side"));
    std::optional<TCardSide> side = ImportedSide(sideName);
    if (!side && !sideName.empty()) {
        Unknown("side", sideName);
    }
    if (type == TCardType::OneRing) {
        side = TCardSide::Special;
    }

    std::vector<std::string> keywordCodes;
    // Ring-bearing can come from the canStartWithRing key or from a keyword. "canstartwithring"
    // itself is dropped from the keyword codes, while "ringbearer" is also kept as a keyword when
    // it is recognised.
    bool ringBearer = ScalarOf(card.Find("canStartWithRing"), "canStartWithRing") == "true";
    // Keywords may come under "keywords" or "keyword"; both lists are merged.
    std::vector<std::string> keywordNames = ListOf(card.Find("keywords"), "keywords");
    for (std::string& name : ListOf(card.Find("keyword"), "keyword")) {
        keywordNames.push_back(std::move(name));
    }
    for (const std::string& name : keywordNames) {
        const std::string keyword = ImportedFieldText(name);
        const std::string nameKey = ImportedNameKey(keyword);
        if (nameKey == "canstartwithring" || nameKey == "ringbearer") {
            ringBearer = true;
        }
        if (nameKey == "canstartwithring") {
            continue;
        }
        if (const auto k = ImportedKeyword(keyword)) {
            keywordCodes.push_back(KeywordCode(*k));
        } else {
            Unknown("keyword", keyword);
        }
    }
    f[kKeywords] = JoinCodes(keywordCodes, '/');

    std::vector<std::string> subTypeCodes;
    std::vector<std::string> subTypeVO;
    std::vector<std::string> subTypeVF;
    // Races and item classes share one sub-type column: codes are joined by '\', and names by ','
    // in the type lines.
    for (const char* keyName : {"race", "itemclass"}) {
        for (const std::string& name : ListOf(card.Find(keyName), keyName)) {
            const std::string text = ImportedFieldText(name);
            if (const auto s = ImportedSubType(text)) {
                subTypeCodes.push_back(CardSubTypeCode(*s));
                subTypeVO.push_back(CardSubTypeName(*s, false));
                subTypeVF.push_back(CardSubTypeName(*s, true));
            } else {
                Unknown(keyName, text);
            }
        }
    }
    f[kSubTypes] = JoinCodes(subTypeCodes, '\\');

    const auto cost = NumberOf(card.Find("twilight"), "twilight");
    if (cost) {
        f[kCost] = std::to_string(*cost);
    }
    const auto strength = NumberOf(card.Find("strength"), "strength");
    const auto vitality = NumberOf(card.Find("vitality"), "vitality");
    const auto resistance = NumberOf(card.Find("resistance"), "resistance");
    const auto siteNumber = NumberOf(card.Find("site"), "site");
    // This is decided before a companion may become a ring-bearer, so that change does not affect
    // it.
    const bool character =
        type == TCardType::Companion || type == TCardType::Ally || type == TCardType::Minion;
    out.values = {cost, strength, vitality, resistance, siteNumber, character};
    // Characters fill the Strength and Vitality columns with plain numbers; other cards fill the
    // bonus columns with signs, so strength 2 on a possession gives "+2".
    if (character) {
        f[kStrength] = strength ? std::to_string(*strength) : "";
        f[kVitality] = vitality ? std::to_string(*vitality) : "";
    } else {
        f[kStrengthBonus] = strength ? Signed(*strength) : "";
        f[kVitalityBonus] = vitality ? Signed(*vitality) : "";
    }

    if (type == TCardType::Companion && ringBearer) {
        type = TCardType::RingBearer;
    }
    const std::string signetName = ImportedFieldText(ScalarOf(card.Find("signet"), "signet"));
    if (const auto signet = ImportedSignet(signetName)) {
        f[kSignet] = SignetCode(*signet);
    } else if (!signetName.empty()) {
        Unknown("signet", signetName);
    }
    // One field holds the signet or the resistance: a ring-bearer shows its resistance, another
    // companion its signet when it has one.
    if (resistance && (type == TCardType::Companion || type == TCardType::RingBearer)) {
        const bool bearer = type == TCardType::RingBearer;
        // A ring-bearer with resistance 7 gets "R7" in place of any signet. Another companion gets
        // "C7" only when it has no signet. A resistance outside 1 to 10 leaves the field as it
        // was.
        if (*resistance >= 1 && *resistance <= 10 && (bearer || f[kSignet].empty())) {
            f[kSignet] = (bearer ? "R" : "C") + std::to_string(*resistance);
        }
    } else if (resistance) {
        // Any other card's resistance is a bonus: 1 gives "+1".
        f[kResistanceBonus] = Signed(*resistance);
    }

    // A site of the first three blocks has its place on one path; a later one fits any slot.
    std::string typeLineVO;
    std::string typeLineVF;
    if (type == TCardType::Site) {
        const std::string blockName =
            ImportedNameKey(ImportedFieldText(ScalarOf(card.Find("block"), "block")));
        // An unrecognised block gives -1 and leaves the type as a plain site.
        const int path = blockName == "fellowship" ? 0
                         : blockName == "towers"   ? 1
                         : blockName == "king"     ? 2
                                                   : -1;
        // A site number outside 1 to 9 rejects the card even when the block is none of the three
        // paths.
        if (siteNumber && (*siteNumber < 1 || *siteNumber > 9)) {
            throw Rejected{"site number " + std::to_string(*siteNumber) + " is not 1 to 9"};
        }
        if (path >= 0 && siteNumber) {
            // The numbered site types are taken as three runs of nine after Site1: a towers site 3
            // is Site1 + 9 + 2.
            type = static_cast<TCardType>(static_cast<int>(TCardType::Site1) + path * 9 +
                                          *siteNumber - 1);
        }
        if (siteNumber) {
            // A site's number takes the signet column.
            f[kSignet] = std::to_string(*siteNumber);
        }
        const std::string shownNumber = siteNumber ? " " + std::to_string(*siteNumber) : "";
        typeLineVO = "Site" + shownNumber;
        typeLineVF = "Site" + shownNumber;
    } else {
        // A minion's site number goes to the signet column when it is 1 to 9 and no signet is
        // there.
        if (siteNumber && type == TCardType::Minion && *siteNumber >= 1 && *siteNumber <= 9 &&
            f[kSignet].empty()) {
            f[kSignet] = std::to_string(*siteNumber);
        }
        if (type) {
            typeLineVO = CardTypeName(*type, false);
            typeLineVF = CardTypeName(*type, true);
        }
        if (culture && culture != TCulture::OneRing && type) {
            // The English line puts the culture before the type and the French line puts it after.
            typeLineVO = CultureName(*culture, false) + " " + typeLineVO;
            typeLineVF += " " + CultureName(*culture, true);
        }
        if (type == TCardType::OneRing) {
            typeLineVO = "The One Ring";
            typeLineVF = W("L'Anneau Unique");
        }
        std::vector<std::string> homes;
        // Ally homes follow " - Home ", joined with ',' and no spaces.
        for (const std::string& home : ListOf(card.Find("allyHome"), "allyHome")) {
            homes.push_back(ImportedFieldText(home));
        }
        if (!homes.empty()) {
            typeLineVO += " - Home " + JoinCodes(homes, ',');
            typeLineVF += W(" - Résidence ") + JoinCodes(homes, ',');
        }
    }
    // Sub-type names end both type lines, for sites as well.
    if (!subTypeVO.empty()) {
        typeLineVO += " - " + JoinCodes(subTypeVO, ',');
        typeLineVF += " - " + JoinCodes(subTypeVF, ',');
    }
    f[kTypeLineVO] = typeLineVO;
    f[kTypeLineVF] = typeLineVF;
    f[kCardType] = type ? CardTypeCode(*type) : "";
    f[kSide] = side ? CardSideCode(*side) : "";
    f[kCulture] = culture ? CultureCode(*culture) : "";

    // Line breaks of the game text are paragraph breaks: the markup converter sees them.
    const std::string gameText = Utf8ToCp1252(ScalarOf(card.Find("gametext"), "gametext"));
    f[kGameTextVO] = ImportedGameText(gameText);
    std::vector<std::string> phases;
    for (const auto& [word, code] : kPhaseWords) {
        // Phases are searched in the converted text before ImportedGameText, with the labels as
        // the data writes them.
        if (gameText.find(word) != std::string::npos) {
            phases.emplace_back(code);
        }
    }
    f[kPhases] = JoinCodes(phases, '\\');

    if (info) {
        const HjsonValue* picture = info->Find("image");
        // "image" is preferred; "imagePath" is read only when "image" is absent.
        out.picture =
            ImportedFieldText(ScalarOf(picture ? picture : info->Find("imagePath"), "image"));
    }
    return out;
}

// Call once after every AddFile; it leaves an empty state, so a second call returns only the
// header.
TCardImportResult TCardDataImport::Finish() {
    State& s = *state_;
    TCardImportResult result;
    // A card amended more than once plays its newest revision: applied last, whatever the order
    // of the files.
    std::sort(s.errata.begin(), s.errata.end(),
              [](const PendingErratum& a, const PendingErratum& b) {
                  return std::tie(a.parentKey, a.revision, a.key) <
                         std::tie(b.parentKey, b.revision, b.key);
              });
    // Each erratum overwrites the erratum columns of its card, so only the one applied last shows,
    // yet errataCount counts every one applied.
    for (const PendingErratum& erratum : s.errata) {
        const auto it = s.byKey.find(erratum.parentKey);
        if (it == s.byKey.end()) {
            // An erratum whose parent was never read, or was rejected, is skipped and counted as
            // one skipped key.
            s.Skip(erratum.file, erratum.line,
                   erratum.key + ": errata of " + erratum.parentKey + ", a card not in the files");
            continue;
        }
        PendingCard& card = s.cards[it->second];
        // Changed values are measured against the card's own printed values, not against an
        // earlier erratum's.
        card.fields[kErratumVO] = ErratumMarkup(erratum, card.values, false);
        card.fields[kErratumVF] = ErratumMarkup(erratum, card.values, true);
        ++result.errataCount;
    }
    // Marks are set after the errata and before sorting; they depend only on each card's key.
    MarkFormats(s.cards, s.formatList);
    std::vector<const PendingCard*> order;
    order.reserve(s.cards.size());
    for (const PendingCard& card : s.cards) {
        order.push_back(&card);
    }
    // Rows run by set, then number, then collector number text, whatever the order of the files.
    std::stable_sort(order.begin(), order.end(), [](const PendingCard* a, const PendingCard* b) {
        return std::tie(a->serie, a->number, a->fields[kID]) <
               std::tie(b->serie, b->number, b->fields[kID]);
    });
    // One title group per title, whatever the subtitle: the deck limits count titles.
    std::unordered_map<std::string, int> groups;
    result.catalogueText = kHeader;
    result.catalogueText += "\r\n";
    for (const PendingCard* card : order) {
        const std::string titleKey = UpperAscii(card->fields[kTitleVO]);
        // Groups are numbered from 1 in the order titles first appear in the sorted rows, and
        // titles that differ only in ASCII case share a group.
        const int group =
            groups.emplace(titleKey, static_cast<int>(groups.size()) + 1).first->second;
        for (std::size_t i = 0; i < card->fields.size(); ++i) {
            if (i) {
                result.catalogueText += '\t';
            }
            // The title group column is filled here; it is the only field not taken from the
            // converted card.
            result.catalogueText += i == kTitleGroup ? std::to_string(group) : card->fields[i];
        }
        result.catalogueText += "\r\n";
        // Cards without a picture are left out of the picture list.
        if (!card->picture.empty()) {
            result.pictureList += card->fields[kID] + '\t' + card->picture + "\r\n";
        }
    }
    result.cardCount = static_cast<int>(order.size());
    result.cardKeyCount = s.keyCount;
    result.skippedKeyCount = s.skippedKeyCount;
    // Problems are ordered by file and line, and stable_sort keeps those at the same place in the
    // order they were recorded.
    std::stable_sort(s.skipped.begin(), s.skipped.end(),
                     [](const TCardImportProblem& a, const TCardImportProblem& b) {
                         return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                     });
    result.skipped = std::move(s.skipped);
    result.unknownValues.assign(s.unknown.begin(), s.unknown.end());
    // A fresh state lets the same object start a new import from scratch.
    state_ = std::make_unique<State>();
    return result;
}

// Reads each file and feeds it to one TCardDataImport; a file that cannot be read is noted and the
// others continue.
TCardImportResult ImportCardDataFiles(const std::vector<std::string>& files,
                                      const std::function<bool(int, int)>& step,
                                      const std::string& formatList) {
    TCardDataImport import;
    // A format list that cannot be read leaves SetFormatList uncalled, so every mark stays "?".
    if (!formatList.empty()) {
        try {
            import.SetFormatList(ReadWholeFile(formatList));
        } catch (const std::exception&) {
            // Unread, the formats leave every mark unknown; the format import reports the file.
        }
    }
    const int total = static_cast<int>(files.size());
    for (int i = 0; i < total; ++i) {
        // step(i, total) runs before file i. Returning false stops at once and returns an empty
        // result marked cancelled; everything read so far is dropped.
        if (step && !step(i, total)) {
            TCardImportResult cancelled;
            cancelled.cancelled = true;
            return cancelled;
        }
        const std::string& file = files[static_cast<std::size_t>(i)];
        std::string bytes;
        try {
            bytes = ReadWholeFile(file);
        } catch (const std::exception& e) {
            import.AddUnreadableFile(file, e.what());
            continue;
        }
        import.AddFile(file, bytes);
    }
    if (step) {
        // A final step(total, total) reports completion, and its return value is ignored.
        step(total, total);
    }
    return import.Finish();
}

} // namespace tallowmere
