/*
 * Turns a card's legality and copy-limit fields into flag icon indices, then paints them at fixed
 * offsets from a cell's right edge. Choosing the indices is kept apart from drawing, so the same
 * choice also feeds the spoken texts and tooltips. An unknown legality replaces the computed icon
 * after the fact.
 */
#include "CardCellPainter.h"

#include "CardInfo.h"
#include "Pictures.h"

#include <QPainter>

namespace tallowmere {

TCardFlagIcons CardFlagIcons(const TCardInfoItem& card, bool frenchTexts) {
    TCardFlagIcons icons;
    // The erratum icon warns about the texts shown: the other language's erratum is not drawn.
    if (frenchTexts ? card.HasErratumVF : card.HasErratumVO)
        icons.Erratum = 9;
    // MaxCopies of 0 or less gives 12, 1 to 3 gives 11, and 4 or more gives 10.
    icons.Custom = card.MaxCopies <= 0 ? 12 : card.MaxCopies < 4 ? 11 : 10;
    icons.Standard = (card.NotLegal || card.StandardXList) ? 8 : card.StandardXListHunters ? 7 : 6;
    icons.Expanded = (card.NotLegal || card.ExpandedXList) ? 2 : card.ExpandedRList ? 1 : 0;
    icons.Open = card.NotLegal ? 5 : card.OpenBlockRList ? 4 : 3;
    // Checked last, so an unknown column wins even over NotLegal.
    if (card.StandardUnknown)
        icons.Standard = kUnknownFlagIcon;
    if (card.ExpandedUnknown)
        icons.Expanded = kUnknownFlagIcon;
    if (card.OpenUnknown)
        icons.Open = kUnknownFlagIcon;
    return icons;
}

void DrawCardFlags(QPainter& painter, const TCardInfoItem& card, bool frenchTexts, int top,
                   int right) {
    const TCardFlagIcons icons = CardFlagIcons(card, frenchTexts);
    const int y = top + 1;
    // With no erratum the index stays -1 and the slot at right - 82 is left empty. The four other
    // slots are 16 pixels apart, the last at right - 18.
    if (icons.Erratum >= 0)
        PaintCardFlag(painter, QPoint(right - 82, y), icons.Erratum);
    PaintCardFlag(painter, QPoint(right - 66, y), icons.Custom);
    PaintCardFlag(painter, QPoint(right - 50, y), icons.Standard);
    PaintCardFlag(painter, QPoint(right - 34, y), icons.Expanded);
    PaintCardFlag(painter, QPoint(right - 18, y), icons.Open);
}

TCardFlagIcons SiteFlagIcons(const TCardInfoItem& card, bool frenchTexts) {
    TCardFlagIcons icons;
    if (frenchTexts ? card.HasErratumVF : card.HasErratumVO)
        icons.Erratum = 9;
    // A site has no middle case: allowed copies give 10 and none give 12, and Standard has no 7.
    icons.Custom = card.MaxCopies > 0 ? 10 : 12;
    icons.Standard = card.StandardUnknown                    ? kUnknownFlagIcon
                     : (card.NotLegal || card.StandardXList) ? 8
                                                             : 6;
    return icons;
}

void DrawSiteFlags(QPainter& painter, const TCardInfoItem& card, bool frenchTexts, int top,
                   int right) {
    const TCardFlagIcons icons = SiteFlagIcons(card, frenchTexts);
    const int y = top + 1;
    if (icons.Erratum >= 0)
        PaintCardFlag(painter, QPoint(right - 50, y), icons.Erratum);
    PaintCardFlag(painter, QPoint(right - 34, y), icons.Custom);
    PaintCardFlag(painter, QPoint(right - 18, y), icons.Standard);
}

} // namespace tallowmere
