// The words of what a card row's pictures show: the format flags, the erratum mark and the owned
// state the quantity colours give. Tooltips, the icon legend and every card grid's screen reader
// text say them through here, in the interface language.
#pragma once

#include <QString>
#include <QStringList>

namespace tallowmere {

class TCardInfoItem;

// The meaning of one card flag picture (0 to 12, the indices DrawCardFlags paints).
inline constexpr int kCardFlagIconCount = 13;
QString CardFlagIconText(int icon);

// The meanings of the flags drawn for a card, or for a site, left to right.
QStringList CardFlagTexts(const TCardInfoItem& card, bool frenchTexts);
QStringList SiteFlagTexts(const TCardInfoItem& card, bool frenchTexts);

// "owned 2" or "not owned", from the collection file.
QString OwnedText(const TCardInfoItem& card);

// A row's spoken text: what the cell shows, then its flags and the owned state.
QString CardRowAccessibleText(const QString& shown, const TCardInfoItem& card, bool frenchTexts);
QString SiteRowAccessibleText(const QString& shown, const TCardInfoItem& card, bool frenchTexts);

// The tooltip of a card's title cell: one flag per line, then the owned state.
QString CardFlagsToolTip(const TCardInfoItem& card, bool frenchTexts);
QString SiteFlagsToolTip(const TCardInfoItem& card, bool frenchTexts);

// The two colours of the quantity cells, as the legend explains them.
QString OwnedEnoughColourText();
QString OwnedTooFewColourText();
QString CardIconsLegendTitle();

} // namespace tallowmere
