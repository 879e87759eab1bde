/*
 * Gives the deck model its behaviour: owning card-line lists, an integer list, a cached local
 * date, and the deck's reset, site slots and editor edits. The constructor runs Clear, which takes
 * the event date from Today. Today keeps a per-thread cache, so repeated clears within one second
 * skip the local-time conversion. Sites 1..9 share one array with the One Ring at index 0, and
 * CheckSlot guards only the numbered slots. Catalogue cards are stored, compared and searched by
 * pointer identity.
 */
#include "DeckList.h"

#include "AddedTexts.h"
#include "AppLanguages.h"
#include "CardInfo.h"
#include "Codec.h"
#include "Errors.h"
#include "FileIO.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace tallowmere {

// Each line is copied into its own heap allocation, so a reference from Items stays valid when
// later lines are added. The result is the new line's index.
int TDeckCardList::Add(const TDeckCardItem& item) {
    items_.push_back(std::make_unique<TDeckCardItem>(item));
    return Count() - 1;
}

void TDeckCardList::Delete(int i) {
    (void)items_.at(static_cast<std::size_t>(i)); // a bad index throws like Items()
    items_.erase(items_.begin() + i);
}

int TDeckCardList::IndexOfCardID(const std::string& id) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Lines with no card are skipped instead of being dereferenced.
        if (items_[i]->Card && items_[i]->Card->ID == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TDeckCardList::IndexOfCard(const TCardInfoItem* card) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // This compares pointers, so a different catalogue entry with the same ID does not match,
        // and a null card matches a line with no card.
        if (items_[i]->Card == card) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TDeckCardList::TotalQuantity() const {
    // Quantities come from files, so their sum may not fit: it stops at the largest int.
    long long total = 0;
    for (const auto& item : items_) {
        total += item->Quantity;
    }
    // For example, two lines of 2147483647 sum to 4294967294 in long long, and the clamp gives
    // back 2147483647. Negative sums stop at the smallest int.
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int TIntegerList::IndexOf(int value) const {
    const auto it = std::find(items_.begin(), items_.end(), value);
    // The result is the first match's index, or -1 when the value is absent.
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

std::chrono::year_month_day Today() {
    // Every deck load clears the deck, and archives are loaded by the thousand each second:
    // within one second the local date cannot change, so it is worked out once.
    thread_local std::time_t cachedAt = -1;
    thread_local std::chrono::year_month_day cached;
    const std::time_t now = std::time(nullptr);
    // time() gives -1 on failure, and that value is never taken as cached, so a failing clock
    // recomputes on every call.
    if (now == cachedAt && now != -1) {
        return cached;
    }
    std::tm local{};
    // localtime_r fills the local struct rather than shared storage. tm_year counts from 1900 and
    // tm_mon from 0, hence the offsets below.
    localtime_r(&now, &local);
    cached =
        std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                    std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                    std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    // The stamp is set only after the date is stored, so the pair agrees for this thread.
    cachedAt = now;
    return cached;
}

TDeckList::TDeckList() {
    Clear();
}

void TDeckList::Clear() {
    EventName.clear();
    PlayerName.clear();
    DeckTitle.clear();
    EventDate = Today();
    Team.clear();
    Author.clear();
    Email.clear();
    WebSite.clear();
    DeckFormat.clear();
    PlayerID.clear();
    RingBearer = nullptr;
    // This clears the One Ring at index 0 and all nine sites.
    std::fill(std::begin(adventure_), std::end(adventure_), nullptr);
    FreePeople.Clear();
    Shadow.Clear();
    ScratchPad.Clear();
    UnknownScratchPadIDs.clear();
    Notes.clear();
    FileName.clear();
}

namespace {
void CheckSlot(int n) {
    // Slot 0 belongs to the One Ring and is reached only through OneRing and SetOneRing.
    if (n < 1 || n > kSiteSlotCount) {
        throw TmError("Site index out of bounds !");
    }
}
} // namespace

TCardInfoItem* TDeckList::GetSite(int n) const {
    CheckSlot(n);
    // n indexes the array directly, because adventure_ has kSiteSlotCount + 1 entries.
    return adventure_[n];
}

void TDeckList::SetSite(int n, TCardInfoItem* card) {
    CheckSlot(n);
    adventure_[n] = card;
}

void TDeckList::SetQuantity(TDeckCardList& list, TCardInfoItem* card, int quantity) {
    // The line is found by pointer identity. The quantity is stored as given, with no bound check,
    // so zero or a negative value goes in unchanged.
    const int i = list.IndexOfCard(card);
    if (i >= 0) {
        list.Items(i).Quantity = quantity;
    } else {
        list.Add({card, quantity});
    }
}

void TDeckList::StepQuantity(TDeckCardList& list, int i, int delta) {
    // Items throws std::out_of_range for a bad i before anything changes.
    TDeckCardItem& item = list.Items(i);
    // Worked out wide: a step past the largest quantity changes nothing instead of wrapping.
    const long long stepped = static_cast<long long>(item.Quantity) + delta;
    // For example, quantity 1 with delta -1 gives 0, which is rejected, so a line never steps
    // below 1.
    if (stepped > 0 && stepped <= std::numeric_limits<int>::max()) {
        item.Quantity = static_cast<int>(stepped);
    }
}

void TDeckList::AddToScratchPad(TCardInfoItem* card, bool french) {
    // A null card is ignored. The duplicate check is by ID, so another card object with the same
    // ID is not added.
    if (!card || ScratchPad.IndexOfCardID(card->ID) >= 0) {
        return;
    }
    // New scratch pad lines carry quantity 0.
    ScratchPad.Add({card, 0});
    ScratchPad.SortForScratchPad(french);
}

void RequireDeckFile(const std::string& path) {
    // The path is converted to Windows-1252 to join the interface text of the message.
    if (!FileExists(path))
        throw TmError(GUIText(kTextFileNotFound) + Utf8ToCp1252(path));
}

} // namespace tallowmere
