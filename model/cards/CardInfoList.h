// The card catalogue: owns every card, indexes them by ID and keeps the five sub-lists the
// windows show.
#pragma once

#include "CardInfo.h"
#include "TextUtil.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallowmere {

class IProgress;

// Lets a tool follow the catalogue loader line by line (the program itself passes none).
class CatalogueLineObserver {
public:
    virtual ~CatalogueLineObserver() = default;
    virtual void LineStarted(int /*index*/) {}
    virtual void LineRejected(int /*index*/, const std::string& /*reason*/) {}
};

enum class TCardSubList { RingBearer, OneRing, Site, FreePeoples, Shadow };
inline constexpr int kCardSubListCount = 5;

class TCardInfoList {
public:
    TCardInfoList() = default;
    TCardInfoList(const TCardInfoList&) = delete;
    TCardInfoList& operator=(const TCardInfoList&) = delete;

    int Count() const { return static_cast<int>(cards_.size()); }
    TCardInfoItem* Items(int i) const { return cards_.at(static_cast<std::size_t>(i)).get(); }

    int RingBearerCardCount() const { return SubCount(TCardSubList::RingBearer); }
    TCardInfoItem* RingBearerCards(int i) const { return SubItem(TCardSubList::RingBearer, i); }
    int OneRingCardCount() const { return SubCount(TCardSubList::OneRing); }
    TCardInfoItem* OneRingCards(int i) const { return SubItem(TCardSubList::OneRing, i); }
    int SiteCardCount() const { return SubCount(TCardSubList::Site); }
    TCardInfoItem* SiteCards(int i) const { return SubItem(TCardSubList::Site, i); }
    int FreePeoplesCardCount() const { return SubCount(TCardSubList::FreePeoples); }
    TCardInfoItem* FreePeoplesCards(int i) const { return SubItem(TCardSubList::FreePeoples, i); }
    int ShadowCardCount() const { return SubCount(TCardSubList::Shadow); }
    TCardInfoItem* ShadowCards(int i) const { return SubItem(TCardSubList::Shadow, i); }

    // A sub-list as a whole: the sort orders reorder it in place; its content never changes.
    const std::vector<TCardInfoItem*>& SubList(TCardSubList which) const {
        return subLists_[static_cast<int>(which)];
    }
    std::vector<TCardInfoItem*>& MutableSubList(TCardSubList which) {
        return subLists_[static_cast<int>(which)];
    }

    // Position in file order of the first card whose ID equals `id` byte for byte, or -1.
    int IndexOfID(std::string_view id) const;
    // The same card as IndexOfID finds (the first in file order with exactly this ID), or null,
    // through a hash index: decks look up every card they hold.
    TCardInfoItem* FindByID(std::string_view id) const;

    // Takes the card and files it in the index and the sub-lists its type and side select.
    TCardInfoItem* AddCard(std::unique_ptr<TCardInfoItem> card);

    // Builds the catalogue from a card database file. Lines that do not parse are skipped;
    // a damaged container throws. Progress, when given, follows the loader protocol.
    void LoadCatalogue(const std::string& fileName, IProgress* progress = nullptr);
    // The same from the lines of a catalogue text (header line first).
    void LoadCatalogueLines(const std::vector<std::string_view>& lines,
                            IProgress* progress = nullptr,
                            CatalogueLineObserver* observer = nullptr);
    void LoadCatalogueLines(const std::vector<std::string>& lines, IProgress* progress = nullptr,
                            CatalogueLineObserver* observer = nullptr);

    // Side files: "ID<TAB>value" lines. Throw TmError when the file cannot be read.
    void LoadCollection(const std::string& fileName, IProgress* progress = nullptr);
    void LoadImageIndex(const std::string& fileName, IProgress* progress = nullptr);

private:
    int SubCount(TCardSubList which) const {
        return static_cast<int>(subLists_[static_cast<int>(which)].size());
    }
    TCardInfoItem* SubItem(TCardSubList which, int i) const {
        return subLists_[static_cast<int>(which)].at(static_cast<std::size_t>(i));
    }

    // One slot of the ID index, an open-addressing table that holds the first card of each ID
    // and is never more than three quarters full. The ID's words (see WordsOf) are kept in the
    // slot, so that a lookup reads no card but the one it finds: the cards lie far apart in
    // memory.
    struct IDSlot {
        TextWords words;
        std::size_t length = 0;
        TCardInfoItem* card = nullptr;
        bool Holds(TextWords wantedWords, std::string_view wanted) const {
            return length == wanted.size() && words == wantedWords &&
                   (length <= kExactWordsSize || card->ID == wanted);
        }
    };
    void IndexID(TCardInfoItem* card);

    std::vector<std::unique_ptr<TCardInfoItem>> cards_;
    std::vector<IDSlot> idIndex_;
    std::size_t indexedIDs_ = 0;
    std::vector<TCardInfoItem*> subLists_[kCardSubListCount];
};

} // namespace tallowmere
