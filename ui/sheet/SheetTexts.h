// The interface texts the print preview adds to the table.
#pragma once

namespace tallowmere {

inline constexpr int kTextSaveAsPdf = 428;     // the preview's Save as PDF button and dialog
inline constexpr int kTextPdfFileFilter = 429; // the file filter of that dialog
inline constexpr int kTextPreviewPage = 430;   // the status bar and the page: page %1 of %2
inline constexpr int kTextZoomLabel = 900;     // the label of the zoom list

} // namespace tallowmere
