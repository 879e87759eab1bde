// The advanced filters, notes and scratch pad windows, created and plugged into the editor's
// main window in one call.
#pragma once

namespace tallowmere {

class TfmMain;

// Creates the three windows (hidden, owned by the main window), hands them to its tool window
// set, makes the filters window follow the page in front and routes their requests: list
// refreshes, cards put into the draw decks, cards shown. Call before the main window is shown.
void InstallFiltersNotesAndScratchPad(TfmMain& window);

} // namespace tallowmere
