// The deck check: fixture decks that each trip one rule, read in all 40 cells of the grid,
// then the findings, their order and the details text of single cells.
#include "DeckCheck.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CustomFormat.h"
#include "DeckCheckText.h"
#include "DeckList.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

// Sets the interface language for one scope and puts the previous one back when the guard is
// destroyed. Tests that compare English or French text therefore leave the language as they found
// it. When two guards are alive at once, as in the details tests, they are destroyed in reverse
// order, so the earlier language comes back first and then the one saved before the test.
class LanguageGuard {
public:
    // The current language is read into saved_ in the initializer list, before the constructor
    // body switches it, so the value restored later is the one that was active before the guard.
    explicit LanguageGuard(int language) : saved_(InterfaceLanguage()) {
        SetInterfaceLanguage(language);
    }
    ~LanguageGuard() { SetInterfaceLanguage(saved_); }

private:
    int saved_;
};

// Cards live here for the life of a test; decks only point at them.
class Cards {
public:
    // Each call gives the card a new title group, so no two cards share a group unless a test sets
    // it. Titles follow the pattern "Card <id>" and "Carte <id>", which is what the details texts
    // show for cards without a subtitle, such as "Card 1F1".
    TCardInfoItem* Make(const std::string& id, TCardType type, TCulture culture, int block) {
        auto card = std::make_unique<TCardInfoItem>();
        card->ID = id;
        card->TitleVO = "Card " + id;
        card->TitleVF = "Carte " + id;
        card->CardType = type;
        card->Culture = culture;
        card->Block = block;
        // nextGroup_ counts up from 1 with every card made, so the first card gets group 1 and the
        // second gets group 2.
        card->TitleGroup = nextGroup_++;
        // Nine owned copies exceed every quantity these tests put on a line, so availability
        // checks pass until a test lowers this value.
        card->CollectionQuantity = 9;
        cards_.push_back(std::move(card));
        return cards_.back().get();
    }
    // Builds a numbered site. The card type comes from the slot and the cost is one less than the
    // slot: slot 3 gives type value 13 and cost 2, and slot 9 gives cost 8.
    TCardInfoItem* Site(const std::string& id, int slot, int block) {
        TCardInfoItem* site = Make(id, static_cast<TCardType>(10 + slot), TCulture::Sites, block);
        site->CostValue = slot - 1;
        return site;
    }
    // Builds an unnumbered site of the generic site type. Its cost is given, not taken from a
    // slot, which lets tests put several sites of the same cost in a deck and trip the per-cost
    // site counts.
    TCardInfoItem* UnnumberedSite(const std::string& id, int block, int cost) {
        TCardInfoItem* site = Make(id, TCardType::Site, TCulture::Sites, block);
        site->Unnumbered = true;
        site->CostValue = cost;
        return site;
    }

private:
    // Each card is kept behind a unique_ptr, so the TCardInfoItem pointers handed to decks stay
    // valid while the vector grows.
    std::vector<std::unique_ptr<TCardInfoItem>> cards_;
    int nextGroup_ = 1;
};

// A legal Fellowship block deck: named, a ring-bearer and The One Ring of block 1, the nine
// numbered sites of block 1, 30 different Elven and 30 different Moria cards, one copy each.
struct LegalDeck {
    // cards is declared before deck, so it is destroyed after the deck that points into it.
    Cards cards;
    TDeckList deck;
    // A default format. Its per-title maximum is 4, as the written-out defaults show.
    TCustomFormatState format;

    // Thirty Free Peoples cards and thirty Shadow cards make 60 in all, with equal halves, and
    // every card is of block 1.
    LegalDeck() {
        deck.EventName = "Regional";
        deck.PlayerName = "Ann";
        deck.DeckTitle = "Elves";
        deck.RingBearer = cards.Make("1RB", TCardType::RingBearer, TCulture::Shire, 1);
        deck.SetOneRing(cards.Make("1OR", TCardType::OneRing, TCulture::OneRing, 1));
        // Fills slots 1 to kSiteSlotCount, each with the numbered site of block 1 whose slot
        // matches.
        for (int slot = 1; slot <= kSiteSlotCount; ++slot) {
            deck.SetSite(slot, cards.Site("1S" + std::to_string(slot), slot, 1));
        }
        for (int i = 0; i < 30; ++i) {
            TDeckList::SetQuantity(
                deck.FreePeople,
                cards.Make("1F" + std::to_string(i), TCardType::Ally, TCulture::Elven, 1), 1);
            TDeckList::SetQuantity(
                deck.Shadow,
                cards.Make("1M" + std::to_string(i), TCardType::Minion, TCulture::Moria, 1), 1);
        }
    }
    // These return the card on line i of a list. After a Delete, the later lines move up, so the
    // same index can then give a different card.
    TCardInfoItem* FreePeoplesCard(int i) { return deck.FreePeople.Items(i).Card; }
    TCardInfoItem* ShadowCard(int i) { return deck.Shadow.Items(i).Card; }
};

// Aggregates are written as {ignoreWarnings, sitesInternalOnly, checkAvailability}. An empty {}
// keeps the defaults false, true, false, which are the options the legal grid is built with.
struct Options {
    bool ignoreWarnings = false;
    bool sitesInternalOnly = true;
    bool checkAvailability = false;
};

