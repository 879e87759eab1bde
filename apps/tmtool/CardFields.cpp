/*
 * Turns one card record into an ordered list of name and value strings, one pair per field, for
 * callers that print a card field by field. Text fields are copied unchanged, integers go through
 * std::to_string, and three small helpers render enumerations, booleans and sets. The list's order
 * is the order of the initializer in CardFields, so a new field shows up only where a line is
 * added there.
 */
#include "CardFields.h"

#include "CardInfo.h"

namespace tallowmere::tool {
namespace {

// Joins the integer value of each element of set.Values() with commas and no spaces: a set holding
// 2 and 5 gives "2,5", and an empty set gives an empty string.
template <typename Set> std::string SetText(const Set& set) {
    std::string out;
    for (auto v : set.Values()) {
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(static_cast<int>(v));
    }
    return out;
}

// Prints the enumerator's underlying number, not its name: an enumerator whose value is 3 prints
// "3".
template <typename E> std::string EnumText(E v) {
    return std::to_string(static_cast<int>(v));
}

std::string BoolText(bool b) {
    return b ? "true" : "false";
}

} // namespace

// Field names are plain ASCII literals, so a caller converts only the values when it prints them.
std::vector<std::pair<std::string, std::string>> CardFields(const TCardInfoItem& c) {
    return {
        {"ID", c.ID},
        {"CollectorInfo", c.CollectorInfo},
        {"Block", std::to_string(c.Block)},
        {"Serie", std::to_string(c.Serie)},
        {"Rarity", EnumText(c.Rarity)},
        {"Number", std::to_string(c.Number)},
        {"Unicity", EnumText(c.Unicity)},
        {"TitleVO", c.TitleVO},
        {"SubtitleVO", c.SubtitleVO},
        {"TitleVF", c.TitleVF},
        {"SubtitleVF", c.SubtitleVF},
        {"ExpandedXList", BoolText(c.ExpandedXList)},
        {"ExpandedRList", BoolText(c.ExpandedRList)},
        {"StandardXList", BoolText(c.StandardXList)},
        {"StandardXListBlackRider", BoolText(c.StandardXListBlackRider)},
        {"StandardXListHunters", BoolText(c.StandardXListHunters)},
        {"OpenBlockRList", BoolText(c.OpenBlockRList)},
        {"NotLegal", BoolText(c.NotLegal)},
        {"MaxCopies", std::to_string(c.MaxCopies)},
        {"Side", EnumText(c.Side)},
        {"CardType", EnumText(c.CardType)},
        {"SubTypes", SetText(c.SubTypes)},
        {"TitleGroup", std::to_string(c.TitleGroup)},
        {"Culture", EnumText(c.Culture)},
        {"TypeLineVO", c.TypeLineVO},
        {"TypeLineVF", c.TypeLineVF},
        {"Cost", c.Cost},
        {"Strength", c.Strength},
        {"Vitality", c.Vitality},
        {"Signet", EnumText(c.Signet)},
        {"StrengthBonus", c.StrengthBonus},
        {"VitalityBonus", c.VitalityBonus},
        {"ResistanceBonus", c.ResistanceBonus},
        {"Keywords", SetText(c.Keywords)},
        {"Phases", SetText(c.Phases)},
        {"GameTextVO", c.GameTextVO},
        {"ErratumVO", c.ErratumVO},
        {"GameTextVF", c.GameTextVF},
        {"ErratumVF", c.ErratumVF},
        {"Abilities", SetText(c.Abilities)},
        {"ApprenticeName", c.ApprenticeName},
        {"CostValue", std::to_string(c.CostValue)},
        {"StrengthValue", std::to_string(c.StrengthValue)},
        {"VitalityValue", std::to_string(c.VitalityValue)},
        {"SearchKeyVF", c.SearchKeyVF},
        {"SearchKeyVO", c.SearchKeyVO},
        {"CollectionQuantity", std::to_string(c.CollectionQuantity)},
        {"StoreCardID", c.StoreCardID},
        {"SiteNumber", std::to_string(c.SiteNumber)},
        {"Unnumbered", BoolText(c.Unnumbered)},
        {"HasErratumVO", BoolText(c.HasErratumVO)},
        {"HasErratumVF", BoolText(c.HasErratumVF)},
        {"ImageFile", c.ImageFile},
    };
}

} // namespace tallowmere::tool
