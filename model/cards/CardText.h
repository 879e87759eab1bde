// The texts people see of a card: titles, type line, store link, tournament warnings before the
// erratum, and the plain and BBCode spoilers. `french` picks the French card texts and labels.
#pragma once

#include "CardInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// Scheme and host of the card store used until the user sets another one; card links add the
// store's page path to it. A reserved example domain: the project points at no real shop.
inline constexpr std::string_view kDefaultStoreAddress = "https://store.example.com";

// Title, then ", " and the subtitle when there is one; "• " in front of a unique card's title
// when `bullet` is set.
std::string DisplayTitle(const TCardInfoItem& card, bool french, bool bullet);
// The same appended to `out`: listings of whole deck archives build their lines in place.
void AppendDisplayTitle(std::string& out, const TCardInfoItem& card, bool french, bool bullet);

// The title with "*" in front of a unique card, folded to plain ASCII (Apprentice export).
std::string AsciiTitle(const TCardInfoItem& card, bool french);

const std::string& TypeLine(const TCardInfoItem& card, bool french);
const std::string& SearchKey(const TCardInfoItem& card, bool french);

// HTML link to the card's page in the store at `storeAddress` (scheme and host, no trailing
// slash), showing the collector's information.
std::string StoreLink(const TCardInfoItem& card, std::string_view storeAddress);

// The erratum markup preceded by a "Warning" heading and the tournament restrictions that
// apply to the card; the erratum alone when none applies.
std::string ErratumText(const TCardInfoItem& card, bool french);

// Append the card's spoiler block, ending with an empty line.
// The card's erratum as one plain line, its kind as a label ("Erratum: ..."); "" without one.
std::string ErratumPlainLine(const TCardInfoItem& card, bool french);
void WriteSpoiler(const TCardInfoItem& card, std::vector<std::string>& lines, bool french);
void WriteBBCodeSpoiler(const TCardInfoItem& card, std::vector<std::string>& lines, bool french);

} // namespace tallowmere
