// The custom format file: its line rules, its progress and its failures.
#include "CustomFormat.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "Errors.h"
#include "RecordingProgress.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;
using test::MakeCatalogue;

namespace {

class CustomFormatFile : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue_ = MakeCatalogue({
            CardLine({{0, "1R1"}, {1, "1"}, {2, "1"}, {3, "R"}, {18, "COMPANION"}}),
            CardLine({{0, "1R2"}, {1, "1"}, {2, "1"}, {3, "R"}, {18, "ALLY"}}),
            CardLine({{0, "1C3"}, {1, "1"}, {2, "1"}, {3, "C"}, {18, "EVENT"}}),
            CardLine({{0, "2U4"}, {1, "2"}, {2, "2"}, {3, "U"}, {18, "SITE3"}}),
            CardLine({{0, "7U5"}, {1, "4"}, {2, "7"}, {3, "U"}, {18, "SITET5"}}),
            CardLine({{0, "0P6"}, {1, "0"}, {2, "0"}, {3, "P"}, {18, "ALLY"}}),
            CardLine({{0, "9R+7"}, {1, "50"}, {2, "9"}, {3, "R+"}, {18, "COMPANION"}}),
        });
    }

    // Loads the text as a custom format file; returns the allowances in catalogue order.
    std::string Load(const std::string& text, IProgress* progress = nullptr) {
        const std::string path = dir_.File("format.txt");
        test::WriteBytes(path, text);
        LoadCustomFormat(*catalogue_, path, state_, progress);
        return Allowances();
    }

    std::string Allowances() const {
        std::string out;
        for (int i = 0; i < catalogue_->Count(); ++i) {
            out += std::to_string(catalogue_->Items(i)->MaxCopies);
        }
        return out;
    }

    test::TempDir dir_;
    std::unique_ptr<TCardInfoList> catalogue_;
    TCustomFormatState state_;
};

TEST_F(CustomFormatFile, AllowanceLines) {
    struct Case {
        const char* text;
        const char* allowances; // 1R1 1R2 1C3 2U4 7U5 0P6 9R+7
    };
    const Case cases[] = {
        {"", "4444444"},
        {"Sets\t0", "0000000"},
        {"Sets\t0\r\nSets\t4\t1", "4440000"},
        {"Sets\t0\r\nSets\t4\t1\r\nCards\t1\t1R1\t1R2", "1140000"},
        // Identifiers are exact; unknown ones are skipped.
        {"Cards\t2\t1r1\tnone\t1C3", "4424444"},
        // A negative or non-numeric value, or a Cards line without identifiers, does nothing;
        // the value field is not trimmed.
        {"Cards\t-2\t1R1", "4444444"},
        {"Cards\tx\t1R1", "4444444"},
        {"Cards\t 1\t1R1", "4444444"},
        {"Cards\t0", "4444444"},
        {"Sets\t-1", "4444444"},
        // Sets fields: block, set, rarity, type; each empty or unknown field is a wildcard.
        {"Sets\t3\t\t1", "3334444"},
        {"Sets\t3\tx\t\tr", "3344444"},
        {"Sets\t2\t\t\tr+", "4444442"},
        {"Sets\t2\t\t\tP", "4444424"},
        {"Sets\t2\t\t\tD", "4444424"},
        {"Sets\t1\t1\t1\tR\tcompanion", "1444444"},
        {"Sets\t1\t\t\t\tnot-a-type", "1111111"},
        // A site type speaks of every site, whatever its number.
        {"Sets\t0\t\t\t\tSITE1", "4440044"},
        {"Sets\t0\t\t\t\tSITE", "4440044"},
        // Later lines override earlier ones; keywords ignore case and surrounding blanks.
        {" sets \t1\r\nCARDS\t3\t9R+7\r\nsets\t2\t50", "1111112"},
        // Consecutive tabs give empty fields; a trailing one is dropped.
        {"Cards\t2\t\t1R2\t", "4244444"},
        {"Unknown\t0\r\nSets\r\n\r\n", "4444444"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.text), c.allowances) << c.text;
        // The bytes loader (the fuzz target's) reads the same way.
        LoadCustomFormatFromBytes(*catalogue_, "Sets\t9", state_);
        LoadCustomFormatFromBytes(*catalogue_, c.text, state_);
        EXPECT_EQ(Allowances(), c.allowances) << c.text;
    }
}

