// The start-up question about the recovery copies that ended instances left behind (a crash, a
// killed session, a power cut). Asked once the window shows, before a deck named on the command
// line opens.
#pragma once

#include <string>

namespace tallowmere {

class TfmMain;

// Offers the copies newest first, one question each: Restore (the default) loads the copy into
// the editor with the deck's own file name and as modified, and stops the questions, leaving the
// older copies for the next start; Discard removes the copy; Later keeps it for the next start.
// A copy that cannot be read is reported with the loading message and moved aside to the
// folder's damaged/ sub-folder. Installs the recovery copy writer when it is not there yet.
// When the deck's file was saved after the copy was made (by another instance, another
// program), the question says so and the copy is restored as a new deck without a file name,
// so that no later Save writes the older work over the newer file. True when a copy was
// restored.
bool OfferRecoveryCopies(TfmMain& window);

// What the editor does once its window shows: the recovery copies first, then the deck named
// on the command line (empty: none), unless a copy was restored: opening that deck would ask
// to save the restored work and could throw it away with its copy.
void OpenAtStart(TfmMain& window, const std::string& deckPath);

} // namespace tallowmere
