/*
 * Parses one tab-separated catalogue line into a TCardInfoItem. ParseLine cuts the line into
 * exactly 40 fields and reads them in column order through the vocabulary converters and integer
 * checks. It then fills the missing French fields from the English ones and derives the collector
 * info, erratum flags, numeric values, search keys and site number. Bad integers raise TmError
 * quoting the trimmed value and the field's name.
 */
#include "CardInfo.h"

#include "Errors.h"
#include "SearchKey.h"
#include "TextUtil.h"

#include <array>

namespace tallowmere {
namespace {

int RequiredInt(std::string_view field, const char* name) {
    const auto value = ParseInt(Trim(field));
    if (!value) {
        throw TmError(std::string("'") + std::string(Trim(field)) + "' is not a valid integer (" +
                      name + ")");
    }
    return *value;
}

std::string Text(std::string_view field) {
    return std::string(Trim(field));
}

// Only the title goes through MakeSearchKey; the subtitle is appended as written, after a comma
// and a space.
std::string TitleKey(const std::string& title, const std::string& subtitle) {
    std::string key = MakeSearchKey(title);
    if (!subtitle.empty()) {
        key += ", ";
        key += subtitle;
    }
    return key;
}

} // namespace

void TCardInfoItem::ParseLine(std::string_view text) {
    // Fields after the fortieth are never read, so the line is cut only that far.
    std::array<std::string_view, kCatalogueFieldCount> f;
    std::size_t count = 0;
    // Splitting stops after the fortieth field, so f[39] holds only the text up to the next tab,
    // if there is one.
    for (std::size_t start = 0; count < f.size();) {
        const std::size_t tab = text.find('\t', start);
        f[count++] = text.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    if (count < f.size()) {
        throw TmError("only " + std::to_string(count) + " fields, 40 needed");
    }

    ID = Text(f[0]);
    if (ID.empty()) {
        throw TmError("empty card ID");
    }
    Block = RequiredInt(f[1], "block");
    Serie = RequiredInt(f[2], "set");
    // The rarity is read with the set number, so Serie must be parsed before it.
    Rarity = StrToRarity(Trim(f[3]), Serie);
    Number = RequiredInt(f[4], "number");
    Unicity = StrToUnicity(Trim(f[5]));
    TitleVO = Text(f[6]);
    SubtitleVO = Text(f[7]);
    TitleVF = Text(f[8]);
    SubtitleVF = Text(f[9]);
    ExpandedXList = StrToLegalityMark(f[10]);
    ExpandedRList = StrToLegalityMark(f[11]);
    StandardXList = StrToLegalityMark(f[12]);
    StandardXListBlackRider = StrToLegalityMark(f[13]);
    StandardXListHunters = StrToLegalityMark(f[14]);
    OpenBlockRList = StrToLegalityMark(f[15]);
    NotLegal = StrToLegalityMark(f[16]);
    const auto unknown = [&f](std::size_t i) { return Trim(f[i]) == "?"; };
    // A "?" in the not-legal column makes all three formats unknown. A "?" in a single column
    // affects only its own format and, for columns 12 and 10, also marks the card X-listed there.
    // For example, f[12] = "?" sets StandardUnknown and StandardXList.
    StandardUnknown = unknown(16) || unknown(12);
    ExpandedUnknown = unknown(16) || unknown(10) || unknown(11);
    OpenUnknown = unknown(16) || unknown(15);
    NotLegal = NotLegal || unknown(16);
    StandardXList = StandardXList || unknown(12);
    ExpandedXList = ExpandedXList || unknown(10);
    Side = StrToCardSide(Trim(f[17]));
    CardType = StrToCardType(Trim(f[18]));
    SubTypes = StrToSubTypes(f[19]);
    TitleGroup = RequiredInt(f[20], "title group");
    Culture = StrToCulture(Trim(f[21]));
    TypeLineVO = Text(f[22]);
    TypeLineVF = Text(f[23]);
    Cost = Text(f[24]);
    Strength = Text(f[25]);
    Vitality = Text(f[26]);
    Signet = StrToSignet(Trim(f[27]));
    StrengthBonus = Text(f[28]);
    VitalityBonus = Text(f[29]);
    ResistanceBonus = Text(f[30]);
    Keywords = StrToKeywords(f[31]);
    Phases = StrToPhases(f[32]);
    GameTextVO = Text(f[33]);
    ErratumVO = Text(f[34]);
    GameTextVF = Text(f[35]);
    // This is computed before the English fallbacks below, which would otherwise always leave
    // TitleVF filled and GameTextVF filled whenever the English text exists.
    FrenchFromEnglish = TitleVF.empty() || (GameTextVF.empty() && !GameTextVO.empty());
    if (TitleVF.empty()) {
        TitleVF = TitleVO;
        SubtitleVF = SubtitleVO;
    }
    if (TypeLineVF.empty()) {
        TypeLineVF = TypeLineVO;
    }
    if (GameTextVF.empty()) {
        GameTextVF = GameTextVO;
    }
    ErratumVF = Text(f[36]);
    Abilities = StrToAbilities(f[37]);
    ApprenticeName = Text(f[38]);
    StoreCardID = Text(f[39]);

    CollectorInfo = ID;
    // ID was checked to be non-empty, so back() is valid. A trailing non-digit becomes '*', so
    // 1_290a gives 1_290*.
    const char last = CollectorInfo.back();
    if (last < '0' || last > '9') {
        CollectorInfo.back() = '*';
    }
    HasErratumVO = ErratumVO.find("Erratum[head]") != std::string::npos ||
                   ErratumVO.find("Clarification[head]") != std::string::npos;
    HasErratumVF = ErratumVF.find("Correction[head]") != std::string::npos ||
                   ErratumVF.find("Eclaircissement[head]") != std::string::npos;
    // -1 is the fallback value passed for a cost, strength or vitality that does not parse as an
    // integer.
    CostValue = ParseIntOr(Cost, -1);
    StrengthValue = ParseIntOr(Strength, -1);
    VitalityValue = ParseIntOr(Vitality, -1);
    SearchKeyVO = TitleKey(TitleVO, SubtitleVO);
    SearchKeyVF = TitleKey(TitleVF, SubtitleVF);
    // Every type other than a numbered site counts as unnumbered, and SiteNumber then keeps its
    // default of 0.
    Unnumbered = !IsNumberedSiteType(CardType);
    if (!Unnumbered) {
        SiteNumber = SiteNumberOfType(CardType);
    }
}

} // namespace tallowmere