// The grid as one text per row, 'O', 'W' or 'E' per column.
std::vector<std::string> Grid(const TCheckList& checks) {
    // One string per check kind (row), with one character per block (column). ResultLevel 0, 1 or
    // 2 indexes "OWE", so a worst level of error shows as 'E' even if the cell also has warnings.
    std::vector<std::string> rows;
    for (int row = 1; row <= kCheckKindCount; ++row) {
        std::string text;
        for (int column = 1; column <= kCheckBlockCount; ++column) {
            text += "OWE"[checks.Cell(column, row).ResultLevel()];
        }
        rows.push_back(text);
    }
    return rows;
}

// Each case holds a test name, a change applied to a fresh LegalDeck, the options to run with, and
// the full expected 8-by-5 grid.
struct GridCase {
    const char* name;
    std::function<void(LegalDeck&)> change;
    Options options;
    // Block, Draft, Open, Standard, Expanded, Highlander, Culture Shock, Custom format.
    std::vector<std::string> expected;
};

// The fixture's cards and sites are all of block 1. Under the Block and Draft rows, only the
// Fellowship column passes. Every other row passes in all five columns.
const std::vector<std::string> kLegalGrid = {"OEEEE", "OEEEE", "OOOOO", "OOOOO",
                                             "OOOOO", "OOOOO", "OOOOO", "OOOOO"};

// Removes count lines starting at index first, then puts quantity copies of card back. Each
// Delete(first) removes the line that has moved into that index, so consecutive lines go. The card
// pointer stays valid because the Cards store owns it. Callers remove as many single copies as
// they add, so the two halves stay at 30 each.
void ReplaceFreePeoples(LegalDeck& d, int first, int count, TCardInfoItem* card, int quantity) {
    for (int i = 0; i < count; ++i) {
        d.deck.FreePeople.Delete(first);
    }
    TDeckList::SetQuantity(d.deck.FreePeople, card, quantity);
}

