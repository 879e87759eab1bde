/*
 * Gives the flag indices chosen by CardCellPainter their words in the interface language, and
 * joins them with the owned count for screen reader row texts and tooltips. Every text is fetched
 * from GUIText by number and passed through FromModel. The flag words sit at consecutive numbers
 * starting at kTextFirstCardFlag, so an icon index is an offset into them.
 */
#include "CardIconTexts.h"

#include "AppLanguages.h"
#include "CardCellPainter.h"
#include "CardInfo.h"
#include "CardText.h"
#include "ModelText.h"

namespace tallowmere {

namespace {

constexpr int kTextFirstCardFlag = 700;
constexpr int kTextOwned = 713;
constexpr int kTextNotOwned = 714;
constexpr int kTextCardIconsLegend = 717;
constexpr int kTextOwnedEnoughColour = 718;
constexpr int kTextOwnedTooFewColour = 719;
constexpr int kTextUnknownLegality = 1001;

// An empty cell text is left out, so the spoken text does not start with a bare comma. The owned
// state always comes last.
QString RowText(const QString& shown, const QStringList& flags, const TCardInfoItem& card) {
    QStringList parts;
    if (!shown.isEmpty())
        parts << shown;
    parts << flags << OwnedText(card);
    return parts.join(QStringLiteral(", "));
}

QString ToolTip(const QStringList& flags, const TCardInfoItem& card) {
    return (QStringList(flags) << OwnedText(card)).join(QLatin1Char('\n'));
}

} // namespace

QString CardFlagIconText(int icon) {
    if (icon == kUnknownFlagIcon)
        return FromModel(GUIText(kTextUnknownLegality));
    // Indices outside 0..12, other than the unknown mark, give an empty string.
    if (icon < 0 || icon >= kCardFlagIconCount)
        return {};
    // For example, icon 9 reads text 709.
    return FromModel(GUIText(kTextFirstCardFlag + icon));
}

QStringList CardFlagTexts(const TCardInfoItem& card, bool frenchTexts) {
    const TCardFlagIcons icons = CardFlagIcons(card, frenchTexts);
    QStringList texts;
    if (icons.Erratum >= 0)
        texts << CardFlagIconText(icons.Erratum);
    texts << CardFlagIconText(icons.Custom) << CardFlagIconText(icons.Standard)
          << CardFlagIconText(icons.Expanded) << CardFlagIconText(icons.Open);
    return texts;
}

QStringList SiteFlagTexts(const TCardInfoItem& card, bool frenchTexts) {
    const TCardFlagIcons icons = SiteFlagIcons(card, frenchTexts);
    QStringList texts;
    if (icons.Erratum >= 0)
        texts << CardFlagIconText(icons.Erratum);
    texts << CardFlagIconText(icons.Custom) << CardFlagIconText(icons.Standard);
    return texts;
}

QString OwnedText(const TCardInfoItem& card) {
    if (card.CollectionQuantity <= 0)
        return FromModel(GUIText(kTextNotOwned));
    // The owned text's placeholder is filled by arg with the count.
    return FromModel(GUIText(kTextOwned)).arg(card.CollectionQuantity);
}

QString CardRowAccessibleText(const QString& shown, const TCardInfoItem& card, bool frenchTexts) {
    return RowText(shown, CardFlagTexts(card, frenchTexts), card);
}

QString SiteRowAccessibleText(const QString& shown, const TCardInfoItem& card, bool frenchTexts) {
    return RowText(shown, SiteFlagTexts(card, frenchTexts), card);
}

QString CardFlagsToolTip(const TCardInfoItem& card, bool frenchTexts) {
    const QString tip = ToolTip(CardFlagTexts(card, frenchTexts), card);
    const std::string erratum = ErratumPlainLine(card, frenchTexts);
    // Without an erratum line the tooltip stays plain text, its lines split by newlines.
    if (erratum.empty())
        return tip;
    // Rich text, so that a long erratum wraps instead of widening the tip past the screen.
    return QStringLiteral("<qt>") +
           tip.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("<br>") + FromModel(erratum).toHtmlEscaped() + QStringLiteral("</qt>");
}

QString SiteFlagsToolTip(const TCardInfoItem& card, bool frenchTexts) {
    return ToolTip(SiteFlagTexts(card, frenchTexts), card);
}

QString OwnedEnoughColourText() {
    return FromModel(GUIText(kTextOwnedEnoughColour));
}

QString OwnedTooFewColourText() {
    return FromModel(GUIText(kTextOwnedTooFewColour));
}

QString CardIconsLegendTitle() {
    return FromModel(GUIText(kTextCardIconsLegend));
}

} // namespace tallowmere
