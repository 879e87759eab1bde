/*
 * Converts the export formats and text separators to and from the names stored in the
 * configuration, and gives the text a separator stands for. A name maps to the enum value at the
 * same position in the header's name arrays, so each array must keep the order of its enum. An
 * enum value out of range, or a name that matches nothing, falls back to FileHTML for formats and
 * Tabulation for separators.
 */
#include "ExportOptions.h"

#include "TextUtil.h"

namespace tallowmere {
namespace {

// Index of the first name equal to `name` ignoring ASCII case, or `fallback`.
template <std::size_t N>
int IndexOfName(const std::string_view (&names)[N], std::string_view name, int fallback) {
    // A linear scan that returns the first name matching in ASCII case-insensitive comparison.
    for (std::size_t i = 0; i < N; ++i) {
        if (SameTextAscii(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return fallback;
}

} // namespace

std::string_view ExportFormatName(TExportFormat format) {
    const auto i = static_cast<std::size_t>(format);
    // A value cast from outside 0 to kExportFormatCount - 1 gets the first name, FileHTML, instead
    // of reading past the array.
    return i < kExportFormatCount ? kExportFormatNames[i] : kExportFormatNames[0];
}

TExportFormat ExportFormatFromName(std::string_view name) {
    return static_cast<TExportFormat>(IndexOfName(kExportFormatNames, name, 0));
}

std::string_view FileSeparatorName(TFileSeparator separator) {
    const auto i = static_cast<std::size_t>(separator);
    // Index 1 is Tabulation, the same fallback FileSeparatorFromName uses for unknown names.
    return i < kFileSeparatorCount ? kFileSeparatorNames[i] : kFileSeparatorNames[1];
}

TFileSeparator FileSeparatorFromName(std::string_view name) {
    return static_cast<TFileSeparator>(IndexOfName(kFileSeparatorNames, name, 1));
}

std::string SeparatorText(TFileSeparator separator, std::string_view customSeparator) {
    switch (separator) {
    case TFileSeparator::Tabulation:
        return "\t";
    case TFileSeparator::Space:
        return " ";
    case TFileSeparator::Comma:
        return ";";
    case TFileSeparator::Custom:
        return std::string(customSeparator);
    // None, and any value outside the listed cases, gives an empty separator, so the fields run
    // together.
    case TFileSeparator::None:
        break;
    }
    return {};
}

} // namespace tallowmere