// Every case starts from a fresh legal deck, applies one change, and compares the whole grid. This
// shows which kind and block cells each rule affects.
TEST(DeckCheckGrid, EachFixtureTripsItsRuleInEveryCell) {
    LanguageGuard english(kLanguageEnglish);
    // Leaves the deck as built, for cases that vary only the options.
    const auto none = [](LegalDeck&) {};
    const std::vector<GridCase> cases = {
        {"legal Fellowship deck, sites internal only", none, {}, kLegalGrid},
        {"sites must be of the column's block",
         none,
         {false, false, false},
         {"OEEEE", "OEEEE", "OEEEE", "OEEEE", "OEEEE", "OEEEE", "OEEEE", "OOOOO"}},
        {"unnamed deck gives warnings",
         [](LegalDeck& d) {
             // A name made only of blanks and a tab counts as not defined, just like an empty one.
             // The Block and Draft rows still show E outside column 1, because the worst finding
             // wins.
             d.deck.EventName = " \t";
             d.deck.PlayerName.clear();
             d.deck.DeckTitle.clear();
         },
         {},
         {"WEEEE", "WEEEE", "WWWWW", "WWWWW", "WWWWW", "WWWWW", "WWWWW", "WWWWW"}},
        {"ignored warnings",
         [](LegalDeck& d) {
             d.deck.EventName.clear();
             d.deck.PlayerName.clear();
             d.deck.DeckTitle.clear();
         },
         {true, true, false},
         kLegalGrid},
        {"30 Free Peoples cards against 31 Shadow cards",
         [](LegalDeck& d) {
             // A thirty-first Shadow card against 30 Free Peoples cards gives unequal halves,
             // which is an error in every cell.
             TDeckList::SetQuantity(d.deck.Shadow,
                                    d.cards.Make("1M99", TCardType::Minion, TCulture::Moria, 1), 1);
         },
         {},
         std::vector<std::string>(8, "EEEEE")},
        {"40 cards are enough for Draft only",
         [](LegalDeck& d) {
             // Removing ten lines from each half leaves 20 + 20 = 40 cards. That meets the Draft
             // minimum of 40 but not the 60 the other rows need.
             for (int i = 0; i < 10; ++i) {
                 d.deck.FreePeople.Delete(0);
                 d.deck.Shadow.Delete(0);
             }
         },
         {},
         {"EEEEE", "OEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE"}},
        {"five copies of a title group over two lines",
         [](LegalDeck& d) {
             // Card b joins a's title group. Five lines are removed and 3 + 2 copies are added, so
             // the draw deck stays at 30 per half while one title group holds five copies.
             TCardInfoItem* a = d.FreePeoplesCard(0);
             TCardInfoItem* b = d.FreePeoplesCard(1);
             b->TitleGroup = a->TitleGroup;
             ReplaceFreePeoples(d, 0, 5, a, 3);
             TDeckList::SetQuantity(d.deck.FreePeople, b, 2);
         },
         {},
         {"EEEEE", "OEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE"}},
        {"ring-bearer and four companions of its title group",
         [](LegalDeck& d) {
             // The companion shares the ring-bearer's title group. With four copies plus the
             // ring-bearer, that group appears five times; only the Draft cell of column 1 accepts
             // this.
             TCardInfoItem* companion = d.FreePeoplesCard(0);
             companion->TitleGroup = d.deck.RingBearer->TitleGroup;
             ReplaceFreePeoples(d, 0, 4, companion, 4);
         },
         {},
         {"EEEEE", "OEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE"}},
        {"two copies of an Open/Block R-listed card",
         [](LegalDeck& d) {
             // Two copies of a card on the Open/Block R-list fail the Block, Open and Highlander
             // rows, while Draft passes in column 1.
             TCardInfoItem* card = d.FreePeoplesCard(0);
             card->OpenBlockRList = true;
             ReplaceFreePeoples(d, 0, 2, card, 2);
         },
         {},
         {"EEEEE", "OEEEE", "EEEEE", "OOOOO", "OOOOO", "EEEEE", "OOOOO", "OOOOO"}},
        {"two copies of an Expanded R-listed card",
         [](LegalDeck& d) {
             TCardInfoItem* card = d.ShadowCard(3);
             card->ExpandedRList = true;
             d.deck.Shadow.Delete(4);
             TDeckList::SetQuantity(d.deck.Shadow, card, 2);
         },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOOO", "EEEEE", "EEEEE", "OOOOO", "OOOOO"}},
        {"a card of block 3",
         [](LegalDeck& d) { d.ShadowCard(7)->Block = 3; },
         {},
         {"EEEEE", "EEEEE", "EEOOO", "EEOOO", "EEOOO", "EEOOO", "EEOOO", "OOOOO"}},
        {"a card not legal but allowed by the custom format",
         [](LegalDeck& d) { d.FreePeoplesCard(5)->NotLegal = true; },
         {},
         {"EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "OOOOO"}},
        {"a card the custom format forbids",
         [](LegalDeck& d) { d.FreePeoplesCard(5)->MaxCopies = 0; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOOO", "OOOOO", "OOOOO", "OOOOO", "EEEEE"}},
        {"Standard X-list",
         [](LegalDeck& d) { d.ShadowCard(2)->StandardXList = true; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "EEEEE", "OOOOO", "OOOOO", "OOOOO", "OOOOO"}},
        {"rotated out after Black Rider",
         [](LegalDeck& d) { d.ShadowCard(2)->StandardXListBlackRider = true; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOEO", "OOOOO", "OOOOO", "OOOOO", "OOOOO"}},
        {"rotated out after The Hunters",
         [](LegalDeck& d) { d.ShadowCard(2)->StandardXListHunters = true; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOOE", "OOOOO", "OOOOO", "OOOOO", "OOOOO"}},
        {"Expanded X-list",
         [](LegalDeck& d) { d.ShadowCard(2)->ExpandedXList = true; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOOO", "EEEEE", "OOOOO", "OOOOO", "OOOOO"}},
        {"one Gondor card among Elven cards",
         [](LegalDeck& d) { d.FreePeoplesCard(12)->Culture = TCulture::Gondor; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOOO", "OOOOO", "OOOOO", "EEEEE", "OOOOO"}},
        {"no ring-bearer",
         [](LegalDeck& d) { d.deck.RingBearer = nullptr; },
         {},
         std::vector<std::string>(8, "EEEEE")},
        {"The One Ring not legal",
         [](LegalDeck& d) { d.deck.OneRing()->NotLegal = true; },
         {},
         {"EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "OOOOO"}},
        {"an empty site slot",
         [](LegalDeck& d) { d.deck.SetSite(6, nullptr); },
         {},
         std::vector<std::string>(8, "EEEEE")},
        {"sites of blocks 1 and 2 mixed",
         [](LegalDeck& d) { d.deck.GetSite(4)->Block = 2; },
         {},
         {"EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "OOOOO"}},
        {"four unnumbered sites of cost 2",
         [](LegalDeck& d) {
             // Slots 1 to 4 become unnumbered block-1 sites of cost 2. Columns 4 and 5 of the
             // constructed rows fail, along with every custom format cell, while columns 1 to 3
             // count no costs.
             for (int slot = 1; slot <= 4; ++slot) {
                 d.deck.SetSite(slot, d.cards.UnnumberedSite("11S" + std::to_string(slot), 1, 2));
             }
         },
         {},
         {"OEEEE", "OEEEE", "OOOEE", "OOOEE", "OOOEE", "OOOEE", "OOOEE", "EEEEE"}},
        {"three unnumbered sites of cost 2 and four of cost 10",
         [](LegalDeck& d) {
             // Three sites of cost 2 plus four of cost 10 give the same grid as the legal deck, so
             // neither group trips a site-cost error in any cell.
             for (int slot = 1; slot <= 3; ++slot) {
                 d.deck.SetSite(slot, d.cards.UnnumberedSite("11S" + std::to_string(slot), 1, 2));
             }
             for (int slot = 4; slot <= 7; ++slot) {
                 d.deck.SetSite(slot, d.cards.UnnumberedSite("11S" + std::to_string(slot), 1, 10));
             }
         },
         {},
         kLegalGrid},
        {"a site the custom format forbids",
         [](LegalDeck& d) { d.deck.GetSite(9)->MaxCopies = 0; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "OOOOO", "OOOOO", "OOOOO", "OOOOO", "EEEEE"}},
        {"a Standard X-listed site",
         [](LegalDeck& d) { d.deck.GetSite(9)->StandardXList = true; },
         {},
         {"OEEEE", "OEEEE", "OOOOO", "EEEEE", "OOOOO", "OOOOO", "OOOOO", "OOOOO"}},
        {"all owned, availability checked", none, {false, true, true}, kLegalGrid},
        {"a line of 3 copies owned twice",
         [](LegalDeck& d) {
             // Three copies on one line against two owned fail every cell once availability is
             // checked. Three lines are removed to keep each half at 30.
             TCardInfoItem* card = d.FreePeoplesCard(0);
             card->CollectionQuantity = 2;
             ReplaceFreePeoples(d, 0, 3, card, 3);
         },
         {false, true, true},
         {"EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE", "EEEEE"}},
        {"a site not owned",
         [](LegalDeck& d) { d.deck.GetSite(2)->CollectionQuantity = 0; },
         {false, true, true},
         std::vector<std::string>(8, "EEEEE")},
        {"a draw-deck line without a card is skipped",
         [](LegalDeck& d) {
             // A line without a card and a quantity of 5 leaves the grid legal, so it is neither
             // counted in the Free Peoples half (35 against 30 would fail) nor checked for
             // availability.
             d.deck.FreePeople.Add({nullptr, 5});
         },
         {false, true, true},
         kLegalGrid},
    };
    // A new LegalDeck per case keeps card changes such as flags, blocks and quantities from
    // leaking into later cases. The check list is built after the change so it sees the deck's
    // format as changed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LegalDeck d;
        c.change(d);
        TCheckList checks(d.format);
        checks.CheckAll(d.deck, c.options.ignoreWarnings, c.options.sitesInternalOnly,
                        c.options.checkAvailability);
        EXPECT_EQ(Grid(checks), c.expected);
    }
}

// Which card a check allows, per card block, in all 40 cells.
TEST(DeckCheckGrid, CardsAllowedByBlock) {
    // Calls IsCardAllowed directly for one card per block number. Row 8 (custom format) allows
    // every block shown here, and block 3 is allowed under Block and Draft only in column 3.
    struct Case {
        int block;
        std::vector<std::string> expected; // 'y' allowed, '.' not
    };
    const std::vector<Case> cases = {
        {0, {".....", ".....", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy"}},
        {3, {"..y..", "..y..", "..yyy", "..yyy", "..yyy", "..yyy", "..yyy", "yyyyy"}},
        {50, {".....", ".....", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy"}},
        {51, {".....", "...yy", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy"}},
        {53, {".....", ".....", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy"}},
        {54, {".....", ".....", ".....", "yyyyy", "yyyyy", "yyyyy", "yyyyy", "yyyyy"}},
    };
    // One check list serves every case, since only IsCardAllowed is called on it. A new card is
    // made per case, so flags from earlier cases cannot carry over.
    TCustomFormatState format;
    TCheckList checks(format);
    Cards cards;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        const TCardInfoItem* card = cards.Make("X", TCardType::Ally, TCulture::Elven, c.block);
        std::vector<std::string> allowed;
        for (int row = 1; row <= kCheckKindCount; ++row) {
            std::string text;
            for (int column = 1; column <= kCheckBlockCount; ++column) {
                text += checks.Cell(column, row).IsCardAllowed(*card) ? 'y' : '.';
            }
            allowed.push_back(text);
        }
        EXPECT_EQ(allowed, c.expected);
    }
}

// Items are laid out column by column: item i has kind i % 8 + 1 and block index i / 8 + 1, except
// for custom format items (i % 8 == 7), whose block index is 0.
TEST(DeckCheckList, FortyChecksColumnByColumn) {
    TCustomFormatState format;
    const TCheckList checks(format);
    ASSERT_EQ(checks.Count(), 40);
    for (int i = 0; i < checks.Count(); ++i) {
        const TCustomCheckItem& check = checks.Items(i);
        EXPECT_EQ(static_cast<int>(check.Kind()), i % 8 + 1) << i;
        EXPECT_EQ(check.BlockIndex(), i % 8 == 7 ? 0 : i / 8 + 1) << i;
    }
    // Column 4, row 6 is item (4 - 1) * 8 + (6 - 1) = 29.
    EXPECT_EQ(&checks.Cell(4, 6), &checks.Items(29));
    // A custom format cell has block number -1, whatever its column.
    EXPECT_EQ(checks.Cell(1, 8).BlockNumber(), -1);
}

// Runs an empty deck through all 40 checks with sites checked per block and availability on. Each
// cell must report the same three warnings, three general errors and nine undefined sites. There
// are no missing cards, because there are no cards to count.
TEST(DeckCheckFindings, EmptyDeckInEveryCheck) {
    LanguageGuard english(kLanguageEnglish);
    TDeckList deck;
    TCustomFormatState format;
    TCheckList checks(format);
    checks.CheckAll(deck, false, false, true);
    std::vector<std::string> sites;
    for (int slot = 1; slot <= 9; ++slot) {
        sites.push_back("The site " + std::to_string(slot) + " is undefined.");
    }
    for (int i = 0; i < checks.Count(); ++i) {
        const TCustomCheckItem& check = checks.Items(i);
        SCOPED_TRACE(i);
        // Draft needs 40 cards in the draw deck and every other kind needs 60, so the minimum
        // message is chosen by kind.
        const std::string minimum = check.Kind() == TCheckKind::Draft ? "40" : "60";
        EXPECT_EQ(check.Warnings(), (std::vector<std::string>{"The event name is not defined.",
                                                              "The player name is not defined.",
                                                              "The deck title is not defined."}));
        EXPECT_EQ(check.Errors(),
                  (std::vector<std::string>{"This format requires that you have " + minimum +
                                                " or more cards into the draw deck.",
                                            "The Ring-bearer is undefined.",
                                            "The One Ring is undefined."}));
        EXPECT_EQ(check.SiteErrors(), sites);
        EXPECT_EQ(check.MissingCards().Count(), 0);
        EXPECT_EQ(check.ResultLevel(), 2);
    }
}

// One deck trips several general rules in the Culture Shock cell of column 1. The expected list
// fixes their order: halves, minimum size, the format heading with its indented lines, the
// ring-bearer, then The One Ring.
TEST(DeckCheckFindings, GeneralErrorsInOrder) {
    LanguageGuard english(kLanguageEnglish);
    LegalDeck d;
    d.FreePeoplesCard(3)->Culture = TCulture::Gondor;
    d.deck.FreePeople.Delete(0);
    d.deck.RingBearer->NotLegal = true;
    d.deck.SetOneRing(nullptr);
    TCheckList checks(d.format);
    // CheckIndex(1, 7) gives the item for column 1 and row 7, which is index 6 by the
    // column-by-column layout.
    TCustomCheckItem& check = checks.Items(TCheckList::CheckIndex(1, 7));
    check.Check(d.deck, false, true, false);
    EXPECT_EQ(check.FreePeoplesCount(), 29);
    EXPECT_EQ(check.ShadowCount(), 30);
    EXPECT_EQ(
        check.Errors(),
        (std::vector<std::string>{
            "Shadow and Free Peoples parts of the draw deck have different card quantities.",
            "This format requires that you have 60 or more cards into the draw deck.",
            "The deck is incorrect for the selected tournament format:",
            "  The draw deck Free Peoples cards must be of the same culture.",
            "  The draw deck shadow cards must be of the same culture.",
            "The selected Ring-bearer is incorrect for the selected tournament format or block.",
            "The One Ring is undefined."}));
}

// Slots 1 to 4 hold cost-1 sites and slots 5 to 9 hold cost-0 sites, all of block 4. Slot 9 is
// then emptied, which leaves four sites of each cost, so both costs are reported as more than
// three. Slot 3 is moved to block 5 and slot 5 is made not legal.
TEST(DeckCheckFindings, SiteErrorsSlotBySlotThenMixThenCosts) {
    LanguageGuard english(kLanguageEnglish);
    LegalDeck d;
    // War of the Ring sites, with a Hunters site in slot 3, an unlegal one in slot 5, and
    // four unnumbered sites of cost 1 and four of cost 0 in the other slots.
    for (int slot = 1; slot <= 9; ++slot) {
        const int cost = slot <= 4 ? 1 : 0;
        d.deck.SetSite(slot, d.cards.UnnumberedSite("S" + std::to_string(slot), 4, cost));
    }
    d.deck.GetSite(3)->Block = 5;
    d.deck.GetSite(5)->NotLegal = true;
    d.deck.SetSite(9, nullptr);
    TCheckList checks(d.format);

    // With sitesInternalOnly false, the Open cell of column 4 names slot 3 as not of its block.
    // Slot errors come first, in slot order, then cost 0 before cost 1.
    TCustomCheckItem& open = checks.Items(TCheckList::CheckIndex(4, 3));
    open.Check(d.deck, false, false, false);
    EXPECT_EQ(open.SiteErrors(),
              (std::vector<std::string>{"The site 3 does not belong to the block.",
                                        "The site 5 is not authorized for this tournament format.",
                                        "The site 9 is undefined.",
                                        "There are more than three sites with a cost of 0.",
                                        "There are more than three sites with a cost of 1."}));

    // With sitesInternalOnly true, the per-slot block message for slot 3 goes away and a single
    // mix message follows the slot errors instead.
    open.Check(d.deck, false, true, false);
    EXPECT_EQ(
        open.SiteErrors(),
        (std::vector<std::string>{"The site 5 is not authorized for this tournament format.",
                                  "The site 9 is undefined.", "Sites belong to different blocks.",
                                  "There are more than three sites with a cost of 0.",
                                  "There are more than three sites with a cost of 1."}));

    // The custom format has no block rule and never reports a mix; legality is its allowance.
    TCustomCheckItem& custom = checks.Items(TCheckList::CheckIndex(4, 8));
    custom.Check(d.deck, false, true, false);
    EXPECT_EQ(custom.SiteErrors(),
              (std::vector<std::string>{"The site 9 is undefined.",
                                        "There are more than three sites with a cost of 0.",
                                        "There are more than three sites with a cost of 1."}));

    // Fellowship columns count no costs.
    TCustomCheckItem& fellowship = checks.Items(TCheckList::CheckIndex(1, 3));
    // Column 1 names neither slot 3 nor the other block-4 sites per slot, and it adds no cost
    // lines. Only the not-legal slot, the empty slot and the mix remain.
    fellowship.Check(d.deck, false, true, false);
    EXPECT_EQ(fellowship.SiteErrors(),
              (std::vector<std::string>{"The site 5 is not authorized for this tournament format.",
                                        "The site 9 is undefined.",
                                        "Sites belong to different blocks."}));
}

// SetQuantity replaces a line's quantity rather than adding to it. The forbidden line reports 2
// copies, not 3, and the unowned Shadow line is missing 4, not 5. Free Peoples go from 30 to 33
// (one more restricted copy, one more forbidden) and Shadow goes from 30 to 33, so the halves stay
// equal.
TEST(DeckCheckFindings, CardFindingsAndTheirCounts) {
    LegalDeck d;
    TCardInfoItem* restricted = d.FreePeoplesCard(0);
    restricted->OpenBlockRList = true;
    TCardInfoItem* forbidden = d.FreePeoplesCard(1);
    forbidden->NotLegal = true;
    TCardInfoItem* short1 = d.ShadowCard(0);
    short1->CollectionQuantity = 0;
    d.deck.RingBearer->CollectionQuantity = 0;
    d.deck.GetSite(2)->CollectionQuantity = 0;
    TDeckList::SetQuantity(d.deck.FreePeople, restricted, 3);
    TDeckList::SetQuantity(d.deck.FreePeople, forbidden, 2);
    TDeckList::SetQuantity(d.deck.Shadow, short1, 4);
    TCheckList checks(d.format);
    TCustomCheckItem& open = checks.Items(TCheckList::CheckIndex(1, 3));
    open.Check(d.deck, false, true, true);

    // A forbidden entry's Count is the number of copies in the deck. An excess entry's Count is
    // the maximum allowed: 1 for the R-listed card here, with 3 copies in the deck.
    ASSERT_EQ(open.ForbiddenCards().Count(), 1);
    EXPECT_EQ(open.ForbiddenCards().Items(0).Card, forbidden);
    EXPECT_EQ(open.ForbiddenCards().Items(0).Count, 2);
    ASSERT_EQ(open.ExcessCopies().Count(), 1);
    EXPECT_EQ(open.ExcessCopies().Items(0).Card, restricted);
    EXPECT_EQ(open.ExcessCopies().Items(0).Count, 1);
    // Ring-bearer, then sites, then draw-deck lines; excess and forbidden lines are not
    // checked for availability.
    ASSERT_EQ(open.MissingCards().Count(), 3);
    EXPECT_EQ(open.MissingCards().Items(0).Card, d.deck.RingBearer);
    EXPECT_EQ(open.MissingCards().Items(0).Count, 1);
    EXPECT_EQ(open.MissingCards().Items(1).Card, d.deck.GetSite(2));
    EXPECT_EQ(open.MissingCards().Items(2).Card, short1);
    EXPECT_EQ(open.MissingCards().Items(2).Count, 4);
}

// For the custom format, the reported maximum is the smaller of the card's allowance and the
// per-title maximum. For example, allowance 4 and maximum 3 with four copies reports 3. Copies at
// or under both values, such as five against 6 and 5, report nothing.
TEST(DeckCheckFindings, CustomFormatAllowanceAndPerTitleMaximum) {
    struct Case {
        const char* name;
        int allowance;
        int maxPerTitle;
        int copies;
        int expectedMaximum; // 0: no excess
    };
    const Case cases[] = {
        {"allowance 2, three copies", 2, 4, 3, 2},
        {"allowance 4, per-title maximum 3, four copies", 4, 3, 4, 3},
        {"allowance 4, per-title maximum 5, five copies", 4, 5, 5, 4},
        {"allowance 6, per-title maximum 5, five copies", 6, 5, 5, 0},
        {"allowance 1, one copy", 1, 4, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LegalDeck d;
        // The per-title maximum is set on the format before the check list is built from it.
        d.format.MaxPerTitle = c.maxPerTitle;
        TCardInfoItem* card = d.FreePeoplesCard(0);
        card->MaxCopies = c.allowance;
        TDeckList::SetQuantity(d.deck.FreePeople, card, c.copies);
        TCheckList checks(d.format);
        TCustomCheckItem& custom = checks.Items(TCheckList::CheckIndex(2, 8));
        custom.Check(d.deck, false, true, false);
        if (c.expectedMaximum == 0) {
            EXPECT_EQ(custom.ExcessCopies().Count(), 0);
        } else {
            ASSERT_EQ(custom.ExcessCopies().Count(), 1);
            EXPECT_EQ(custom.ExcessCopies().Items(0).Count, c.expectedMaximum);
        }
    }
}

TEST(DeckCheckFindings, CustomAllowanceCountsTheSameTitleInAnyCase) {
    LegalDeck d;
    TCardInfoItem* card = d.FreePeoplesCard(0);
    TCardInfoItem* reprint = d.FreePeoplesCard(1);
    TCardInfoItem* other = d.FreePeoplesCard(2);
    card->TitleVO = "Elven Cloak";
    reprint->TitleVO = "ELVEN CLOAK";
    other->TitleVO = "Elven Cloak";
    other->SubtitleVO = "Lorien Gift";
    reprint->TitleGroup = card->TitleGroup;
    other->TitleGroup = card->TitleGroup;
    card->MaxCopies = 2;
    TDeckList::SetQuantity(d.deck.FreePeople, card, 1);
    TDeckList::SetQuantity(d.deck.FreePeople, reprint, 2);
    TCheckList checks(d.format);
    TCustomCheckItem& custom = checks.Items(TCheckList::CheckIndex(1, 8));
    custom.Check(d.deck, false, true, false);
    // The first line sees three copies of its title against its allowance of 2; the reprint
    // (allowance 4) and the card with a subtitle see four copies of the group, within 4.
    ASSERT_EQ(custom.ExcessCopies().Count(), 1);
    EXPECT_EQ(custom.ExcessCopies().Items(0).Card, card);
    EXPECT_EQ(custom.ExcessCopies().Items(0).Count, 2);
}

// The first run uses an empty deck with other options, and the second run must give the legal grid
// regardless. The stored options must also reflect only the last call.
TEST(DeckCheckFindings, EveryRunStartsAfresh) {
    LegalDeck d;
    TDeckList empty;
    TCheckList checks(d.format);
    checks.CheckAll(empty, false, false, true);
    checks.CheckAll(d.deck, false, true, false);
    EXPECT_EQ(Grid(checks), kLegalGrid);
    EXPECT_FALSE(checks.Items(0).CheckAvailability());
    EXPECT_TRUE(checks.Items(0).SitesInternalOnly());
}

// ---- The grid's texts and the details box ----

TEST(DeckCheckText, HeadersAndLabelsInBothLanguages) {
    {
        LanguageGuard english(kLanguageEnglish);
        // Columns are numbered 1 to 5 and rows 1 to 8; headers and labels follow the interface
        // language set by the guard.
        EXPECT_EQ(DeckCheckColumnHeader(1), "Fellowship Of The Ring");
        EXPECT_EQ(DeckCheckColumnHeader(4), "War of the Ring");
        EXPECT_EQ(DeckCheckColumnHeader(5), "The Hunters");
        EXPECT_EQ(DeckCheckRowHeader(5), "Expanded");
        EXPECT_EQ(DeckCheckRowHeader(8), "Custom format");
        EXPECT_EQ(DeckCheckLevelLabel(0), "Ok");
        EXPECT_EQ(DeckCheckLevelLabel(1), "Warning");
        EXPECT_EQ(DeckCheckLevelLabel(2), "Error");
    }
    LanguageGuard french(kLanguageFrench);
    EXPECT_EQ(DeckCheckColumnHeader(1), "Communaut\xE9 de l'Anneau");
    EXPECT_EQ(DeckCheckColumnHeader(3), "Le Retour Du Roi");
    EXPECT_EQ(DeckCheckRowHeader(1), "Block");
    EXPECT_EQ(DeckCheckRowHeader(5), "Etendu");
    EXPECT_EQ(DeckCheckRowHeader(8), "Personnalis\xE9");
    EXPECT_EQ(DeckCheckLevelLabel(0), "Ok");
    EXPECT_EQ(DeckCheckLevelLabel(1), "Avertissement");
    // A column of 6 and a row of 0 are outside those ranges and throw std::out_of_range.
    EXPECT_THROW(DeckCheckColumnHeader(6), std::out_of_range);
    EXPECT_THROW(DeckCheckRowHeader(0), std::out_of_range);
}

// Builds a fresh check list, runs just the one cell at (column, row) with the given options, and
// returns that cell's details lines. The french flag is passed through to DeckCheckDetails.
std::vector<std::string> DetailsOf(const TDeckList& deck, const TCustomFormatState& format,
                                   int column, int row, Options options, bool french = false) {
    TCheckList checks(format);
    TCustomCheckItem& check = checks.Items(TCheckList::CheckIndex(column, row));
    check.Check(deck, options.ignoreWarnings, options.sitesInternalOnly, options.checkAvailability);
    return DeckCheckDetails(check, french);
}

// Column 1 matches the block of the fixture's sites and cards, so even with per-slot site checks
// the Block cell finds nothing.
TEST(DeckCheckText, DetailsOfACorrectCell) {
    LanguageGuard english(kLanguageEnglish);
    LegalDeck d;
    EXPECT_EQ(DetailsOf(d.deck, d.format, 1, 1, {false, false, false}),
              std::vector<std::string>{"Nothing to say about this deck."});
}

// The Draft cell of column 2 gives the 40-card minimum. The layout is errors heading, blank,
// indented general errors, blank, sites heading, blank, one line per slot, then the warnings
// section after another blank.
TEST(DeckCheckText, DetailsOfAnEmptyDeck) {
    LanguageGuard english(kLanguageEnglish);
    TDeckList deck;
    TCustomFormatState format;
    std::vector<std::string> expected = {
        "There are errors:",
        "",
        "    This format requires that you have 40 or more cards into the draw deck.",
        "    The Ring-bearer is undefined.",
        "    The One Ring is undefined.",
        "",
        "  -- Sites:",
        ""};
    for (int slot = 1; slot <= 9; ++slot) {
        expected.push_back("    The site " + std::to_string(slot) + " is undefined.");
    }
    for (const char* line :
         {"", "There are warnings:", "", "    The event name is not defined.",
          "    The player name is not defined.", "    The deck title is not defined."}) {
        expected.emplace_back(line);
    }
    EXPECT_EQ(DetailsOf(deck, format, 2, 2, {false, false, false}), expected);
}

// When the only errors are site errors, the sites heading follows the errors heading and its blank
// directly, with no empty general section in between.
TEST(DeckCheckText, DetailsWithOnlySiteErrorsHaveNoExtraBlankLine) {
    LanguageGuard english(kLanguageEnglish);
    LegalDeck d;
    EXPECT_EQ(DetailsOf(d.deck, d.format, 3, 3, {false, false, false}),
              (std::vector<std::string>{"There are errors:", "", "  -- Sites:", "",
                                        "    The site 1 does not belong to the block.",
                                        "    The site 2 does not belong to the block.",
                                        "    The site 3 does not belong to the block.",
                                        "    The site 4 does not belong to the block.",
                                        "    The site 5 does not belong to the block.",
                                        "    The site 6 does not belong to the block.",
                                        "    The site 7 does not belong to the block.",
                                        "    The site 8 does not belong to the block.",
                                        "    The site 9 does not belong to the block."}));
}

// In the Open cell of column 1: a block-2 card is forbidden, and two copies of a Unique R-listed
// card exceed the maximum of 1. Three Shadow copies against one owned are missing 2. The halves
// become 31 against 32. Sections appear in the order general, forbidden, quantities, availability,
// warnings.
TEST(DeckCheckText, DetailsOfCardFindingsWithWarnings) {
    LanguageGuard english(kLanguageEnglish);
    LegalDeck d;
    d.deck.PlayerName.clear();
    TCardInfoItem* gandalf = d.FreePeoplesCard(0);
    gandalf->TitleVO = "Gandalf";
    gandalf->SubtitleVO = "The Grey Wizard";
    gandalf->TitleVF = "Gandalf";
    gandalf->SubtitleVF = "Le Magicien Gris";
    gandalf->Unicity = TUnicity::Unique;
    gandalf->OpenBlockRList = true;
    TCardInfoItem* forbidden = d.FreePeoplesCard(1);
    forbidden->Block = 2;
    TCardInfoItem* owned = d.ShadowCard(0);
    owned->CollectionQuantity = 1;
    TDeckList::SetQuantity(d.deck.FreePeople, gandalf, 2);
    TDeckList::SetQuantity(d.deck.Shadow, owned, 3);
    EXPECT_EQ(DetailsOf(d.deck, d.format, 1, 3, {false, true, true}),
              (std::vector<std::string>{"There are errors:", "",
                                        "    Shadow and Free Peoples parts of the draw deck have "
                                        "different card quantities.",
                                        "", "  -- Forbidden cards for this format:", "",
                                        "    Card 1F1", "", "  -- Incorrect card quantities:", "",
                                        "    \x95 Gandalf, The Grey Wizard  (max = 1)", "",
                                        "Some cards are not available into your collection:", "",
                                        "    Card 1M0  (missing:2)", "", "There are warnings:", "",
                                        "    The player name is not defined."}));

    // The second guard is made while the English one is still alive. On leaving the test they are
    // destroyed in reverse order, restoring English and then the language saved at the start.
    LanguageGuard french(kLanguageFrench);
    // With ignoreWarnings true, the warnings section disappears even though the player name is
    // still empty.
    EXPECT_EQ(DetailsOf(d.deck, d.format, 1, 3, {true, true, true}, true),
              (std::vector<std::string>{"Il y a des erreurs :", "",
                                        "    Les nombres de cartes des Peuples Libres et de "
                                        "l'Ombre sont diff\xE9rents.",
                                        "", "  -- Cartes interdites dans ce format :", "",
                                        "    Carte 1F1", "", "  -- Cartes en trop grand nombre :",
                                        "", "    \x95 Gandalf, Le Magicien Gris  (max = 1)", "",
                                        "Certaines cartes ne sont pas disponibles dans votre "
                                        "collection :",
                                        "", "    Carte 1M0  (manque:2)"}));
}

// A deck title made of only a control character and a blank counts as not defined. With no errors,
// the details contain only the warnings section.
TEST(DeckCheckText, DetailsOfWarningsOnly) {
    LanguageGuard english(kLanguageEnglish);
    LegalDeck d;
    d.deck.DeckTitle = "\x01 ";
    EXPECT_EQ(DetailsOf(d.deck, d.format, 1, 8, {false, false, false}),
              (std::vector<std::string>{"There are warnings:", "",
                                        "    The deck title is not defined."}));
}

} // namespace
} // namespace tallowmere
