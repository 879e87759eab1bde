// The community's formats, imported as custom format files, checking decks: a deck of each of
// three formats passes, and each rule a format sets is found broken by the deck check.
#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckList.h"
#include "FormatImport.h"
#include "TextUtil.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tallowmere;
using test::CardLine;

namespace {

// Text IDs for GUIText, so the findings can be compared with the rendered English messages.
constexpr int kTextSiteOffPath = 1050;
constexpr int kTextDrawDeckMinimum = 153;

// Three formats in the community's shape: one path each, sets, bans, restrictions, extras.
constexpr const char* kFormats = R"([
    {
        name: Fellowship Block (PC)
        code: pc_fotr_block
        sites: FELLOWSHIP
        sets: [ 1, 101 ]
        banned: [ "1_30" ]
        restricted: [ "1_31" ]
        errataSets: [ 51, 52 ]
    }
    {
        name: Movie Block (PC)
        code: pc_movie
        sites: MULTIPATH
        sets: [ 1, 4, 101 ]
        valid: [ "0_56-57" ]
    }
    {
        name: Expanded (PC)
        code: pc_expanded
        sites: SHADOWS
        sets: [ 0, 1, 4, 11 ]
        restrictedName: [ "Riddle Game" ]
        maximumSameName: 3
        minDeckSize: 50
    }
])";

// Sites 1-9 of the Fellowship (set 1) and Towers (set 4) paths, nine Shadows sites (set 11),
// draw deck cards 1_10-1_31 (the last two with their own rules), a Riddle Game of set 1 and of
// set 4, promotional extras 0_56-58 and a set 4 card.
std::vector<std::string> CatalogueLines() {
    // Each card gets the next group number in field 20, so every card starts in a title group of
    // its own.
    std::vector<std::string> lines;
    int group = 1;
    const auto add = [&](const std::string& id, int block, int set, int number,
                         const std::string& title, const std::string& side, const std::string& type,
                         const std::string& cost) {
        lines.push_back(CardLine({{0, id},
                                  {1, std::to_string(block)},
                                  {2, std::to_string(set)},
                                  {4, std::to_string(number)},
                                  {6, title},
                                  {8, title},
                                  {17, side},
                                  {18, type},
                                  {20, std::to_string(group++)},
                                  {24, cost}}));
    };
    // Each pass adds the nth site of all three paths, for example 1U35, 4U35 and 11U25 when n is
    // 5.
    for (int n = 1; n <= 9; ++n) {
        const std::string s = std::to_string(n);
        add("1U3" + s, 1, 1, 300 + n, "Fellowship site " + s, "", "SITE" + s, s);
        add("4U3" + s, 2, 4, 300 + n, "Towers site " + s, "", "SITET" + s, s);
        add("11U2" + s, 4, 11, 200 + n, "Shadows site " + s, "", "SITE", s);
    }
    add("1R290", 1, 1, 290, "Frodo", "FP", "RINGBEARER", "0");
    add("1R2", 1, 1, 2, "The One Ring", "", "ONERING", "");
    // 1C20..1C29 are Shadow minions and the rest are Free Peoples allies; 1C30 and 1C31 are the
    // cards that pc_fotr_block bans and restricts.
    for (int n = 10; n <= 31; ++n) {
        const bool shadow = n >= 20 && n < 30;
        add("1C" + std::to_string(n), 1, 1, n, "Card " + std::to_string(n), shadow ? "S" : "FP",
            shadow ? "MINION" : "ALLY", "1");
    }
    // Two printings of one name in sets 1 and 4, for pc_expanded's restrictedName rule.
    add("1R40", 1, 1, 40, "Riddle Game", "FP", "EVENT", "0");
    add("4R40", 2, 4, 40, "Riddle Game", "FP", "EVENT", "0");
    add("4C41", 2, 4, 41, "Card 4-41", "FP", "ALLY", "1");
    // 0P56..0P58 lie in set 0, outside every format's sets; pc_movie's valid range "0_56-57"
    // admits only the first two.
    for (int n = 56; n <= 58; ++n) {
        add("0P" + std::to_string(n), 50, 0, n, "Promo " + std::to_string(n), "FP", "ALLY", "1");
    }
    return lines;
}

