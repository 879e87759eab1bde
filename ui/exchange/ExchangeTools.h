// Plugs the import window and the deck search window into the editor's main window.
#pragma once

namespace tallowmere {

class TfmMain;

// Connects the Import action to the import of a deck file or card list, gives the action a
// menu with the import of a card list from the clipboard (also Ctrl+Shift+V), and sets the
// deck search run by the recent files menu.
void InstallImportAndSearch(TfmMain& window);

} // namespace tallowmere
