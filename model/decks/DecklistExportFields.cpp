#include "DecklistExportFields.h"

#include "AppLanguages.h"
#include "TextDecklistLine.h"
#include "TextUtil.h"

#include <array>
#include <cctype>

namespace tallowmere {
namespace {

constexpr std::array<std::string_view, 4> kTotalLabels{"Free Peoples Total", "Shadow Total",
                                                       "Total Peuples Libres", "Total de l'Ombre"};
// No separator anyone picks is longer; a longer gap is text, not a separator.
constexpr std::size_t kLongestSeparator = 8;
constexpr int kTextEvent = 21;
constexpr int kTextRingBearer = 24;
constexpr int kTextOneRing = 25;

std::optional<std::string> SeparatorOfTotalLine(std::string_view line) {
    for (std::string_view label : kTotalLabels) {
        if (!line.starts_with(label)) {
            continue;
        }
        const std::string_view tail = line.substr(label.size());
        std::size_t digits = tail.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(tail[digits - 1]))) {
            --digits;
        }
        if (digits == tail.size() || digits > kLongestSeparator) {
            return std::nullopt;
        }
        const std::string_view separator = tail.substr(0, digits);
        for (char c : separator) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
        }
        return std::string(separator);
    }
    return std::nullopt;
}

// "ID Title" after `head`, tabs between the three fields; nothing when `rest` starts with no ID.
std::optional<std::string> FieldsAfter(std::string_view head, std::string_view rest) {
    const std::size_t idEnd = rest.find(' ');
    const std::string_view id = rest.substr(0, idEnd);
    if (!LooksLikeCardID(id)) {
        return std::nullopt;
    }
    std::string tabbed = std::string(head) + "\t" + std::string(id);
    if (idEnd != std::string_view::npos) {
        tabbed += "\t";
        tabbed += rest.substr(idEnd + 1);
    }
    return tabbed;
}

// With blanks between the fields, the labels of the ring lines hold blanks of their own ("The
// One Ring 1R1 Title"), and a site's slot would read as a quantity: both are put in columns,
// as a card's quantity is. Other lines read as they are.
std::string BlankSeparatedTabbed(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos) {
        std::string_view head = line.substr(0, blank);
        if (head.ends_with('x')) {
            head.remove_suffix(1);
        }
        if (!head.empty() && head.find_first_not_of("0123456789") == std::string_view::npos) {
            if (auto tabbed = FieldsAfter(line.substr(0, blank), line.substr(blank + 1))) {
                return *tabbed;
            }
        }
    }
    for (int text : {kTextRingBearer, kTextOneRing}) {
        for (bool french : {false, true}) {
            const std::string& label = LanguageText(text, french);
            if (line.size() <= label.size() + 1 || !line.starts_with(label) ||
                line[label.size()] != ' ') {
                continue;
            }
            if (auto tabbed = FieldsAfter(label, line.substr(label.size() + 1))) {
                return *tabbed;
            }
        }
    }
    return std::string(line);
}

// The export's first line is the event's: a list that only happens to hold a line like a
// total is not taken for an export.
bool StartsWithEventLine(const std::vector<std::string_view>& lines, std::string_view separator) {
    for (std::string_view line : lines) {
        if (Trim(line).empty()) {
            continue;
        }
        for (bool french : {false, true}) {
            const std::string& label = LanguageText(kTextEvent, french);
            if (line.starts_with(label) && line.substr(label.size()).starts_with(separator)) {
                return true;
            }
        }
        return false;
    }
    return false;
}

} // namespace

std::optional<std::string> ExportSeparatorOf(const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        if (auto separator = SeparatorOfTotalLine(Trim(line))) {
            if (separator->empty() || *separator == "\t" ||
                !StartsWithEventLine(lines, *separator)) {
                return std::nullopt;
            }
            return separator;
        }
    }
    return std::nullopt;
}

std::string WithExportFieldsTabbed(std::string_view line, std::string_view separator) {
    if (separator == " ") {
        return BlankSeparatedTabbed(Trim(line));
    }
    // At most three fields: whatever follows the second separator is the title's own.
    std::string tabbed;
    std::size_t from = 0;
    for (int field = 0; field < 2; ++field) {
        const std::size_t at = line.find(separator, from);
        if (at == std::string_view::npos) {
            break;
        }
        tabbed += line.substr(from, at - from);
        tabbed += '\t';
        from = at + separator.size();
    }
    tabbed += line.substr(from);
    return tabbed;
}

} // namespace tallowmere