// The interface language is saved and set to English because findings are compared with GUIText;
// TearDown restores it.
class ImportedFormatCheck : public ::testing::Test {
public:
    void SetUp() override {
        saved_ = InterfaceLanguage();
        SetInterfaceLanguage(kLanguageEnglish);
        catalogue_ = test::MakeCatalogue(CatalogueLines());
        // Printings of one title share its title group.
        Card("4R40")->TitleGroup = Card("1R40")->TitleGroup;
        // Formats are keyed by code so that the tests can look each one up.
        for (const TImportedFormat& format : ImportFormats(kFormats, *catalogue_)) {
            formats_[format.code] = format;
        }
    }
    void TearDown() override { SetInterfaceLanguage(saved_); }

    TCardInfoItem* Card(const std::string& id) {
        // A missing ID fails the test but still returns null to the caller.
        TCardInfoItem* card = catalogue_->FindByID(id);
        EXPECT_NE(card, nullptr) << id;
        return card;
    }

    // A named deck: Frodo, The One Ring, the nine sites of a path ("1U3", "4U3" or "11U2")
    // and 30 + 30 cards, three copies of each of 1_10..1_19 and 1_20..1_29.
    TDeckList Deck(const std::string& sitePrefix) {
        // 30 Free Peoples and 30 Shadow cards make a 60-card draw deck, which meets the 60 minimum
        // of the first two formats and stays within every per-title maximum.
        TDeckList deck;
        deck.EventName = "Regional";
        deck.PlayerName = "Ann";
        deck.DeckTitle = "Test";
        deck.RingBearer = Card("1R290");
        deck.SetOneRing(Card("1R2"));
        for (int slot = 1; slot <= kSiteSlotCount; ++slot) {
            deck.SetSite(slot, Card(sitePrefix + std::to_string(slot)));
        }
        for (int n = 10; n <= 19; ++n) {
            TDeckList::SetQuantity(deck.FreePeople, Card("1C" + std::to_string(n)), 3);
            TDeckList::SetQuantity(deck.Shadow, Card("1C" + std::to_string(n + 10)), 3);
        }
        return deck;
    }

protected:
    // The custom format row's check of the deck against the imported format.
    std::unique_ptr<TCustomFormatCheckItem> Check(const std::string& code, const TDeckList& deck) {
        // The format is reloaded on every call, which rewrites each card's allowance in the shared
        // catalogue, so consecutive checks against different formats do not mix.
        LoadCustomFormatFromBytes(*catalogue_, formats_.at(code).text, state_);
        auto check = std::make_unique<TCustomFormatCheckItem>(0, state_);
        check->Check(deck, false, false, false);
        return check;
    }

    std::unique_ptr<TCardInfoList> catalogue_;
    std::map<std::string, TImportedFormat> formats_;
    TCustomFormatState state_;
    int saved_ = kLanguageFrench;
};

} // namespace

