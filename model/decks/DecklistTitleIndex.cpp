/*
 * Indexes a card catalogue by normalised title keys so that a decklist title resolves by hash
 * lookup. DecklistTitleKey turns any typed title into a key. The constructor files the English
 * (VO) and French (VF) full-title keys in fullTitles_ and the title-alone keys of subtitled cards
 * in bareTitles_, and also records collector numbers and sites by English full title. FindTitle
 * probes fullTitles_ before bareTitles_, FindID and FindPrintings go by ID or collector number,
 * and ClosestTitles scans both maps by bounded edit distance. The catalogue is held by reference.
 */
#include "DecklistTitleIndex.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardVocabulary.h"
#include "SearchKey.h"
#include "TextUtil.h"

#include <algorithm>
#include <unordered_set>

namespace tallowmere {
namespace {

constexpr char kBullet = '\x95';

// No card's title comes near this, blanks and all: longer text is looked up no further.
constexpr std::size_t kLongestTitleText = 1024;

// Signs people type in place of one another: typographic apostrophes and dashes, the
// no-break space.
char PlainSign(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0x91:
    case 0x92:
    case 0xB4:
    case '`':
        return '\'';
    case 0x96:
    case 0x97:
        return '-';
    case 0xA0:
        return ' ';
    default:
        return c;
    }
}

std::string FullTitle(const std::string& title, const std::string& subtitle) {
    return subtitle.empty() ? title : title + ", " + subtitle;
}

} // namespace

std::string DecklistTitleKey(std::string_view text) {
    const std::string folded = MakeSearchKey(text);
    std::string key;
    key.reserve(folded.size());
    // blank marks a pending separator that is written only before the next kept character, so
    // leading and trailing blanks vanish and runs of blanks collapse to one.
    bool blank = false;
    for (char c : folded) {
        c = PlainSign(c);
        if (c == ' ') {
            blank = !key.empty();
        } else if (c == ',') {
            // The comma is written at once and a blank is left pending after it, while a blank
            // pending before it is never written: "gandalf ,the" becomes "GANDALF, THE".
            key += ',';
            blank = true;
        } else if (c == kBullet && key.empty()) {
            blank = false;
        } else {
            if (blank) {
                key += ' ';
                blank = false;
            }
            key += c;
        }
    }
    return key;
}

TDecklistTitleIndex::TDecklistTitleIndex(const TCardInfoList& catalogue) : catalogue_(catalogue) {
    // Cards of one key in catalogue order, before printings are merged.
    std::unordered_map<std::string, std::vector<TCardInfoItem*>> full;
    std::unordered_map<std::string, std::vector<TCardInfoItem*>> bare;
    // Printings of one card share a number here: their title group and English full title.
    std::unordered_map<std::string, int> identities;
    // identities numbers each identity string in the order first seen, and identityOf gives each
    // card the number of its string.
    std::unordered_map<const TCardInfoItem*, int> identityOf;
    auto add = [](auto& map, std::string key, TCardInfoItem* card) {
        if (key.empty()) {
            return;
        }
        auto& cards = map[std::move(key)];
        // Both languages of one card often give the same key.
        if (cards.empty() || cards.back() != card) {
            cards.push_back(card);
        }
    };
    for (int i = 0; i < catalogue.Count(); ++i) {
        TCardInfoItem* card = catalogue.Items(i);
        const std::string fullVO = DecklistTitleKey(FullTitle(card->TitleVO, card->SubtitleVO));
        // The identity joins TitleGroup and the English full-title key with a tab, so printings of
        // one group and English title share a number even when their French titles differ.
        const std::string identity = std::to_string(card->TitleGroup) + '\t' + fullVO;
        identityOf[card] =
            identities.emplace(identity, static_cast<int>(identities.size())).first->second;
        // A collector number equal to the ID is not indexed, since FindID already finds it.
        if (card->CollectorInfo != card->ID) {
            collectorNumbers_[UpperAscii(card->CollectorInfo)].push_back(card);
        }
        add(full, fullVO, card);
        if (IsSiteType(card->CardType)) {
            // sites_ keeps every site printing without the identity merging applied below, so
            // SitePrintings returns the printing of each path.
            sites_[fullVO].push_back(card);
        }
        add(full, DecklistTitleKey(FullTitle(card->TitleVF, card->SubtitleVF)), card);
        if (!card->SubtitleVO.empty()) {
            add(bare, DecklistTitleKey(card->TitleVO), card);
        }
        if (!card->SubtitleVF.empty()) {
            add(bare, DecklistTitleKey(card->TitleVF), card);
        }
    }
    // For each key, keeps the first card of each identity in catalogue order; a single survivor
    // becomes entry.card, while several stay as candidates and make the key ambiguous.
    auto reduce = [&identityOf](auto& gathered, Map& map) {
        map.reserve(gathered.size());
        for (auto& [key, cards] : gathered) {
            Entry entry;
            std::unordered_set<int> seen;
            for (TCardInfoItem* card : cards) {
                if (seen.insert(identityOf[card]).second) {
                    entry.candidates.push_back(card);
                }
            }
            if (entry.candidates.size() == 1) {
                entry.card = entry.candidates.front();
                entry.candidates.clear();
            }
            map.emplace(key, std::move(entry));
        }
    };
    reduce(full, fullTitles_);
    reduce(bare, bareTitles_);
    for (const auto& [key, entry] : fullTitles_) {
        longestKey_ = std::max(longestKey_, key.size());
    }
}

