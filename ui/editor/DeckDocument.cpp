/*
 * Holds the deck being edited and its undo stack. Each edit method first checks whether anything
 * would change, and returns or only notifies when nothing would. Otherwise it pushes a named
 * command, which makes the change when the stack runs its redo. Reset and load clear the stack,
 * save marks it clean, and the modified state is the inverse of the stack's clean state, relayed
 * through ModifiedChanged. A file stamp taken at load and save lets ChangedOnDisk tell when the
 * file was changed from outside.
 */
#include "DeckDocument.h"

#include "CardInfoList.h"
#include "Configuration.h"
#include "DeckFieldCommands.h"
#include "DrawDeckCommands.h"
#include "StepNames.h"

namespace tallowmere {

// PlayerID, and any value outside the enum, fall out of the switch to the final return, so every
// path returns a reference.
std::string& GeneralFieldOf(TDeckList& deck, TGeneralField field) {
    switch (field) {
    case TGeneralField::EventName:
        return deck.EventName;
    case TGeneralField::PlayerName:
        return deck.PlayerName;
    case TGeneralField::DeckTitle:
        return deck.DeckTitle;
    case TGeneralField::DeckFormat:
        return deck.DeckFormat;
    case TGeneralField::Team:
        return deck.Team;
    case TGeneralField::Author:
        return deck.Author;
    case TGeneralField::Email:
        return deck.Email;
    case TGeneralField::WebSite:
        return deck.WebSite;
    case TGeneralField::PlayerID:
        break;
    }
    return deck.PlayerID;
}

const std::string& GeneralFieldOf(const TDeckList& deck, TGeneralField field) {
    // Casts away const only to share the switch, and hands the reference back const.
    return GeneralFieldOf(const_cast<TDeckList&>(deck), field);
}

TDeckDocument::TDeckDocument(QObject* parent) : QObject(parent) {
    // Clean means unmodified, so the flag is inverted.
    connect(&stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit ModifiedChanged(!clean); });
}

// --- Edits -----------------------------------------------------------------------------------

void TDeckDocument::SetQuantity(TDeckSide side, TCardInfoItem* card, int quantity) {
    // A card of another side (a site, The One Ring) would make a deck that does not open again.
    if (!card || quantity < 1 || card->Side != DrawDeckCardSide(side))
        return;
    const TDeckCardList& list = List(side);
    const int line = list.IndexOfCard(card);
    if (line >= 0 && list.Items(line).Quantity == quantity) {
        // Nothing changes, but the user still expects the line to be shown as the current one.
        NotifyDrawDeck(side, line);
        return;
    }
    Push(new TSetQuantityCommand(*this, side, card, quantity),
         QuantityStepName(card, stepTitlesFrench_, quantity));
}

void TDeckDocument::StepQuantity(TDeckSide side, int line, int delta) {
    const TDeckCardList& list = List(side);
    if (line < 0 || line >= list.Count())
        return;
    const int old = list.Items(line).Quantity;
    // TDeckList::StepQuantity is run on a one-line copy, so the resulting quantity is known before
    // anything is pushed. A step that leaves it unchanged pushes nothing.
    TDeckCardList probe;
    probe.Add(list.Items(line));
    TDeckList::StepQuantity(probe, 0, delta);
    const int updated = probe.Items(0).Quantity;
    if (updated == old)
        return;
    Push(new TStepQuantityCommand(*this, side, line, old, updated),
         QuantityStepName(list.Items(line).Card, stepTitlesFrench_, updated));
}

void TDeckDocument::RemoveLine(TDeckSide side, int line) {
    if (line < 0 || line >= List(side).Count())
        return;
    // The card is read before the push, since pushing runs the command at once.
    const TCardInfoItem* card = List(side).Items(line).Card;
    Push(new TRemoveLineCommand(*this, side, line), RemoveLineStepName(card, stepTitlesFrench_));
}

void TDeckDocument::SortDrawDeck(TDeckSide side, int order, bool french) {
    // Sorting pushes a step even when the order would come out the same.
    Push(new TSortDrawDeckCommand(*this, side, order, french), SortStepName());
}

void TDeckDocument::SetRingBearer(TCardInfoItem* card) {
    if (card == deck_.RingBearer)
        return;
    Push(new TAdventureCardCommand(*this, false, card),
         AdventureCardStepName(false, card, stepTitlesFrench_));
}

void TDeckDocument::SetOneRing(TCardInfoItem* card) {
    if (card == deck_.OneRing())
        return;
    Push(new TAdventureCardCommand(*this, true, card),
         AdventureCardStepName(true, card, stepTitlesFrench_));
}

TSiteSlots TDeckDocument::Sites() const {
    TSiteSlots sites{};
    // Slots are numbered from 1 in the deck and from 0 in TSiteSlots.
    for (int n = 1; n <= kSiteSlotCount; ++n)
        sites[static_cast<std::size_t>(n - 1)] = deck_.GetSite(n);
    return sites;
}

