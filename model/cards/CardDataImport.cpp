#include "CardDataImport.h"

#include "CardInfo.h"
#include "Codec.h"
#include "Errors.h"
#include "FileIO.h"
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
    kKeywords = 31,
    kPhases = 32,
    kGameTextVO = 33,
    kErratumVO = 34,
};

constexpr const char* kHeader =
    "ID\tBlock\tSerie\tRarity\tNumber\tUnicity\tTitleVO\tSubtitleVO\tTitleVF\tSubtitleVF\t"
    "ExpandedXList\tExpandedRList\tStandardXList\tStandardXListBlackRider\tStandardXListHunters\t"
    "OpenBlockRList\tNotLegal\tSide\tCardType\tSubTypes\tTitleGroup\tCulture\tTypeLineVO\t"
    "TypeLineVF\tCost\tStrength\tVitality\tSignet\tStrengthBonus\tVitalityBonus\tResistanceBonus\t"
    "Keywords\tPhases\tGameTextVO\tErratumVO\tGameTextVF\tErratumVF\tAbilities\tApprenticeName\t"
    "StoreCardID";

// A card read from a file, waiting for the errata and the title groups.
struct PendingCard {
    std::array<std::string, kCatalogueFieldCount> fields;
    std::string key;
    std::string file;
    int line = 0;
    int serie = 0;
    int number = 0;
    std::string picture;
};

// An errata card: its text goes to the card it amends once every file is read.
struct PendingErratum {
    std::string parentKey;
    std::string text;
    std::string file;
    int line = 0;
};

// A card that cannot be imported; the message is the reason.
struct Rejected {
    std::string reason;
};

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
    std::erase_if(out, [](const std::string& s) { return Trim(s).empty(); });
    return out;
}

// A whole number, or nothing when the key is absent or empty.
std::optional<int> NumberOf(const HjsonValue* value, std::string_view name) {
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
    const std::size_t underscore = key.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    return ParseInt(key.substr(0, underscore));
}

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

struct TCardDataImport::State {
    std::vector<PendingCard> cards;
    std::vector<PendingErratum> errata;
    std::unordered_map<std::string, std::size_t> byCollectorNumber;
    std::unordered_map<std::string, std::size_t> byKey;
    std::vector<TCardImportProblem> skipped;
    std::set<std::string> unknown;

    void Unknown(const std::string& what, const std::string& value) {
        unknown.insert(what + ": " + value);
    }

    void AddCard(const std::string& file, const std::string& key, const HjsonValue& card);
    PendingCard Convert(const std::string& key, const HjsonValue& card);
};

TCardDataImport::TCardDataImport() : state_(std::make_unique<State>()) {}
TCardDataImport::~TCardDataImport() = default;

void TCardDataImport::AddFile(const std::string& path, std::string_view bytes) {
    HjsonValue root;
    try {
        root = ParseHjson(bytes);
    } catch (const HjsonError& e) {
        state_->skipped.push_back({path, e.Line(), std::string("not HJSON: ") + e.what()});
        return;
    }
    if (!root.IsObject()) {
        state_->skipped.push_back({path, root.line, "the file is not an object of cards"});
        return;
    }
    for (std::size_t i = 0; i < root.items.size(); ++i) {
        state_->AddCard(path, ImportedFieldText(root.keys[i]), root.items[i]);
    }
}

void TCardDataImport::AddUnreadableFile(const std::string& path, const std::string& reason) {
    state_->skipped.push_back({path, 0, "not read: " + reason});
}

void TCardDataImport::State::AddCard(const std::string& file, const std::string& key,
                                     const HjsonValue& card) {
    try {
        if (!card.IsObject()) {
            throw Rejected{"not a card: a value where a card's keys are expected"};
        }
        const HjsonValue* info = card.Find("cardInfo");
        if (info && !info->IsObject()) {
            throw Rejected{"'cardInfo' is not an object"};
        }
        if (info && ImportedNameKey(ScalarOf(info->Find("variant"), "variant")) == "errata") {
            const std::string parent = ImportedFieldText(ScalarOf(info->Find("parent"), "parent"));
            if (parent.empty()) {
                throw Rejected{"an errata card without the 'parent' it amends"};
            }
            errata.push_back(
                {parent,
                 ImportedGameText(Utf8ToCp1252(ScalarOf(card.Find("gametext"), "gametext"))), file,
                 card.line});
            return;
        }
        PendingCard pending = Convert(key, card);
        pending.file = file;
        pending.line = card.line;
        const std::string& id = pending.fields[kID];
        if (const auto it = byCollectorNumber.find(id); it != byCollectorNumber.end()) {
            const PendingCard& first = cards[it->second];
            throw Rejected{"collector number " + id + " already read at " + first.file + ":" +
                           std::to_string(first.line)};
        }
        byCollectorNumber.emplace(id, cards.size());
        byKey.emplace(key, cards.size());
        cards.push_back(std::move(pending));
    } catch (const Rejected& r) {
        skipped.push_back({file, card.line, key + ": " + r.reason});
    }
}

