// The collection's windows in the editor: "My collection", "What this deck still needs" and
// "Which decks can I build at once", opened from a menu button beside the tool window toggles.
#pragma once

namespace tallowmere {

class TfmMain;

void InstallCollectionTools(TfmMain& window);

} // namespace tallowmere
