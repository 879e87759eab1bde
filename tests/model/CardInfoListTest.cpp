// The catalogue: sub-lists, ID lookups, the loader and the two side files.
#include "CardInfoList.h"

#include "AppLanguages.h"
#include "CardDatabase.h"
#include "CardLines.h"
#include "DiagnosticLog.h"
#include "Errors.h"
#include "RecordingProgress.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tallowmere;
using test::CardLine;
using test::MakeCatalogue;

namespace {

// Collects the IDs in the given order so that a whole sub-list can be compared with one vector.
std::vector<std::string> Ids(const std::vector<TCardInfoItem*>& cards) {
    std::vector<std::string> ids;
    for (const auto* c : cards) {
        ids.push_back(c->ID);
    }
    return ids;
}

} // namespace

TEST(CardInfoList, SubListsFollowTypeAndSide) {
    // Column 17 is the side and column 18 the card type.
    const auto list = MakeCatalogue({
        CardLine({{0, "fp-ally"}, {17, "FP"}, {18, "ALLY"}}),
        CardLine({{0, "s-companion"}, {17, "S"}, {18, "COMPANION"}}),
        CardLine({{0, "none-possession"}, {17, ""}, {18, "POSSESSION"}}),
        CardLine({{0, "special-event"}, {17, "SPECIAL"}, {18, "EVENT"}}),
        CardLine({{0, "ring"}, {17, ""}, {18, "ONERING"}}),
        CardLine({{0, "bearer"}, {17, "S"}, {18, "RINGBEARER"}}),
        CardLine({{0, "site1"}, {18, "SITE1"}}),
        CardLine({{0, "site"}, {18, "SITE"}}),
        CardLine({{0, "typeless"}, {17, "FP"}, {18, ""}}),
        CardLine({{0, "s-minion"}, {17, "s"}, {18, "minion"}}),
    });
    EXPECT_EQ(list->Count(), 10);
    // The ring-bearer, though marked S, is in FreePeoples, and a lower-case "s" and "minion" still
    // count as Shadow. Cards with a type outside these lists or with none, such as none-possession
    // and typeless, are in no sub-list yet are counted and found by ID.
    EXPECT_EQ(Ids(list->SubList(TCardSubList::FreePeoples)),
              (std::vector<std::string>{"fp-ally", "bearer"}));
    EXPECT_EQ(Ids(list->SubList(TCardSubList::Shadow)),
              (std::vector<std::string>{"s-companion", "s-minion"}));
    EXPECT_EQ(Ids(list->SubList(TCardSubList::RingBearer)), (std::vector<std::string>{"bearer"}));
    EXPECT_EQ(Ids(list->SubList(TCardSubList::OneRing)), (std::vector<std::string>{"ring"}));
    EXPECT_EQ(Ids(list->SubList(TCardSubList::Site)), (std::vector<std::string>{"site1", "site"}));
    EXPECT_EQ(list->FreePeoplesCardCount(), 2);
    EXPECT_EQ(list->RingBearerCards(0)->ID, "bearer");
    ASSERT_NE(list->FindByID("none-possession"), nullptr);
    ASSERT_NE(list->FindByID("typeless"), nullptr);
}

TEST(CardInfoList, IdLookupsAreExactAndFindTheFirstDuplicate) {
    const auto list = MakeCatalogue({
        CardLine({{0, "2R5"}, {6, "first"}}),
        CardLine({{0, "1R1"}, {6, "one"}}),
        CardLine({{0, "2R5"}, {6, "second"}}),
        CardLine({{0, "10R1"}, {6, "ten"}}),
    });
    // Lookups compare IDs exactly: letter case and a trailing space matter, "10R1" is not taken
    // for "1R1", and the empty ID gives -1. Of the two "2R5" lines, the first is returned: index
    // 0, title "first".
    EXPECT_EQ(list->IndexOfID("1R1"), 1);
    EXPECT_EQ(list->IndexOfID("1r1"), -1);
    EXPECT_EQ(list->IndexOfID("2R5"), 0);
    EXPECT_EQ(list->IndexOfID(""), -1);
    ASSERT_NE(list->FindByID("2R5"), nullptr);
    EXPECT_EQ(list->FindByID("2R5")->TitleVO, "first");
    EXPECT_EQ(list->FindByID("10R1")->TitleVO, "ten");
    EXPECT_EQ(list->FindByID("1r1"), nullptr);
    EXPECT_EQ(list->FindByID("1R1 "), nullptr);
    EXPECT_EQ(list->FindByID("0"), nullptr);
    EXPECT_EQ(list->FindByID("zzz"), nullptr);
}

TEST(CardInfoList, LoaderSkipsBadLinesAndLogsThem) {
    std::vector<std::string> log;
    // SetLogSink returns the sink it replaces; restoring it right after loading lets later tests
    // log as before, and nothing writes into log once it goes out of scope.
    const LogSink previous = SetLogSink([&log](const std::string& s) { log.push_back(s); });
    const auto list = MakeCatalogue({CardLine({{0, "A"}}), CardLine({{1, "1a"}}),
                                     CardLine({{0, "B"}, {31, "Hunter 5"}}), "", "junk"});
    SetLogSink(previous);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Exception \xE0 la ligne 2", "Keyword inconnu : Hunter 5",
                                        "Exception \xE0 la ligne 4", "Exception \xE0 la ligne 5",
                                        "Nombre de cartes lues 2"}));
}

