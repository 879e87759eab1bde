// The deck check window and the statistics window, created and plugged into the editor's main
// window in one call, and the names of the interface texts these two windows added.
#pragma once

namespace tallowmere {

class TfmMain;

// Creates the statistics window (hidden, owned by the main window), hands it to the tool window
// set and to the main window as its statistics view, and opens the deck check window on the
// check command. Call before the main window is shown.
void InstallDeckCheckAndStatistics(TfmMain& window);

// Texts of the statistics window's cost curve and of what a screen reader reads there.
inline constexpr int kTextCostCurve = 410;       // the chart's group caption
inline constexpr int kTextCopiesAxis = 411;      // the vertical axis
inline constexpr int kTextCostCurveBar = 412;    // "%d": cost, Free Peoples and Shadow copies
inline constexpr int kTextNoCostCurve = 413;     // no card has a numeric cost
inline constexpr int kTextDifferentTitles = 414; // "%d": different titles of a type row
inline constexpr int kTextCopiesCount = 415;     // "%d": copies of a row
inline constexpr int kTextPremiumClass = 416;    // the rarity classes behind P, R, U and C
inline constexpr int kTextRareClass = 417;
inline constexpr int kTextUncommonClass = 418;
inline constexpr int kTextCommonClass = 419;

} // namespace tallowmere
