// The interface texts the card windows added to the table. Referred to by name only: the
// numbers are the table's business and may move.
#pragma once

namespace tallowmere {

inline constexpr int kTextCollectorInfo = 410; // the collector's information panel
inline constexpr int kTextErrataArea = 411;    // the errata and warnings view
inline constexpr int kTextCornerValue = 412;   // the lower corner: signet, site or resistance
inline constexpr int kTextCopyCard = 413;      // the button that opens the copy menu
inline constexpr int kTextNoPicture = 414;     // the picture window without a picture
inline constexpr int kTextSiteNumber = 415;    // a site's number in the upper corner

} // namespace tallowmere
