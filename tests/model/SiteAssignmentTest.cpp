// Where a site double-clicked in the site list goes, and the three refusals.
#include "SiteAssignment.h"

#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// Builds one catalogue line for a site: field 0 the ID, 6 the title "Site " plus the ID, 18 the
// type code, 20 the title group and 21 "Sites". The numbered sites get type codes that end in
// their number, while the unnumbered ones get plain "SITE".
std::string Site(const std::string& id, const std::string& type, int titleGroup) {
    return test::CardLine({{0, id},
                           {6, "Site " + id},
                           {17, ""},
                           {18, type},
                           {20, std::to_string(titleGroup)},
                           {21, "Sites"}});
}

// Numbered sites N1, N4, N4b (another site 4); unnumbered U1..U10 of their own title groups
// and U1b, another printing of U1.
const TCardInfoList& Catalogue() {
    // Built once on the first call and shared by every case. U1b shares title group 101 with U1,
    // which is what makes it the same title, while N4b takes slot 4 under title group 5.
    static const auto list = [] {
        std::vector<std::string> lines = {Site("N1", "SITE1", 1), Site("N4", "SITET4", 4),
                                          Site("N4b", "SITER4", 5), Site("U1b", "SITE", 101)};
        for (int i = 1; i <= 10; ++i)
            lines.push_back(Site("U" + std::to_string(i), "SITE", 100 + i));
        return test::MakeCatalogue(lines);
    }();
    return *list;
}

// Records a test failure for an unknown ID but still returns the null it found.
TCardInfoItem* Card(const std::string& id) {
    TCardInfoItem* card = Catalogue().FindByID(id);
    EXPECT_NE(card, nullptr) << id;
    return card;
}

// expected holds the plan's Slot and WarningEntry: an accepted plan has a slot and entry 0, and a
// refusal has slot 0 and a text entry.
struct Case {
    const char* name;
    std::vector<std::string> slots; // slot n at index n - 1, "" for empty
    const char* site;
    TSiteAssignment expected;
};

const std::vector<std::string> kNineUnnumbered = {"U1", "U2", "U3", "U4", "U5",
                                                  "U6", "U7", "U8", "U9"};

TEST(SiteAssignmentTest, PlansTheSlotOrTheRefusal) {
    // Numbered sites always take the slot of their number, even in a full deck, replacing what is
    // there. Unnumbered sites take the first empty slot: U1, U2, empty, empty, U3 gives slot 3.
    // Refusals are checked in this order: mixing, then fullness, then same title. So U1b into nine
    // unnumbered sites is refused as full, although U1 is there.
    const Case cases[] = {
        {"numbered into its slot", {}, "N4", {4, 0}},
        {"numbered beside numbered", {"N1"}, "N4", {4, 0}},
        {"numbered replaces silently", {"", "", "", "N4"}, "N4b", {4, 0}},
        {"numbered into a full deck",
         {"N1", "N1", "N1", "N4", "N1", "N1", "N1", "N1", "N1"},
         "N4b",
         {4, 0}},
        {"unnumbered into slot 1", {}, "U1", {1, 0}},
        {"unnumbered into the first gap", {"U1", "U2", "", "", "U3"}, "U4", {3, 0}},
        {"unnumbered after a numbered", {"N1"}, "U1", {0, kTextSitesCannotMix}},
        {"numbered after an unnumbered", {"", "", "U1"}, "N4", {0, kTextSitesCannotMix}},
        {"mixing is told before fullness",
         {"N1", "N1", "N1", "N4", "N1", "N1", "N1", "N1", "N1"},
         "U1",
         {0, kTextSitesCannotMix}},
        {"no free slot", kNineUnnumbered, "U10", {0, kTextSiteSlotsFull}},
        {"fullness is told before the title", kNineUnnumbered, "U1b", {0, kTextSiteSlotsFull}},
        {"same site again", {"", "U1"}, "U1", {0, kTextSiteAlreadyChosen}},
        {"other printing of the same title", {"", "U1"}, "U1b", {0, kTextSiteAlreadyChosen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDeckList deck;
        // Entry i fills slot i + 1; empty strings leave their slot empty.
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            if (!c.slots[i].empty())
                deck.SetSite(static_cast<int>(i) + 1, Card(c.slots[i]));
        }
        const TSiteAssignment plan = PlanSiteAssignment(deck, *Card(c.site));
        EXPECT_EQ(plan.Slot, c.expected.Slot);
        EXPECT_EQ(plan.WarningEntry, c.expected.WarningEntry);
    }
}

// The deck's slots, "" for empty.
std::vector<std::string> Slots(const TDeckList& deck) {
    // Reads all kSiteSlotCount slots, so the result always has full length and the expected lists
    // spell out nine entries.
    std::vector<std::string> slots;
    for (int n = 1; n <= kSiteSlotCount; ++n)
        slots.push_back(deck.GetSite(n) ? deck.GetSite(n)->ID : "");
    return slots;
}

// Builds a deck the same way as the first test: entry i goes into slot i + 1, and "" leaves the
// slot empty.
TDeckList DeckOf(const std::vector<std::string>& slots) {
    TDeckList deck;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].empty())
            deck.SetSite(static_cast<int>(i) + 1, Card(slots[i]));
    }
    return deck;
}

// A text list's unnumbered sites (read into slots 1, 2...) move to the free slots of the deck
// they are imported into, never over a site the user chose.
TEST(SiteAssignmentTest, ListedSitesMoveToTheFreeSlots) {
    // In the first case the target's free slots are 1, 3, 4, 6, 7 and 8, so U1 goes to 1 and U2 to
    // 3, in listed order. In the second case U1b keeps slot 2, where the target holds its title
    // U1, and U2 takes the first free slot, 1. When too few slots are free, or the target holds
    // numbered sites, the listed deck is left as it was.
    const struct {
        const char* name;
        std::vector<std::string> listed;
        std::vector<std::string> target;
        bool fits;
        std::vector<std::string> moved; // the listed deck's slots afterwards
    } cases[] = {
        {"around the chosen sites",
         {"U1", "U2"},
         {"", "U5", "", "", "U6", "", "", "", "U7"},
         true,
         {"U1", "", "U2", "", "", "", "", "", ""}},
        {"a title the deck holds keeps its slot",
         {"U1b", "U2"},
         {"", "U1"},
         true,
         {"U2", "U1b", "", "", "", "", "", "", ""}},
        {"too few free slots",
         {"U1", "U2"},
         {"U3", "U4", "U5", "U6", "U7", "U8", "U9", "U10"},
         false,
         {"U1", "U2", "", "", "", "", "", "", ""}},
        {"numbered sites in the deck: left to the mixing rule",
         {"U1", "U2"},
         {"N1", "U3"},
         true,
         {"U1", "U2", "", "", "", "", "", "", ""}},
        {"numbered listed sites stay in their own slots",
         {"N1", "", "", "N4"},
         {"N1"},
         true,
         {"N1", "", "", "N4", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDeckList listed = DeckOf(c.listed);
        // Only the listed deck changes; the target is a temporary built for the call.
        EXPECT_EQ(MoveListedSitesToFreeSlots(listed, DeckOf(c.target)), c.fits);
        EXPECT_EQ(Slots(listed), c.moved);
    }
}

} // namespace
} // namespace tallowmere
