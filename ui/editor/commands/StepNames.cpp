/*
 * Builds the texts the undo and redo buttons show for each kind of step, from the interface text
 * table and the card's title. When French is asked for but a card has no TitleVF, TitleVO is used
 * instead, and a missing card reads as a dash.
 */
#include "StepNames.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "ModelText.h"

namespace tallowmere {

namespace {

QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// The labels of the general information fields, in TGeneralField order.
constexpr int kFieldLabels[kGeneralFieldCount] = {21, 22, 23, 292, 212, 213, 214, 215, 293};
constexpr int kTextRingBearer = 24;
constexpr int kTextOneRing = 25;

} // namespace

QString CardTitleForStep(const TCardInfoItem* card, bool french) {
    if (!card)
        return QStringLiteral("-");
    const std::string& title = french && !card->TitleVF.empty() ? card->TitleVF : card->TitleVO;
    return FromModel(title);
}

// For quantity 3 this gives the card title followed by " x 3".
QString QuantityStepName(const TCardInfoItem* card, bool french, int quantity) {
    return QStringLiteral("%1 x %2").arg(CardTitleForStep(card, french)).arg(quantity);
}

QString RemoveLineStepName(const TCardInfoItem* card, bool french) {
    return Text(kTextStepRemoveLine).arg(CardTitleForStep(card, french));
}

QString SortStepName() {
    return Text(kTextStepSort);
}

// Fills the label-and-value text with the One Ring or ring-bearer label first, then the card
// title.
QString AdventureCardStepName(bool oneRing, const TCardInfoItem* card, bool french) {
    return Text(kTextStepLabelValue)
        .arg(Text(oneRing ? kTextOneRing : kTextRingBearer), CardTitleForStep(card, french));
}

QString SitesStepName() {
    return Text(kTextStepSites);
}

// Indexes the label table by the enum's value, so TGeneralField's order and count must match
// kFieldLabels.
QString FieldStepName(TGeneralField field) {
    return Text(kFieldLabels[static_cast<int>(field)]);
}

QString EventDateStepName() {
    return Text(kTextStepEventDate);
}

QString ScratchPadStepName(const TCardInfoItem* card, bool french, bool added) {
    return Text(added ? kTextStepScratchPadAdd : kTextStepScratchPadRemove)
        .arg(CardTitleForStep(card, french));
}

QString NotesStepName() {
    return Text(kTextStepNotes);
}

} // namespace tallowmere
