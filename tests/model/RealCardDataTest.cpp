// The whole of the community's real card data, where a copy sits beside the project: every file
// read, every card key accounted for, every ring-bearer usable, and a table of real cards
// checked by hand against the data (printed values, errata, virtual set IDs).
#include "CardDataImport.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "FileIO.h"
#include "Hjson.h"
#include "TextUtil.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

// The folder comes from a build-time macro; the card files are read from its "cards" subfolder.
const std::string kDataDir = TALLOWMERE_CARD_DATA_DIR;

// All tests share one import, made once for the suite. When the folder is absent the three
// pointers stay null and every test is skipped.
class RealCardData : public ::testing::Test {
protected:
    // The steps run in order: find the files, import them, then build the catalogue from the
    // import's catalogue text, split into lines.
    static void SetUpTestSuite() {
        if (!std::filesystem::is_directory(kDataDir + "/cards")) {
            return;
        }
        // The objects live on the heap behind static pointers; TearDownTestSuite deletes them, and
        // deleting null is harmless when nothing was loaded.
        files_ = new std::vector<std::string>(FindCardDataFiles({kDataDir + "/cards"}));
        result_ = new TCardImportResult(ImportCardDataFiles(*files_));
        catalogue_ = new TCardInfoList;
        catalogue_->LoadCatalogueLines(SplitLines(result_->catalogueText));
    }
    static void TearDownTestSuite() {
        delete catalogue_;
        delete result_;
        delete files_;
    }
    // The tests use all three pointers without null checks, so the skip must happen before any
    // test body runs; result_ is set only when the folder exists.
    void SetUp() override {
        if (!result_) {
            GTEST_SKIP() << "no card data at " << kDataDir
                         << ": put the community's files there to run this check";
        }
    }

    static std::vector<std::string>* files_;
    static TCardImportResult* result_;
    static TCardInfoList* catalogue_;
};

std::vector<std::string>* RealCardData::files_ = nullptr;
TCardImportResult* RealCardData::result_ = nullptr;
TCardInfoList* RealCardData::catalogue_ = nullptr;

// Gives the text of a scalar member, or an empty string when the key is missing or its value is
// not a scalar, so comparing with "true" is simply false.
std::string Member(const HjsonValue& card, const char* key) {
    const HjsonValue* value = card.Find(key);
    return value && value->IsScalar() ? value->text : std::string();
}

} // namespace

// Parses every file again on its own and counts its top-level keys, so the import's key count is
// checked against an independent reading.
TEST_F(RealCardData, EveryFileIsReadAndEveryCardKeyAccountedFor) {
    int keys = 0;
    for (const std::string& file : *files_) {
        SCOPED_TRACE(file);
        const HjsonValue root = ParseHjson(ReadWholeFile(file)); // throws on a file not read
        keys += static_cast<int>(root.items.size());
    }
    EXPECT_EQ(result_->cardKeyCount, keys);
    // Each key must land in exactly one bucket: with 100 keys, 90 cards and 8 errata, exactly 2
    // may be skipped.
    EXPECT_EQ(result_->cardKeyCount,
              result_->cardCount + result_->errataCount + result_->skippedKeyCount);
    // What may still be left out: cards repeating the collector number of another version.
    for (const TCardImportProblem& problem : result_->skipped) {
        // Any skip whose reason lacks "already read at" fails, and the message shows its file and
        // line.
        EXPECT_NE(problem.reason.find("already read at"), std::string::npos)
            << problem.file << ":" << problem.line << ": " << problem.reason;
    }
}

// A card of the data that can start with the Ring is a ring-bearer, or amends one.
TEST_F(RealCardData, EveryRingBearerOfTheDataBearsTheRing) {
    // Per card key: the cardInfo parent, and whether canStartWithRing is literally "true".
    struct Key {
        std::string parent;
        bool ringBearer = false;
    };
    std::map<std::string, Key> keys;
    for (const std::string& file : *files_) {
        const HjsonValue root = ParseHjson(ReadWholeFile(file));
        for (std::size_t i = 0; i < root.items.size(); ++i) {
            const HjsonValue& card = root.items[i];
            const HjsonValue* info = card.Find("cardInfo");
            // A key met in a later file overwrites the earlier entry, because operator[] returns
            // the existing Key.
            Key& key = keys[root.keys[i]];
            key.ringBearer = Member(card, "canStartWithRing") == "true";
            key.parent = info ? Member(*info, "parent") : "";
        }
    }
    int bearers = 0;
    for (const auto& [name, key] : keys) {
        // Keys read as set, underscore, number: "13_33" gives set 13 and number 33, which must
        // match the catalogue card with Serie 13 and Number 33. Without an underscore, both halves
        // are the whole name passed to ParseIntOr with -1 as its fallback.
        const int set = ParseIntOr(name.substr(0, name.find('_')), -1);
        const int number = ParseIntOr(name.substr(name.find('_') + 1), -1);
        // Keys of sets 51 to 99 are left out with the errata.
        const bool errataSet = set > 50 && set < 100;
        // A key whose parent names another key amends that card, so the check falls on the
        // parent's own key instead.
        if (!key.ringBearer || errataSet || (!key.parent.empty() && key.parent != name)) {
            continue; // an erratum: its card is checked
        }
        ++bearers;
        bool found = false;
        // Scans the whole catalogue, so every printing with this set and number must be a
        // ring-bearer, not just the first one found.
        for (int i = 0; i < catalogue_->Count(); ++i) {
            const TCardInfoItem* card = catalogue_->Items(i);
            if (card->Serie == set && card->Number == number) {
                found = true;
                EXPECT_EQ(card->CardType, TCardType::RingBearer) << name << " " << card->ID;
            }
        }
        EXPECT_TRUE(found) << name;
    }
    // The lower bound keeps the test from passing when no ring-bearer is found at all.
    EXPECT_GE(bearers, 22);
}

