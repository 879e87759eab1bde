/*
 * Runs one deck through one format's rules, keeps the findings for display, and builds the grid of
 * all checks. Check clears every finding and stores the deck and options, then runs its steps in a
 * fixed order: the draw-deck totals, the ring-bearer, the One Ring, the sites, and then each
 * draw-deck line. Its virtual steps let each format put in its own card, copy and site rules while
 * sharing the stored state. Findings go to text lists (warnings, errors, site errors) and card
 * lists (forbidden, excess, missing), and ResultLevel folds them into one level. TCheckList owns
 * the grid's checks and runs them all on the same deck.
 */
#include "DeckCheck.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "DeckList.h"
#include "TextUtil.h"

#include <array>

namespace tallowmere {

namespace {

constexpr int kTextNoEventName = 148;
constexpr int kTextNoPlayerName = 149;
constexpr int kTextNoDeckTitle = 150;
constexpr int kTextSideCountsDiffer = 151;
constexpr int kTextDrawDeckMinimum = 153;
constexpr int kTextNoRingBearer = 155;
constexpr int kTextRingBearerRefused = 156;
constexpr int kTextNoOneRing = 157;
constexpr int kTextOneRingRefused = 158;
constexpr int kTextSiteUndefined = 159;
constexpr int kTextSiteOutOfBlock = 160;
constexpr int kTextSitesMixed = 167;
constexpr int kTextSameCostSites = 342;
constexpr int kTextSiteNotAuthorized = 343;

// The block every site of the last two blocks' columns must come from (War of the Ring).
constexpr int kWarOfTheRingBlock = 4;
// More than three unnumbered sites of one cost is an error; only costs 0 to 9 are counted.
constexpr int kMaxSitesOfOneCost = 3;
constexpr int kCountedSiteCosts = 10;

// Sum of the quantities of the lines that hold a card.
int DrawDeckCount(const TDeckCardList& list) {
    int total = 0;
    for (const auto& line : list.Lines()) {
        // Lines without a card add nothing, so an empty list, or one holding only empty lines,
        // gives 0.
        if (line->Card) {
            total += line->Quantity;
        }
    }
    return total;
}

} // namespace

TCustomCheckItem::TCustomCheckItem(int blockIndex, TCheckKind kind)
    : kind_(kind), blockIndex_(blockIndex) {}

// Draft has no practical limit, Highlander allows one copy per title group, and every other kind
// allows four; the custom format overrides this.
int TCustomCheckItem::MaxCopies() const {
    switch (kind_) {
    case TCheckKind::Draft:
        return kNoCopyLimit;
    case TCheckKind::Highlander:
        return 1;
    default:
        return 4;
    }
}

void TCustomCheckItem::Check(const TDeckList& deck, bool ignoreWarnings, bool sitesInternalOnly,
                             bool checkAvailability) {
    // The deck pointer is stored first because every step below reads the deck through it.
    deck_ = &deck;
    ignoreWarnings_ = ignoreWarnings;
    sitesInternalOnly_ = sitesInternalOnly;
    checkAvailability_ = checkAvailability;
    // All six finding lists are cleared so that a rerun replaces the findings of the last run
    // instead of adding to them.
    warnings_.clear();
    errors_.clear();
    siteErrors_.clear();
    forbiddenCards_.Clear();
    excessCopies_.Clear();
    missingCards_.Clear();
    // Needs are counted only when availability is checked; otherwise they stay empty, and
    // AddMissing is never reached because every call to it is guarded by checkAvailability_.
    needs_ = checkAvailability ? DeckNeeds(deck, TNeedCounting::PerPrinting) : TDeckNeeds{};

    // An empty or whitespace-only event name, player name or title gives a warning, never an
    // error, and these tests are skipped entirely when ignoreWarnings is set.
    if (!ignoreWarnings) {
        if (Trim(deck.EventName).empty()) {
            warnings_.push_back(GUIText(kTextNoEventName));
        }
        if (Trim(deck.PlayerName).empty()) {
            warnings_.push_back(GUIText(kTextNoPlayerName));
        }
        if (Trim(deck.DeckTitle).empty()) {
            warnings_.push_back(GUIText(kTextNoDeckTitle));
        }
    }
    // Both side counts must be ready before CheckDrawDeck, which compares them and sums them.
    freePeoplesCount_ = DrawDeckCount(deck.FreePeople);
    shadowCount_ = DrawDeckCount(deck.Shadow);
    CheckDrawDeck();
    CheckAdventureCard(deck.RingBearer, kTextNoRingBearer, kTextRingBearerRefused);
    CheckAdventureCard(deck.OneRing(), kTextNoOneRing, kTextOneRingRefused);
    CheckSites();
    CheckDrawDeckLines();
}

// The tests are tried in order: an absent card is an error with undefinedText, and a refused card
// is an error with refusedText. Only an allowed card is looked up for missing copies.
void TCustomCheckItem::CheckAdventureCard(const TCardInfoItem* card, int undefinedText,
                                          int refusedText) {
    if (!card) {
        errors_.push_back(GUIText(undefinedText));
    } else if (!IsCardAllowed(*card)) {
        errors_.push_back(GUIText(refusedText));
    } else if (checkAvailability_) {
        AddMissing(card);
    }
}

// The card is added once, with the number the needs say is missing. A card the needs don't list,
// or one with nothing missing, is skipped, and a second call for the same card pointer does
// nothing, so a card used in several places appears once.
void TCustomCheckItem::AddMissing(const TCardInfoItem* card) {
    const TCardNeed* need = needs_.Find(card);
    if (!need || need->Missing() == 0) {
        return;
    }
    for (int i = 0; i < missingCards_.Count(); ++i) {
        if (missingCards_.Items(i).Card == card) {
            return;
        }
    }
    missingCards_.Add(card, need->Missing());
}

void TCustomCheckItem::CheckDrawDeckLines() {
    for (const TDeckCardList* list : {&deck_->FreePeople, &deck_->Shadow}) {
        for (const auto& line : list->Lines()) {
            const TCardInfoItem* card = line->Card;
            if (!card) {
                continue;
            }
            // A forbidden card is reported with its line's quantity and is not checked for copies
            // or availability. An over-limit card records the limit that applied, and every line
            // of its title group fails the same group-wide test, so a group on two lines gives two
            // findings.
            int maximum = 0;
            if (!IsCardAllowed(*card)) {
                forbiddenCards_.Add(card, line->Quantity);
            } else if (!CheckCardQuantity(*card, maximum)) {
                excessCopies_.Add(card, maximum);
            } else if (checkAvailability_) {
                AddMissing(card);
            }
        }
    }
}

void TCustomCheckItem::CheckDrawDeck() {
    // For example, 30 Free Peoples and 29 Shadow cards give the side error. With a minimum of 60
    // they also give the minimum error, whose text receives 60 as its number.
    if (freePeoplesCount_ != shadowCount_) {
        errors_.push_back(GUIText(kTextSideCountsDiffer));
    }
    if (freePeoplesCount_ + shadowCount_ < MinimumDrawDeck()) {
        errors_.push_back(FormatInts(GUIText(kTextDrawDeckMinimum), {MinimumDrawDeck()}));
    }
}

bool TCustomCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    return !card.NotLegal;
}

