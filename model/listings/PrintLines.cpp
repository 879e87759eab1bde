/*
 * Lays out the printed draw deck from the lengths of its Free Peoples and Shadow lists:
 * BuildPrintLines clears the list, then adds for each page a head row, 36 card rows and an end
 * row, each of which Add stores as its own heap copy.
 */
#include "PrintLines.h"

#include "DeckList.h"

namespace tallowmere {

int TPrintLineList::Add(const TPrintLineItem& item) {
    items_.push_back(std::make_unique<TPrintLineItem>(item));
    return Count() - 1;
}

void BuildPrintLines(const TDeckList& deck, TPrintLineList& list) {
    list.Clear();
    const int fpCount = deck.FreePeople.Count();
    const int shadowCount = deck.Shadow.Count();
    // A row count of 40 gives 40 / 36 + 1 = 2 pages, and a row count of 0 still gives one page.
    const int pages = deck.DrawDeckRowCount() / kPrintCardRowsPerPage + 1;
    int i = 0;
    for (int page = 1; page <= pages; ++page) {
        list.Add({kPrintPageHead, -1, -1});
        // The index i carries on across pages, so card row r of page p shows line (p - 1) * 36 + r
        // of both lists.
        for (int row = 0; row < kPrintCardRowsPerPage; ++row, ++i) {
            TPrintLineItem item;
            item.FPIndex = i < fpCount ? i : -1;
            item.ShadowIndex = i < shadowCount ? i : -1;
            const bool fp = item.FPIndex >= 0;
            const bool shadow = item.ShadowIndex >= 0;
            item.Kind = fp && shadow ? kPrintBothSides
                        : fp         ? kPrintFreePeoplesOnly
                        : shadow     ? kPrintShadowOnly
                                     : kPrintEmptyRow;
            list.Add(item);
        }
        // Only the last page's end row carries the totals.
        list.Add({page == pages ? kPrintLastPageEnd : kPrintPageEnd, -1, -1});
    }
}

} // namespace tallowmere
