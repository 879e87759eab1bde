#include "EditorTools.h"

#include "CardDisplayTool.h"
#include "CheckAndStatsTools.h"
#include "CollectionTools.h"
#include "DrawOddsTool.h"
#include "ExchangeTools.h"
#include "FilterAndNotesTools.h"
#include "MainWindow.h"
#include "OutputTools.h"
#include "PrintTool.h"

namespace tallowmere {

void CreateEditorTools(TfmMain& window) {
    // The windows beside the editor first (statistics, card display with its picture window,
    // notes, advanced filters, scratch pad), then the dialogs behind the toolbar.
    InstallDeckCheckAndStatistics(window);
    InstallCardDisplay(window);
    InstallFiltersNotesAndScratchPad(window);
    InstallPrinting(window);
    InstallExportOptionsAndAbout(window);
    InstallImportAndSearch(window);
    InstallDrawOdds(window);
    InstallCollectionTools(window);
}

} // namespace tallowmere
