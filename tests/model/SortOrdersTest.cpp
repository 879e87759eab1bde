// The orders of the card lists: text collation, the ten user orders, the two fixed orders,
// the catalogue and deck list sorts.
#include "SortOrders.h"

#include "CardInfoList.h"
#include "CardLines.h"
#include "CardText.h"
#include "Collation.h"
#include "DeckList.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;
using test::MakeCatalogue;

namespace {

// Only the sign of a comparison is checked, so results are reduced to -1, 0 or 1.
int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Joins the IDs with single spaces, so a whole order compares as one string.
std::string Ids(const std::vector<TCardInfoItem*>& cards) {
    std::string ids;
    for (const TCardInfoItem* c : cards) {
        ids += (ids.empty() ? "" : " ") + c->ID;
    }
    return ids;
}

// Writes "-" for a line without a card, so its position shows in the result.
std::string Ids(const TDeckCardList& list) {
    std::string ids;
    for (int i = 0; i < list.Count(); ++i) {
        const TCardInfoItem* c = list.Items(i).Card;
        ids += (ids.empty() ? "" : " ") + (c ? c->ID : std::string("-"));
    }
    return ids;
}

TEST(Collation, CaseInsensitiveWithAccentsNextToTheirLetters) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Each pair is checked in both directions and through sort keys, so the function must be
    // antisymmetric and agree with its keys.
    const Case cases[] = {
        {"abc", "ABC", 0},
        {"a", "b", -1},
        {"a", "aa", -1},
        {"", "a", -1},
        {"B", "a", 1},
        // Accents decide only between the same letters, the first differing accent first.
        {"eclair",
         "\xE9"
         "clair",
         -1},
        {"\xE9"
         "clair",
         "ecrin", -1},
        {"\xC9"
         "owyn",
         "eowyn", 1},
        {"\xC9"
         "owyn",
         "\xE9"
         "OWYN",
         0},
        {"\xE9l\xE8ve", "\xE8l\xE9ve", -1},
        {"c\xF4te", "cote", 1},
        {"\xE7"
         "a",
         "cb", -1},
        // Ligatures read as their two letters.
        {"\x8C"
         "il",
         "Oeil", 1},
        {"\x8C"
         "il",
         "Oeuf", -1},
        {"\xC6ther", "Aether", 1},
        {"Stra\xDF"
         "e",
         "Strasse", 1},
        {"Stra\xDF"
         "e",
         "Strasst", -1},
        // Blanks and punctuation before digits before letters.
        {"a b", "ab", -1},
        {"Gandalf The Grey", "Gandalf, Z", -1},
        {"1 Ring", "A Ring", -1},
        {"Z",
         "\xDE"
         "orn",
         -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareCollated(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareCollated(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
        // The sort keys of the catalogue sorts order the same way, byte for byte.
        const std::string ka = CollationKey({{c.a, {}, {}}});
        const std::string kb = CollationKey({{c.b, {}, {}}});
        EXPECT_EQ(Sign(ka.compare(kb)), c.sign) << "keys of " << c.a << " / " << c.b;
    }
    // A text that is the start of another (as pieces too) comes first in both.
    EXPECT_LT(CollationKey({{"Gandalf", {}, {}}}), CollationKey({{"Gandalf", ", ", "The Grey"}}));
}

// Every order must survive a round trip through its stored name. Names are read without regard to
// case, and an unknown or empty name falls back to Title. FindSourceListOrder instead gives no
// value, as for "Cult Number" with its blank.
TEST(SortOrderNames, StoredNamesIgnoreCaseAndDefaultToTitle) {
    for (int i = 0; i < kSourceListOrderCount; ++i) {
        const auto order = static_cast<TSourceListOrder>(i);
        EXPECT_EQ(SourceListOrderFromName(SourceListOrderName(order)), order);
    }
    EXPECT_EQ(SourceListOrderFromName("cultnumber"), TSourceListOrder::CultNumber);
    EXPECT_EQ(SourceListOrderFromName("CULTTYPENUMBER"), TSourceListOrder::CultTypeNumber);
    EXPECT_EQ(SourceListOrderFromName("Culture"), TSourceListOrder::Title);
    EXPECT_EQ(SourceListOrderFromName(""), TSourceListOrder::Title);
    EXPECT_FALSE(FindSourceListOrder("Cult Number").has_value());
}

// Free Peoples cards whose keys make every order give a different sequence.
std::unique_ptr<TCardInfoList> OrderFixture() {
    // Fields 0 ID, 2 set, 4 number, 6 and 8 the same title (so the language flag cannot change the
    // result), 18 type, 21 culture, 22 and 23 the type label.
    const auto card = [](const char* id, const char* title, const char* type, const char* typeLine,
                         const char* culture, const char* serie, const char* number) {
        return CardLine({{0, id},
                         {2, serie},
                         {4, number},
                         {6, title},
                         {8, title},
                         {18, type},
                         {21, culture},
                         {22, typeLine},
                         {23, typeLine}});
    };
    return MakeCatalogue({
        card("a", "Bilbo", "ALLY", "Ally", "Shire", "1", "10"),
        card("b", "Aragorn", "COMPANION", "Companion", "Gondor", "1", "5"),
        card("c", "Arwen", "COMPANION", "Companion", "Elven", "1", "1"),
        card("d", "Frodo", "RINGBEARER", "Ring-bearer", "Shire", "1", "2"),
        card("e", "Sting", "POSSESSION", "Possession", "Shire", "1", "3"),
        card("f", "\xC9owyn", "COMPANION", "Companion", "Dwarven", "4", "7"),
        card("g", "Aegnor", "COMPANION", "Companion", "Elven", "1", "20"),
        card("h", "Dwalin", "ALLY", "Ally", "Dwarven", "1", "30"),
    });
}

TEST(SortOrders, TheTenOrders) {
    // Number compares set before number: the set-1 cards c, d, e, b, a, g, h have numbers 1, 2, 3,
    // 5, 10, 20 and 30, and f of set 4 comes last despite its number 7.
    const std::pair<TSourceListOrder, const char*> orders[] = {
        {TSourceListOrder::Title, "g b c a h f d e"},
        {TSourceListOrder::Number, "c d e b a g h f"},
        // Companions and ring-bearers share a rank; their type label then decides.
        {TSourceListOrder::TypeTitle, "g b c f d a h e"},
        {TSourceListOrder::TypeNumber, "c b g f d a h e"},
        {TSourceListOrder::TypeCultTitle, "f g c b d h a e"},
        {TSourceListOrder::TypeCultNumber, "f c g b d h a e"},
        {TSourceListOrder::CultTitle, "h f g c b a d e"},
        {TSourceListOrder::CultNumber, "h f c g b d e a"},
        {TSourceListOrder::CultTypeTitle, "f h g c b d a e"},
        {TSourceListOrder::CultTypeNumber, "f h c g b d a e"},
    };
    // Every order below runs on a fresh copy of the sublist, reversed.
    const auto catalogue = OrderFixture();
    for (const auto& [order, expected] : orders) {
        std::vector<TCardInfoItem*> cards = catalogue->SubList(TCardSubList::FreePeoples);
        std::reverse(cards.begin(), cards.end()); // the result must not depend on the start
        SortCards(cards, order, false);
        EXPECT_EQ(Ids(cards), expected) << SourceListOrderName(order);
    }
}

// Each side ranks its cultures in its own order, not by name, and Gollum sits third on both sides.
// Lines with "S" in field 17 are Shadow cards; the others fall in the Free Peoples sublist.
TEST(SortOrders, CultureRanksPerSide) {
    const auto catalogue = MakeCatalogue({
        CardLine({{0, "shire"}, {21, "Shire"}}),
        CardLine({{0, "gollum"}, {21, "Gollum"}}),
        CardLine({{0, "rohan"}, {21, "Rohan"}}),
        CardLine({{0, "dwarven"}, {21, "Dwarven"}}),
        CardLine({{0, "raider"}, {17, "S"}, {18, "MINION"}, {21, "Raider"}}),
        CardLine({{0, "s-gollum"}, {17, "S"}, {18, "MINION"}, {21, "Gollum"}}),
        CardLine({{0, "sauron"}, {17, "S"}, {18, "MINION"}, {21, "Sauron"}}),
        CardLine({{0, "moria"}, {17, "S"}, {18, "MINION"}, {21, "Moria"}}),
        CardLine({{0, "uruk"}, {17, "S"}, {18, "MINION"}, {21, "Uruk"}}),
    });
    // SortCatalogue orders the sublists only; the check on Items(0) shows the catalogue keeps the
    // order it was loaded in.
    SortCatalogue(*catalogue, TSourceListOrder::CultNumber, false);
    EXPECT_EQ(Ids(catalogue->SubList(TCardSubList::FreePeoples)), "dwarven rohan gollum shire");
    EXPECT_EQ(Ids(catalogue->SubList(TCardSubList::Shadow)), "moria sauron s-gollum raider uruk");
    // The catalogue's own order never changes.
    EXPECT_EQ(catalogue->Items(0)->ID, "shire");
}

// The Title order sorts the display title, subtitle included, the same way as the collation case
// "Gandalf The Grey" before "Gandalf, Z", so gandalf-grey comes first.
TEST(SortOrders, TitlesFollowTheCardLanguageAndIncludeTheSubtitle) {
    const auto catalogue = MakeCatalogue({
        CardLine({{0, "sting"}, {6, "Sting"}, {8, "Dard"}}),
        CardLine({{0, "gandalf-z"}, {6, "Gandalf"}, {7, "Z"}, {8, "Gandalf"}, {9, "Z"}}),
        CardLine({{0, "gandalf-grey"}, {6, "Gandalf The Grey"}, {8, "Gandalf le Gris"}}),
    });
    SortCatalogue(*catalogue, TSourceListOrder::Title, false);
    EXPECT_EQ(Ids(catalogue->SubList(TCardSubList::FreePeoples)), "gandalf-grey gandalf-z sting");
    // With true, titles come from field 8 instead, so "Dard" puts sting first.
    SortCatalogue(*catalogue, TSourceListOrder::Title, true);
    EXPECT_EQ(Ids(catalogue->SubList(TCardSubList::FreePeoples)), "sting gandalf-grey gandalf-z");
    // The title key is the display title without the bullet.
    const TCardInfoItem& z = *catalogue->FindByID("gandalf-z");
    const TCardInfoItem& grey = *catalogue->FindByID("gandalf-grey");
    EXPECT_EQ(
        Sign(CompareCards(z, grey, TSourceListOrder::Title, false)),
        Sign(CompareCollated(DisplayTitle(z, false, false), DisplayTitle(grey, false, false))));
}

// Both cards are titled Gimli, so Title leaves them in catalogue order, 9R+1 first; Number puts
// set 1 before set 9.
TEST(SortOrders, TwoPrintingsKeepTheirOrderByTitleAndFollowTheSetByNumber) {
    const auto catalogue = MakeCatalogue({
        CardLine({{0, "9R+1"}, {2, "9"}, {4, "1"}, {6, "Gimli"}}),
        CardLine({{0, "1R13"}, {2, "1"}, {4, "13"}, {6, "Gimli"}}),
    });
    SortCatalogue(*catalogue, TSourceListOrder::Title, false);
    EXPECT_EQ(Ids(catalogue->SubList(TCardSubList::FreePeoples)), "9R+1 1R13");
    SortCatalogue(*catalogue, TSourceListOrder::Number, false);
    EXPECT_EQ(Ids(catalogue->SubList(TCardSubList::FreePeoples)), "1R13 9R+1");
}

// Neither fixed order depends on the user's order. Both check culture before set and number, so
// elven-1 precedes elven-2.
TEST(SortOrders, FixedOrders) {
    const auto catalogue = MakeCatalogue({
        CardLine({{0, "site"}, {18, "SITE1"}, {21, "Sites"}}),
        CardLine({{0, "wraith"}, {17, "S"}, {18, "MINION"}, {21, "Ringwraith"}, {4, "2"}}),
        CardLine({{0, "unknown"}, {21, ""}}),
        CardLine({{0, "dunland"}, {17, "S"}, {18, "MINION"}, {21, "Dunland"}}),
        CardLine({{0, "ring"}, {17, ""}, {18, "ONERING"}, {21, "OneRing"}}),
        CardLine({{0, "elven-2"}, {21, "Elven"}, {4, "2"}}),
        CardLine({{0, "elven-1"}, {21, "Elven"}, {4, "1"}}),
        CardLine({{0, "sauron"}, {17, "S"}, {18, "MINION"}, {21, "Sauron"}}),
    });
    // Each catalogue card once, in catalogue order, so only the sort decides the result.
    TDeckCardList list;
    for (int i = 0; i < catalogue->Count(); ++i) {
        list.Add({catalogue->Items(i), 1});
    }
    // One Ring, cultures by English name ("Wraith" last), sites, unknown.
    list.SortForCardTexts(false);
    EXPECT_EQ(Ids(list), "ring dunland elven-1 elven-2 sauron wraith site unknown");
    // Side (none, Free Peoples, Shadow), then culture rank, set and number.
    list.SortForScratchPad(false);
    EXPECT_EQ(Ids(list), "ring elven-1 elven-2 site unknown dunland wraith sauron");
}

// Every deck-list sort must give the same sequence as SortCards with the matching order. All eight
// fixture cards are in the Free Peoples sublist, so the two lists hold the same cards.
TEST(DeckSorts, EachOperationSortsByItsOrderAndKeepsTies) {
    const auto catalogue = OrderFixture();
    using Sort = void (*)(TDeckCardList&);
    const std::pair<Sort, TSourceListOrder> operations[] = {
        {[](TDeckCardList& l) { l.SortByTitle(false); }, TSourceListOrder::Title},
        {[](TDeckCardList& l) { l.SortByNumber(); }, TSourceListOrder::Number},
        {[](TDeckCardList& l) { l.SortByTypeTitle(false); }, TSourceListOrder::TypeTitle},
        {[](TDeckCardList& l) { l.SortByTypeNumber(false); }, TSourceListOrder::TypeNumber},
        {[](TDeckCardList& l) { l.SortByTypeCultTitle(false); }, TSourceListOrder::TypeCultTitle},
        {[](TDeckCardList& l) { l.SortByTypeCultNumber(false); }, TSourceListOrder::TypeCultNumber},
        {[](TDeckCardList& l) { l.SortByCultTitle(false); }, TSourceListOrder::CultTitle},
        {[](TDeckCardList& l) { l.SortByCultNumber(false); }, TSourceListOrder::CultNumber},
        {[](TDeckCardList& l) { l.SortByCultTypeTitle(false); }, TSourceListOrder::CultTypeTitle},
        {[](TDeckCardList& l) { l.SortByCultTypeNumber(false); }, TSourceListOrder::CultTypeNumber},
    };
    for (const auto& [sort, order] : operations) {
        TDeckCardList list;
        // Cards go in reversed, and each card's quantity is its catalogue index plus one, so card
        // "h" at index 7 carries 8. The quantity check then shows that whole lines moved, not just
        // card pointers.
        for (int i = catalogue->Count() - 1; i >= 0; --i) {
            list.Add({catalogue->Items(i), i + 1});
        }
        sort(list);
        std::vector<TCardInfoItem*> expected = catalogue->SubList(TCardSubList::FreePeoples);
        SortCards(expected, order, false);
        EXPECT_EQ(Ids(list), Ids(expected)) << SourceListOrderName(order);
        // The quantities travel with their cards.
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.Items(i).Quantity, catalogue->IndexOfID(list.Items(i).Card->ID) + 1);
        }
    }
}

// Cards b and a share a title and keep their insertion order instead of sorting by ID. c, titled
// Earlier, comes first, and the line without a card goes last.
TEST(DeckSorts, LinesWithoutCardGoLastAndEqualCardsKeepTheirOrder) {
    const auto catalogue = MakeCatalogue({
        CardLine({{0, "b"}, {6, "Same"}}),
        CardLine({{0, "a"}, {6, "Same"}}),
        CardLine({{0, "c"}, {6, "Earlier"}}),
    });
    TDeckCardList list;
    list.Add({catalogue->Items(0), 1});
    list.Add({nullptr, 1});
    list.Add({catalogue->Items(1), 1});
    list.Add({catalogue->Items(2), 1});
    list.SortByTitle(false);
    EXPECT_EQ(Ids(list), "c b a -");
}

} // namespace