// pc_expanded takes its 3 per title and its 50-card minimum from maximumSameName and minDeckSize;
// the other two keep 4 and 60. Only pc_fotr_block has a field the loader cannot hold: errataSets.
TEST_F(ImportedFormatCheck, TheFormatsBecomeTheirRules) {
    ASSERT_EQ(formats_.size(), 3u);
    struct Case {
        const char* code;
        TSitePath path;
        int maxPerTitle;
        int minDrawDeck;
        std::size_t notImported;
    };
    const Case cases[] = {
        {"pc_fotr_block", TSitePath::Fellowship, 4, 60, 1},
        {"pc_movie", TSitePath::Multipath, 4, 60, 0},
        {"pc_expanded", TSitePath::Shadows, 3, 50, 0},
    };
    for (const Case& c : cases) {
        const TImportedFormat& format = formats_.at(c.code);
        LoadCustomFormatFromBytes(*catalogue_, format.text, state_);
        EXPECT_EQ(state_.SitePath, c.path) << c.code;
        EXPECT_EQ(state_.MaxPerTitle, c.maxPerTitle) << c.code;
        EXPECT_EQ(state_.MinDrawDeck, c.minDrawDeck) << c.code;
        EXPECT_EQ(format.notImported.size(), c.notImported) << c.code;
    }
    // Both errata sets share one message, "51, 52".
    EXPECT_EQ(formats_.at("pc_fotr_block").notImported[0].rfind("errataSets 51, 52: ", 0), 0u);
    // Every card of the restricted name, whatever its set.
    LoadCustomFormatFromBytes(*catalogue_, formats_.at("pc_expanded").text, state_);
    EXPECT_EQ(Card("1R40")->MaxCopies, 1);
    EXPECT_EQ(Card("4R40")->MaxCopies, 1);
}

TEST_F(ImportedFormatCheck, ADeckOfEachFormatIsCorrect) {
    // pc_movie is multipath, so the Fellowship path and the Towers path both pass.
    const std::pair<const char*, const char*> cases[] = {
        {"pc_fotr_block", "1U3"}, // Fellowship path
        {"pc_movie", "1U3"},      // any one of the three numbered paths...
        {"pc_movie", "4U3"},
        {"pc_expanded", "11U2"}, // the Shadows sites
    };
    for (const auto& [code, sites] : cases) {
        const TDeckList deck = Deck(sites);
        const auto check = Check(code, deck);
        EXPECT_EQ(check->ResultLevel(), kResultCorrect) << code << ' ' << sites;
    }
}

