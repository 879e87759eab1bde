/*
 * Builds and owns the card catalogue. A loader turns each line after the header into a card and
 * passes it to AddCard. AddCard keeps the card in cards_ in file order, enters its ID in an
 * open-addressing hash index, and files it in the sub-lists chosen by its type and side. The
 * side-file loaders run after the catalogue: they look up each record's ID through FindByID and
 * write the quantity or image file onto the first card with that ID. Loading appends to what is
 * already held, because nothing here clears the list.
 */
#include "CardInfoList.h"

#include "AppLanguages.h"
#include "CardDatabase.h"
#include "DiagnosticLog.h"
#include "FileIO.h"
#include "Progress.h"
#include "TextUtil.h"

#include <algorithm>
#include <cstring>

namespace tallowmere {
namespace {

// Interface texts of the loaders' progress messages.
constexpr int kTextLoadingCards = 351;
// Each loader shows the plain text while its session opens, then the count text once the total
// number of lines is known.
constexpr int kTextLoadingCardsCount = 352;
constexpr int kTextLoadingCollection = 357;
constexpr int kTextLoadingCollectionCount = 358;
constexpr int kTextLoadingImages = 359;
constexpr int kTextLoadingImagesCount = 360;

} // namespace

// Scans in file order, so when IDs repeat, the earliest card's position comes back. FindByID
// reaches the same card through the hash index.
int TCardInfoList::IndexOfID(std::string_view id) const {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (cards_[i]->ID == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TCardInfoItem* TCardInfoList::FindByID(std::string_view id) const {
    // An index that has never grown has no slots, and the mask below would be computed from a zero
    // size.
    if (idIndex_.empty()) {
        return nullptr;
    }
    const TextWords words = WordsOf(id, false);
    // The table size is 16 and then doubles on each growth, so it stays a power of two and masking
    // the hash always gives a slot in range.
    const std::size_t mask = idIndex_.size() - 1;
    // Linear probing. IndexID keeps at least a quarter of the slots empty, so the walk always
    // meets an empty slot and ends when the ID is absent.
    for (std::size_t i = static_cast<std::size_t>(HashWords(words, id.size())) & mask;;
         i = (i + 1) & mask) {
        const IDSlot& slot = idIndex_[i];
        // Slots are never emptied once filled, so an empty slot ends the probe chain and no later
        // slot can hold the ID.
        if (slot.card == nullptr) {
            return nullptr;
        }
        if (slot.Holds(words, id)) {
            return slot.card;
        }
    }
}

void TCardInfoList::IndexID(TCardInfoItem* card) {
    // The table grows before it would pass three quarters full. For example, with 16 slots and 12
    // IDs held, 4*13 = 52 > 48, so the table doubles to 32 before the next ID is placed. The first
    // call, with no slots, grows to 16. The check runs even when the ID turns out to be a
    // duplicate.
    if (4 * (indexedIDs_ + 1) > 3 * idIndex_.size()) {
        std::vector<IDSlot> grown(std::max<std::size_t>(16, 2 * idIndex_.size()));
        const std::size_t mask = grown.size() - 1;
        for (const IDSlot& slot : idIndex_) {
            if (slot.card != nullptr) {
                // Rehashing uses the words and length kept in the slot, so no card is read while
                // the table grows.
                std::size_t i = static_cast<std::size_t>(HashWords(slot.words, slot.length)) & mask;
                // The new table is empty and at least twice as large as the old one, so each moved
                // slot finds a free place.
                while (grown[i].card != nullptr) {
                    i = (i + 1) & mask;
                }
                grown[i] = slot;
            }
        }
        idIndex_ = std::move(grown);
    }
    const std::string_view id = card->ID;
    const TextWords words = WordsOf(id, false);
    const std::size_t mask = idIndex_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(HashWords(words, id.size())) & mask;;
         i = (i + 1) & mask) {
        IDSlot& slot = idIndex_[i];
        if (slot.card == nullptr) {
            // Only the words, the length and the card pointer are stored. Holds reads card->ID
            // only for IDs longer than kExactWordsSize.
            slot = {words, id.size(), card};
            ++indexedIDs_;
            return;
        }
        // Cards come in file order: a later card of an ID already held stays out.
        if (slot.Holds(words, id)) {
            return;
        }
    }
}

TCardInfoItem* TCardInfoList::AddCard(std::unique_ptr<TCardInfoItem> card) {
    // The raw pointer is taken before the move, because the unique_ptr is empty after push_back.
    TCardInfoItem* item = card.get();
    // cards_ owns the card. The index and the sub-lists hold raw pointers that stay valid as long
    // as this list lives.
    cards_.push_back(std::move(card));
    IndexID(item);
    auto add = [this, item](TCardSubList which) {
        subLists_[static_cast<int>(which)].push_back(item);
    };
    // Types by value: 1 to 7 and 9 go to the Free Peoples or Shadow list by side, 8 to the One
    // Ring list, 10 to the ring-bearer list, and 11 to 38 to the site list. Other types, and types
    // 1 to 7 or 9 with any other side, join no sub-list but stay in cards_ and the index.
    const int type = static_cast<int>(item->CardType);
    if ((type >= 1 && type <= 7) || type == 9) {
        if (item->Side == TCardSide::FP) {
            add(TCardSubList::FreePeoples);
        } else if (item->Side == TCardSide::Shadow) {
            add(TCardSubList::Shadow);
        }
    } else if (type == 8) {
        add(TCardSubList::OneRing);
    } else if (type == 10) {
        add(TCardSubList::RingBearer);
        // A ring-bearer is filed again among the Free Peoples cards, so it appears in two
        // sub-lists.
        add(TCardSubList::FreePeoples);
    } else if (type >= 11 && type <= 38) {
        add(TCardSubList::Site);
    }
    return item;
}

void TCardInfoList::LoadCatalogue(const std::string& fileName, IProgress* progress) {
    ProgressSession session(progress, GUIText(kTextLoadingCards));
    // The lines stay views into the one inflated text: a catalogue has thousands of them.
    const std::string text = LoadCardDatabaseText(fileName);
    // The string views point into `text`, which lives until this call returns.
    LoadCatalogueLines(SplitLineViews(text), progress);
}

void TCardInfoList::LoadCatalogueLines(const std::vector<std::string>& lines, IProgress* progress,
                                       CatalogueLineObserver* observer) {
    // The views refer to the caller's strings, which outlive the call.
    LoadCatalogueLines(std::vector<std::string_view>(lines.begin(), lines.end()), progress,
                       observer);
}

void TCardInfoList::LoadCatalogueLines(const std::vector<std::string_view>& lines,
                                       IProgress* progress, CatalogueLineObserver* observer) {
    if (lines.size() > 1) {
        if (progress) {
            // The total includes the header line, and progress positions run from 1.
            progress->SetMessage(GUIText(kTextLoadingCardsCount), static_cast<int>(lines.size()));
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (progress && i % 100 == 1) {
                progress->SetProgress(static_cast<int>(i));
            }
            if (observer) {
                observer->LineStarted(static_cast<int>(i));
            }
            // Each line gets a fresh card. If parsing throws, the card is dropped before it
            // reaches the index or the sub-lists.
            auto card = std::make_unique<TCardInfoItem>();
            try {
                card->ParseLine(lines[i]);
            } catch (const std::exception& e) {
                // Only exceptions derived from std::exception are caught here. The observer gets
                // the line index and the exception text, and the line is then logged and skipped.
                if (observer) {
                    observer->LineRejected(static_cast<int>(i), e.what());
                }
                LogMessage("Exception \xE0 la ligne " + std::to_string(i));
                continue;
            }
            AddCard(std::move(card));
        }
    }
    // The count covers every card held, including cards from any earlier load.
    LogMessage("Nombre de cartes lues " + std::to_string(cards_.size()));
}

namespace {

// Reads a side file of "ID<TAB>value" records and hands each well-formed record to `apply`.
template <typename Apply>
void LoadSideFile(const std::string& fileName, IProgress* progress, int plainText, int countText,
                  Apply apply) {
    ProgressSession session(progress, GUIText(plainText));
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(fileName));
    session.StartCounting(GUIText(countText), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        session.Step(static_cast<int>(i));
        const auto fields = SplitFields(lines[i], '\t');
        // Records with fewer than two tab-separated fields are skipped without a log entry; fields
        // after the second are ignored.
        if (fields.size() >= 2) {
            apply(fields[0], fields[1]);
        }
    }
}

} // namespace

void TCardInfoList::LoadCollection(const std::string& fileName, IProgress* progress) {
    LoadSideFile(fileName, progress, kTextLoadingCollection, kTextLoadingCollectionCount,
                 [this](std::string_view id, std::string_view quantity) {
                     const auto value = ParseInt(quantity);
                     // A quantity that does not parse as an integer leaves the card's current
                     // quantity unchanged.
                     if (!value) {
                         return;
                     }
                     // Unknown IDs are skipped. When the file lists an ID twice, the later record
                     // overwrites the earlier one.
                     if (TCardInfoItem* card = FindByID(id)) {
                         card->CollectionQuantity = *value;
                     }
                 });
}

void TCardInfoList::LoadImageIndex(const std::string& fileName, IProgress* progress) {
    LoadSideFile(fileName, progress, kTextLoadingImages, kTextLoadingImagesCount,
                 [this](std::string_view id, std::string_view imageFile) {
                     // FindByID returns only the first card of an ID, so a later catalogue card
                     // with the same ID gets no image from this file.
                     if (TCardInfoItem* card = FindByID(id)) {
                         card->ImageFile = std::string(imageFile);
                     }
                 });
}

} // namespace tallowmere
