// The Draw window plugged into the editor: created hidden, with a toggle beside the other tool
// windows' toggles and the Ctrl+D key, showing a chosen card in the card display.
#pragma once

namespace tallowmere {

class TfmMain;

void InstallDrawOdds(TfmMain& window);

} // namespace tallowmere
