#include "EditorTools.h"

#include "CardDisplayTool.h"
#include "CheckAndStatsTools.h"
#include "FilterAndNotesTools.h"
#include "MainWindow.h"
#include "OutputTools.h"
#include "PrintTool.h"

namespace tallowmere {

void CreateEditorTools(TfmMain& window) {
    // The order the windows beside the editor are created in of the windows beside the editor: statistics, card display (with
    // its picture window), notes, advanced filters, scratch pad; then the dialogs of the toolbar.
    InstallDeckCheckAndStatistics(window);
    InstallCardDisplay(window);
    InstallFiltersNotesAndScratchPad(window);
    InstallPrinting(window);
    InstallExportOptionsAndAbout(window);
}

} // namespace tallowmere