std::vector<TCardInfoItem*> TDecklistTitleIndex::SitePrintings(const TCardInfoItem& site) const {
    const auto it = sites_.find(DecklistTitleKey(FullTitle(site.TitleVO, site.SubtitleVO)));
    if (it == sites_.end()) {
        return {const_cast<TCardInfoItem*>(&site)};
    }
    return it->second;
}

std::vector<TCardInfoItem*> TDecklistTitleIndex::ClosestTitles(std::string_view title,
                                                               std::size_t count) const {
    if (title.size() > kLongestTitleText) {
        return {};
    }
    const std::string key = DecklistTitleKey(title);
    // Keys under three characters are never matched fuzzily, and a key more than three longer than
    // every full-title key is beyond the largest allowed distance of any full title.
    if (key.size() < 3 || key.size() > longestKey_ + 3) {
        return {};
    }
    // A few letters off in a short title, more in a long one.
    const std::size_t allowed = key.size() <= 5 ? 1 : key.size() <= 12 ? 2 : 3;
    struct Near {
        std::size_t distance;
        const std::string* key;
        TCardInfoItem* card;
    };
    std::vector<Near> near;
    // row is the row being computed, previous the one above it, and before the one above that,
    // which the transposition step reads.
    std::vector<std::size_t> previous(key.size() + 1), row(key.size() + 1), before(key.size() + 1);
    for (const Map* map : {&fullTitles_, &bareTitles_}) {
        for (const auto& [other, entry] : *map) {
            // When the length difference alone exceeds the allowed edits, the pair is skipped
            // without building the table.
            if (other.size() + allowed < key.size() || other.size() > key.size() + allowed) {
                continue;
            }
            // Edit distance with transpositions, given up once past `allowed`.
            for (std::size_t j = 0; j <= key.size(); ++j) {
                row[j] = j;
            }
            std::size_t best = 0;
            for (std::size_t i = 1; i <= other.size(); ++i) {
                before.swap(previous);
                previous.swap(row);
                row[0] = i;
                best = row[0];
                for (std::size_t j = 1; j <= key.size(); ++j) {
                    const std::size_t cost = other[i - 1] == key[j - 1] ? 0 : 1;
                    row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + cost});
                    // Adjacent swap: when the two characters appear in reverse order, the cell two
                    // rows and two columns back plus one is also a candidate, so "GNADALF" is 1
                    // from "GANDALF".
                    if (i > 1 && j > 1 && other[i - 1] == key[j - 2] &&
                        other[i - 2] == key[j - 1]) {
                        row[j] = std::min(row[j], before[j - 2] + 1);
                    }
                    best = std::min(best, row[j]);
                }
                // Row minima never decrease from one row to the next, so once a whole row exceeds
                // allowed, the final distance must too.
                if (best > allowed) {
                    break;
                }
            }
            // Also rejects the case where the loop ran to the end but the final cell is over
            // allowed, even though the row minimum was not.
            if (best > allowed || row[key.size()] > allowed) {
                continue;
            }
            if (entry.card) {
                near.push_back({row[key.size()], &other, entry.card});
            }
            for (TCardInfoItem* card : entry.candidates) {
                near.push_back({row[key.size()], &other, card});
            }
        }
    }
    // Ties in distance are ordered by key text, so the result does not depend on hash-map
    // iteration order.
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        return a.distance != b.distance ? a.distance < b.distance : *a.key < *b.key;
    });
    std::vector<TCardInfoItem*> cards;
    for (const Near& n : near) {
        if (cards.size() == count) {
            break;
        }
        // A card reached through several keys (full and bare, English and French) is listed once,
        // at the best distance, because the list is already sorted.
        if (std::find(cards.begin(), cards.end(), n.card) == cards.end()) {
            cards.push_back(n.card);
        }
    }
    return cards;
}

TDecklistTitleMatch TDecklistTitleIndex::Lookup(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        return {};
    }
    return {it->second.card, it->second.candidates};
}

TDecklistTitleMatch TDecklistTitleIndex::FindTitle(std::string_view title) const {
    if (title.size() > kLongestTitleText) {
        return {};
    }
    const std::string key = DecklistTitleKey(title);
    if (key.empty()) {
        return {};
    }
    TDecklistTitleMatch match = Lookup(fullTitles_, key);
    // The bare title is tried only when the full key found neither a card nor candidates, so a
    // full-title match is always preferred.
    if (!match.Card && !match.Ambiguous()) {
        match = Lookup(bareTitles_, key);
    }
    return match;
}

TCardInfoItem* TDecklistTitleIndex::FindID(std::string_view id) const {
    if (id.empty()) {
        return nullptr;
    }
    if (TCardInfoItem* card = catalogue_.FindByID(id)) {
        return card;
    }
    return catalogue_.FindByID(UpperAscii(id));
}

std::vector<TCardInfoItem*> TDecklistTitleIndex::FindPrintings(std::string_view id) const {
    if (TCardInfoItem* card = FindID(id)) {
        return {card};
    }
    // When no ID matches, the upper-cased text is looked up as a collector number, and an unknown
    // one gives an empty list.
    const auto it = collectorNumbers_.find(UpperAscii(id));
    return it == collectorNumbers_.end() ? std::vector<TCardInfoItem*>{} : it->second;
}

} // namespace tallowmere
