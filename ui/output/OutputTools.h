// Plugs the export, general options and about windows into the editor's main window.
#pragma once

namespace tallowmere {

class TfmMain;

// Connects the Export, Options and About actions of the window to their windows.
void InstallExportOptionsAndAbout(TfmMain& window);

} // namespace tallowmere