TEST_F(RealCardData, RealCardsCheckedByHand) {
    // Expected printed values as text; erratum is a prefix of ErratumVO.
    struct Case {
        const char* id;
        const char* title;
        TCardType type;
        const char* cost;
        const char* strength;
        const char* vitality;
        const char* erratum; // what the erratum shows first, "" for none
    };
    const Case cases[] = {
        {"1C290", "Frodo", TCardType::RingBearer, "0", "3", "4", ""},
        {"1C7", "Dwarf Guard", TCardType::Companion, "1", "4", "2", "Erratum[head][BR]Strength 5"},
        {"1U48", "Haldir", TCardType::Companion, "2", "5", "3", "Erratum[head][BR]Strength 6"},
        {"1R40", "Elrond", TCardType::Ally, "4", "8", "4", "Erratum[head][BR]To play, spot"},
        {"9R+4", "Gimli", TCardType::RingBearer, "2", "6", "3", "Erratum[head][BR]Resistance 5"},
        {"9R+49", "Bilbo", TCardType::RingBearer, "2", "3", "4", ""},
        {"13R33", "Gandalf", TCardType::RingBearer, "4", "7", "4", ""},
        {"13R156", "Sam", TCardType::RingBearer, "2", "3", "4", ""},
        {"17R28", "Faramir", TCardType::RingBearer, "3", "7", "3", ""},
        {"17R24", "Shadowfax", TCardType::Possession, "2", "", "", "Erratum[head][BR]Bearer"},
        {"18U110", "Prized Lagan", TCardType::Condition, "0", "", "", "Erratum[head][BR]At the"},
        {"19P1", "The One Ring", TCardType::OneRing, "0", "", "", "Erratum[head][BR]While"},
        {"V0U1", "Rath D\xEDnen", TCardType::Site, "0", "", "", ""},
        {"V1R9", "Legolas", TCardType::Companion, "2", "6", "3", ""},
        {"V1R10", "Let Fly the Darts of Lindon", TCardType::Condition, "1", "", "", ""},
        {"V2_59", "Grishnakh", TCardType::Minion, "4", "11", "3", ""},
        {"V3_19", "Aragorn", TCardType::Companion, "5", "8", "4", ""},
        {"V3_110", "Frodo", TCardType::RingBearer, "0", "2", "4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TCardInfoItem* card = catalogue_->FindByID(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->TitleVO, c.title);
        EXPECT_EQ(card->CardType, c.type);
        EXPECT_EQ(card->Cost, c.cost);
        EXPECT_EQ(card->Strength, c.strength);
        EXPECT_EQ(card->Vitality, c.vitality);
        // rfind(prefix, 0) == 0 tests "starts with"; an empty prefix always passes, so cases with
        // "" do not check that a card has no erratum.
        EXPECT_EQ(card->ErratumVO.rfind(c.erratum, 0), 0u) << card->ErratumVO;
    }
    // An erratum repeating the collector number amends the card, never makes a second one.
    EXPECT_EQ(catalogue_->FindByID("18R110"), nullptr);
    // Maps resistance n to the enumerator n - 1 places after BearerResistance1, so bearer(10) is
    // BearerResistance1 + 9; this relies on those enumerators being consecutive.
    const auto bearer = [](int n) {
        return static_cast<TSignet>(static_cast<int>(TSignet::BearerResistance1) + n - 1);
    };
    EXPECT_EQ(catalogue_->FindByID("1C290")->Signet, bearer(10));
    EXPECT_EQ(catalogue_->FindByID("13R33")->Signet, bearer(5));
    EXPECT_EQ(catalogue_->FindByID("17R24")->ResistanceBonus, "+1");
}
