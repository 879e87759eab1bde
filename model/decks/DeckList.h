// One tournament deck in memory. Every card is a reference into the catalogue, which outlives
// every deck; the deck never owns catalogue cards.
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;

struct TDeckCardItem {
    TCardInfoItem* Card = nullptr;
    int Quantity = 0;
};

// An ordered list of card lines that owns its lines.
class TDeckCardList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range on a bad index.
    TDeckCardItem& Items(int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const TDeckCardItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int Add(const TDeckCardItem& item);
    void Delete(int i);
    void Clear() { items_.clear(); }

    // First line whose card's ID equals `id` byte for byte, or -1.
    int IndexOfCardID(const std::string& id) const;
    // First line holding this very catalogue card, or -1.
    int IndexOfCard(const TCardInfoItem* card) const;
    // Sum of the quantities, held to the int range.
    int TotalQuantity() const;

    // Sort operations (`french` picks the title and type texts compared).
    void SortByTitle(bool french);
    void SortByNumber();
    void SortByTypeTitle(bool french);
    void SortByTypeNumber(bool french);
    void SortByTypeCultTitle(bool french);
    void SortByTypeCultNumber(bool french);
    void SortByCultTitle(bool french);
    void SortByCultNumber(bool french);
    void SortByCultTypeTitle(bool french);
    void SortByCultTypeNumber(bool french);
    void SortForCardTexts(bool french);
    void SortForScratchPad(bool french);

    // The lines themselves, for the sort operations.
    std::vector<std::unique_ptr<TDeckCardItem>>& Lines() { return items_; }
    const std::vector<std::unique_ptr<TDeckCardItem>>& Lines() const { return items_; }

private:
    std::vector<std::unique_ptr<TDeckCardItem>> items_;
};

class TIntegerList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    int Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    int Add(int value) {
        items_.push_back(value);
        return Count() - 1;
    }
    void Clear() { items_.clear(); }
    int IndexOf(int value) const;

private:
    std::vector<int> items_;
};

inline constexpr int kSiteSlotCount = 9;

class TDeckList {
public:
    TDeckList();

    std::string EventName;
    std::string PlayerName;
    std::string DeckTitle;
    std::chrono::year_month_day EventDate;
    std::string Team;
    std::string Author;
    std::string Email;
    std::string WebSite;
    std::string DeckFormat;
    std::string PlayerID;
    TCardInfoItem* RingBearer = nullptr;
    TDeckCardList FreePeople;
    TDeckCardList Shadow;
    std::vector<std::string> Notes;
    TDeckCardList ScratchPad;
    // Scratch pad entries naming a card the catalogue lacks (a deck made with another card pool),
    // as written in the file: kept, shown as unknown and written back after the known ones, so
    // that opening and saving the deck with a smaller catalogue loses none of them.
    std::vector<std::string> UnknownScratchPadIDs;
    std::string FileName;

    // Empties every field; the event date becomes today.
    void Clear();

    TCardInfoItem* OneRing() const { return adventure_[0]; }
    void SetOneRing(TCardInfoItem* card) { adventure_[0] = card; }
    // Slots 1..9; any other slot throws TmError "Site index out of bounds !".
    TCardInfoItem* GetSite(int n) const;
    void SetSite(int n, TCardInfoItem* card);

    // Editing operations of the deck editor.
    // Sets the quantity of a card in a draw-deck list: replaces it on the line holding that very
    // card, or appends a new line at the end.
    static void SetQuantity(TDeckCardList& list, TCardInfoItem* card, int quantity);
    // Steps the quantity of line `i` by `delta`; a result below 1 (or past the int range)
    // changes nothing.
    static void StepQuantity(TDeckCardList& list, int i, int delta);
    // Adds a card to the scratch pad unless a line has its ID; re-sorts the scratch pad.
    void AddToScratchPad(TCardInfoItem* card, bool french);

    // Number of rows of the printed sheet's draw-deck part.
    int DrawDeckRowCount() const { return std::max(FreePeople.Count(), Shadow.Count()); }

    // The deck file. LoadFromFile clears the deck first, names the file in FileName and throws
    // TmError with the numbered message in the interface language at the first bad value,
    // leaving the deck partly filled. A missing or unreadable file reads as one with no keys.
    // SaveToFile writes atomically and sets FileName only on success. Both writers throw TmError,
    // with the message reading would give, rather than write a card that would not read back
    // (a draw deck line with no card, a card of another side or a quantity below 1; a site in a
    // slot its number forbids, a ring-bearer or One Ring of the wrong type). Text values come back
    // exactly; a notes line too long for one value is written over several lines.
    void LoadFromFile(const std::string& fileName, const TCardInfoList& catalogue);
    // The same reading from bytes in memory; FileName stays empty.
    void LoadFromBytes(std::string_view bytes, const TCardInfoList& catalogue);
    void SaveToFile(const std::string& fileName);
    std::string SaveToBytes() const;
    // The proposed base name of a deck never saved, from the file name template.
    std::string BuildFileName(const std::string& templ) const;

private:
    TCardInfoItem* adventure_[kSiteSlotCount + 1] = {};
};

// Throws TmError "File not found : " and the path (interface language) when no file is there:
// the reader itself takes a missing file for one with no keys, which says nothing useful.
void RequireDeckFile(const std::string& path);

// Today in the local time zone.
std::chrono::year_month_day Today();

} // namespace tallowmere
