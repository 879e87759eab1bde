/*
 * Matches listed sites to catalogue printings across four site paths. Path 0 is the slotless Site
 * type, and paths 1 to 3 are the three runs of nine numbered site types. ChooseSitePrintings keeps
 * each site's printings that fit its slot (Fitting), takes the first printing per path (ByPath),
 * then counts for each path the sites that only it can fill. The path with strictly the most such
 * sites is preferred, and the format's path is used otherwise. Each site then takes its sole
 * option or the preferred path's printing, or is left with its candidates.
 */
#include "DecklistSitePaths.h"

#include "CardInfo.h"
#include "CardVocabulary.h"
#include "TextUtil.h"

#include <array>

namespace tallowmere {
namespace {

// Index 0 is the Site type; indexes 1..3 are the runs starting at Site1, SiteT1 and SiteR1.
constexpr int kPathCount = 4;

// The printings that may stand where the line puts them.
std::vector<TCardInfoItem*> Fitting(const TListedSite& site) {
    std::vector<TCardInfoItem*> fitting;
    for (TCardInfoItem* card : site.Printings) {
        // Slot 0 means the line named no slot, so every printing fits.
        if (site.Slot == 0 || SiteFitsSlot(*card, site.Slot)) {
            fitting.push_back(card);
        }
    }
    return fitting;
}

// The first printing of each path, in path order.
std::array<TCardInfoItem*, kPathCount> ByPath(const std::vector<TCardInfoItem*>& printings) {
    std::array<TCardInfoItem*, kPathCount> paths{};
    for (TCardInfoItem* card : printings) {
        const int path = SitePathOf(*card);
        // Later printings on a path already filled are ignored, and a card on no path (-1) is
        // dropped.
        if (path >= 0 && !paths[static_cast<std::size_t>(path)]) {
            paths[static_cast<std::size_t>(path)] = card;
        }
    }
    return paths;
}

} // namespace

int SitePathOf(const TCardInfoItem& card) {
    // This relies on each numbered run being nine consecutive TCardType values.
    const int type = static_cast<int>(card.CardType);
    if (card.CardType == TCardType::Site) {
        return 0;
    }
    for (const auto& [first, path] :
         {std::pair{TCardType::Site1, 1}, std::pair{TCardType::SiteT1, 2},
          std::pair{TCardType::SiteR1, 3}}) {
        // For example, SiteT1 + 8 falls in the run starting at SiteT1 and gives path 2, while
        // SiteT1 + 9 falls outside it.
        if (type >= static_cast<int>(first) && type < static_cast<int>(first) + 9) {
            return path;
        }
    }
    return -1;
}

int SitePathOfFormat(std::string_view format) {
    // The words are matched in upper case and tested in order King, Towers, Fellowship, each with
    // its French word; the first found decides.
    const std::string upper = UpperAscii(format);
    if (upper.find("KING") != std::string::npos || upper.find("ROI") != std::string::npos) {
        return 3;
    }
    if (upper.find("TOWERS") != std::string::npos || upper.find("TOURS") != std::string::npos) {
        return 2;
    }
    if (upper.find("FELLOWSHIP") != std::string::npos ||
        upper.find("COMMUNAUTE") != std::string::npos) {
        return 1;
    }
    return -1;
}

bool SiteFitsSlot(const TCardInfoItem& card, int slot) {
    const int type = static_cast<int>(card.CardType);
    // Slot 1 maps to offset 0, so slot 3 fits Site1 + 2, SiteT1 + 2 or SiteR1 + 2. The Site type
    // fits any slot.
    const int offset = slot - 1;
    return card.CardType == TCardType::Site ||
           type == static_cast<int>(TCardType::Site1) + offset ||
           type == static_cast<int>(TCardType::SiteT1) + offset ||
           type == static_cast<int>(TCardType::SiteR1) + offset;
}

std::vector<TSiteChoice> ChooseSitePrintings(const std::vector<TListedSite>& sites,
                                             int formatPath) {
    std::vector<std::array<TCardInfoItem*, kPathCount>> paths;
    std::array<int, kPathCount> alone{};
    std::vector<TSiteChoice> choices(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const std::vector<TCardInfoItem*> fitting = Fitting(sites[i]);
        paths.push_back(ByPath(fitting));
        int count = 0;
        int only = -1;
        for (int p = 0; p < kPathCount; ++p) {
            if (paths.back()[static_cast<std::size_t>(p)]) {
                ++count;
                only = p;
            }
        }
        // When no printing fits the slot, the site is flagged WrongSlot and given its first
        // printing, or null, so it can still be shown. Flagged sites skip the choosing below.
        if (fitting.empty()) {
            choices[i].WrongSlot = true;
            choices[i].Card = sites[i].Printings.empty() ? nullptr : sites[i].Printings.front();
        } else if (count == 1) {
            // Only a site with exactly one possible path counts toward that path.
            ++alone[static_cast<std::size_t>(only)];
        }
    }
    int preferred = -1;
    int most = 0;
    bool tie = false;
    for (int p = 0; p < kPathCount; ++p) {
        if (alone[static_cast<std::size_t>(p)] > most) {
            most = alone[static_cast<std::size_t>(p)];
            preferred = p;
            tie = false;
        } else if (most > 0 && alone[static_cast<std::size_t>(p)] == most) {
            tie = true;
        }
    }
    if (tie || preferred < 0) {
        // formatPath may be -1, which leaves no preferred path.
        preferred = formatPath;
    }
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (choices[i].WrongSlot) {
            continue;
        }
        std::vector<TCardInfoItem*> options;
        for (TCardInfoItem* card : paths[i]) {
            if (card) {
                options.push_back(card);
            }
        }
        // A site on a single path takes that printing whatever the preference.
        if (options.size() == 1) {
            choices[i].Card = options.front();
        } else if (preferred >= 0 && paths[i][static_cast<std::size_t>(preferred)]) {
            choices[i].Card = paths[i][static_cast<std::size_t>(preferred)];
        } else {
            // An ambiguous site gets no card here. It is given its fitting printings, one per
            // path, for the caller to choose from.
            choices[i].Candidates = std::move(options);
        }
    }
    return choices;
}

} // namespace tallowmere
