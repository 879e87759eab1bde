// Writing a deck file: the whole text built in memory in one fixed layout, then written
// atomically so that a failed save leaves the previous file as it was.
#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "DeckFileFormat.h"
#include "DeckList.h"
#include "DecklistSitePaths.h"
#include "Errors.h"
#include "FileIO.h"
#include "IniFile.h"
#include "IniQuoting.h"

#include <string_view>
#include <vector>

namespace tallowmere {
namespace {

class DeckWriter {
public:
    explicit DeckWriter(std::string& out) : out_(out) {}

    void Line(std::string_view text) {
        Append(text);
        out_ += "\r\n";
    }

    void Key(std::string_view key, std::string_view value) {
        out_ += key;
        out_ += '=';
        Append(value);
        out_ += "\r\n";
    }

    void Key(std::string_view key, int value) { Key(key, std::to_string(value)); }

    // A value the user typed: the reader trims blanks at both ends and takes off one pair of
    // quotes around the whole value, so such a value is quoted to come back as it was.
    void TextKey(std::string_view key, std::string_view value) {
        out_ += key;
        out_ += '=';
        out_ += QuoteIniValue(OneLine(value.substr(0, IniFile::kMaxValueLength)));
        out_ += "\r\n";
    }

    // The comment line naming a card for a human reader: the English full title.
    void CardComment(const TCardInfoItem* card, std::string_view prefix = {}) {
        out_ += "; ";
        out_ += prefix;
        if (card) {
            Append(DisplayTitle(*card, false, true));
        }
        out_ += "\r\n";
    }

    // An adventure deck slot: the card's comment and ID, or a bare comment and an empty value.
    void Slot(std::string_view key, const TCardInfoItem* card) {
        if (card) {
            CardComment(card);
            Key(key, card->ID);
        } else {
            Line(";");
            Key(key, "");
        }
    }

    void DrawDeck(std::string_view section, const TDeckCardList& list) {
        out_ += '[';
        out_ += section;
        out_ += "]\r\n";
        for (int i = 0; i < list.Count(); ++i) {
            const TDeckCardItem& item = list.Items(i);
            const std::string number = std::to_string(i);
            CardComment(item.Card, std::to_string(item.Quantity) + " x ");
            Key("CardID" + number, item.Card ? std::string_view(item.Card->ID) : "");
            Key("Qty" + number, item.Quantity);
        }
    }

private:
    // A line break inside a value would start new lines of its own, which would read back as
    // keys and sections nobody wrote, so it is written as a blank.
    static std::string OneLine(std::string_view text) {
        std::string line(text);
        for (char& c : line) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        return line;
    }

    void Append(std::string_view text) { out_ += OneLine(text); }

    std::string& out_;
};

// The reader keeps the first kMaxValueLength bytes of a value: a longer notes line goes to the
// file as several lines, broken after the last blank that fits (or at the limit when a word
// alone is longer), so that every character comes back, in order.
void AppendNoteLines(std::string_view line, std::vector<std::string_view>& lines) {
    constexpr std::size_t kLimit = IniFile::kMaxValueLength;
    while (line.size() > kLimit) {
        std::size_t cut = line.find_last_of(" \t", kLimit - 1);
        cut = (cut == std::string_view::npos || cut == 0) ? kLimit : cut + 1;
        lines.push_back(line.substr(0, cut));
        line.remove_prefix(cut);
    }
    lines.push_back(line);
}

// A draw deck line the reader would refuse is refused here, with the reader's own message:
// writing it would make a deck that does not open again.
void CheckDrawDeck(const TDeckCardList& list, TCardSide side, const TDrawDeckTexts& texts) {
    for (int i = 0; i < list.Count(); ++i) {
        const TDeckCardItem& item = list.Items(i);
        const int fault = !item.Card                ? texts.unknownCard
                          : item.Card->Side != side ? texts.badCard
                          : item.Quantity < 1       ? texts.badQuantity
                                                    : 0;
        if (fault) {
            throw TmError(FormatInts(GUIText(fault), {i}));
        }
    }
}

// The adventure deck checked as the reader checks it: a ring-bearer that cannot bear the Ring,
// a One Ring that is none, a site in a slot its number forbids.
void CheckAdventureDeck(const TDeckList& deck) {
    constexpr int kTextBadRingBearer = 85;
    constexpr int kTextBadOneRing = 87;
    constexpr int kTextBadSite = 89;
    if (deck.RingBearer && deck.RingBearer->CardType != TCardType::RingBearer) {
        throw TmError(GUIText(kTextBadRingBearer));
    }
    if (deck.OneRing() && deck.OneRing()->CardType != TCardType::OneRing) {
        throw TmError(GUIText(kTextBadOneRing));
    }
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (const TCardInfoItem* site = deck.GetSite(n); site && !SiteFitsSlot(*site, n)) {
            throw TmError(FormatInts(GUIText(kTextBadSite), {n}));
        }
    }
}

} // namespace