void TDeckDocument::SetSites(const TSiteSlots& sites, int currentSlot) {
    // Unchanged sites push nothing but still notify the current slot, as SetQuantity does for its
    // line.
    if (sites == Sites()) {
        NotifySites(currentSlot);
        return;
    }
    Push(new TSitesCommand(*this, sites, currentSlot), SitesStepName());
}

void TDeckDocument::SetGeneralField(TGeneralField field, const std::string& value) {
    if (GeneralFieldOf(deck_, field) == value)
        return;
    Push(new TGeneralFieldCommand(*this, field, value), FieldStepName(field));
}

void TDeckDocument::SetEventDate(std::chrono::year_month_day date) {
    if (date == deck_.EventDate)
        return;
    Push(new TEventDateCommand(*this, date), EventDateStepName());
}

int TDeckDocument::AddToScratchPad(TCardInfoItem* card, bool french) {
    if (!card)
        return -1;
    // A card already on the pad is not added twice. In either case the line is looked up
    // afterwards, so the call returns the existing line or the new one. The step name uses the
    // french argument, not stepTitlesFrench_.
    if (deck_.ScratchPad.IndexOfCardID(card->ID) < 0)
        Push(new TAddToScratchPadCommand(*this, card, french),
             ScratchPadStepName(card, french, true));
    const int line = deck_.ScratchPad.IndexOfCardID(card->ID);
    NotifyScratchPad(line);
    return line;
}

void TDeckDocument::RemoveFromScratchPad(int line) {
    if (line < 0 || line >= deck_.ScratchPad.Count())
        return;
    const TCardInfoItem* card = deck_.ScratchPad.Items(line).Card;
    Push(new TRemoveFromScratchPadCommand(*this, line),
         ScratchPadStepName(card, stepTitlesFrench_, false));
}

void TDeckDocument::SetNotes(const std::vector<std::string>& lines) {
    if (lines == deck_.Notes)
        return;
    Push(new TNotesCommand(*this, lines), NotesStepName());
}

// Each step's name is set here, so commands are built without one.
void TDeckDocument::Push(QUndoCommand* command, const QString& name) {
    command->setText(name);
    stack_.push(command);
}

// Every push that edits makes becomes part of one undo step named text.
void TDeckDocument::PushMacro(const QString& text, const std::function<void()>& edits) {
    stack_.beginMacro(text);
    edits();
    stack_.endMacro();
}

// --- Whole-deck operations -------------------------------------------------------------------

void TDeckDocument::AfterReplace() {
    // Clearing drops every undo step of the previous deck; setClean then marks the new contents as
    // unmodified.
    stack_.clear();
    stack_.setClean();
    emit DeckReset();
    emit FileNameChanged();
    emit ModifiedChanged(IsModified());
}

void TDeckDocument::ResetToDefaults(const TdmConfiguration& config) {
    deck_.Clear();
    deck_.EventName = config.Event;
    deck_.EventDate = config.Date.value_or(Today());
    deck_.PlayerName = config.PlayerName;
    deck_.DeckTitle = config.DeckTitle;
    deck_.Team = config.Team;
    deck_.Author = config.Author;
    deck_.Email = config.Email;
    deck_.WebSite = config.WebSite;
    deck_.DeckFormat = config.DeckFormat;
    deck_.PlayerID = config.PlayerID;
    // An empty stamp: a new deck has no file to compare against.
    diskStamp_ = {};
    AfterReplace();
}

void TDeckDocument::Load(const std::string& path, const TCardInfoList& catalogue) {
    deck_.Clear();
    // Taken before the read: a change made while reading is noticed at the next save.
    diskStamp_ = FileStampOf(path);
    try {
        RequireDeckFile(path);
        deck_.LoadFromFile(path, catalogue);
    } catch (...) {
        AfterReplace();
        throw;
    }
    AfterReplace();
}

void TDeckDocument::Save(const std::string& path) {
    deck_.SaveToFile(path);
    // The stamp is taken after writing, so this save is not later seen as an outside change.
    diskStamp_ = FileStampOf(path);
    stack_.setClean();
    emit FileNameChanged();
    emit ModifiedChanged(IsModified());
}

bool TDeckDocument::ChangedOnDisk() const {
    if (deck_.FileName.empty())
        return false;
    const TFileStamp now = FileStampOf(deck_.FileName);
    // A file that no longer exists is not reported as changed.
    return now.Exists && now != diskStamp_;
}

void TDeckDocument::MarkModified() {
    // resetClean leaves no index clean, so the deck stays modified until the next save, even after
    // every step is undone.
    stack_.resetClean();
    emit ModifiedChanged(IsModified());
}

void TDeckDocument::Restore(const std::string& copyPath, const std::string& originalPath,
                            const TCardInfoList& catalogue) {
    // The copy is loaded first, then the deck takes the original's name and stamp. Saving then
    // goes to the original, and the restored contents count as unsaved.
    Load(copyPath, catalogue);
    deck_.FileName = originalPath;
    diskStamp_ = FileStampOf(originalPath);
    emit FileNameChanged();
    MarkModified();
}

} // namespace tallowmere
