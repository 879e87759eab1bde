// The interface texts the print preview adds to the table.
#pragma once

namespace tallowmere {

inline constexpr int kTextSaveAsPdf = 450;     // the preview's Save as PDF button and dialog
inline constexpr int kTextPdfFileFilter = 451; // the file filter of that dialog
inline constexpr int kTextPreviewPage = 452;   // the status bar: page %1 of %2

} // namespace tallowmere