TEST(CardInfoList, LoadCatalogueFollowsTheProgressProtocol) {
    // The checks use EXPECT rather than ASSERT, so the reset to French at the end still runs when
    // one fails and the language does not leak into later tests.
    SetInterfaceLanguage(kLanguageEnglish);
    test::TempDir dir;
    std::vector<std::string> lines;
    for (int i = 0; i < 205; ++i) {
        lines.push_back(CardLine({{0, "C" + std::to_string(i)}}));
    }
    test::WriteBytes(dir.File("CardList.dat"),
                     PackCardDatabase(test::CatalogueText(lines), "sample"));
    test::RecordingProgress progress;
    TCardInfoList list;
    list.LoadCatalogue(dir.File("CardList.dat"), &progress);
    EXPECT_EQ(list.Count(), 205);
    // The total in the message is 206, one more than the 205 cards. Progress is sent as 0 before
    // show, then as 1, 101 and 201, once every hundred lines, and hide comes last.
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"message Loading the card list... 0", "progress 0", "show",
                                        "message Loading the card list %d/%d... 206", "progress 1",
                                        "progress 101", "progress 201", "hide"}));
    SetInterfaceLanguage(kLanguageFrench);
}

TEST(CardInfoList, LoadCatalogueHidesProgressAfterAnError) {
    test::TempDir dir;
    // The 28 bytes are five of magic, a zero label length, a stated size of 0xFF and fifteen bytes
    // that are not a zlib stream, so decoding throws.
    test::WriteBytes(dir.File("CardList.dat"),
                     std::string("TMCAT\0\0\0\0\xFF\0\0\0garbage-garbage", 28));
    test::RecordingProgress progress;
    TCardInfoList list;
    EXPECT_THROW(list.LoadCatalogue(dir.File("CardList.dat"), &progress), TmError);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(progress.calls.back(), "hide");
}

TEST(CardInfoList, HeaderOnlyAndMissingCataloguesAreEmpty) {
    test::TempDir dir;
    // A catalogue holding only the one line "ID\tBlock" gives no cards, and a missing catalogue
    // file is empty too, unlike the side files below, which throw.
    test::WriteBytes(dir.File("h.dat"), PackCardDatabase("ID\tBlock", ""));
    TCardInfoList headerOnly;
    headerOnly.LoadCatalogue(dir.File("h.dat"));
    EXPECT_EQ(headerOnly.Count(), 0);
    TCardInfoList missing;
    missing.LoadCatalogue(dir.File("none.dat"));
    EXPECT_EQ(missing.Count(), 0);
}

TEST(CardInfoList, CollectionFile) {
    struct Case {
        const char* what;
        std::string content;
        int quantity;
    };
    // Quantities parse strictly. The ID must match exactly and the number must follow the tab with
    // nothing before it. Negatives are kept, extra tab fields are ignored, a later line for the
    // same ID overrides, and any of the three line breaks separates lines.
    const Case cases[] = {
        {"plain", "1R1\t3", 3},
        {"lower-case ID", "1r1\t3", 0},
        {"trailing space after ID", "1R1 \t3", 0},
        {"word", "1R1\tthree", 0},
        {"negative", "1R1\t-1", -1},
        {"later line wins", "1R1\t2\r\n1R1\t4", 4},
        {"no tab", "1R1", 0},
        {"extra fields", "1R1\t2\tcomment", 2},
        {"space before number", "1R1\t 2", 0},
        {"every line break", "x\t1\r1R1\t5\nend\t0", 5},
    };
    for (const auto& c : cases) {
        // A fresh catalogue per case keeps one case's quantity from showing in the next; 0 is the
        // result when no line applies.
        const auto list = MakeCatalogue({CardLine({{0, "1R1"}})});
        test::TempDir dir;
        test::WriteBytes(dir.File("Collection.txt"), c.content);
        list->LoadCollection(dir.File("Collection.txt"));
        EXPECT_EQ(list->FindByID("1R1")->CollectionQuantity, c.quantity) << c.what;
    }
}

TEST(CardInfoList, ImageIndexFile) {
    const auto list = MakeCatalogue({CardLine({{0, "1R1"}}), CardLine({{0, "1R2"}})});
    test::TempDir dir;
    // The second 1R2 line, with an empty path, overwrites first.jpg, and the unknown ID "none" is
    // ignored.
    test::WriteBytes(dir.File("CardImages.txt"),
                     "1R1\tfotr/1R1.jpg\r\n1R2\tfirst.jpg\r\n1R2\t\r\nnone\tx.jpg\r\n");
    test::RecordingProgress progress;
    list->LoadImageIndex(dir.File("CardImages.txt"), &progress);
    EXPECT_EQ(list->FindByID("1R1")->ImageFile, "fotr/1R1.jpg");
    EXPECT_EQ(list->FindByID("1R2")->ImageFile, "");
    EXPECT_EQ(progress.calls.back(), "hide");
}

TEST(CardInfoList, MissingSideFilesThrowAndHideProgress) {
    const auto list = MakeCatalogue({CardLine({{0, "1R1"}})});
    test::TempDir dir;
    test::RecordingProgress progress;
    // A missing collection or image index throws TmError, and the progress ends hidden afterwards.
    EXPECT_THROW(list->LoadCollection(dir.File("Collection.txt"), &progress), TmError);
    EXPECT_FALSE(progress.visible);
    EXPECT_THROW(list->LoadImageIndex(dir.File("CardImages.txt")), TmError);
}
