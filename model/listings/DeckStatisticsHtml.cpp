// The statistics table of the HTML deck page.
#include "AppLanguages.h"
#include "DeckStatistics.h"
#include "TextFolding.h"

#include <string>

namespace tallowmere {

namespace {

// Interface text number of the table's heading.
constexpr int kTextStatistics = 172;

// The two row fill colours. Each row is given its own colour by the caller, so the order down the
// table is set row by row below.
const char* const kGreen = "#99ff99";
const char* const kCyan = "#99ffff";
// A blank 40-wide cell put between the three Free Peoples columns and the three Shadow columns, so
// every row has seven cells.
const char* const kSpacer = "    <td valign=\"Top\" width=\"40\">&nbsp;</td>";
const char* const kEmpty = "&nbsp;";

// The text goes in unescaped. Captions from the text table pass through Label, which escapes them,
// and the others are fixed markup or numbers.
std::string Cell(int width, const char* colour, const std::string& text) {
    return "    <td valign=\"Top\" width=\"" + std::to_string(width) + "\" bgcolor=\"" + colour +
           "\">" + text + "</td>";
}

std::string Titles(const TTypeFigures& figures) {
    return "(" + std::to_string(figures.Titles) + ")";
}

class StatisticsTable {
public:
    // Holds a reference to the caller's vector, so the table must not outlive it.
    StatisticsTable(std::vector<std::string>& lines, bool french) : lines_(lines), fr_(french) {}

    std::string Label(int text) const { return HtmlEscape(LanguageText(text, fr_)); }

    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // Closes the current row and opens the next one. The table therefore needs one "<tr>" written
    // before its first cell, and a plain "</tr>" instead of NextRow after its last row so that no
    // empty row is left open.
    void NextRow() {
        Add("  </tr>");
        Add("  <tr>");
    }
    // The three cells of one side of a row: caption, different titles or a blank, copies.
    void Side(const char* colour, const std::string& caption, const std::string& middle,
              const std::string& count) {
        Add(Cell(120, colour, caption));
        Add(Cell(120, colour, middle));
        Add(Cell(60, colour, count));
    }
    // A null `shadow` fills the right-hand side with three blank cells, and `shadowText` is then
    // not read. Allies are written this way, with 0.
    void TypeRow(const char* colour, int fpText, const TTypeFigures& fp, int shadowText,
                 const TTypeFigures* shadow) {
        Side(colour, Label(fpText), Titles(fp), std::to_string(fp.Copies));
        Add(kSpacer);
        if (shadow) {
            Side(colour, Label(shadowText), Titles(*shadow), std::to_string(shadow->Copies));
        } else {
            Side(colour, kEmpty, kEmpty, kEmpty);
        }
        NextRow();
    }
    // Does not close its row; the caller calls NextRow, except after the last rarity row, which
    // the table's end closes.
    void RarityRow(const char* colour, const std::string& name, int fp, int shadow) {
        Side(colour, kEmpty, name, std::to_string(fp));
        Add(kSpacer);
        Side(colour, kEmpty, name, std::to_string(shadow));
    }

private:
    std::vector<std::string>& lines_;
    bool fr_;
};

} // namespace

void WriteStatisticsHtml(const TDeckStatistics& figures, std::vector<std::string>& lines,
                         bool french) {
    const TFreePeoplesFigures& fp = figures.FreePeoples;
    const TShadowFigures& sh = figures.Shadow;
    StatisticsTable t(lines, french);

    t.Add("<big><u>" + t.Label(kTextStatistics) + "</u></big><br><br>");
    t.Add("<table border=\"0\"><tbody>");
    t.Add("  <tr>");

    // Each group heading spans the three columns of its side.
    const std::string group =
        "    <td valign=\"Top\" align=\"Middle\" colspan=\"3\" bgcolor=\"#ffff99\"><b>";
    t.Add(group + t.Label(kTextFreePeoplesGroup) + "</b></td>");
    t.Add(kSpacer);
    t.Add(group + t.Label(kTextShadowGroup) + "</b></td>");
    t.NextRow();

    const std::string head = "    <td valign=\"Top\" width=\"120\" bgcolor=\"#ffff99\"><b>";
    const std::string cardType = french ? "Type de carte" : "Card type";
    // The accented byte is written as a Windows-1252 escape, the encoding of the exported lines.
    const std::string titles = french ? "Titres diff\xE9rents" : "Different titles";
    // Writes the same three column headings for each side, with the spacer before the second side,
    // matching the cell layout of every later row.
    for (int side = 0; side < 2; ++side) {
        if (side == 1) {
            t.Add(kSpacer);
        }
        t.Add(head + cardType + "</b></td>");
        t.Add(head + titles + "</b></td>");
        t.Add("    <td valign=\"Top\" width=\"60\" bgcolor=\"#ffff99\"><b>Total</b></td>");
    }
    t.NextRow();

    t.TypeRow(kGreen, kTextCompanions, fp.Companions, kTextMinions, &sh.Minions);
    t.TypeRow(kCyan, kTextAllies, fp.Allies, 0, nullptr);
    t.TypeRow(kCyan, kTextFreePeoplesFollowers, fp.Followers, kTextShadowFollowers, &sh.Followers);
    t.TypeRow(kGreen, kTextFreePeoplesArtifacts, fp.Artifacts, kTextShadowArtifacts, &sh.Artifacts);
    t.TypeRow(kCyan, kTextFreePeoplesPossessions, fp.Possessions, kTextShadowPossessions,
              &sh.Possessions);
    t.TypeRow(kGreen, kTextFreePeoplesConditions, fp.Conditions, kTextShadowConditions,
              &sh.Conditions);
    t.TypeRow(kCyan, kTextFreePeoplesEvents, fp.Events, kTextShadowEvents, &sh.Events);

    // The totals row puts a blank in the caption column and the bold label in the titles column.
    t.Side(kGreen, kEmpty, "<b>" + t.Label(kTextFreePeoplesTotal) + "</b>",
           std::to_string(fp.Total));
    t.Add(kSpacer);
    t.Side(kGreen, kEmpty, "<b>" + t.Label(kTextShadowTotal) + "</b>", std::to_string(sh.Total));
    t.NextRow();

    t.RarityRow(kCyan, "Premium", fp.Rarity.Premium, sh.Rarity.Premium);
    t.NextRow();
    t.RarityRow(kGreen, "Rare", fp.Rarity.Rare, sh.Rarity.Rare);
    t.NextRow();
    t.RarityRow(kCyan, french ? "Peu commune" : "Uncommon", fp.Rarity.Uncommon, sh.Rarity.Uncommon);
    t.NextRow();
    t.RarityRow(kGreen, french ? "Commune" : "Common", fp.Rarity.Common, sh.Rarity.Common);
    // Closes the last rarity row directly, so no empty "<tr>" is left before the table ends.
    t.Add("  </tr>");
    t.Add("</tbody></table><br>");
}

// Computes the statistics and renders them into a new vector rather than appending to an existing
// one.
std::vector<std::string> DeckStatisticsHtml(const TDeckList& deck, bool french) {
    std::vector<std::string> lines;
    WriteStatisticsHtml(ComputeDeckStatistics(deck), lines, french);
    return lines;
}

} // namespace tallowmere
