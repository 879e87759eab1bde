/*
 * Writes a deck as a plain text decklist meant to be read back. It has headed sections for the
 * ring-bearer, the One Ring, the sites and the two draw decks, with one card per line. Writer
 * appends to a private vector, which WritePlainDecklist moves onto the caller's lines at the end.
 * A card goes by its display title only when the title index resolves that title to the very same
 * card; otherwise it goes by its ID. SitesNeedTheirSlots decides once, before any site is written,
 * whether the site lines carry slot numbers.
 */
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
        // Puts a blank line between sections but none before the first. The check sees only the
        // private vector, so lines already in the caller's list do not add a leading blank.
        if (!lines_.empty()) {
            lines_.emplace_back();
        }
        std::string heading(DecklistHeading(section, french_));
        // The default -1 leaves out the count. The draw decks pass their TotalQuantity, which
        // gives a heading such as "Shadow (33)".
        if (count >= 0) {
            heading += " (" + std::to_string(count) + ")";
        }
        lines_.push_back(std::move(heading));
    }

    // `slot`: written as "Site 6: Title" rather than with a quantity.
    void Card(const TCardInfoItem& card, int quantity, int slot = 0) {
        // A slot line reads "Site 6: Title", or "Site 6 : Title" in French; any other card line
        // starts with its quantity, as in "3 Title".
        std::string line = slot > 0 ? "Site " + std::to_string(slot) + (french_ ? " : " : ": ")
                                    : std::to_string(quantity) + ' ';
        const std::string title = DisplayTitle(card, french_, false);
        // The lookup must return this exact card. If the title resolves to another card or to
        // none, the line gives the ID, then the title in parentheses. An empty title leaves the ID
        // alone.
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
            // Lines with no card are skipped, but the heading still shows the list's
            // TotalQuantity.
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

// Whether the sites must say their slots: reading the list back puts a numbered site in the slot
// of its number and an unnumbered one in the first slot left empty, and refuses to mix both, so
// a deck that mixes them or leaves gaps before an unnumbered site would come back otherwise.
bool SitesNeedTheirSlots(const TDeckList& deck) {
    // Example: slot 1 holds a site numbered 1, slot 2 is empty and slot 3 holds an unnumbered
    // site; the gap then comes before an unnumbered site, so this returns true. A site numbered 4
    // in slot 2 returns true at once. All numbered sites in their own slots, or only unnumbered
    // sites with no gap before them, return false.
    bool numbered = false;
    bool unnumbered = false;
    bool gap = false;
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        const TCardInfoItem* site = deck.GetSite(n);
        if (!site) {
            gap = true;
        } else if (site->SiteNumber != 0) {
            numbered = true;
            if (site->SiteNumber != n) {
                return true;
            }
        } else {
            unnumbered = true;
            if (gap) {
                return true;
            }
        }
    }
    return numbered && unnumbered;
}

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
    // Decided for the whole deck: either every site line carries its slot, or none does.
    const bool slots = SitesNeedTheirSlots(deck);
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        if (const TCardInfoItem* site = deck.GetSite(n)) {
            if (!sitesHeading) {
                writer.Heading(TDecklistSection::Sites);
                sitesHeading = true;
            }
            writer.Card(*site, 1, slots ? n : 0);
        }
    }
    writer.DrawDeck(TDecklistSection::FreePeoples, deck.FreePeople);
    writer.DrawDeck(TDecklistSection::Shadow, deck.Shadow);
    // The finished lines are moved, not copied, onto the end of the caller's list.
    lines.insert(lines.end(), std::make_move_iterator(own.begin()),
                 std::make_move_iterator(own.end()));
}

void WritePlainDecklist(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                        const TCardInfoList& catalogue) {
    // Builds a new title index from the catalogue on every call. A caller writing many decks can
    // build one index and use the other overload.
    WritePlainDecklist(deck, lines, french, TDecklistTitleIndex(catalogue));
}

} // namespace tallowmere
