// The key table of Tallowmere.INI: for every key of the store, its section, its name, the Save
// operation that writes it, how it is read (encoding, default, bounds) and how it is written.
// LoadSettings, the Save operations and `tmtool config show` all walk this one table.
#pragma once

#include "Configuration.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class IniFile;

// The Save operation that writes a key.
enum class TConfigurationGroup {
    GeneralSettings,
    CustomFormatPath,
    ExportFileOptions,
    Languages,
    FilterFormPlacement,
    StatisticsFormPlacement,
    CardDisplayPlacement,
    MainFormPlacement,
    CheckGridSelection,
    NotesFormPlacement,
    ScratchFormPlacement,
};

struct TConfigurationKey {
    std::string_view Section;
    std::string_view Key;
    TConfigurationGroup Group;
    // Reads the key into the store, applying its default and bounds. Keys with a default that
    // depends on others read them from the store, so the table order matters.
    std::function<void(TdmConfiguration&, const IniFile&, TScreenSize)> Read;
    // The value as the store holds it; the file holds it through QuoteIniValue.
    std::function<std::string(const TdmConfiguration&)> Format;
    // Paths hold the file system's own bytes; every other text is Windows-1252.
    bool IsPath = false;
};

// Every key of the store, in reading order.
const std::vector<TConfigurationKey>& ConfigurationKeys();

// Writes the keys of one group into `ini`, in table order.
void WriteConfigurationGroup(const TdmConfiguration& config, IniFile& ini,
                             TConfigurationGroup group);

// Value encodings shared with the keys outside the store.
std::string FormatFlag(bool value);                       // "T" / "F"
bool ParseFlag(std::string_view value);                   // "T" in any case is true
std::string FormatDate(std::chrono::year_month_day date); // "yyyymmdd"
// Read as a deck's event date is (ParseDeckDate): year, month and day digits, characters after
// the eighth ignored. Nothing unless they make a valid date of years 1 to 9999.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);

} // namespace tallowmere