int TCustomCheckItem::TitleGroupCopies(const TCardInfoItem& card) const {
    int copies = 0;
    // The ring-bearer counts as one copy of its title group. A ring-bearer plus a draw-deck line
    // of 2 in the same group gives 3.
    if (deck_->RingBearer && deck_->RingBearer->TitleGroup == card.TitleGroup) {
        copies = 1;
    }
    for (const TDeckCardList* list : {&deck_->FreePeople, &deck_->Shadow}) {
        for (const auto& line : list->Lines()) {
            if (line->Card && line->Card->TitleGroup == card.TitleGroup) {
                copies += line->Quantity;
            }
        }
    }
    return copies;
}

bool TCustomCheckItem::CheckCardQuantity(const TCardInfoItem& card, int& maximum) const {
    // A restricted card (the Block/Open R-list, or the Expanded R-list) is limited to one copy
    // whatever MaxCopies says. For example, 3 copies pass against Open's limit of 4, while 2
    // copies of a group fail in Highlander with maximum 1.
    const bool restricted =
        ((kind_ == TCheckKind::Block || kind_ == TCheckKind::Open) && card.OpenBlockRList) ||
        (kind_ == TCheckKind::Expanded && card.ExpandedRList);
    maximum = restricted ? 1 : MaxCopies();
    return maximum >= TitleGroupCopies(card);
}

