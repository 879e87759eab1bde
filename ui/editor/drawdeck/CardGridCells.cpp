/*
 * Gives the display text of a card's cells, its culture icon and the names of the source grid's
 * columns. A culture is shown only when IsPageCulture accepts it for the page's side; otherwise
 * its cell is empty and has no icon.
 */
#include "CardGridCells.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CollectionTexts.h"
#include "DrawDeckSides.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "Pictures.h"

namespace tallowmere {

QString CardCellText(const TCardInfoItem& card, int column, TDeckSide side,
                     const TEditorLanguage& language) {
    const bool french = language.CardFrench();
    switch (column) {
    case kSourceCulture:
        if (!IsPageCulture(side, card.Culture))
            return {};
        // The culture name follows the interface language, while the type line and title follow
        // the card language.
        return FromModel(CultureName(card.Culture, language.Interface() == kLanguageFrench));
    case kSourceType:
        return FromModel(TypeLine(card, french));
    case kSourceNumber:
        return FromModel(card.CollectorInfo);
    case kSourceTitle:
        return FromModel(DisplayTitle(card, french, true));
    default:
        return {};
    }
}

int CultureIconOf(const TCardInfoItem& card, TDeckSide side) {
    // -1 means no icon, as kCultureIconRole expects.
    return IsPageCulture(side, card.Culture) ? CultureIconIndex(card.Culture) : -1;
}

QString QuantityText(int quantity) {
    return QStringLiteral("x %1").arg(quantity);
}

// The caption of the scratch pad toggle, the same in both languages.
QString ScratchPadCellText() {
    return QStringLiteral("Scratch pad");
}

QString SourceColumnName(int column, TDeckSide side) {
    // Card columns take their header texts from the side's Headers.
    if (column >= kSourceCulture && column <= kSourceTitle)
        return FromModel(GUIText(DrawDeckSideInfo(side).Headers[static_cast<std::size_t>(column)]));
    if (column >= kSourceQuantity1 && column < kSourceScratchPad)
        return QuantityText(column - kSourceQuantity1 + 1);
    if (column == kSourceScratchPad)
        return ScratchPadCellText();
    if (column == kSourceOwned)
        return FromModel(GUIText(kTextOwnedHeader));
    // Any other column has no name.
    return {};
}

} // namespace tallowmere
