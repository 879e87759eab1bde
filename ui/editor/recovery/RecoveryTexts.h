// Interface texts of the recovery copies. Referred to by name only: the numbers are the table's
// business.
#pragma once

namespace tallowmere {

inline constexpr int kTextRecoveryRestore = 451;
inline constexpr int kTextRecoveryDiscard = 452;
inline constexpr int kTextRecoveryLater = 453;
// "%1": the deck's file, "%2": the copy's date and time.
inline constexpr int kTextRecoveryQuestion = 454;
// "%1": the copy's date and time.
inline constexpr int kTextRecoveryQuestionNewDeck = 455;
// Followed by the reason, in the status bar.
inline constexpr int kTextRecoveryNotWritten = 456;
// Followed by the path the damaged copy was moved to.
inline constexpr int kTextRecoverySetAside = 457;
inline constexpr int kTextRecoveryNotACopy = 458;
// Added to the question when the deck's file is newer than the copy. "%1": when it was saved.
inline constexpr int kTextRecoverySavedSince = 504;

} // namespace tallowmere