TEST_F(ImportedFormatCheck, EachFaultIsFound) {
    struct Case {
        const char* name;
        const char* code;
        const char* sites;
        std::function<void(ImportedFormatCheck&, TDeckList&)> change;
        // What the check finds: site errors, other errors, forbidden cards, excess copies.
        int siteErrors;
        int errors;
        int forbidden;
        int excess;
    };
    // Copies of a card in place of as many of 1_17, so that both sides stay of 30.
    const auto replace = [](ImportedFormatCheck& t, TDeckList& deck, const char* id, int count) {
        TDeckList::SetQuantity(deck.FreePeople, t.Card("1C17"), 3 - count);
        TDeckList::SetQuantity(deck.FreePeople, t.Card(id), count);
    };
    // Nine Fellowship sites off a Shadows path give 9 site errors, and Shadows sites in the
    // Fellowship format give 18 for the nine slots; in pc_movie a Fellowship site in slot 9 among
    // Towers sites is the single mixed-path error.
    const Case cases[] = {
        {"Fellowship sites in a Shadows format", "pc_expanded", "1U3", nullptr, 9, 0, 0, 0},
        {"Shadows sites in a Fellowship format", "pc_fotr_block", "11U2", nullptr, 18, 0, 0, 0},
        {"two paths in a multipath format", "pc_movie", "4U3",
         [](ImportedFormatCheck& t, TDeckList& deck) { deck.SetSite(9, t.Card("1U39")); }, 1, 0, 0,
         0},
        {"a banned card", "pc_fotr_block", "1U3",
         [&](ImportedFormatCheck& t, TDeckList& deck) { replace(t, deck, "1C30", 3); }, 0, 0, 1, 0},
        {"a restricted card twice", "pc_fotr_block", "1U3",
         [&](ImportedFormatCheck& t, TDeckList& deck) { replace(t, deck, "1C31", 2); }, 0, 0, 0, 1},
        {"a restricted name twice over two sets", "pc_expanded", "11U2",
         [](ImportedFormatCheck& t, TDeckList& deck) {
             // 1C17 drops by 2 to make room for one copy of each printing; both printings of the
             // restricted name are then reported as excess.
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C17"), 1);
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1R40"), 1);
             TDeckList::SetQuantity(deck.FreePeople, t.Card("4R40"), 1);
         },
         0, 0, 0, 2},
        {"four copies where three is the most", "pc_expanded", "11U2",
         [](ImportedFormatCheck& t, TDeckList& deck) {
             // 1C17 drops by 1 and 1C10 rises by 1, keeping 30, with 4 copies of 1C10 against
             // pc_expanded's 3.
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C17"), 2);
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C10"), 4);
         },
         0, 0, 0, 1},
        {"five copies of a name", "pc_movie", "1U3",
         [](ImportedFormatCheck& t, TDeckList& deck) {
             // 1C17 gives 2 copies to 1C10, making 5 against pc_movie's 4.
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C17"), 1);
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C10"), 5);
         },
         0, 0, 0, 1},
        {"too few cards", "pc_movie", "1U3",
         [](ImportedFormatCheck& t, TDeckList& deck) {
             // Removing three copies from each side leaves 27 + 27 = 54, below the 60 minimum,
             // which is one error.
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C17"), 0);
             TDeckList::SetQuantity(deck.Shadow, t.Card("1C27"), 0);
         },
         0, 1, 0, 0},
        {"fewer than the format's own minimum", "pc_expanded", "11U2",
         [](ImportedFormatCheck& t, TDeckList& deck) {
             // Removing six copies from each side leaves 24 + 24 = 48, below pc_expanded's 50.
             for (const char* id : {"1C16", "1C17"}) {
                 TDeckList::SetQuantity(deck.FreePeople, t.Card(id), 0);
             }
             for (const char* id : {"1C26", "1C27"}) {
                 TDeckList::SetQuantity(deck.Shadow, t.Card(id), 0);
             }
         },
         0, 1, 0, 0},
        {"a card outside the sets", "pc_fotr_block", "1U3",
         [&](ImportedFormatCheck& t, TDeckList& deck) { replace(t, deck, "4C41", 3); }, 0, 0, 1, 0},
        {"an extra beyond the valid range", "pc_movie", "1U3",
         [&](ImportedFormatCheck& t, TDeckList& deck) {
             // After these three lines the deck holds 2 of 0P57, which the range admits, and 1 of
             // 0P58, which it does not; the side still totals 30.
             replace(t, deck, "0P57", 2);
             TDeckList::SetQuantity(deck.FreePeople, t.Card("1C17"), 0);
             TDeckList::SetQuantity(deck.FreePeople, t.Card("0P58"), 1);
         },
         0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh deck.
        TDeckList deck = Deck(c.sites);
        if (c.change) {
            c.change(*this, deck);
        }
        const auto check = Check(c.code, deck);
        EXPECT_EQ(static_cast<int>(check->SiteErrors().size()), c.siteErrors) << c.name;
        EXPECT_EQ(static_cast<int>(check->Errors().size()), c.errors) << c.name;
        EXPECT_EQ(check->ForbiddenCards().Count(), c.forbidden) << c.name;
        EXPECT_EQ(check->ExcessCopies().Count(), c.excess) << c.name;
    }
}

TEST_F(ImportedFormatCheck, TheFindingsSayWhatIsWrong) {
    // Removing 1C14..1C17 takes away 12 copies, leaving 18 + 30 = 48, below pc_expanded's minimum
    // of 50.
    TDeckList deck = Deck("4U3");
    deck.SetSite(9, Card("1U39"));
    for (const char* id : {"1C14", "1C15", "1C16", "1C17"}) {
        TDeckList::SetQuantity(deck.FreePeople, Card(id), 0);
    }
    const auto check = Check("pc_expanded", deck);
    // Slot 9's Fellowship site is on no Shadows path either; the first eight are Towers sites
    // of a set the format leaves out, so they are refused as well.
    EXPECT_EQ(check->SiteErrors().back(), FormatInts(GUIText(kTextSiteOffPath), {9}));
    EXPECT_EQ(
        check->Errors(),
        std::vector<std::string>({GUIText(151), FormatInts(GUIText(kTextDrawDeckMinimum), {50})}));
}
