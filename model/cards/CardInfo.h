// One card of the catalogue.
#pragma once

#include "CardVocabulary.h"

#include <string>
#include <string_view>

namespace tallowmere {

inline constexpr int kCatalogueFieldCount = 40;

class TCardInfoItem {
public:
    std::string ID;
    std::string CollectorInfo;
    int Block = -1;
    int Serie = -1;
    TRarity Rarity = TRarity::None;
    int Number = -1;
    TUnicity Unicity = TUnicity::None;
    std::string TitleVO;
    std::string SubtitleVO;
    std::string TitleVF;
    std::string SubtitleVF;
    bool ExpandedXList = false;
    bool ExpandedRList = false;
    bool StandardXList = false;
    bool StandardXListBlackRider = false;
    bool StandardXListHunters = false;
    bool OpenBlockRList = false;
    bool NotLegal = false;
    // A mark written "?" is unknown (imported data that says nothing of these formats): read as
    // not allowed, and shown as unknown in the Standard, Expanded and Open columns.
    bool StandardUnknown = false;
    bool ExpandedUnknown = false;
    bool OpenUnknown = false;
    int MaxCopies = 4;
    TCardSide Side = TCardSide::None;
    TCardType CardType = TCardType::None;
    TCardSubTypes SubTypes;
    int TitleGroup = -1;
    TCulture Culture = TCulture::Unknown;
    std::string TypeLineVO;
    std::string TypeLineVF;
    std::string Cost;
    std::string Strength;
    std::string Vitality;
    TSignet Signet = TSignet::None;
    std::string StrengthBonus;
    std::string VitalityBonus;
    std::string ResistanceBonus;
    TKeywords Keywords;
    TPhases Phases;
    std::string GameTextVO;
    std::string ErratumVO;
    std::string GameTextVF;
    std::string ErratumVF;
    TAbilities Abilities;
    std::string ApprenticeName;
    int CostValue = -1;
    int StrengthValue = -1;
    int VitalityValue = -1;
    std::string SearchKeyVF;
    std::string SearchKeyVO;
    int CollectionQuantity = 0;
    std::string StoreCardID;
    int SiteNumber = 0;
    bool Unnumbered = false;
    bool HasErratumVO = false;
    bool HasErratumVF = false;
    std::string ImageFile;
    // The card has no French title or no French game text of its own: the French ones are
    // the English ones, so French lists and sorts never meet an empty title.
    bool FrenchFromEnglish = false;

    // Fills the record from one tab-separated catalogue line and computes the derived fields.
    // Throws when the line is rejected (too few fields, empty ID, a required integer that is
    // not one); the record is then only partly filled and must be discarded.
    void ParseLine(std::string_view text);

    bool IsUnique() const { return Unicity == TUnicity::Unique; }
};

} // namespace tallowmere
