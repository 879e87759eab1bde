/*
 * Checks that BuildPrintLines lays a deck's Free Peoples and Shadow lines out as pages of 38 rows:
 * a head row, 36 card rows and an end row. Each case adds the same catalogue card a given number
 * of times to each side. It then checks the list's length, the kind and line indices of a few
 * chosen rows, and the head and end row of every page. The two sides share the card rows, so row n
 * of a page shows line n - 1 of each side that still has one.
 */
#include "PrintLines.h"

#include "CardInfoList.h"
#include "CardLines.h"
#include "DeckList.h"

#include <gtest/gtest.h>

namespace tallowmere::test {
namespace {

// One spot check: the row's index in the whole list, its expected kind, and the Free Peoples and
// Shadow line indices it shows, -1 where it shows none.
struct Row {
    int row;
    std::uint8_t kind;
    int fp;
    int shadow;
};

struct PrintCase {
    const char* name;
    int fpLines;
    int shadowLines;
    int pages;
    std::vector<Row> rows;
};

// The page counts fit the longest side divided by 36, plus one: 0 lines give 1 page, 40 give 2,
// exactly 36 also give 2, and 72 give 3, whose last row is 3 * 38 - 1 = 113.
const PrintCase kCases[] = {
    {"empty deck: one page of empty rows",
     0,
     0,
     1,
     {{0, kPrintPageHead, -1, -1},
      {1, kPrintEmptyRow, -1, -1},
      {36, kPrintEmptyRow, -1, -1},
      {37, kPrintLastPageEnd, -1, -1}}},
    {"one Shadow line", 0, 1, 1, {{1, kPrintShadowOnly, -1, 0}, {2, kPrintEmptyRow, -1, -1}}},
    {"35 Free Peoples and 40 Shadow lines run on to page 2",
     35,
     40,
     2,
     {{35, kPrintBothSides, 34, 34},
      {36, kPrintShadowOnly, -1, 35},
      {37, kPrintPageEnd, -1, -1},
      {38, kPrintPageHead, -1, -1},
      {39, kPrintShadowOnly, -1, 36},
      {42, kPrintShadowOnly, -1, 39},
      {43, kPrintEmptyRow, -1, -1},
      {75, kPrintLastPageEnd, -1, -1}}},
    {"exactly 36 lines give a second page of empty rows",
     36,
     0,
     2,
     {{1, kPrintFreePeoplesOnly, 0, -1},
      {36, kPrintFreePeoplesOnly, 35, -1},
      {37, kPrintPageEnd, -1, -1},
      {39, kPrintEmptyRow, -1, -1},
      {74, kPrintEmptyRow, -1, -1},
      {75, kPrintLastPageEnd, -1, -1}}},
    {"72 lines give three pages", 72, 10, 3, {{113, kPrintLastPageEnd, -1, -1}}},
};

TEST(PrintLines, PagesAndRowKinds) {
    // One card serves every line, because only the number of lines decides the layout.
    auto catalogue = MakeCatalogue({CardLine({})});
    TCardInfoItem* card = catalogue->Items(0);
    for (const PrintCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TDeckList deck;
        for (int i = 0; i < c.fpLines; ++i) {
            deck.FreePeople.Add({card, 1});
        }
        for (int i = 0; i < c.shadowLines; ++i) {
            deck.Shadow.Add({card, 1});
        }
        TPrintLineList list;
        // The exact count checked next holds only if BuildPrintLines empties the list before it
        // fills it.
        list.Add({}); // a stale row from an earlier print
        BuildPrintLines(deck, list);
        // 38 rows a page: row 0 is the head, rows 1 to 36 hold cards, row 37 is the end row.
        ASSERT_EQ(list.Count(), c.pages * 38);
        for (const Row& r : c.rows) {
            SCOPED_TRACE(r.row);
            const TPrintLineItem& item = list.Items(r.row);
            EXPECT_EQ(item.Kind, r.kind);
            EXPECT_EQ(item.FPIndex, r.fp);
            EXPECT_EQ(item.ShadowIndex, r.shadow);
        }
        // Every page starts with its head and ends with an end row; only the last has totals.
        for (int page = 0; page < c.pages; ++page) {
            EXPECT_EQ(list.Items(page * 38).Kind, kPrintPageHead);
            EXPECT_EQ(list.Items(page * 38 + 37).Kind,
                      page + 1 == c.pages ? kPrintLastPageEnd : kPrintPageEnd);
        }
    }
}

} // namespace
} // namespace tallowmere::test
