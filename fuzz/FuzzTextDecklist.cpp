// Arbitrary bytes as a text decklist read against the sample catalogue. Besides memory errors it
// checks what the import window and tmtool rely on: every line is matched or reported at most
// once (each report a line of the list, in order), the matched lines and the reports that kept
// nothing never outnumber the lines, every draw-deck line holds from 1 to 99 copies, and the deck
// saves and opens again.
#include "CardInfoList.h"
#include "DeckList.h"
#include "FileIO.h"
#include "TextDecklist.h"
#include "TextDecklistLine.h"
#include "TextUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace tallowmere;

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

const TCardInfoList& Catalogue() {
    static const auto catalogue = [] {
        auto list = std::make_unique<TCardInfoList>();
        list->LoadCatalogueLines(SplitLines(ReadWholeFile(TALLOWMERE_SAMPLE_CATALOGUE)));
        return list;
    }();
    return *catalogue;
}

const TTextDecklistReader& Reader() {
    static const TTextDecklistReader reader(Catalogue());
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TTextDecklist list = Reader().Read(bytes);

    int previous = 0;
    int leftOut = 0;
    for (const TDecklistUnmatchedLine& line : list.Unmatched) {
        Check(line.LineNumber > previous && line.LineNumber <= list.LineCount);
        Check(line.Quantity >= 0);
        previous = line.LineNumber;
        leftOut += line.Taken ? 0 : 1;
    }
    Check(list.CardLineCount >= 0 && list.CardLineCount + leftOut <= list.LineCount);
    for (const TDeckCardList* side : {&list.Deck.FreePeople, &list.Deck.Shadow}) {
        for (int i = 0; i < side->Count(); ++i) {
            Check(side->Items(i).Card != nullptr && side->Items(i).Quantity >= 1 &&
                  side->Items(i).Quantity <= kMaxDecklistQuantity);
        }
    }
    for (const TDecklistRemarkLine& line : list.Remarks) {
        Check(line.LineNumber >= 1 && line.LineNumber <= list.LineCount);
    }
    TDeckList back;
    back.LoadFromBytes(list.Deck.SaveToBytes(), Catalogue());
    return 0;
}
