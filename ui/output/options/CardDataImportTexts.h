// The interface texts of the card data import started from the general options window.
#pragma once

namespace tallowmere {

inline constexpr int kTextImportCardData = 801;       // the button
inline constexpr int kTextChooseCardDataFolder = 802; // the folder chooser's title
inline constexpr int kTextImportingCardData = 803;    // the progress window
// %1 card keys, %2 cards, %3 errata, %4 keys skipped, %5 formats
inline constexpr int kTextCardDataImportSummary = 1000;
inline constexpr int kTextCardDataSkipped = 805; // above the list of what was left out
inline constexpr int kTextNoCardImported = 806;
inline constexpr int kTextRestartForCardData = 807;
inline constexpr int kTextCardDataImported = 808; // the result window's title
inline constexpr int kTextCardDataFolder = 809;
inline constexpr int kTextRestart = 810;
inline constexpr int kTextLater = 811;
inline constexpr int kTextCardDataNotImported = 812; // the result window's title, nothing imported
inline constexpr int kTextFilesPassedOver = 1051;    // %1 files that are no card data
inline constexpr int kTextFormatRuleNotImported = 1052;
inline constexpr int kTextCardDataInUse = 1053; // the options window's line, then one of:
inline constexpr int kTextSampleCardData = 1054;
inline constexpr int kTextImportedCardData = 1055; // %1 the folder
inline constexpr int kTextUseSampleCardData = 1056;
inline constexpr int kTextUseImportedCardData = 1057;
inline constexpr int kTextRestartForCardDataChoice = 1058;

} // namespace tallowmere
