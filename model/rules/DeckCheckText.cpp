/*
 * Turns check results into text: the headers of the grid's columns and rows, the label of a cell's
 * result level, and the lines of one check's details box. DeckCheckDetails reads only a check's
 * findings from its last run. It groups errors into titled sections and puts the warnings after
 * them.
 */
#include "DeckCheckText.h"

#include "AppLanguages.h"
#include "CardText.h"
#include "DeckCheck.h"

#include <array>
#include <stdexcept>

namespace tallowmere {

namespace {

constexpr std::array<int, kCheckBlockCount> kColumnTexts = {126, 124, 125, 341, 365};
constexpr std::array<int, kCheckKindCount> kRowTexts = {129, 130, 131, 132, 345, 133, 134, 387};
constexpr int kTextWarningLevel = 146;
constexpr int kTextErrorLevel = 147;
constexpr int kTextThereAreErrors = 122;
constexpr int kTextSitesHeading = 127;
constexpr int kTextForbiddenHeading = 128;
constexpr int kTextExcessHeading = 161;
constexpr int kTextThereAreWarnings = 162;
constexpr int kTextNothingToSay = 171;
constexpr int kTextMissingHeading = 355;
constexpr int kTextMissingWord = 356;

const std::string kIndent = "    ";

// Maps a 1-based column or row to its text id. Anything outside 1 to the table's size throws
// std::out_of_range with the given name; for example, column 6 throws for the five columns.
int TextOf(const auto& table, int index, const char* what) {
    if (index < 1 || index > static_cast<int>(table.size())) {
        throw std::out_of_range(what);
    }
    return table[static_cast<std::size_t>(index - 1)];
}

// A section after the first one is set off by an empty line once the box holds more than the
// errors heading and its empty line.
void StartSection(std::vector<std::string>& lines, int heading) {
    // The first section after the errors heading gets a blank line only if error lines came before
    // it. With just the heading and its empty line, the size is 2 and nothing is added.
    if (lines.size() > 2) {
        lines.emplace_back();
    }
    lines.push_back(GUIText(heading));
    lines.emplace_back();
}

} // namespace

const std::string& DeckCheckColumnHeader(int column) {
    return GUIText(TextOf(kColumnTexts, column, "deck check column"));
}

const std::string& DeckCheckRowHeader(int row) {
    return GUIText(TextOf(kRowTexts, row, "deck check row"));
}

const std::string& DeckCheckLevelLabel(int level) {
    // Level 0 returns a fixed text kept in a static, so the returned reference stays valid after
    // the call. Any level other than 0 or 1 is labelled as errors.
    static const std::string ok = "Ok";
    switch (level) {
    case kResultCorrect:
        return ok;
    case kResultWarnings:
        return GUIText(kTextWarningLevel);
    default:
        return GUIText(kTextErrorLevel);
    }
}

std::vector<std::string> DeckCheckDetails(const TCustomCheckItem& check, bool french) {
    std::vector<std::string> lines;
    const int level = check.ResultLevel();
    // A correct check shows a single line only.
    if (level == kResultCorrect) {
        lines.push_back(GUIText(kTextNothingToSay));
        return lines;
    }
    const auto title = [french](const TCheckResultItem& item) {
        return kIndent + DisplayTitle(*item.Card, french, true);
    };
    // The errors heading is written for level 2 even when errors_ is empty and only site or card
    // findings exist; those sections then follow with no blank line before them.
    if (level == kResultErrors) {
        lines.push_back(GUIText(kTextThereAreErrors));
        lines.emplace_back();
        for (const auto& error : check.Errors()) {
            lines.push_back(kIndent + error);
        }
        if (!check.SiteErrors().empty()) {
            StartSection(lines, kTextSitesHeading);
            for (const auto& error : check.SiteErrors()) {
                lines.push_back(kIndent + error);
            }
        }
        if (check.ForbiddenCards().Count() > 0) {
            StartSection(lines, kTextForbiddenHeading);
            for (int i = 0; i < check.ForbiddenCards().Count(); ++i) {
                lines.push_back(title(check.ForbiddenCards().Items(i)));
            }
        }
        if (check.ExcessCopies().Count() > 0) {
            StartSection(lines, kTextExcessHeading);
            for (int i = 0; i < check.ExcessCopies().Count(); ++i) {
                const TCheckResultItem& item = check.ExcessCopies().Items(i);
                // Excess copies show the limit that applied, while forbidden cards show only their
                // title.
                lines.push_back(title(item) + "  (max = " + std::to_string(item.Count) + ")");
            }
        }
        if (check.MissingCards().Count() > 0) {
            StartSection(lines, kTextMissingHeading);
            for (int i = 0; i < check.MissingCards().Count(); ++i) {
                const TCheckResultItem& item = check.MissingCards().Items(i);
                lines.push_back(title(item) + "  (" + GUIText(kTextMissingWord) +
                                std::to_string(item.Count) + ")");
            }
        }
    }
    if (!check.Warnings().empty()) {
        // At level 1 the warnings open the box; at level 2 one blank line sets them off from the
        // errors.
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back(GUIText(kTextThereAreWarnings));
        lines.emplace_back();
        for (const auto& warning : check.Warnings()) {
            lines.push_back(kIndent + warning);
        }
    }
    return lines;
}

} // namespace tallowmere
