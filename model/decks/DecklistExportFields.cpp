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

// With blanks between the fields only the ring lines need help: their label holds blanks of
// its own ("The One Ring 1R1 Title"); the other lines read as they are.
std::string RingLineTabbed(std::string_view line) {
    for (int text : {kTextRingBearer, kTextOneRing}) {
        for (bool french : {false, true}) {
            const std::string& label = LanguageText(text, french);
            if (line.size() <= label.size() + 1 || !line.starts_with(label) ||
                line[label.size()] != ' ') {
                continue;
            }
            const std::string_view rest = line.substr(label.size() + 1);
            const std::size_t idEnd = rest.find(' ');
            const std::string_view id = rest.substr(0, idEnd);
            if (!LooksLikeCardID(id)) {
                continue;
            }
            std::string tabbed = label + "\t" + std::string(id);
            if (idEnd != std::string_view::npos) {
                tabbed += "\t";
                tabbed += rest.substr(idEnd + 1);
            }
            return tabbed;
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
        return RingLineTabbed(Trim(line));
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
