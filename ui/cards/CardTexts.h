// The interface texts the card windows added to the table. Referred to by name only: the
// numbers are the table's business and may move.
#pragma once

namespace tallowmere {

inline constexpr int kTextCollectorInfo = 404; // the collector's information panel
inline constexpr int kTextErrataArea = 405;    // the errata and warnings view
inline constexpr int kTextCornerValue = 406;   // the lower corner: signet, site or resistance
inline constexpr int kTextCopyCard = 407;      // the button that opens the copy menu
inline constexpr int kTextNoPicture = 408;     // the picture window without a picture
inline constexpr int kTextSiteNumber = 409;    // a site's number in the upper corner
inline constexpr int kTextEnglishText = 800;   // above the English text of a card without French

} // namespace tallowmere
