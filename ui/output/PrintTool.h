// The editor's Print command: the decklist sheet of the open deck in the print preview.
#pragma once

namespace tallowmere {

class TfmMain;
class TfmPrintPreview;

// Connects the main window's Print action to ShowPrintPreview.
void InstallPrinting(TfmMain& window);

// Lays out the sheet of the window's deck with the print options of the configuration and the
// card-title language, and opens the preview over the window (modal, maximised, 100 %).
TfmPrintPreview* ShowPrintPreview(TfmMain& window);

} // namespace tallowmere