PendingCard TCardDataImport::State::Convert(const std::string& key, const HjsonValue& card) {
    PendingCard out;
    auto& f = out.fields;
    const HjsonValue* info = card.Find("cardInfo");
    const std::string collInfo =
        info ? ImportedFieldText(ScalarOf(info->Find("collInfo"), "collInfo")) : std::string();
    if (collInfo.empty()) {
        throw Rejected{"no collector number ('collInfo')"};
    }
    const auto number = ParseCollectorNumber(collInfo);
    if (!number) {
        throw Rejected{"collector number '" + collInfo + "' is not a set, a rarity and a number"};
    }
    // A virtual set has no number of ours: it keeps the one its card keys carry.
    out.serie = number->set;
    if (number->isVirtual) {
        out.serie = KeySet(key).value_or(100 + number->set);
    }
    out.number = number->number;
    out.key = key;
    f[kID] = collInfo;
    f[kBlock] = std::to_string(BlockOfSet(number->isVirtual ? -1 : number->set));
    f[kSerie] = std::to_string(out.serie);
    f[kRarity] = number->rarity;
    if (StrToRarity(number->rarity, out.serie) == TRarity::Common && number->rarity != "C") {
        Unknown("rarity", number->rarity);
        f[kRarity].clear();
    }
    f[kNumber] = std::to_string(out.number);

    f[kTitleVO] = ImportedFieldText(ScalarOf(card.Find("title"), "title"));
    if (f[kTitleVO].empty()) {
        throw Rejected{"no title"};
    }
    f[kSubtitleVO] = ImportedFieldText(ScalarOf(card.Find("subtitle"), "subtitle"));
    const std::string unique = ScalarOf(card.Find("unique"), "unique");
    f[kUnicity] = unique == "true" ? "\x95" : "";

    const std::string typeName = ImportedFieldText(ScalarOf(card.Find("type"), "type"));
    std::optional<TCardType> type = ImportedCardType(typeName);
    if (!type && !typeName.empty()) {
        Unknown("type", typeName);
    }
    const std::string cultureName = ImportedFieldText(ScalarOf(card.Find("culture"), "culture"));
    std::optional<TCulture> culture = ImportedCulture(cultureName);
    if (!culture && !cultureName.empty()) {
        Unknown("culture", cultureName);
    }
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
    bool ringBearer = false;
    for (const std::string& name : ListOf(card.Find("keywords"), "keywords")) {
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

    if (const auto cost = NumberOf(card.Find("twilight"), "twilight")) {
        f[kCost] = std::to_string(*cost);
    }
    const auto strength = NumberOf(card.Find("strength"), "strength");
    const auto vitality = NumberOf(card.Find("vitality"), "vitality");
    const auto resistance = NumberOf(card.Find("resistance"), "resistance");
    const auto siteNumber = NumberOf(card.Find("site"), "site");
    const bool character =
        type == TCardType::Companion || type == TCardType::Ally || type == TCardType::Minion;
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
        if (*resistance >= 1 && *resistance <= 10 && (bearer || f[kSignet].empty())) {
            f[kSignet] = (bearer ? "R" : "C") + std::to_string(*resistance);
        }
    } else if (resistance) {
        f[kResistanceBonus] = Signed(*resistance);
    }

    // A site of the first three blocks has its place on one path; a later one fits any slot.
    std::string typeLineVO;
    std::string typeLineVF;
    if (type == TCardType::Site) {
        const std::string blockName =
            ImportedNameKey(ImportedFieldText(ScalarOf(card.Find("block"), "block")));
        const int path = blockName == "fellowship" ? 0
                         : blockName == "towers"   ? 1
                         : blockName == "king"     ? 2
                                                   : -1;
        if (siteNumber && (*siteNumber < 1 || *siteNumber > 9)) {
            throw Rejected{"site number " + std::to_string(*siteNumber) + " is not 1 to 9"};
        }
        if (path >= 0 && siteNumber) {
            type = static_cast<TCardType>(static_cast<int>(TCardType::Site1) + path * 9 +
                                          *siteNumber - 1);
        }
        if (siteNumber) {
            f[kSignet] = std::to_string(*siteNumber);
        }
        const std::string shownNumber = siteNumber ? " " + std::to_string(*siteNumber) : "";
        typeLineVO = "Site" + shownNumber;
        typeLineVF = "Site" + shownNumber;
    } else {
        if (siteNumber && type == TCardType::Minion && *siteNumber >= 1 && *siteNumber <= 9 &&
            f[kSignet].empty()) {
            f[kSignet] = std::to_string(*siteNumber);
        }
        if (type) {
            typeLineVO = CardTypeName(*type, false);
            typeLineVF = CardTypeName(*type, true);
        }
        if (culture && culture != TCulture::OneRing && type) {
            typeLineVO = CultureName(*culture, false) + " " + typeLineVO;
            typeLineVF += " " + CultureName(*culture, true);
        }
        if (type == TCardType::OneRing) {
            typeLineVO = "The One Ring";
            typeLineVF = W("L'Anneau Unique");
        }
        std::vector<std::string> homes;
        for (const std::string& home : ListOf(card.Find("allyHome"), "allyHome")) {
            homes.push_back(ImportedFieldText(home));
        }
        if (!homes.empty()) {
            typeLineVO += " - Home " + JoinCodes(homes, ',');
            typeLineVF += W(" - Résidence ") + JoinCodes(homes, ',');
        }
    }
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
        if (gameText.find(word) != std::string::npos) {
            phases.emplace_back(code);
        }
    }
    f[kPhases] = JoinCodes(phases, '\\');

    if (info) {
        const HjsonValue* picture = info->Find("image");
        out.picture =
            ImportedFieldText(ScalarOf(picture ? picture : info->Find("imagePath"), "image"));
    }
    return out;
}

