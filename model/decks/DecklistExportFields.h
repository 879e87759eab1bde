// The suite's own delimited text export writes its fields joined by the separator the user
// chose (a tab, a blank, a semicolon or any text). The reader knows the tab; this finds which
// separator a list was written with and puts tabs back between the fields, so every export
// reads back whatever its separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

// The separator of a list written by the delimited text export, told by its totals line
// ("Free Peoples Total;30", "Total de l'Ombre x 12"); nothing when no line is one or the
// separator is a tab already or nothing at all (fields run together cannot be told apart).
std::optional<std::string> ExportSeparatorOf(const std::vector<std::string_view>& lines);

// A line of that export with tabs between its fields: a card line's quantity or slot, its
// collector number and its title; a label and its value. The rest of the line, a title holding
// the separator included, is left as it is.
std::string WithExportFieldsTabbed(std::string_view line, std::string_view separator);

} // namespace tallowmere
