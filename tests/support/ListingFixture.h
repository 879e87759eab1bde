// A small catalogue and a deck that uses most of what the listings show: unique cards, IDs
// that end in a letter, accented titles, a card forbidden in Standard, one that is not legal,
// draw-deck cards and a site without an Apprentice name, empty site slots and notes.
#pragma once

#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere::test {

// Thirteen card lines built over CardLine's defaults. Fields 1 to 4 follow the header's Block,
// Serie, Rarity and Number columns, and any field not given keeps its default. The five sites use
// SITE1, SITE2, SITE3, SITE4 and SITE6 in field 18, so the deck can leave slot 5 empty. 1U337 and
// 1C313 leave field 38 empty, and only 1R84 (field 12) and 2R52 (field 16) set a flag column to X.
// A literal such as "\xC9p\xE9" "e" is split so the hex escape does not swallow the following e as
// another hex digit.
inline std::vector<std::string> ListingCardLines() {
    // Field 5 holds this byte on each unique card: the ring-bearer, The One Ring, Gandalf, Orophin
    // and the Balrog; every other line keeps CardLine's empty default there.
    const std::string U = "\x95"; // unique mark
    return {
        // Ring-bearer
        CardLine({{0, "1C290"},
                  {2, "1"},
                  {3, "C"},
                  {4, "290"},
                  {5, U},
                  {6, "Frodo"},
                  {7, "Son of Drogo"},
                  {8, "Frodon"},
                  {9, "Fils de Drogo"},
                  {17, "FP"},
                  {18, "RINGBEARER"},
                  {19, "HOBBIT"},
                  {20, "290"},
                  {21, "Shire"},
                  {22, "Shire Ring-bearer"},
                  {23, "Porteur de l'Anneau du Comt\xE9"},
                  {24, "0"},
                  {25, "3"},
                  {26, "4"},
                  {27, "R10"},
                  {33, "Response:[BOLD] If Frodo is about to take a wound, add a burden."},
                  {35, "R\xE9ponse :[BOLD] Si Frodon doit subir une blessure, ajoutez un "
                       "fardeau."},
                  {38, "Frodo, Son of Drogo"},
                  {39, "1290"}}),
        // The One Ring, with an ID that ends in a letter
        CardLine({{0, "4R1T"},
                  {1, "2"},
                  {2, "4"},
                  {3, "R"},
                  {4, "1"},
                  {5, U},
                  {6, "The One Ring"},
                  {7, "The Ruling Ring"},
                  {8, "L'Anneau Unique"},
                  {9, "L'Anneau Souverain"},
                  {17, "SPECIAL"},
                  {18, "ONERING"},
                  {19, "RING"},
                  {20, "2"},
                  {21, "OneRing"},
                  {22, "The One Ring"},
                  {23, "L'Anneau Unique"},
                  {24, ""},
                  {25, ""},
                  {26, ""},
                  {28, "+1"},
                  {29, "+1"},
                  {33, "Response:[BOLD] If bearer is about to take a wound, he wears The One "
                       "Ring."},
                  {35, "R\xE9ponse :[BOLD] Si le porteur doit subir une blessure, il porte "
                       "l'Anneau Unique."},
                  {38, "The One Ring, The Ruling Ring"},
                  {39, "4001"}}),
        // Sites 1, 2, 3, 4 and 6; site 3 has no Apprentice name
        CardLine({{0, "1U319"},
                  {3, "U"},
                  {4, "319"},
                  {6, "Bag End"},
                  {8, "Cul-de-Sac"},
                  {17, "SPECIAL"},
                  {18, "SITE1"},
                  {19, ""},
                  {20, "319"},
                  {21, "Sites"},
                  {22, "Site 1"},
                  {23, "Site 1"},
                  {24, "0"},
                  {25, ""},
                  {26, ""},
                  {33, "Fellowship:[BOLD] Play the fellowship's next site."},
                  {35, "Communaut\xE9 :[BOLD] Jouez le site suivant."},
                  {38, "Bag End"},
                  {39, "1319"}}),
        CardLine({{0, "1U331"},
                  {3, "U"},
                  {4, "331"},
                  {6, "Westfarthing"},
                  {8, "Quartier Ouest"},
                  {17, "SPECIAL"},
                  {18, "SITE2"},
                  {19, ""},
                  {20, "331"},
                  {21, "Sites"},
                  {22, "Site 2"},
                  {23, "Site 2"},
                  {24, "1"},
                  {25, ""},
                  {26, ""},
                  {33, "Plains."},
                  {35, "Plaine."},
                  {38, "Westfarthing"},
                  {39, "1331"}}),
        CardLine({{0, "1U337"},
                  {3, "U"},
                  {4, "337"},
                  {6, "Rivendell Terrace"},
                  {8, "Terrasse de Fondcombe"},
                  {17, "SPECIAL"},
                  {18, "SITE3"},
                  {19, ""},
                  {20, "337"},
                  {21, "Sites"},
                  {22, "Site 3"},
                  {23, "Site 3"},
                  {24, "0"},
                  {25, ""},
                  {26, ""},
                  {33, "Sanctuary."},
                  {35, "Sanctuaire."},
                  {38, ""},
                  {39, "1337"}}),
        CardLine({{0, "1U342"},
                  {3, "U"},
                  {4, "342"},
                  {6, "Moria Stairway"},
                  {8, "Escalier de la Moria"},
                  {17, "SPECIAL"},
                  {18, "SITE4"},
                  {19, ""},
                  {20, "342"},
                  {21, "Sites"},
                  {22, "Site 4"},
                  {23, "Site 4"},
                  {24, "6"},
                  {25, ""},
                  {26, ""},
                  {33, "Underground."},
                  {35, "Souterrain."},
                  {38, "Moria Stairway"},
                  {39, "1342"}}),
        CardLine({{0, "1U349"},
                  {3, "U"},
                  {4, "349"},
                  {6, "Dimrill Dale"},
                  {8, "Vallon de Ruisselombre"},
                  {17, "SPECIAL"},
                  {18, "SITE6"},
                  {19, ""},
                  {20, "349"},
                  {21, "Sites"},
                  {22, "Site 6"},
                  {23, "Site 6"},
                  {24, "3"},
                  {25, ""},
                  {26, ""},
                  {33, "River."},
                  {35, "Rivi\xE8re."},
                  {38, "Dimrill Dale"},
                  {39, "1349"}}),
        // Free Peoples
        CardLine({{0, "1R72"},
                  {3, "R"},
                  {4, "72"},
                  {5, U},
                  {6, "Gandalf"},
                  {7, "Friend of the Shirefolk"},
                  {8, "Gandalf"},
                  {9, "Ami des Gens du Comt\xE9"},
                  {17, "FP"},
                  {18, "COMPANION"},
                  {19, "WIZARD"},
                  {20, "72"},
                  {21, "Gandalf"},
                  {22, "Gandalf Companion"},
                  {23, "Compagnon de Gandalf"},
                  {24, "4"},
                  {25, "7"},
                  {26, "4"},
                  {27, "Gan"},
                  {33, "Skirmish:[BOLD] Exert Gandalf to make him strength +2."},
                  {35, "Escarmouche :[BOLD] Epuisez Gandalf pour qu'il ait force +2."},
                  {38, "Gandalf, Friend of the Shirefolk"},
                  {39, "1072"}}),
        CardLine({{0, "1R56"},
                  {3, "R"},
                  {4, "56"},
                  {5, U},
                  {6, "Orophin"},
                  {7, "L\xF3rien Bowman"},
                  {8, "Orophin"},
                  {9, "Archer de la L\xF3rien"},
                  {17, "FP"},
                  {18, "ALLY"},
                  {19, "ELF"},
                  {20, "56"},
                  {21, "Elven"},
                  {22, "Elven Ally"},
                  {23, "Alli\xE9 elfique"},
                  {24, "1"},
                  {25, "5"},
                  {26, "2"},
                  {33, "Archery:[BOLD] Exert Orophin to wound a minion."},
                  {35, "Tir \xE0 l'arc :[BOLD] Epuisez Orophin pour blesser un s\xE9ide."},
                  {38, "Orophin, Lorien Bowman"},
                  {39, "1056"}}),
        CardLine({{0, "1C313"},
                  {3, "C"},
                  {4, "313"},
                  {6, "Hobbit Sword"},
                  {8, "\xC9p\xE9"
                      "e de Hobbit"},
                  {17, "FP"},
                  {18, "POSSESSION"},
                  {19, "HANDWEAPON"},
                  {20, "313"},
                  {21, "Shire"},
                  {22, "Shire Possession"},
                  {23, "Possession du Comt\xE9"},
                  {24, "1"},
                  {25, ""},
                  {26, ""},
                  {28, "+2"},
                  {33, "Bearer must be a Hobbit."},
                  {35, "Le porteur doit \xEAtre un Hobbit."},
                  {38, ""},
                  {39, "1313"}}),
        CardLine({{0, "1R84"},
                  {3, "R"},
                  {4, "84"},
                  {6, "Sleep, Caradhras"},
                  {8, "Dors, Caradhras"},
                  {12, "X"},
                  {17, "FP"},
                  {18, "EVENT"},
                  {19, ""},
                  {20, "84"},
                  {21, "Gandalf"},
                  {22, "Gandalf Event"},
                  {23, "Ev\xE9nement de Gandalf"},
                  {24, "0"},
                  {25, ""},
                  {26, ""},
                  {33, "Maneuver:[BOLD] Exert Gandalf to discard every condition."},
                  {35, "Manoeuvre :[BOLD] Epuisez Gandalf pour d\xE9"
                       "fausser les "
                       "situations."},
                  {38, "Sleep, Caradhras"},
                  {39, "1084"}}),
        // Shadow
        CardLine({{0, "2R52"},
                  {2, "2"},
                  {3, "R"},
                  {4, "52"},
                  {5, U},
                  {6, "The Balrog"},
                  {7, "Flame of Ud\xFBn"},
                  {8, "Le Balrog"},
                  {9, "Flamme d'Ud\xFBn"},
                  {16, "X"},
                  {17, "S"},
                  {18, "MINION"},
                  {19, "BALROG"},
                  {20, "1052"},
                  {21, "Moria"},
                  {22, "Moria Minion"},
                  {23, "S\xE9ide de la Moria"},
                  {24, "14"},
                  {25, "17"},
                  {26, "5"},
                  {27, "4"},
                  {33, "Damage +1. Fierce."},
                  {35, "D\xE9g\xE2ts +1. Acharn\xE9."},
                  {38, "The Balrog, Flame of Udun"},
                  {39, "2052"}}),
        CardLine({{0, "1C178"},
                  {3, "C"},
                  {4, "178"},
                  {6, "Goblin Runner"},
                  {8, "Coureur Gobelin"},
                  {17, "S"},
                  {18, "MINION"},
                  {19, "ORC"},
                  {20, "178"},
                  {21, "Moria"},
                  {22, "Moria Minion"},
                  {23, "S\xE9ide de la Moria"},
                  {24, "1"},
                  {25, "5"},
                  {26, "1"},
                  {27, "4"},
                  {33, "When you play this minion, you may add (2)."},
                  {35, "Quand vous jouez ce s\xE9ide, vous pouvez ajouter (2)."},
                  {38, "Goblin Runner"},
                  {39, "1178"}}),
    };
}

