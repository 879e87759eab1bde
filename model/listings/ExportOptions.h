// What the deck listings need besides the deck: the export format and text separator the user
// picked (stored by name in the configuration file), and the settings that shape the lines.
#pragma once

#include "CardText.h"
#include "ShortDate.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tallowmere {

enum class TExportFormat {
    FileHTML,
    FileText,
    ClipText,
    Apprentice,
    FileSpoiler,
    ClipSpoiler,
    XMLFile,
    ClipBBCode,
};
inline constexpr int kExportFormatCount = 8;

// The stored names, indexed by the enum.
inline constexpr std::string_view kExportFormatNames[kExportFormatCount] = {
    "FileHTML",    "FileText",    "ClipText", "Apprentice",
    "FileSpoiler", "ClipSpoiler", "XMLFile",  "ClipBBCode",
};

std::string_view ExportFormatName(TExportFormat format);
// The format of a stored name, compared case-insensitively; any other text gives FileHTML.
TExportFormat ExportFormatFromName(std::string_view name);

enum class TFileSeparator {
    None,
    Tabulation,
    Space,
    Comma,
    Custom,
};
inline constexpr int kFileSeparatorCount = 5;

inline constexpr std::string_view kFileSeparatorNames[kFileSeparatorCount] = {
    "None", "Tabulation", "Space", "Comma", "Custom",
};

std::string_view FileSeparatorName(TFileSeparator separator);
// The separator of a stored name, compared case-insensitively; any other text gives Tabulation.
TFileSeparator FileSeparatorFromName(std::string_view name);

// The text put between the fields of the delimited listing. "Comma" is a semicolon, which
// spreadsheets in French locales split on.
std::string SeparatorText(TFileSeparator separator, std::string_view customSeparator);

inline constexpr std::string_view kDefaultCustomSeparator = " x ";

// The author's home page that the HTML page's footer links to, until the user sets another.
// A reserved example domain, like the store address: the project points at no real site.
inline constexpr std::string_view kDefaultHomePageAddress = "https://tallowmere.example.org";

inline constexpr std::string_view kDefaultShortDateFormat = "dd/MM/yyyy";

struct TExportOptions {
    // The user's short date pattern, in Qt's date format syntax (see FormatShortDate).
    std::string ShortDateFormat{kDefaultShortDateFormat};
    // Scheme and host of the card store, without a trailing slash.
    std::string StoreAddress{kDefaultStoreAddress};
    std::string HomePageAddress{kDefaultHomePageAddress};
};

} // namespace tallowmere
