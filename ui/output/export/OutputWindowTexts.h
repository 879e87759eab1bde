// Interface texts the export, options and about windows added to the table. Referred to by name
// only: the numbers are the table's business and may change.
#pragma once

namespace tallowmere {

inline constexpr int kTextPlainDecklistFile = 440;
inline constexpr int kTextPlainDecklistClip = 441;
inline constexpr int kTextPlainDecklistFilter = 442;
inline constexpr int kTextPlainDecklistTitle = 443;
inline constexpr int kTextAboutPicture = 444;
inline constexpr int kTextFileNameHelp = 445;
inline constexpr int kTextCustomSeparator = 446;
inline constexpr int kTextVersionAndContact = 447;

} // namespace tallowmere