// The deck over the catalogue of ListingCardLines. Its draw-deck lines are deliberately not in the
// card text export order, so the spoiler listing shows the sort at work.
struct ListingFixture {
    // Declared before deck, so it is built before the constructor body looks cards up in it, and
    // destroyed after deck, whose entries point at its items.
    std::unique_ptr<TCardInfoList> catalogue = MakeCatalogue(ListingCardLines());
    // Filled entirely by the constructor below.
    TDeckList deck;

    // Returns the catalogue's own item for id. An unknown id adds a non-fatal test failure naming
    // it and yields nullptr, so the constructor still finishes and every bad ID gets reported, not
    // just the first.
    TCardInfoItem* Card(const std::string& id) const {
        const int i = catalogue->IndexOfID(id);
        if (i < 0) {
            ADD_FAILURE() << "no card " << id << " in the fixture";
            return nullptr;
        }
        // The pointer stays owned by catalogue; the deck only refers to it.
        return catalogue->Items(i);
    }

    // Sets each header field, then the ring-bearer, The One Ring, five site slots and both
    // draw-deck sections.
    ListingFixture() {
        deck.EventName = "Tournoi de Printemps";
        deck.PlayerName = "Anne Dupr\xE9";
        // The title mixes an ampersand with a non-ASCII byte, so listings meet both in a header
        // field.
        deck.DeckTitle = "Fellowship & Fr\xE8res";
        // EventDate is a calendar date built from separate year, month and day parts.
        deck.EventDate = std::chrono::year_month_day{std::chrono::year{2007}, std::chrono::month{1},
                                                     std::chrono::day{5}};
        deck.Team = "Les Hobbits";
        deck.Author = "Anne";
        deck.Email = "anne@example.org";
        deck.WebSite = "https://example.org/decks";
        deck.DeckFormat = "Standard";
        deck.PlayerID = "FR-0042";
        // The ring-bearer is assigned straight to its field, while The One Ring and the sites go
        // through SetOneRing and SetSite.
        deck.RingBearer = Card("1C290");
        deck.SetOneRing(Card("4R1T"));
        // SetSite takes the slot number, then the card; slot 5 is never set, which leaves an empty
        // slot between 4 and 6.
        deck.SetSite(1, Card("1U319"));
        deck.SetSite(2, Card("1U331"));
        deck.SetSite(3, Card("1U337"));
        deck.SetSite(4, Card("1U342"));
        deck.SetSite(6, Card("1U349"));
        // Each entry pairs a card with its copy count: four Free Peoples lines holding 1 + 2 + 3 +
        // 1 = 7 copies.
        deck.FreePeople.Add({Card("1R72"), 1});
        deck.FreePeople.Add({Card("1R56"), 2});
        deck.FreePeople.Add({Card("1C313"), 3});
        deck.FreePeople.Add({Card("1R84"), 1});
        // Two Shadow lines holding 1 + 4 = 5 copies, so the draw deck has 12 cards in six lines.
        deck.Shadow.Add({Card("2R52"), 1});
        deck.Shadow.Add({Card("1C178"), 4});
        // One note holds angle brackets and the other holds non-ASCII bytes.
        deck.Notes = {"Play <Gandalf> early.", "R\xE9p\xE9ter l'attaque."};
    }
};

} // namespace tallowmere::test
