// The ways a deck leaves the editor, as the export window lists them, and where each one goes:
// a file (with its save dialog and kept folder) or the clipboard.
#pragma once

#include "Configuration.h"
#include "ExportOptions.h"

#include <span>
#include <string>

namespace tallowmere {

struct TExportChoice {
    TExportFormat Format;
    const char* ButtonName;
    int Caption; // an interface text; 0 for the fixed caption "Apprentice"
};

// Top to bottom, as the window shows them.
std::span<const TExportChoice> ExportChoices();

struct TSeparatorChoice {
    TFileSeparator Separator;
    const char* ButtonName;
    int Caption;
};
std::span<const TSeparatorChoice> SeparatorChoices();

struct TExportTarget {
    bool Clipboard = false;
    // For a file: the save dialog's filter and title (interface texts), its default extension
    // and the folder setting it starts in and keeps.
    int Filter = 0;
    int Title = 0;
    const char* Suffix = "";
    std::string TdmConfiguration::*Folder = nullptr;
};
TExportTarget ExportTargetOf(TExportFormat format);

} // namespace tallowmere
