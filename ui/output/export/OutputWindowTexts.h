// Interface texts the export, options and about windows added to the table. Referred to by name
// only: the numbers are the table's business and may change.
#pragma once

namespace tallowmere {

inline constexpr int kTextPlainDecklistFile = 420;
inline constexpr int kTextPlainDecklistClip = 421;
inline constexpr int kTextPlainDecklistFilter = 422;
inline constexpr int kTextPlainDecklistTitle = 423;
inline constexpr int kTextAboutPicture = 424;
inline constexpr int kTextFileNameHelp = 425;
inline constexpr int kTextCustomSeparator = 426;
inline constexpr int kTextVersionAndContact = 427;

} // namespace tallowmere
