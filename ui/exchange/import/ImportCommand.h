// The editor's Import command: the deck file or card list chosen in the file dialog, or a card
// list on the clipboard, read into a short-lived deck and shown in the import window, which
// merges what the user ticks into the edited deck.
#pragma once

#include <QString>
#include <string>

namespace tallowmere {

class TfmMain;

// The open dialog's filter: the deck files, the card lists, then all files (Qt form).
QString ImportFileFilter();

// `lastFile`: the file the dialog chose last time (empty at first), updated when one is chosen.
void ImportFromFile(TfmMain& window, std::string& lastFile);
void ImportFromClipboard(TfmMain& window);

} // namespace tallowmere
