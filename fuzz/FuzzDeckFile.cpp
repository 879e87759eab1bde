// Arbitrary bytes as a deck file read against a small catalogue, and as a file name template.
// Besides memory errors it checks what the rest of the system relies on after a load: every
// line has a card of the right side and a quantity of at least 1, every slot a card of its
// kind, and the cards survive a save and a second load unchanged.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "DeckList.h"
#include "Errors.h"
#include "TextUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace tallowmere;

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// A 40-field catalogue line: ID, unicity, title, side, type and culture; the rest fixed.
std::string Line(const std::string& id, const std::string& side, const std::string& type,
                 const std::string& title) {
    std::vector<std::string> f(40);
    f[0] = id;
    f[1] = "1";
    f[2] = "1";
    f[3] = "C";
    f[4] = "1";
    f[5] = "\x95";
    f[6] = title;
    f[17] = side;
    f[18] = type;
    f[20] = "1";
    f[21] = "Shire";
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) {
        line += (i ? "\t" : "") + f[i];
    }
    return line;
}

const TCardInfoList& Catalogue() {
    static const TCardInfoList* list = [] {
        auto* l = new TCardInfoList;
        l->LoadCatalogueLines(std::vector<std::string>{
            "header", Line("1R2", "FP", "RINGBEARER", "Frodo"),
            Line("1R1", "SPECIAL", "ONERING", "The One Ring"),
            Line("1U319", "", "SITE1", "Bag End"), Line("7U333", "", "SITET4", "Osgiliath"),
            Line("11S229", "", "SITE", "Hill"), Line("1C1", "FP", "ALLY", "Ally"),
            Line("4U13", "FP", "ALLY", "Corrected"), Line("1C180", "S", "MINION", "Minion"),
            Line("2C5", "S", "MINION", "A"), Line("2C5", "FP", "ALLY", "B")});
        return l;
    }();
    return *list;
}

void CheckList(const TDeckCardList& list, TCardSide side) {
    for (int i = 0; i < list.Count(); ++i) {
        Check(list.Items(i).Card != nullptr && list.Items(i).Card->Side == side);
        Check(list.Items(i).Quantity >= 1);
    }
}

bool SameCards(const TDeckCardList& a, const TDeckCardList& b) {
    if (a.Count() != b.Count()) {
        return false;
    }
    for (int i = 0; i < a.Count(); ++i) {
        if (a.Items(i).Card != b.Items(i).Card || a.Items(i).Quantity != b.Items(i).Quantity) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    TDeckList deck;
    bool loaded = true;
    try {
        deck.LoadFromBytes(bytes, Catalogue());
    } catch (const TmError&) {
        loaded = false;
    }
    if (loaded) {
        CheckList(deck.FreePeople, TCardSide::FP);
        CheckList(deck.Shadow, TCardSide::Shadow);
        for (int i = 0; i < deck.ScratchPad.Count(); ++i) {
            Check(deck.ScratchPad.Items(i).Card != nullptr);
        }
        Check(!deck.RingBearer || deck.RingBearer->CardType == TCardType::RingBearer);
        Check(!deck.OneRing() || deck.OneRing()->CardType == TCardType::OneRing);
        // Notes may leave out empty lines, but never cost more lines than the file's size or
        // the reader's allowance for such gaps.
        Check(deck.Notes.size() <= std::max<std::size_t>(size, std::size_t{1} << 16));

        TDeckList back;
        back.LoadFromBytes(deck.SaveToBytes(), Catalogue());
        Check(back.RingBearer == deck.RingBearer && back.OneRing() == deck.OneRing());
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            Check(back.GetSite(n) == deck.GetSite(n));
        }
        Check(SameCards(back.FreePeople, deck.FreePeople) && SameCards(back.Shadow, deck.Shadow));
        Check(SameCards(back.ScratchPad, deck.ScratchPad));
        // Whatever was read is written so that it reads back exactly.
        Check(back.Notes == deck.Notes && back.EventDate == deck.EventDate);
        Check(back.EventName == deck.EventName && back.PlayerName == deck.PlayerName &&
              back.DeckTitle == deck.DeckTitle && back.Team == deck.Team &&
              back.Author == deck.Author && back.Email == deck.Email &&
              back.WebSite == deck.WebSite && back.DeckFormat == deck.DeckFormat &&
              back.PlayerID == deck.PlayerID);
    }

    const std::string name = deck.BuildFileName(std::string(bytes));
    Check(!name.empty());
    Check(name.find_first_of("\"*/:<>?\\|\xA4") == std::string::npos || name == "*");
    return 0;
}
