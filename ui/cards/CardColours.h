// The colours of the card face: each culture has a panel colour (the face) and a title colour
// (the title, type and collector panels and the text background). Sites have their own pair.
#pragma once

#include <QColor>

namespace tallowmere {

class TCardInfoItem;

struct TCardColours {
    QColor Panel;
    QColor Title;
};

// The pair of a draw-deck card, ring-bearer or One Ring, by culture (Gollum by side).
TCardColours CardColours(const TCardInfoItem& card);
// The pair of a site shown as a site: sites 3 and 6 are grey, the others sand.
TCardColours SiteColours(const TCardInfoItem& site);
// The title panels before any card was shown.
QColor NoCardTitleColour();

} // namespace tallowmere
