// The rows of the printed decklist's draw-deck part: pages of a head row, 36 card rows that
// pair the Free Peoples and Shadow lines of the same rank, and an end row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tallowmere {

class TDeckList;

// Row kinds, the values of TPrintLineItem::Kind.
inline constexpr std::uint8_t kPrintPageHead = 0;
inline constexpr std::uint8_t kPrintEmptyRow = 1;
inline constexpr std::uint8_t kPrintFreePeoplesOnly = 2;
inline constexpr std::uint8_t kPrintShadowOnly = 3;
inline constexpr std::uint8_t kPrintBothSides = 4;
inline constexpr std::uint8_t kPrintPageEnd = 5;
inline constexpr std::uint8_t kPrintLastPageEnd = 6; // with the totals

inline constexpr int kPrintCardRowsPerPage = 36;

struct TPrintLineItem {
    std::uint8_t Kind = kPrintEmptyRow;
    std::int32_t FPIndex = -1;     // line of the Free Peoples list shown, or -1
    std::int32_t ShadowIndex = -1; // line of the Shadow list shown, or -1
};

class TPrintLineList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range on a bad index.
    const TPrintLineItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int Add(const TPrintLineItem& item);
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TPrintLineItem>> items_;
};

// Refills `list` from the deck. There is always a page more than the longer list fills
// completely, so a side of exactly 36 lines prints a second page holding only the totals.
void BuildPrintLines(const TDeckList& deck, TPrintLineList& list);

} // namespace tallowmere
