// The start-up question about the recovery copies that ended instances left behind (a crash, a
// killed session, a power cut). Asked once the window shows, before a deck named on the command
// line opens.
#pragma once

namespace tallowmere {

class TfmMain;

// Offers the copies newest first, one question each: Restore (the default) loads the copy into
// the editor with the deck's own file name and as modified, and stops the questions, leaving the
// older copies for the next start; Discard removes the copy; Later keeps it for the next start.
// A copy that cannot be read is reported with the loading message and moved aside to the
// folder's damaged/ sub-folder. Installs the recovery copy writer when it is not there yet.
void OfferRecoveryCopies(TfmMain& window);

} // namespace tallowmere
