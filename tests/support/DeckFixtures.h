// A small catalogue that covers every kind of card a deck file names, for the deck tests.
#pragma once

#include "CardLines.h"

#include <string>
#include <vector>

namespace tallowmere::test {

// Card lines: a ring-bearer, The One Ring, numbered sites of the three blocks, an unnumbered
// site, Free Peoples and Shadow cards, the old and new IDs of the four corrected cards, and
// two cards sharing one ID (the first in file order is the one decks get).
inline std::vector<std::string> DeckCatalogueLines() {
    const std::string bullet = "\x95";
    return {
        CardLine({{0, "1R2"},
                  {5, bullet},
                  {6, "Frodo"},
                  {7, "Son of Drogo"},
                  {17, "FP"},
                  {18, "RINGBEARER"},
                  {21, "Shire"}}),
        CardLine({{0, "1R1"},
                  {5, bullet},
                  {6, "The One Ring"},
                  {7, "The Ruling Ring"},
                  {17, "SPECIAL"},
                  {18, "ONERING"},
                  {21, "OneRing"}}),
        CardLine({{0, "1U319"}, {6, "Bag End"}, {17, ""}, {18, "SITE1"}, {21, "Sites"}}),
        CardLine({{0, "1U327"}, {6, "Rivendell Valley"}, {17, ""}, {18, "SITE4"}, {21, "Sites"}}),
        CardLine({{0, "1U330"}, {6, "Mines of Moria"}, {17, ""}, {18, "SITE5"}, {21, "Sites"}}),
        CardLine(
            {{0, "7U333"}, {6, "Osgiliath Crossing"}, {17, ""}, {18, "SITET4"}, {21, "Sites"}}),
        CardLine({{0, "10U117"}, {6, "Anduin Banks"}, {17, ""}, {18, "SITER4"}, {21, "Sites"}}),
        CardLine({{0, "11S229"}, {6, "Hill of Sight"}, {17, ""}, {18, "SITE"}, {21, "Sites"}}),
        CardLine({{0, "1R89"},
                  {5, bullet},
                  {6, "Gandalf"},
                  {7, "The Grey Wizard"},
                  {18, "COMPANION"},
                  {21, "Gandalf"}}),
        CardLine({{0, "1C1"}, {6, "Elven Scout"}}),
        CardLine({{0, "1C180"}, {6, "Goblin Runner"}, {17, "S"}, {18, "MINION"}, {21, "Moria"}}),
        CardLine({{0, "1U181"},
                  {5, bullet},
                  {6, "Ulaire Enquea"},
                  {7, "Lieutenant of Morgul"},
                  {17, "S"},
                  {18, "MINION"},
                  {21, "Ringwraith"}}),
        CardLine({{0, "4C13"}, {6, "Old 4C13"}}),
        CardLine({{0, "4U13"}, {6, "New 4U13"}}),
        CardLine({{0, "4U25"}, {6, "Old 4U25"}}),
        CardLine({{0, "4C25"}, {6, "New 4C25"}}),
        CardLine({{0, "4U52"}, {6, "Old 4U52"}}),
        CardLine({{0, "4R52"}, {6, "New 4R52"}}),
        CardLine({{0, "4R57"}, {6, "Old 4R57"}}),
        CardLine({{0, "4U57"}, {6, "New 4U57"}}),
        CardLine({{0, "4c13"}, {6, "Lower case 4c13"}}),
        CardLine({{0, "2C5"}, {6, "First 2C5"}}),
        CardLine({{0, "2C5"}, {6, "Second 2C5"}}),
    };
}

} // namespace tallowmere::test
