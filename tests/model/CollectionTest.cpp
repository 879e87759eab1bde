// The collection file kept byte for byte while counts change, the needs of decks against it (the
// one count the deck check's availability reads too) and a collection read from a text list.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "CollectionFile.h"
#include "CollectionList.h"
#include "CollectionNeeds.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckList.h"
#include "TestSupport.h"
#include "TextDecklist.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tallowmere {
namespace {

using test::CardLine;

// Each case is edited twice: once set to the new count and set back, which must give the original
// bytes, and once set to the new count, which must give the expected bytes and read back as that
// count.
TEST(CollectionFile, EditsKeepEveryOtherByte) {
    // before is the file as read, id the card changed, copies the count set, and after the bytes
    // the file must hold afterwards.
    const struct {
        const char* name;
        const char* before;
        const char* id;
        int copies;
        const char* after;
    } cases[] = {
        {"unchanged count writes nothing new", "1R1\t2\r\nX9\t5\n", "1R1", 2, "1R1\t2\r\nX9\t5\n"},
        {"count replaced in place, extra fields and ending kept", "1R1\t2\tfoil\rX9\t5\n", "1R1", 3,
         "1R1\t3\tfoil\rX9\t5\n"},
        {"the last line of a card is the one read and changed", "1R1\t2\r\n1R1\t4\r\n", "1R1", 1,
         "1R1\t2\r\n1R1\t1\r\n"},
        {"an unreadable line is no count: a new line goes at the end", "1R1\tmany\r\n", "1R1", 2,
         "1R1\tmany\r\n1R1\t2\r\n"},
        {"a new card takes the file's line ending", "X9\t5\nY8", "1R1", 2, "X9\t5\nY8\n1R1\t2\n"},
        {"an empty file gets CR LF", "", "1R1", 2, "1R1\t2\r\n"},
        {"0 for a card not named adds nothing", "X9\t5\r\n", "1R1", 0, "X9\t5\r\n"},
        {"0 for a named card is written as 0", "1R1\t2\r\n", "1R1", 0, "1R1\t0\r\n"},
        {"IDs are compared byte for byte", "1r1\t2\r\n", "1R1", 3, "1r1\t2\r\n1R1\t3\r\n"},
    };
    for (const auto& c : cases) {
        // Set and set back: the file read, byte for byte.
        TCollectionFile undone(c.before);
        // old is whatever Count reads, including for a card the file does not name or names only
        // on an unreadable line; setting it back must undo any line the first Set appended.
        const int old = undone.Count(c.id);
        undone.Set(c.id, c.copies);
        undone.Set(c.id, old);
        EXPECT_EQ(undone.Bytes(), c.before) << c.name;

        // A fresh file for the second check, so nothing the undo pass wrote carries over;
        // constructing it alone must not alter the bytes.
        TCollectionFile file(c.before);
        EXPECT_EQ(file.Bytes(), c.before) << c.name;
        file.Set(c.id, c.copies);
        EXPECT_EQ(file.Bytes(), c.after) << c.name;
        // Reparsing the written bytes proves Set wrote a line Count reads; in the duplicate case,
        // for example, the last 1R1 line now holds 1, and that is the line read.
        EXPECT_EQ(TCollectionFile(file.Bytes()).Count(c.id), c.copies) << c.name;
    }
}

// ApplyTo on the bytes and LoadCollection on the same bytes from disk must leave every card at the
// same quantity.
TEST(CollectionFile, ReadsAsTheLoaderDoes) {
    const auto catalogue =
        test::MakeCatalogue({CardLine({{0, "1R1"}, {6, "One"}}), CardLine({{0, "1R2"}, {6, "Two"}}),
                             CardLine({{0, "1R3"}, {6, "Three"}})});
    // The ID field must match exactly: "1R3 " with its trailing space does not match 1R3, and the
    // bare "1R3" line has no count.
    const std::string bytes = "1R1\t2\r\n1R1\t4\r\n1R2\t-1\nUNKNOWN\t7\n1R3 \t3\n1R3\n";
    TCollectionFile(bytes).ApplyTo(*catalogue);
    std::vector<int> applied;
    for (int i = 0; i < catalogue->Count(); ++i) {
        applied.push_back(catalogue->Items(i)->CollectionQuantity);
    }
    // Reset to 0 before loading, so a card the loader skips cannot show the value ApplyTo left and
    // pass by accident.
    for (int i = 0; i < catalogue->Count(); ++i) {
        catalogue->Items(i)->CollectionQuantity = 0;
    }
    test::TempDir dir;
    test::WriteBytes(dir.File("Collection.txt"), bytes);
    catalogue->LoadCollection(dir.File("Collection.txt"));
    for (int i = 0; i < catalogue->Count(); ++i) {
        EXPECT_EQ(applied[static_cast<std::size_t>(i)], catalogue->Items(i)->CollectionQuantity);
    }
    // 1R1 takes its last line (4), 1R2 keeps its negative count, and 1R3 matches no readable line,
    // so it stays 0.
    EXPECT_EQ(applied, (std::vector<int>{4, -1, 0}));
    const auto counts = TCollectionFile(bytes).Counts();
    // UNKNOWN is third, so only two entries come before it from the three lines naming 1R1 and
    // 1R2.
    ASSERT_EQ(counts.size(), 4u); // unknown cards are kept, in file order
    EXPECT_EQ(counts[2], (std::pair<std::string, int>{"UNKNOWN", 7}));
}

// A deck of a ring-bearer who is also in the draw deck, a site, two printings of one title.
struct NeedsFixture {
    // Declared before the pointers below, so the catalogue is built before their initialisers call
    // FindByID on it; the pointers stay owned by this catalogue.
    std::unique_ptr<TCardInfoList> catalogue = test::MakeCatalogue({
        CardLine({{0, "1R2"}, {6, "Frodo"}, {18, "RINGBEARER"}, {20, "1"}}),
        CardLine({{0, "1U31"}, {6, "Bag End"}, {17, ""}, {18, "SITE1"}, {20, "2"}}),
        CardLine({{0, "1C10"}, {6, "Scout"}, {20, "3"}}),
        CardLine({{0, "2C10"}, {6, "Scout"}, {20, "3"}}),
    });
    TCardInfoItem* frodo = catalogue->FindByID("1R2");
    TCardInfoItem* site = catalogue->FindByID("1U31");
    TCardInfoItem* scout = catalogue->FindByID("1C10");
    TCardInfoItem* reprint = catalogue->FindByID("2C10");
    TDeckList deck;
    // Frodo is both ring-bearer and one FreePeople copy, so the deck needs two of him; with one
    // site and three Scouts, it needs six cards in all.
    NeedsFixture() {
        deck.RingBearer = frodo;
        deck.SetSite(1, site);
        TDeckList::SetQuantity(deck.FreePeople, frodo, 1);
        TDeckList::SetQuantity(deck.FreePeople, scout, 3);
    }
};

// Per printing, only the listed printing's own count is owned; per title, the reprint's copies
// count too. For example, 1 Scout plus 2 reprints covers the 3 Scouts needed.
TEST(CollectionNeeds, CountsEachCardOnceAcrossTheDeckAndByTitleOnRequest) {
    const struct {
        const char* name;
        int frodo, site, scout, reprint;
        TNeedCounting counting;
        int missingFrodo, missingScout, missingTotal;
    } cases[] = {
        {"all owned", 2, 1, 3, 0, TNeedCounting::PerPrinting, 0, 0, 0},
        {"ring-bearer and its draw copy need two", 1, 1, 3, 0, TNeedCounting::PerPrinting, 1, 0, 1},
        {"a reprint does not stand in per printing", 2, 1, 1, 2, TNeedCounting::PerPrinting, 0, 2,
         2},
        {"a reprint stands in per title", 2, 1, 1, 2, TNeedCounting::PerTitle, 0, 0, 0},
        {"nothing owned", 0, 0, 0, 0, TNeedCounting::PerTitle, 2, 3, 6},
        {"a negative count owns nothing", -1, 1, 3, 0, TNeedCounting::PerPrinting, 2, 0, 2},
    };
    for (const auto& c : cases) {
        // A fresh fixture per case, so counts from the previous case do not carry over.
        NeedsFixture f;
        f.frodo->CollectionQuantity = c.frodo;
        f.site->CollectionQuantity = c.site;
        f.scout->CollectionQuantity = c.scout;
        f.reprint->CollectionQuantity = c.reprint;
        const TDeckNeeds needs = DeckNeeds(f.deck, c.counting, f.catalogue.get());
        // The reprint is not in the deck, so only Frodo, the site and Scout are listed, in that
        // order.
        ASSERT_EQ(needs.Cards.size(), 3u) << c.name;
        EXPECT_EQ(needs.Cards[0].Card, f.frodo) << c.name;
        EXPECT_EQ(needs.Cards[0].Needed, 2) << c.name;
        EXPECT_EQ(needs.Cards[1].Card, f.site) << c.name;
        EXPECT_EQ(needs.Find(f.frodo)->Missing(), c.missingFrodo) << c.name;
        EXPECT_EQ(needs.Find(f.scout)->Missing(), c.missingScout) << c.name;
        EXPECT_EQ(needs.MissingTotal(), c.missingTotal) << c.name;
        EXPECT_EQ(needs.NeededTotal(), 6) << c.name;
        // Owned counts only up to each card's need and treats a negative count as 0: with Frodo at
        // -1, 0 owned plus 2 missing still sums with the rest to 6.
        EXPECT_EQ(needs.OwnedTotal() + needs.MissingTotal(), 6) << c.name;

        // The deck check's availability says the same of every card it lets through.
        if (c.counting == TNeedCounting::PerPrinting) {
            TCustomFormatState format;
            TCheckList checks(format);
            TCustomCheckItem& check = checks.Items(0);
            check.Check(f.deck, true, true, true);
            int reported = 0;
            for (int i = 0; i < check.MissingCards().Count(); ++i) {
                const auto& missing = check.MissingCards().Items(i);
                // Each card the check reports as missing must have the same shortfall the needs
                // computed for it.
                EXPECT_EQ(missing.Count, needs.Find(missing.Card)->Missing()) << c.name;
                reported += missing.Count;
            }
            // The reported total is required to equal the needs' total only when the check found
            // no forbidden cards and no excess copies.
            if (check.ForbiddenCards().Count() == 0 && check.ExcessCopies().Count() == 0) {
                EXPECT_EQ(reported, c.missingTotal) << c.name;
            }
        }
    }
}

// Each deck alone fits the collection, but together they need 3+2=5 Scouts against 4 owned, so one
// is missing.
TEST(CollectionNeeds, DecksBuiltTogetherShareTheCollection) {
    NeedsFixture a;
    TDeckList second;
    TDeckList::SetQuantity(second.FreePeople, a.scout, 2);
    a.frodo->CollectionQuantity = 2;
    a.site->CollectionQuantity = 1;
    a.scout->CollectionQuantity = 4;
    const TTogetherNeeds together =
        TogetherNeeds({&a.deck, &second}, TNeedCounting::PerPrinting, a.catalogue.get());
    EXPECT_EQ(together.BuildableAlone, (std::vector<bool>{true, true}));
    EXPECT_FALSE(together.BuildableTogether());
    EXPECT_EQ(together.Together.Find(a.scout)->Needed, 5);
    EXPECT_EQ(together.Together.MissingTotal(), 1);

    // Only the missing Scout appears, in decklist form with CR LF; the BBCode form puts the given
    // heading in bold above the list.
    const std::string want = WantList(together.Together, TWantListShape::Decklist, false, "");
    EXPECT_EQ(want, "1x Scout (1C10)\r\n");
    EXPECT_EQ(WantList(together.Together, TWantListShape::BBCode, false, "Wanted"),
              "[b]Wanted[/b]\r\n1x [i]Scout[/i] (1C10)\r\n");
    // The want list reads back as the cards it names.
    const TTextDecklist read = TTextDecklistReader(*a.catalogue).Read(want);
    ASSERT_EQ(read.Counts.size(), 1u);
    EXPECT_EQ(read.Counts[0].Card, a.scout);
    EXPECT_EQ(read.Counts[0].Quantity, 1);
}

TEST(CollectionList, ReadsEveryCardLineAndWritesWhatItReadsBack) {
    NeedsFixture f;
    const TTextDecklistReader reader(*f.catalogue);
    // Two ring-bearers and a site listed thrice: no deck holds them, a collection does.
    const TTextDecklist list =
        reader.Read("2 Frodo\n1x Frodo\n3 Bag End\nScout (2C10) x2\nNo such card\n");
    f.scout->CollectionQuantity = 1;
    f.reprint->CollectionQuantity = 5;

    // Add: Frodo 0+3, site 0+3, Scout unlisted so it keeps 1, reprint 5+2=7. Replace: unlisted
    // Scout drops to 0 and the reprint becomes 2.
    const struct {
        TCollectionImportMode mode;
        std::vector<int> after; // frodo, site, scout, reprint
    } cases[] = {
        {TCollectionImportMode::Add, {3, 3, 1, 7}},
        {TCollectionImportMode::Replace, {3, 3, 0, 2}},
    };
    for (const auto& c : cases) {
        const auto changes = CollectionListChanges(list, *f.catalogue, c.mode);
        // after starts from the catalogue's current counts, and each change is applied to this
        // copy; its Before must equal the count it replaces.
        std::vector<int> after = {f.frodo->CollectionQuantity, f.site->CollectionQuantity,
                                  f.scout->CollectionQuantity, f.reprint->CollectionQuantity};
        for (const auto& change : changes) {
            for (std::size_t i = 0; i < 4; ++i) {
                // Relies on the catalogue holding the fixture's four cards in line order, matching
                // the order of after.
                if (f.catalogue->Items(static_cast<int>(i)) == change.Card) {
                    EXPECT_EQ(change.Before, after[i]);
                    after[i] = change.After;
                }
            }
        }
        EXPECT_EQ(after, c.after);
    }

    // Written, read back and replaced: the same collection.
    f.frodo->CollectionQuantity = 3;
    // The site is 0, so whether or not the text lists it, Replace must leave it at 0 and report no
    // change.
    f.site->CollectionQuantity = 0;
    const std::string text = CollectionListText(*f.catalogue, true);
    EXPECT_EQ(CollectionListChanges(reader.Read(text), *f.catalogue, TCollectionImportMode::Replace)
                  .size(),
              0u)
        << text;
}

} // namespace
} // namespace tallowmere
