// The user's custom tournament format: a title, comments, a most-copies-per-title rule and an
// allowance on every card (`TCardInfoItem::MaxCopies`).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class IProgress;
class TCardInfoItem;
class TCardInfoList;

// The sites a format plays: one path, the Shadows' unnumbered sites, or any one of the three
// numbered paths (the movie formats). `Any` sets no rule.
enum class TSitePath : std::uint8_t { Any, Fellowship, Towers, King, Shadows, Multipath };

// The keyword of a path in a custom format file ("FELLOWSHIP", "TOWERS", "KING", "SHADOWS",
// "MULTIPATH"); empty for `Any`.
std::string_view SitePathName(TSitePath path);
// The path of a keyword, letter case ignored; the community's "TWO_TOWERS" is Towers.
std::optional<TSitePath> SitePathFromName(std::string_view name);
// The path a site card lies on, `Any` for a card that is not a site.
TSitePath SitePathOfCard(const TCardInfoItem& card);

inline constexpr int kDefaultMinDrawDeck = 60;

struct TCustomFormatState {
    std::string Title;
    std::vector<std::string> Comments;
    int MaxPerTitle = 4;
    TSitePath SitePath = TSitePath::Any;
    int MinDrawDeck = kDefaultMinDrawDeck;

    bool operator==(const TCustomFormatState&) const = default;
};

// The lines of a custom format file that carry the state (not the allowances), CR LF ended:
// what LoadCustomFormatFromBytes reads back into an equal state. The site path and the draw
// deck minimum have keywords of their own ("SitePath", "MinDeckSize"), written only when they
// differ from the default, so that a copy of the program that does not know them reads the
// rest unchanged.
std::string CustomFormatStateLines(const TCustomFormatState& state);

// No custom format: empty title and comments, 4 copies per title, every card allows 4.
void ResetCustomFormat(TCardInfoList& catalogue, TCustomFormatState& state);

// Resets, then reads a custom format file into the state and the cards' allowances: lines of
// tab-separated fields starting with "Title", "Comment", "MaxCardPerTitle", "SitePath",
// "MinDeckSize", "Cards" or "Sets", applied in file order; other lines are passed over. A malformed
// line never fails the load: it is skipped or applies in part. Throws TmError when the file cannot
// be read; the state then keeps what was reset.
void LoadCustomFormat(TCardInfoList& catalogue, const std::string& fileName,
                      TCustomFormatState& state, IProgress* progress = nullptr);

// The same from the file's bytes, without progress; never throws TmError.
void LoadCustomFormatFromBytes(TCardInfoList& catalogue, std::string_view bytes,
                               TCustomFormatState& state);

} // namespace tallowmere
