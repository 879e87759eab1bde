// Interface texts added after the first table. Referred to by name only: the numbers
// are the table's business.
#pragma once

namespace tallowmere {

inline constexpr int kTextFileNotFound = 400;
inline constexpr int kTextDelete = 401;
inline constexpr int kTextMoveUp = 402;
inline constexpr int kTextMoveDown = 403;

} // namespace tallowmere
