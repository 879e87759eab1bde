// The ways a deck leaves the editor, as the export window lists them, and where each one goes:
// a file (with its save dialog and kept folder) or the clipboard. The eight stored export formats
// keep their values as ids; the plain decklist, which the settings do not keep (its names are
// not among the stored ones), comes after them.
#pragma once

#include "Configuration.h"
#include "ExportOptions.h"

#include <span>
#include <string>

namespace tallowmere {

enum class TExportChoiceId : int {
    FileHTML = static_cast<int>(TExportFormat::FileHTML),
    FileText = static_cast<int>(TExportFormat::FileText),
    ClipText = static_cast<int>(TExportFormat::ClipText),
    Apprentice = static_cast<int>(TExportFormat::Apprentice),
    FileSpoiler = static_cast<int>(TExportFormat::FileSpoiler),
    ClipSpoiler = static_cast<int>(TExportFormat::ClipSpoiler),
    XMLFile = static_cast<int>(TExportFormat::XMLFile),
    ClipBBCode = static_cast<int>(TExportFormat::ClipBBCode),
    FilePlainDecklist = kExportFormatCount,
    ClipPlainDecklist,
};

inline TExportChoiceId ChoiceOf(TExportFormat format) {
    return static_cast<TExportChoiceId>(format);
}
// True for the eight formats the settings keep.
inline bool IsStoredFormat(TExportChoiceId id) {
    return static_cast<int>(id) >= 0 && static_cast<int>(id) < kExportFormatCount;
}
inline TExportFormat StoredFormatOf(TExportChoiceId id) {
    return static_cast<TExportFormat>(id);
}

struct TExportChoice {
    TExportChoiceId Id;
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
TExportTarget ExportTargetOf(TExportChoiceId id);

} // namespace tallowmere