std::string TDeckList::SaveToBytes() const {
    CheckAdventureDeck(*this);
    CheckDrawDeck(FreePeople, TCardSide::FP, kFreePeopleDrawDeckTexts);
    CheckDrawDeck(Shadow, TCardSide::Shadow, kShadowDrawDeckTexts);
    std::string out;
    out.reserve(2048 + 160 * static_cast<std::size_t>(FreePeople.Count() + Shadow.Count() +
                                                      ScratchPad.Count() + 1));
    DeckWriter w(out);
    w.Line(";");
    w.Line("; Deck list generated by Vellacort's Tallowmere");
    w.Line(";");
    w.Line("[General]");
    w.TextKey("EventName", EventName);
    w.TextKey("PlayerName", PlayerName);
    w.TextKey("DeckTitle", DeckTitle);
    w.Key("EventDate", DeckDateText(EventDate));
    w.TextKey("Team", Team);
    w.TextKey("Author", Author);
    w.TextKey("Email", Email);
    w.TextKey("WebSite", WebSite);
    w.TextKey("DeckFormat", DeckFormat);
    w.TextKey("PlayerID", PlayerID);
    w.Slot("RingBearer", RingBearer);
    w.Slot("OneRing", OneRing());
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        w.Slot("Site" + std::to_string(n), GetSite(n));
    }
    w.Key("FreePeopleCount", FreePeople.Count());
    w.Key("ShadowCount", Shadow.Count());
    w.DrawDeck("FreePeople", FreePeople);
    w.DrawDeck("Shadow", Shadow);
    std::vector<std::string_view> noteLines;
    noteLines.reserve(Notes.size());
    for (const std::string& line : Notes) {
        AppendNoteLines(line, noteLines);
    }
    w.Line("[Notes]");
    w.Line("LineCount = " + std::to_string(noteLines.size()));
    for (std::size_t i = 0; i < noteLines.size(); ++i) {
        w.TextKey("Line" + std::to_string(i), noteLines[i]);
    }
    w.Line("[ScratchPad]");
    const int known = ScratchPad.Count();
    w.Key("Count", known + static_cast<int>(UnknownScratchPadIDs.size()));
    for (int i = 0; i < known; ++i) {
        const TCardInfoItem* card = ScratchPad.Items(i).Card;
        w.CardComment(card);
        w.Key("CardID" + std::to_string(i), card ? std::string_view(card->ID) : "");
    }
    for (std::size_t i = 0; i < UnknownScratchPadIDs.size(); ++i) {
        w.TextKey("CardID" + std::to_string(known + static_cast<int>(i)), UnknownScratchPadIDs[i]);
    }
    return out;
}

void TDeckList::SaveToFile(const std::string& fileName) {
    WriteFileAtomically(fileName, SaveToBytes());
    FileName = fileName;
}

} // namespace tallowmere
