// Interface texts of the recovery copies. Referred to by name only: the numbers are the table's
// business.
#pragma once

namespace tallowmere {

inline constexpr int kTextRecoveryRestore = 480;
inline constexpr int kTextRecoveryDiscard = 481;
inline constexpr int kTextRecoveryLater = 482;
// "%1": the deck's file, "%2": the copy's date and time.
inline constexpr int kTextRecoveryQuestion = 483;
// "%1": the copy's date and time.
inline constexpr int kTextRecoveryQuestionNewDeck = 484;
// Followed by the reason, in the status bar.
inline constexpr int kTextRecoveryNotWritten = 485;
// Followed by the path the damaged copy was moved to.
inline constexpr int kTextRecoverySetAside = 486;
inline constexpr int kTextRecoveryNotACopy = 487;

} // namespace tallowmere
