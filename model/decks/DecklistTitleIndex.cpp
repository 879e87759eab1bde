#include "DecklistTitleIndex.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "SearchKey.h"
#include "TextUtil.h"

#include <unordered_set>

namespace tallowmere {
namespace {

constexpr char kBullet = '\x95';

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
    bool blank = false;
    for (char c : folded) {
        c = PlainSign(c);
        if (c == ' ') {
            blank = !key.empty();
        } else if (c == ',') {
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
        const std::string identity = std::to_string(card->TitleGroup) + '\t' + fullVO;
        identityOf[card] =
            identities.emplace(identity, static_cast<int>(identities.size())).first->second;
        if (card->CollectorInfo != card->ID) {
            collectorNumbers_[UpperAscii(card->CollectorInfo)].push_back(card);
        }
        add(full, fullVO, card);
        add(full, DecklistTitleKey(FullTitle(card->TitleVF, card->SubtitleVF)), card);
        if (!card->SubtitleVO.empty()) {
            add(bare, DecklistTitleKey(card->TitleVO), card);
        }
        if (!card->SubtitleVF.empty()) {
            add(bare, DecklistTitleKey(card->TitleVF), card);
        }
    }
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
}

TDecklistTitleMatch TDecklistTitleIndex::Lookup(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        return {};
    }
    return {it->second.card, it->second.candidates};
}

TDecklistTitleMatch TDecklistTitleIndex::FindTitle(std::string_view title) const {
    const std::string key = DecklistTitleKey(title);
    if (key.empty()) {
        return {};
    }
    TDecklistTitleMatch match = Lookup(fullTitles_, key);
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
    const auto it = collectorNumbers_.find(UpperAscii(id));
    return it == collectorNumbers_.end() ? std::vector<TCardInfoItem*>{} : it->second;
}

} // namespace tallowmere
