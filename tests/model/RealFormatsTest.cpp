// The community's real formats on its real cards: three small decks of real card IDs check
// right against PC-Fellowship, PC-Movie and PC-Expanded. Skipped where the data is absent.
#include "CardDataImport.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckList.h"
#include "FileIO.h"
#include "FormatImport.h"
#include "TextUtil.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

const std::string kDataDir = TALLOWMERE_CARD_DATA_DIR;

// Eight Free Peoples and eight Shadow cards of set 1, four copies of seven, two of the eighth.
const char* const kFreePeoples[] = {"1C3", "1C4", "1C5", "1C6", "1C7", "1C8", "1C9", "1C10"};
const char* const kShadow[] = {"1C121", "1C122", "1R123", "1R124",
                               "1R125", "1U126", "1R127", "1R128"};
// Sites 1 to 9 of the Fellowship and King paths, and nine Shadows sites (at most three of a
// cost).
const char* const kFellowshipSites[] = {"1U319", "1U327", "1C337", "1U343", "1C349",
                                        "1U350", "1U353", "1C356", "1U360"};
const char* const kKingSites[] = {"7U329", "7U335", "7U338", "7U341", "7U344",
                                  "7U346", "7U353", "7U356", "7U360"};
const char* const kShadowsSites[] = {"11U227", "11S228", "11S229", "11S230", "11S231",
                                     "11S232", "11S234", "11U235", "11S237"};

class RealFormats : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::is_directory(kDataDir + "/cards")) {
            return;
        }
        const TCardImportResult cards =
            ImportCardDataFiles(FindCardDataFiles({kDataDir + "/cards"}));
        catalogue_ = std::make_unique<TCardInfoList>();
        catalogue_->LoadCatalogueLines(SplitLines(cards.catalogueText));
        for (TImportedFormat& format :
             ImportFormats(ReadWholeFile(kDataDir + "/lotrFormats.hjson"), *catalogue_,
                           {"pc_fotr_block", "pc_movie", "pc_expanded"})) {
            formats_[format.code] = std::move(format);
        }
    }
    static void TearDownTestSuite() {
        catalogue_.reset();
        formats_.clear();
    }

    void SetUp() override {
        if (!catalogue_) {
            GTEST_SKIP() << "The community's card data is not at " << kDataDir
                         << ": the real-data format checks are skipped.";
        }
        ASSERT_EQ(formats_.size(), 3u);
    }

    TCardInfoItem* Card(const std::string& id) {
        TCardInfoItem* card = catalogue_->FindByID(id);
        EXPECT_NE(card, nullptr) << id << " is not in the imported catalogue";
        return card;
    }

    TDeckList Deck(const char* const (&sites)[kSiteSlotCount]) {
        TDeckList deck;
        deck.EventName = "League";
        deck.PlayerName = "Ann";
        deck.DeckTitle = "Real cards";
        deck.RingBearer = Card("1C290");
        deck.SetOneRing(Card("1C2"));
        for (int slot = 1; slot <= kSiteSlotCount; ++slot) {
            deck.SetSite(slot, Card(sites[slot - 1]));
        }
        for (int i = 0; i < 8; ++i) {
            TDeckList::SetQuantity(deck.FreePeople, Card(kFreePeoples[i]), i < 7 ? 4 : 2);
            TDeckList::SetQuantity(deck.Shadow, Card(kShadow[i]), i < 7 ? 4 : 2);
        }
        return deck;
    }

    // The deck's custom format row against the format, as after loading its imported file.
    int Check(const std::string& code, const TDeckList& deck, int* siteErrors = nullptr) {
        LoadCustomFormatFromBytes(*catalogue_, formats_.at(code).text, state_);
        TCustomFormatCheckItem check(0, state_);
        check.Check(deck, false, false, false);
        if (siteErrors) {
            *siteErrors = static_cast<int>(check.SiteErrors().size());
        }
        return check.ResultLevel();
    }

    static inline std::unique_ptr<TCardInfoList> catalogue_;
    static inline std::map<std::string, TImportedFormat> formats_;
    TCustomFormatState state_;
};

} // namespace

TEST_F(RealFormats, TheirDecksCheckRight) {
    const TDeckList fellowship = Deck(kFellowshipSites);
    const TDeckList king = Deck(kKingSites);
    const TDeckList shadows = Deck(kShadowsSites);
    EXPECT_EQ(Check("pc_fotr_block", fellowship), kResultCorrect);
    EXPECT_EQ(Check("pc_movie", king), kResultCorrect);
    EXPECT_EQ(Check("pc_movie", fellowship), kResultCorrect);
    EXPECT_EQ(Check("pc_expanded", shadows), kResultCorrect);

    // The site path each format names.
    int siteErrors = 0;
    EXPECT_EQ(Check("pc_expanded", fellowship, &siteErrors), kResultErrors);
    EXPECT_EQ(siteErrors, kSiteSlotCount);
    EXPECT_EQ(Check("pc_fotr_block", king, &siteErrors), kResultErrors);
    EXPECT_GE(siteErrors, kSiteSlotCount);

    // A card of a set PC-Fellowship leaves out and PC-Movie plays.
    TDeckList later = Deck(kFellowshipSites);
    TDeckList::SetQuantity(later.FreePeople, Card("1C10"), 0);
    TDeckList::SetQuantity(later.FreePeople, Card("7U3"), 2);
    EXPECT_EQ(Check("pc_fotr_block", later), kResultErrors);
    EXPECT_EQ(Check("pc_movie", later), kResultCorrect);
}

// Needs the card import of ring-bearers and virtual sets 2 and 3 (`canStartWithRing`, card
// keys 102_n and 103_n): fails until the catalogue holds them.
TEST_F(RealFormats, RingBearersAndVirtualSetsOfThePcFormats) {
    const TCardInfoItem* frodo = Card("1C290");
    ASSERT_NE(frodo, nullptr);
    EXPECT_EQ(frodo->CardType, TCardType::RingBearer);
    std::map<int, const TCardInfoItem*> firstOfSet;
    for (int i = 0; i < catalogue_->Count(); ++i) {
        const TCardInfoItem* card = catalogue_->Items(i);
        if (card->Serie >= 101 && card->Serie <= 103 && !firstOfSet.count(card->Serie)) {
            firstOfSet[card->Serie] = card;
        }
    }
    for (const int set : {101, 102, 103}) {
        ASSERT_TRUE(firstOfSet.count(set)) << "no card of set " << set;
        LoadCustomFormatFromBytes(*catalogue_, formats_.at("pc_movie").text, state_);
        EXPECT_GT(firstOfSet[set]->MaxCopies, 0) << firstOfSet[set]->ID;
    }
    LoadCustomFormatFromBytes(*catalogue_, formats_.at("pc_fotr_block").text, state_);
    EXPECT_GT(firstOfSet[101]->MaxCopies, 0);
    EXPECT_EQ(firstOfSet[102]->MaxCopies, 0);
}
