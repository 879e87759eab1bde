// The name of each kind of deck edit, as the undo and redo buttons show it ("Gimli x 2"). A name
// is made in the interface language of the moment the edit is made and stays with the step.
#pragma once

#include "DeckDocument.h"

#include <QString>

namespace tallowmere {

class TCardInfoItem;

inline constexpr int kTextUndo = 550;
inline constexpr int kTextRedo = 551;
inline constexpr int kTextUndoStep = 552;
inline constexpr int kTextRedoStep = 553;
inline constexpr int kTextStepRemoveLine = 554;
inline constexpr int kTextStepSort = 555;
inline constexpr int kTextStepSites = 556;
inline constexpr int kTextStepScratchPadAdd = 557;
inline constexpr int kTextStepScratchPadRemove = 558;
inline constexpr int kTextStepNotes = 559;
inline constexpr int kTextStepEventDate = 560;
inline constexpr int kTextStepLabelValue = 561;

QString CardTitleForStep(const TCardInfoItem* card, bool french);
QString QuantityStepName(const TCardInfoItem* card, bool french, int quantity);
QString RemoveLineStepName(const TCardInfoItem* card, bool french);
QString SortStepName();
QString AdventureCardStepName(bool oneRing, const TCardInfoItem* card, bool french);
QString SitesStepName();
QString FieldStepName(TGeneralField field);
QString EventDateStepName();
QString ScratchPadStepName(const TCardInfoItem* card, bool french, bool added);
QString NotesStepName();

} // namespace tallowmere
