// Parlwick's start, as the program runs it and as the tests drive it.
#pragma once

#include "ConfigLocation.h"

#include <memory>
#include <string>

class QWidget;

namespace tallowmere {
class TdmConfiguration;
}

namespace tallowmere::parlwick {

class TfmMain;

// Where Parlwick.ini lives for the program in `programDir` (ConfigLocation.h). When it cannot
// be kept, a warning says so, once.
TConfigLocation LocatePlacementFile(const std::string& programDir, const std::string& userDir,
                                    IConfigDisk& disk, QWidget* parent = nullptr);

// The settings of Tallowmere.INI (read, never written) and the catalogue behind the progress
// window, with start-up's messages; then Parlwick.ini's place and the window, placed and not
// yet shown. Null when the catalogue is missing or damaged: the message was shown and the quit
// requested.
std::unique_ptr<TfmMain> StartParlwick(TdmConfiguration& config, const std::string& programDir,
                                       const std::string& userDir, IConfigDisk& disk);

} // namespace tallowmere::parlwick