void TCustomCheckItem::CheckSites() {
    // The five block columns have indexes 1 to 5. The custom format's index 0 is not a block
    // column, so it skips the mixed-block and out-of-block rules below and uses the site's own
    // allowance to decide refusal.
    const bool blockColumn = blockIndex_ >= 1 && blockIndex_ <= kCheckBlockCount;
    int firstBlock = 0;
    bool anyFilled = false;
    bool mixed = false;
    std::array<int, kCountedSiteCosts> unnumberedByCost{};
    // Each slot from 1 to kSiteSlotCount is checked. An empty slot gives an error naming its
    // number and is skipped for every other rule.
    for (int slot = 1; slot <= kSiteSlotCount; ++slot) {
        const TCardInfoItem* site = deck_->GetSite(slot);
        if (!site) {
            siteErrors_.push_back(FormatInts(GUIText(kTextSiteUndefined), {slot}));
            continue;
        }
        // The first filled slot sets the block that every later site is compared with. The
        // resulting mixed flag is reported only when sitesInternalOnly_ is set.
        if (!anyFilled) {
            anyFilled = true;
            firstBlock = site->Block;
        } else if (blockColumn && site->Block != firstBlock) {
            mixed = true;
        }
        if (!sitesInternalOnly_) {
            // Columns 1 to 3 need sites of their own block, and columns 4 and 5 need War of the
            // Ring sites; index 0 never fails this test.
            const bool outOfBlock = (blockIndex_ >= 1 && blockIndex_ <= 3)
                                        ? site->Block != BlockNumber()
                                        : blockColumn && site->Block != kWarOfTheRingBlock;
            if (outOfBlock) {
                siteErrors_.push_back(FormatInts(GUIText(kTextSiteOutOfBlock), {slot}));
            }
        }
        // In a block column, a site is refused when it is not legal or is on its kind's X-list
        // (Standard or Expanded only). For index 0, a site whose MaxCopies is below 1 is refused.
        const bool refused = blockColumn
                                 ? site->NotLegal ||
                                       (kind_ == TCheckKind::Standard && site->StandardXList) ||
                                       (kind_ == TCheckKind::Expanded && site->ExpandedXList)
                                 : site->MaxCopies < 1;
        if (refused) {
            siteErrors_.push_back(FormatInts(GUIText(kTextSiteNotAuthorized), {slot}));
        }
        if (checkAvailability_) {
            AddMissing(site);
        }
        // Costs outside 0 to 9 are not counted, which also keeps the array index in range.
        if (site->Unnumbered && site->CostValue >= 0 && site->CostValue < kCountedSiteCosts) {
            ++unnumberedByCost[static_cast<std::size_t>(site->CostValue)];
        }
    }
    if (sitesInternalOnly_ && mixed) {
        siteErrors_.push_back(GUIText(kTextSitesMixed));
    }
    // The cost limit applies only to the custom format and to columns 4 and 5. For example, four
    // unnumbered sites of cost 2 give one error naming cost 2.
    if (blockIndex_ == 0 || blockIndex_ == 4 || blockIndex_ == 5) {
        for (int cost = 0; cost < kCountedSiteCosts; ++cost) {
            if (unnumberedByCost[static_cast<std::size_t>(cost)] > kMaxSitesOfOneCost) {
                siteErrors_.push_back(FormatInts(GUIText(kTextSameCostSites), {cost}));
            }
        }
    }
}

int TCustomCheckItem::ResultLevel() const {
    // Card findings count like errors, so a single missing card makes the level 2 even with no
    // error text. With no problem at all, any warning gives 1, otherwise 0.
    const std::size_t problems = errors_.size() + siteErrors_.size() +
                                 static_cast<std::size_t>(forbiddenCards_.Count()) +
                                 static_cast<std::size_t>(excessCopies_.Count()) +
                                 static_cast<std::size_t>(missingCards_.Count());
    if (problems > 0) {
        return kResultErrors;
    }
    return warnings_.empty() ? kResultCorrect : kResultWarnings;
}

TCheckList::TCheckList(const TCustomFormatState& customFormat) {
    // Eight checks are added per block, 40 in all, in the order CheckIndex expects. For example,
    // column 2, row 3 is index 8 + 2 = 10, the Open check of block 2.
    items_.reserve(kCheckCount);
    for (int block = 1; block <= kCheckBlockCount; ++block) {
        items_.push_back(std::make_unique<TBlockCheckItem>(block));
        items_.push_back(std::make_unique<TDraftCheckItem>(block));
        items_.push_back(std::make_unique<TOpenCheckItem>(block));
        items_.push_back(std::make_unique<TStandardCheckItem>(block));
        items_.push_back(std::make_unique<TExpandedCheckItem>(block));
        items_.push_back(std::make_unique<THighlanderCheckItem>(block));
        items_.push_back(std::make_unique<TCultureShockCheckItem>(block));
        // Each column's last row is a custom format check with block index 0, and all of them read
        // the same format state.
        items_.push_back(std::make_unique<TCustomFormatCheckItem>(0, customFormat));
    }
}

void TCheckList::CheckAll(const TDeckList& deck, bool ignoreWarnings, bool sitesInternalOnly,
                          bool checkAvailability) {
    // Each check runs on its own findings, so one check's results never affect another's.
    for (auto& item : items_) {
        item->Check(deck, ignoreWarnings, sitesInternalOnly, checkAvailability);
    }
}

} // namespace tallowmere