TCardImportResult TCardDataImport::Finish() {
    State& s = *state_;
    TCardImportResult result;
    for (const PendingErratum& erratum : s.errata) {
        const auto it = s.byKey.find(erratum.parentKey);
        if (it == s.byKey.end()) {
            s.skipped.push_back({erratum.file, erratum.line,
                                 "errata of " + erratum.parentKey + ", a card not in the files"});
            continue;
        }
        std::string& text = s.cards[it->second].fields[kErratumVO];
        text = "Erratum[head]";
        if (!erratum.text.empty()) {
            text += "[BR]" + erratum.text;
        }
        ++result.errataCount;
    }
    std::vector<const PendingCard*> order;
    order.reserve(s.cards.size());
    for (const PendingCard& card : s.cards) {
        order.push_back(&card);
    }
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
        const int group =
            groups.emplace(titleKey, static_cast<int>(groups.size()) + 1).first->second;
        for (std::size_t i = 0; i < card->fields.size(); ++i) {
            if (i) {
                result.catalogueText += '\t';
            }
            result.catalogueText += i == kTitleGroup ? std::to_string(group) : card->fields[i];
        }
        result.catalogueText += "\r\n";
        if (!card->picture.empty()) {
            result.pictureList += card->fields[kID] + '\t' + card->picture + "\r\n";
        }
    }
    result.cardCount = static_cast<int>(order.size());
    std::stable_sort(s.skipped.begin(), s.skipped.end(),
                     [](const TCardImportProblem& a, const TCardImportProblem& b) {
                         return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                     });
    result.skipped = std::move(s.skipped);
    result.unknownValues.assign(s.unknown.begin(), s.unknown.end());
    state_ = std::make_unique<State>();
    return result;
}

TCardImportResult ImportCardDataFiles(const std::vector<std::string>& files,
                                      const std::function<bool(int, int)>& step) {
    TCardDataImport import;
    const int total = static_cast<int>(files.size());
    for (int i = 0; i < total; ++i) {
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
        step(total, total);
    }
    return import.Finish();
}

} // namespace tallowmere
