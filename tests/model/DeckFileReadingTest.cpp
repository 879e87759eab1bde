// How deck files are read in bulk: the catalogue's ID index, cards looked up ahead of their
// checks, the file opened once, and the storage one reading leaves to the next.
#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckFixtures.h"
#include "DeckList.h"
#include "Errors.h"
#include "TestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tallowmere {
namespace {

using test::CardLine;
using test::TempDir;
using test::WriteBytes;

TEST(CardIDIndex, FindsWhatAScanFromTheFirstCardFinds) {
    // IDs told apart only by their length, by the middle of a long ID, by letter case, or by
    // bytes past ASCII; repeated IDs; and enough cards for the index to grow many times.
    std::vector<std::string> ids = {"A",
                                    "AB",
                                    "ABB",
                                    "ABBB",
                                    "AAB",
                                    "1R1",
                                    "1r1",
                                    "12345678",
                                    "123456789",
                                    "12345678-87654321",
                                    "12345678+87654321",
                                    "12345678--87654321",
                                    "1234567887654321",
                                    "\xC9t\xE9",
                                    "\xE9t\xE9",
                                    "AB",
                                    "12345678+87654321"};
    for (int i = 0; i < 300; ++i) {
        ids.push_back(std::to_string(i % 19) + "C" + std::to_string(i));
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        lines.push_back(CardLine({{0, ids[i]}, {6, "card " + std::to_string(i)}}));
    }
    const auto list = test::MakeCatalogue(lines);
    ASSERT_EQ(list->Count(), static_cast<int>(ids.size()));
    for (const std::string& id : ids) {
        ASSERT_NE(list->FindByID(id), nullptr) << id;
        EXPECT_EQ(list->FindByID(id), list->Items(list->IndexOfID(id))) << id;
    }
    EXPECT_EQ(list->FindByID("AB")->TitleVO, "card 1");
    for (const char* absent : {"", "ABBBB", "B", "12345678=87654321", "\xC9T\xC9", "1R1 "}) {
        EXPECT_EQ(list->FindByID(absent), nullptr) << absent;
    }
    EXPECT_EQ(TCardInfoList().FindByID("1R1"), nullptr);
}

const TCardInfoList& Catalogue() {
    static const auto list = test::MakeCatalogue(test::DeckCatalogueLines());
    return *list;
}

class DeckFileReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        language_ = InterfaceLanguage();
        SetInterfaceLanguage(kLanguageEnglish);
    }
    void TearDown() override { SetInterfaceLanguage(language_); }

    static std::string LoadError(const std::string& text) {
        TDeckList deck;
        try {
            deck.LoadFromBytes(text, Catalogue());
        } catch (const TmError& e) {
            return e.what();
        }
        return "<no error>";
    }

private:
    int language_ = kLanguageFrench;
};

// The cards of a list are all looked up before any is checked: the first faulty line must
// still be the one reported, whatever comes after it.
TEST_F(DeckFileReadingTest, ErrorsComeInLineOrderThoughCardsAreLookedUpAhead) {
    const std::string general = "[General]\nEventDate=20050105\nShadowCount=0\n";
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"wrong side before an unknown card",
         general + "FreePeopleCount=2\n[FreePeople]\nCardID0=1C180\nQty0=1\nCardID1=9Z9\nQty1=1\n",
         "Invalid Free Peoples card (0) !"},
        {"bad quantity before an unknown card",
         general + "FreePeopleCount=2\n[FreePeople]\nCardID0=1C1\nQty0=0\nCardID1=9Z9\nQty1=1\n",
         "Invalid Free Peoples card quantity (0) !"},
        {"unknown card before a wrong side",
         general + "FreePeopleCount=2\n[FreePeople]\nCardID0=9Z9\nQty0=1\nCardID1=1C180\n",
         "Unknown Free peoples card ID (0) !"},
        {"wrong ring-bearer before an unknown site",
         general + "FreePeopleCount=0\nRingBearer=1R89\nSite1=9Z9\n", "Invalid Ring-bearer card !"},
        {"site in a wrong slot before an unknown one",
         general + "FreePeopleCount=0\nSite5=1U319\nSite6=9Z9\n", "Invalid card for site 5 !"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadError(c.text), c.message) << c.what;
    }
}

TEST_F(DeckFileReadingTest, APipeNamedLikeADeckIsNotWaitedOn) {
    TempDir dir;
    const std::string pipe = dir.File("pipe.tmd");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TDeckList deck;
    EXPECT_THROW(deck.LoadFromFile(pipe, Catalogue()), TmError);
    EXPECT_EQ(deck.FileName, pipe);
}

// Readings on one thread share their storage: nothing of one deck may show in the next, and a
// big file (whose storage is given back) reads like any other.
TEST_F(DeckFileReadingTest, DecksReadOneAfterAnotherShareNothing) {
    TempDir dir;
    const std::string full =
        "[General]\nEventName=Full\nEventDate=20050105\nRingBearer=1R2\nFreePeopleCount=1\n"
        "ShadowCount=0\n[FreePeople]\nCardID0=1C1\nQty0=3\n[Notes]\nLineCount=1\nLine0=note\n";
    const std::string bare = "[General]\nEventDate=20060607\nFreePeopleCount=0\nShadowCount=0\n";
    const std::string big = full + "[Padding]\n" + std::string(3 << 20, ';') + "\n";
    WriteBytes(dir.File("full.tmd"), full);
    WriteBytes(dir.File("bare.tmd"), bare);
    WriteBytes(dir.File("big.tmd"), big);

    TDeckList deck;
    for (const char* name : {"full.tmd", "bare.tmd", "big.tmd", "bare.tmd", "full.tmd"}) {
        SCOPED_TRACE(name);
        deck.LoadFromFile(dir.File(name), Catalogue());
        const bool isFull = std::string(name) != "bare.tmd";
        EXPECT_EQ(deck.EventName, isFull ? "Full" : "");
        EXPECT_EQ(deck.RingBearer != nullptr, isFull);
        EXPECT_EQ(deck.FreePeople.Count(), isFull ? 1 : 0);
        EXPECT_EQ(deck.Notes,
                  isFull ? std::vector<std::string>{"note"} : std::vector<std::string>{});
    }
    EXPECT_THROW(deck.LoadFromFile(dir.File("missing.tmd"), Catalogue()), TmError);
    EXPECT_EQ(deck.EventName, "");
    deck.LoadFromBytes(bare, Catalogue());
    EXPECT_EQ(deck.EventDate, std::chrono::year{2006} / 6 / 7);
}

} // namespace
} // namespace tallowmere
