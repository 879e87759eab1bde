// Finds the card a title typed by a person names, in English or French, the way text decklists
// name cards: "Title, Subtitle", or the title alone when only one card bears it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;

// The key a title is looked up by: its search key (upper case, accents folded), with runs of
// blanks made one blank, no blank before a comma and one after it, curly apostrophes made
// straight, dashes made hyphens and a leading uniqueness bullet dropped. "  gandalf ,the  grey
// wizard" and "• Gandalf, The Grey Wizard" give the same key.
std::string DecklistTitleKey(std::string_view text);

struct TDecklistTitleMatch {
    // The card the title names; the first in catalogue order of its printings.
    TCardInfoItem* Card = nullptr;
    // When several different cards bear the title: the first printing of each, in catalogue
    // order. Empty otherwise.
    std::span<TCardInfoItem* const> Candidates;

    bool Ambiguous() const { return !Candidates.empty(); }
};

// Built once over a catalogue (which must outlive it); every lookup is then one hash probe.
// Printings of one card (the same title group and English title and subtitle) count as one.
class TDecklistTitleIndex {
public:
    explicit TDecklistTitleIndex(const TCardInfoList& catalogue);

    // A title in Windows-1252, as typed: "Title, Subtitle" first, then the title alone.
    TDecklistTitleMatch FindTitle(std::string_view title) const;
    // A card ID as the catalogue writes it ("1R2T"); letter case is ignored when no card has
    // the ID exactly as given.
    TCardInfoItem* FindID(std::string_view id) const;
    // The ID, or the collector number the exports show for it ("4R1*" for 4R1T): the
    // printings a collector number stands for, in catalogue order.
    std::vector<TCardInfoItem*> FindPrintings(std::string_view id) const;
    // Every site printed under the English title of `site`, on any path, in catalogue order.
    std::vector<TCardInfoItem*> SitePrintings(const TCardInfoItem& site) const;
    // The cards whose titles are closest to a title that names none (a few letters off),
    // closest first, at most `count`; nothing for a title longer than any card's.
    std::vector<TCardInfoItem*> ClosestTitles(std::string_view title, std::size_t count) const;

private:
    struct Entry {
        TCardInfoItem* card = nullptr;
        std::vector<TCardInfoItem*> candidates;
    };
    using Map = std::unordered_map<std::string, Entry>;
    static TDecklistTitleMatch Lookup(const Map& map, const std::string& key);

    const TCardInfoList& catalogue_;
    Map fullTitles_; // "TITLE, SUBTITLE", or the title of a card without subtitle
    Map bareTitles_; // the title alone of cards with a subtitle
    std::unordered_map<std::string, std::vector<TCardInfoItem*>> collectorNumbers_; // upper case
    std::unordered_map<std::string, std::vector<TCardInfoItem*>> sites_; // by English full title
    std::size_t longestKey_ = 0;
};

} // namespace tallowmere
