// The pictures drawn inside card cells of every editor grid and list: a card's format flags and
// a site's flags, counted from the cell's right edge.
#pragma once

class QPainter;

namespace tallowmere {

class TCardInfoItem;

// Room the flags take at the right of a title cell.
inline constexpr int kCardFlagsWidth = 82;
inline constexpr int kSiteFlagsWidth = 50;

// Erratum (when the card has one in the shown language), custom format, Standard, Expanded and
// Open icons, 16 pixels each, at y = top + 1.
void DrawCardFlags(QPainter& painter, const TCardInfoItem& card, bool frenchTexts, int top,
                   int right);
// Erratum, custom format and Standard icons of a site.
void DrawSiteFlags(QPainter& painter, const TCardInfoItem& card, bool frenchTexts, int top,
                   int right);

// The flag icon indices of a card, as drawn above (-1 for no erratum icon); for the tests and
// for the texts a screen reader is given.
// A format column the data says nothing of: no picture, "legality unknown" read out.
inline constexpr int kUnknownFlagIcon = -2;
struct TCardFlagIcons {
    int Erratum = -1;
    int Custom = 10;
    int Standard = 6;
    int Expanded = 0;
    int Open = 3;
};
TCardFlagIcons CardFlagIcons(const TCardInfoItem& card, bool frenchTexts);
// A site's three icons (no Expanded nor Open: those are left at their allowed pictures).
TCardFlagIcons SiteFlagIcons(const TCardInfoItem& card, bool frenchTexts);

} // namespace tallowmere
