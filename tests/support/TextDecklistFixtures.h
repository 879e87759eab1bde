// What the text decklist tests read lists with, and how they write what was read in one line.
#pragma once

#include "DeckList.h"
#include "SampleCatalogue.h"
#include "TextDecklist.h"

#include <string>

namespace tallowmere::test {

inline const TTextDecklistReader& SampleReader() {
    static const TTextDecklistReader reader(SampleCatalogue());
    return reader;
}

// The deck in one line: "RB:ID", "OR:ID", "S<slot>:ID", "FP:IDxN", "SH:IDxN", in that order.
inline std::string Describe(const TDeckList& deck) {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (deck.RingBearer) {
        add("RB:" + deck.RingBearer->ID);
    }
    if (deck.OneRing()) {
        add("OR:" + deck.OneRing()->ID);
    }
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (deck.GetSite(n)) {
            add("S" + std::to_string(n) + ":" + deck.GetSite(n)->ID);
        }
    }
    for (const auto& item : deck.FreePeople.Lines()) {
        add("FP:" + item->Card->ID + "x" + std::to_string(item->Quantity));
    }
    for (const auto& item : deck.Shadow.Lines()) {
        add("SH:" + item->Card->ID + "x" + std::to_string(item->Quantity));
    }
    return out;
}

// "line:problem" as numbers, "+" after a line whose card went in all the same.
inline std::string Problems(const TTextDecklist& list) {
    std::string out;
    for (const auto& line : list.Unmatched) {
        out += (out.empty() ? "" : " ") + std::to_string(line.LineNumber) + ":" +
               std::to_string(static_cast<int>(line.Problem)) + (line.Taken ? "+" : "");
    }
    return out;
}

} // namespace tallowmere::test
