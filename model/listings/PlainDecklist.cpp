#include "PlainDecklist.h"

#include "CardInfo.h"
#include "CardText.h"
#include "DeckList.h"
#include "DecklistTitleIndex.h"
#include "TextDecklist.h"

#include <iterator>

namespace tallowmere {
namespace {

class Writer {
public:
    Writer(std::vector<std::string>& lines, bool french, const TDecklistTitleIndex& index)
        : lines_(lines), french_(french), index_(index) {}

    void Heading(TDecklistSection section, int count = -1) {
        if (!lines_.empty()) {
            lines_.emplace_back();
        }
        std::string heading(DecklistHeading(section, french_));
        if (count >= 0) {
            heading += " (" + std::to_string(count) + ")";
        }
        lines_.push_back(std::move(heading));
    }

    void Card(const TCardInfoItem& card, int quantity) {
        std::string line = std::to_string(quantity) + ' ';
        const std::string title = DisplayTitle(card, french_, false);
        if (!title.empty() && index_.FindTitle(title).Card == &card) {
            line += title;
        } else {
            line += card.ID;
            if (!title.empty()) {
                line += " (" + title + ")";
            }
        }
        lines_.push_back(std::move(line));
    }

    void DrawDeck(TDecklistSection section, const TDeckCardList& list) {
        if (list.Count() == 0) {
            return;
        }
        Heading(section, list.TotalQuantity());
        for (const auto& item : list.Lines()) {
            if (item->Card) {
                Card(*item->Card, item->Quantity);
            }
        }
    }

private:
    std::vector<std::string>& lines_;
    bool french_;
    const TDecklistTitleIndex& index_;
};

} // namespace

void WritePlainDecklist(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                        const TDecklistTitleIndex& index) {
    std::vector<std::string> own;
    Writer writer(own, french, index);
    if (deck.RingBearer) {
        writer.Heading(TDecklistSection::RingBearer);
        writer.Card(*deck.RingBearer, 1);
    }
    if (deck.OneRing()) {
        writer.Heading(TDecklistSection::OneRing);
        writer.Card(*deck.OneRing(), 1);
    }
    bool sitesHeading = false;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (const TCardInfoItem* site = deck.GetSite(n)) {
            if (!sitesHeading) {
                writer.Heading(TDecklistSection::Sites);
                sitesHeading = true;
            }
            writer.Card(*site, 1);
        }
    }
    writer.DrawDeck(TDecklistSection::FreePeoples, deck.FreePeople);
    writer.DrawDeck(TDecklistSection::Shadow, deck.Shadow);
    lines.insert(lines.end(), std::make_move_iterator(own.begin()),
                 std::make_move_iterator(own.end()));
}

void WritePlainDecklist(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                        const TCardInfoList& catalogue) {
    WritePlainDecklist(deck, lines, french, TDecklistTitleIndex(catalogue));
}

} // namespace tallowmere
