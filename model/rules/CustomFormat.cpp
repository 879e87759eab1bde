/*
 * Reads and writes a custom format. A reset sets every card's allowance to 4 and the state to its
 * defaults; then each tab-separated line is applied in file order, so a later line overrides an
 * earlier one for the same card or field. Allowances live on the catalogue's cards and the rest in
 * TCustomFormatState, which CustomFormatStateLines writes back as lines. Site path keywords are
 * looked up in one table in both directions.
 */
#include "CustomFormat.h"

#include "AppLanguages.h"
#include "CardFilters.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "FileIO.h"
#include "Progress.h"
#include "TextUtil.h"

#include <string_view>
#include <vector>

namespace tallowmere {
namespace {

constexpr int kTextLoadingCustomFormat = 389;
constexpr int kTextDecodingCustomFormat = 390;

// Fields of one line; consecutive tabs give empty fields, one trailing empty field is dropped.
std::vector<std::string_view> LineFields(std::string_view line) {
    // Example: "Cards\t2\t1R1\t" gives three fields, the trailing tab's empty field being dropped.
    std::vector<std::string_view> fields = SplitFields(line, '\t');
    if (!fields.empty() && fields.back().empty()) {
        fields.pop_back();
    }
    return fields;
}

// The optional fields of a Sets line, each a wildcard when empty or not understood:
// block, set number, rarity code and card type code.
TCardFilterList SetsFilter(const std::vector<std::string_view>& fields) {
    TCardFilterList filters;
    const auto field = [&fields](std::size_t i) {
        return i < fields.size() ? fields[i] : std::string_view();
    };
    // Fields 2 to 5 each add a filter only when they parse; a missing or unreadable field adds
    // none.
    if (const auto block = ParseInt(field(2))) {
        filters.Add<TCardFilterBlock>(*block);
    }
    if (const auto serie = ParseInt(field(3))) {
        filters.Add<TCardFilterSerie>(*serie);
    }
    if (const TRarity rarity = StrToCustomRarity(field(4)); rarity != TRarity::None) {
        filters.Add<TCardFilterRarity>(rarity);
    }
    if (const TCardType type = StrToCardType(field(5)); type != TCardType::None) {
        TCardTypes types;
        if (IsSiteType(type)) {
            // A site line speaks of every site, whatever its number or path.
            for (int t = static_cast<int>(TCardType::Site1); t < kCardTypeCount; ++t) {
                types.Include(static_cast<TCardType>(t));
            }
        } else {
            types.Include(type);
        }
        filters.Add<TCardFilterMainType>(types);
    }
    return filters;
}

void ApplyLine(TCardInfoList& catalogue, TCustomFormatState& state, std::string_view line) {
    const std::vector<std::string_view> fields = LineFields(line);
    // A line needs a keyword and a value; shorter lines, blank ones included, are passed over.
    if (fields.size() < 2) {
        return;
    }
    const std::string_view keyword = Trim(fields[0]);
    // -1 when field 1 is not a number, which every numeric keyword below rejects.
    const int value = ParseIntOr(fields[1], -1);
    if (SameTextAscii(keyword, "Title")) {
        // Title and Comment keep field 1 as written, untrimmed.
        state.Title = std::string(fields[1]);
    } else if (SameTextAscii(keyword, "Comment")) {
        state.Comments.emplace_back(fields[1]);
    } else if (SameTextAscii(keyword, "MaxCardPerTitle")) {
        if (value > 0) {
            state.MaxPerTitle = value;
        }
    } else if (SameTextAscii(keyword, "SitePath")) {
        if (const auto path = SitePathFromName(Trim(fields[1]))) {
            state.SitePath = *path;
        }
    } else if (SameTextAscii(keyword, "MinDeckSize")) {
        if (value >= 0) {
            state.MinDrawDeck = value;
        }
    } else if (SameTextAscii(keyword, "Cards")) {
        if (value < 0) {
            return;
        }
        for (std::size_t i = 2; i < fields.size(); ++i) {
            // IDs not found in the catalogue are skipped, and the rest of the line still applies.
            if (TCardInfoItem* card = catalogue.FindByID(fields[i])) {
                card->MaxCopies = value;
            }
        }
    } else if (SameTextAscii(keyword, "Sets")) {
        if (value < 0) {
            return;
        }
        const TCardFilterList filters = SetsFilter(fields);
        // Every catalogue card the filters accept gets the allowance, overriding any earlier Cards
        // or Sets line.
        for (int i = 0; i < catalogue.Count(); ++i) {
            TCardInfoItem* card = catalogue.Items(i);
            if (filters.Accepts(*card)) {
                card->MaxCopies = value;
            }
        }
    }
}

struct SitePathKeyword {
    TSitePath path;
    std::string_view name;
};

// Towers has two keywords: the name lookup accepts both, and SitePathName returns the first one,
// TOWERS. Any has no entry, so its name is empty.
constexpr SitePathKeyword kSitePathKeywords[] = {
    {TSitePath::Fellowship, "FELLOWSHIP"}, {TSitePath::Towers, "TOWERS"},
    {TSitePath::Towers, "TWO_TOWERS"},     {TSitePath::King, "KING"},
    {TSitePath::Shadows, "SHADOWS"},       {TSitePath::Multipath, "MULTIPATH"},
};

} // namespace

std::string_view SitePathName(TSitePath path) {
    for (const SitePathKeyword& keyword : kSitePathKeywords) {
        if (keyword.path == path) {
            return keyword.name;
        }
    }
    return {};
}

std::optional<TSitePath> SitePathFromName(std::string_view name) {
    for (const SitePathKeyword& keyword : kSitePathKeywords) {
        if (SameTextAscii(keyword.name, name)) {
            return keyword.path;
        }
    }
    return std::nullopt;
}

TSitePath SitePathOfCard(const TCardInfoItem& card) {
    const int type = static_cast<int>(card.CardType);
    // Relies on the enum order Site1.. before SiteT1.. before SiteR1.. before Site. The unnumbered
    // Site is the Shadows path, and types before Site1 or after Site return Any.
    if (card.CardType == TCardType::Site) {
        return TSitePath::Shadows;
    }
    if (type >= static_cast<int>(TCardType::SiteR1)) {
        return type < static_cast<int>(TCardType::Site) ? TSitePath::King : TSitePath::Any;
    }
    if (type >= static_cast<int>(TCardType::SiteT1)) {
        return TSitePath::Towers;
    }
    return type >= static_cast<int>(TCardType::Site1) ? TSitePath::Fellowship : TSitePath::Any;
}

std::string CustomFormatStateLines(const TCustomFormatState& state) {
    std::string text = "Title\t" + state.Title + "\r\n";
    for (const std::string& comment : state.Comments) {
        text += "Comment\t" + comment + "\r\n";
    }
    text += "MaxCardPerTitle\t" + std::to_string(state.MaxPerTitle) + "\r\n";
    // The site path and the draw deck minimum are written only when they differ from their
    // defaults, so a default state gives just the Title, comment and MaxCardPerTitle lines.
    if (state.SitePath != TSitePath::Any) {
        text += "SitePath\t" + std::string(SitePathName(state.SitePath)) + "\r\n";
    }
    if (state.MinDrawDeck != kDefaultMinDrawDeck) {
        text += "MinDeckSize\t" + std::to_string(state.MinDrawDeck) + "\r\n";
    }
    return text;
}

void ResetCustomFormat(TCardInfoList& catalogue, TCustomFormatState& state) {
    state = TCustomFormatState{};
    for (int i = 0; i < catalogue.Count(); ++i) {
        catalogue.Items(i)->MaxCopies = 4;
    }
}

void LoadCustomFormat(TCardInfoList& catalogue, const std::string& fileName,
                      TCustomFormatState& state, IProgress* progress) {
    ProgressSession session(progress, GUIText(kTextLoadingCustomFormat));
    // The reset comes first, so a file that cannot be read leaves the default state and
    // allowances.
    ResetCustomFormat(catalogue, state);
    const std::vector<std::string> lines = SplitLines(ReadWholeFile(fileName));
    session.StartCounting(GUIText(kTextDecodingCustomFormat), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The step is the index of the line about to be applied.
        session.Step(static_cast<int>(i));
        ApplyLine(catalogue, state, lines[i]);
    }
}

void LoadCustomFormatFromBytes(TCardInfoList& catalogue, std::string_view bytes,
                               TCustomFormatState& state) {
    ResetCustomFormat(catalogue, state);
    for (const std::string& line : SplitLines(bytes)) {
        // Uses the same order of reset, then lines, as LoadCustomFormat, but without a progress
        // session.
        ApplyLine(catalogue, state, line);
    }
}

} // namespace tallowmere
