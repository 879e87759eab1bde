// Creates the tool windows that stand beside the editor and plugs each into the main window's
// seams (its toggle, the card display, the statistics, the advanced filters).
#pragma once

namespace tallowmere {

class TfmMain;

void CreateEditorTools(TfmMain& window);

} // namespace tallowmere
