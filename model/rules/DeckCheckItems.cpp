// The card rules of the eight formats.
#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckList.h"
#include "TextUtil.h"

namespace tallowmere {

namespace {

constexpr int kTextDeckIncorrect = 154;
constexpr int kTextFreePeoplesCultures = 163;
constexpr int kTextShadowCultures = 164;
constexpr int kTextSiteOffPath = 1050;

constexpr int kMiddleEarthBlock = 51;
// Special collections (Reflections, Middle-earth, Wraith Collection, Age's End) are numbered
// from 50 on and belong to every block of the cumulative formats.
constexpr int kFirstSpecialBlock = 50;
constexpr int kLastOpenSpecialBlock = 53;

bool Legal(const TCardInfoItem& card) {
    return !card.NotLegal;
}

// Cards of this block and the blocks before it, or of a special collection.
bool Cumulative(const TCardInfoItem& card, int block) {
    return card.Block <= block || card.Block >= kFirstSpecialBlock;
}

// Every line holding a card has the culture of the first such line.
bool OneCulture(const TDeckCardList& list) {
    const TCardInfoItem* first = nullptr;
    for (const auto& line : list.Lines()) {
        if (!line->Card) {
            continue;
        }
        if (!first) {
            first = line->Card;
        } else if (line->Card->Culture != first->Culture) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TBlockCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    return Legal(card) && card.Block == BlockNumber();
}

bool TDraftCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    const bool middleEarth =
        card.Block == kMiddleEarthBlock && (BlockIndex() == 4 || BlockIndex() == 5);
    return Legal(card) && (card.Block == BlockNumber() || middleEarth);
}

bool TOpenCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    const bool special = card.Block >= kFirstSpecialBlock && card.Block <= kLastOpenSpecialBlock;
    return Legal(card) && (card.Block <= BlockNumber() || special);
}

bool TStandardCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    if (!Legal(card) || card.StandardXList || !Cumulative(card, BlockNumber())) {
        return false;
    }
    if (BlockIndex() == 4 && card.StandardXListBlackRider) {
        return false;
    }
    return !(BlockIndex() == 5 && card.StandardXListHunters);
}

bool TExpandedCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    return Legal(card) && !card.ExpandedXList && Cumulative(card, BlockNumber());
}

bool THighlanderCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    return Legal(card) && Cumulative(card, BlockNumber());
}

bool TCultureShockCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    return Legal(card) && Cumulative(card, BlockNumber());
}

void TCultureShockCheckItem::CheckDrawDeck() {
    TCustomCheckItem::CheckDrawDeck();
    if (!OneCulture(Deck().FreePeople) || !OneCulture(Deck().Shadow)) {
        // The three lines always go together: the heading and both rules.
        errors_.push_back(GUIText(kTextDeckIncorrect));
        errors_.push_back(GUIText(kTextFreePeoplesCultures));
        errors_.push_back(GUIText(kTextShadowCultures));
    }
}

// The custom format ignores the tournament flags: the allowance alone decides.
bool TCustomFormatCheckItem::IsCardAllowed(const TCardInfoItem& card) const {
    return card.MaxCopies > 0;
}

int TCustomFormatCheckItem::MaxCopies() const {
    return format_.MaxPerTitle;
}

int TCustomFormatCheckItem::MinimumDrawDeck() const {
    return format_.MinDrawDeck;
}

void TCustomFormatCheckItem::CheckSites() {
    TCustomCheckItem::CheckSites();
    if (format_.SitePath == TSitePath::Any) {
        return;
    }
    // A format of several paths takes the path of the first site the deck shows.
    TSitePath path = format_.SitePath;
    for (int slot = 1; slot <= kSiteSlotCount; ++slot) {
        const TCardInfoItem* site = Deck().GetSite(slot);
        if (!site) {
            continue;
        }
        const TSitePath own = SitePathOfCard(*site);
        if (path == TSitePath::Multipath && own != TSitePath::Shadows) {
            path = own;
        }
        if (own != path) {
            siteErrors_.push_back(FormatInts(GUIText(kTextSiteOffPath), {slot}));
        }
    }
}

bool TCustomFormatCheckItem::CheckCardQuantity(const TCardInfoItem& card, int& maximum) const {
    // The card's own allowance counts the lines that show the same title in the same title
    // group; the per-title maximum then counts the whole title group, as everywhere else.
    maximum = card.MaxCopies;
    const std::string key = DisplayTitle(card, false, true);
    const auto sameCard = [&](const TCardInfoItem* other) {
        return other && other->TitleGroup == card.TitleGroup &&
               SameTextAscii(DisplayTitle(*other, false, true), key);
    };
    int copies = sameCard(Deck().RingBearer) ? 1 : 0;
    for (const TDeckCardList* list : {&Deck().FreePeople, &Deck().Shadow}) {
        for (const auto& line : list->Lines()) {
            if (sameCard(line->Card)) {
                copies += line->Quantity;
            }
        }
    }
    if (maximum < copies) {
        return false;
    }
    return TCustomCheckItem::CheckCardQuantity(card, maximum);
}

} // namespace tallowmere
