// The deck report fixture: a small catalogue with English and French titles that the decks
// under tests/data/report/decks name, written as CardList.dat where a program looks for it.
#pragma once

#include "CardDatabase.h"
#include "CardLines.h"
#include "TestSupport.h"

#include <string>
#include <vector>

namespace tallowmere::test {

inline std::vector<std::string> ReportCatalogueLines() {
    const std::string U = "\x95"; // unique mark
    return {
        CardLine({{0, "1R2"},
                  {5, U},
                  {6, "Frodo"},
                  {7, "Son of Drogo"},
                  {8, "Frodon"},
                  {9, "Fils de Drogo"},
                  {17, "FP"},
                  {18, "RINGBEARER"},
                  {21, "Shire"}}),
        CardLine({{0, "1R1"},
                  {5, U},
                  {6, "The One Ring"},
                  {7, "The Ruling Ring"},
                  {8, "L'Anneau Unique"},
                  {9, "L'Anneau Souverain"},
                  {17, "SPECIAL"},
                  {18, "ONERING"},
                  {21, "OneRing"}}),
        CardLine({{0, "1U319"},
                  {6, "Bag End"},
                  {8, "Cul-de-Sac"},
                  {17, ""},
                  {18, "SITE1"},
                  {21, "Sites"}}),
        CardLine({{0, "1U330"},
                  {6, "Mines of Moria"},
                  {8, "Mines de la Moria"},
                  {17, ""},
                  {18, "SITE5"},
                  {21, "Sites"}}),
        CardLine({{0, "1R89"},
                  {5, U},
                  {6, "Gandalf"},
                  {7, "The Grey Wizard"},
                  {8, "Gandalf"},
                  {9, "Le Magicien Gris"},
                  {18, "COMPANION"},
                  {21, "Gandalf"}}),
        CardLine({{0, "1C1"},
                  {6, "Elven Scout"},
                  {8, "\xC9"
                      "claireur elfe"}}),
        CardLine({{0, "1C180"},
                  {6, "Goblin Runner"},
                  {8, "Coureur gobelin"},
                  {17, "S"},
                  {18, "MINION"},
                  {21, "Moria"}}),
        CardLine({{0, "1U181"},
                  {5, U},
                  {6, "Ulaire Enquea"},
                  {7, "Lieutenant of Morgul"},
                  {8, "\xDAlair\xEB Enqu\xEB"
                      "a"},
                  {9, "Lieutenant de Morgul"},
                  {17, "S"},
                  {18, "MINION"},
                  {21, "Ringwraith"}}),
    };
}

// Writes the fixture catalogue to `folder` + "CardList.dat" and returns that path.
inline std::string WriteReportCatalogue(const std::string& folder) {
    const std::string path = folder + "CardList.dat";
    WriteCatalogueFile(path, ReportCatalogueLines());
    return path;
}

// The fixture tree: "Empty folder/" (no deck), "Round 2/b-deck.TMD", "a-deck.tmd",
// "broken.tmd" (names a card the catalogue lacks) and "readme.txt".
inline std::string ReportDeckFolder() {
    return TestDataPath("report/decks/");
}

// A report with the fixture folder's path replaced by "@BASE@/", as the golden files hold it.
inline std::string WithBaseToken(std::string report) {
    const std::string base = ReportDeckFolder();
    for (auto at = report.find(base); at != std::string::npos; at = report.find(base, at)) {
        report.replace(at, base.size(), "@BASE@/");
    }
    return report;
}

} // namespace tallowmere::test