TEST_F(CustomFormatFile, TitleCommentsAndMaximum) {
    Load("Title\tFirst\r\nComment\tOne\r\nMaxCardPerTitle\t3\r\nTitle\t Second \r\n"
         "Comment\tTwo\r\nMaxCardPerTitle\t0\r\nMaxCardPerTitle\tmany\r\nComment\t\r\nTitle\t");
    EXPECT_EQ(state_.Title, " Second ");
    EXPECT_EQ(state_.Comments, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(state_.MaxPerTitle, 3);
}

TEST_F(CustomFormatFile, SitePathAndDrawDeckMinimum) {
    struct Case {
        const char* text;
        TSitePath path;
        int minimum;
    };
    const Case cases[] = {
        {"SitePath\tSHADOWS\r\nMinDeckSize\t50", TSitePath::Shadows, 50},
        {"sitepath\t two_towers \r\nMinDeckSize\t0", TSitePath::Towers, 0},
        // A path or a size not understood leaves the default.
        {"SitePath\tHOBBIT\r\nMinDeckSize\t-1\r\nMinDeckSize\tmany", TSitePath::Any, 60},
    };
    for (const Case& c : cases) {
        // The new lines leave the allowances alone, as an older reader that passes them over.
        EXPECT_EQ(Load(std::string(c.text) + "\r\nSets\t0\t\t1"), "0004444") << c.text;
        EXPECT_EQ(state_.SitePath, c.path) << c.text;
        EXPECT_EQ(state_.MinDrawDeck, c.minimum) << c.text;
    }
}

TEST_F(CustomFormatFile, TheStateReadsBackAsWritten) {
    TCustomFormatState states[3];
    states[1].Title = "PC-Expanded";
    states[1].Comments = {"Imported", "\xC9"
                                      "dition"};
    states[1].MaxPerTitle = 3;
    states[1].SitePath = TSitePath::Shadows;
    states[1].MinDrawDeck = 40;
    states[2].Title = "Movie";
    states[2].SitePath = TSitePath::Multipath;
    for (const TCustomFormatState& state : states) {
        LoadCustomFormatFromBytes(*catalogue_, CustomFormatStateLines(state), state_);
        EXPECT_EQ(state_, state) << state.Title;
    }
    // The defaults write no line of the newer keywords.
    EXPECT_EQ(CustomFormatStateLines(states[0]), "Title\t\r\nMaxCardPerTitle\t4\r\n");
}

TEST_F(CustomFormatFile, EachLoadStartsFromTheDefaults) {
    Load("Title\tLeague\r\nMaxCardPerTitle\t2\r\nSets\t0\r\nComment\tx\r\nSitePath\tKING\r\n"
         "MinDeckSize\t40");
    EXPECT_EQ(Load("Cards\t1\t1R1"), "1444444");
    EXPECT_EQ(state_.Title, "");
    EXPECT_TRUE(state_.Comments.empty());
    EXPECT_EQ(state_.MaxPerTitle, 4);
    EXPECT_EQ(state_.SitePath, TSitePath::Any);
    EXPECT_EQ(state_.MinDrawDeck, 60);
}

TEST_F(CustomFormatFile, ReportsProgressEveryHundredLines) {
    std::string text;
    for (int i = 0; i < 102; ++i) {
        text += "Comment\tline\r\n";
    }
    test::RecordingProgress progress;
    Load(text, &progress);
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"message " + GUIText(389) + " 0", "progress 0", "show",
                                        "message " + GUIText(390) + " 102", "progress 1",
                                        "progress 101", "hide"}));
    EXPECT_EQ(state_.Comments.size(), 102u);
}

TEST_F(CustomFormatFile, UnreadableFileThrowsAfterResettingAndHides) {
    Load("Title\tLeague\r\nSets\t0");
    test::RecordingProgress progress;
    EXPECT_THROW(LoadCustomFormat(*catalogue_, dir_.File("missing.txt"), state_, &progress),
                 TmError);
    EXPECT_EQ(Allowances(), "4444444");
    EXPECT_EQ(state_.Title, "");
    ASSERT_FALSE(progress.calls.empty());
    EXPECT_EQ(progress.calls.back(), "hide");
}

} // namespace
