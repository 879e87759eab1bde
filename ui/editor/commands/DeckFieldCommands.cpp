/*
 * Undo commands for every part of the deck but the draw decks. Each captures the old value from
 * the document's deck when constructed, so it must be built before it is pushed, and redo or undo
 * writes the new or old value into MutableDeck() and then calls the matching Notify method so
 * views refresh. Field, notes and adventure-card commands merge consecutive pushes that share an
 * id into one step, keeping the first old value and the latest new one. Scratch-pad commands
 * instead find or reinsert a line by its position.
 */
#include "DeckFieldCommands.h"

#include <memory>
#include <utility>

namespace tallowmere {

// --- TGeneralFieldCommand --------------------------------------------------------------------

TGeneralFieldCommand::TGeneralFieldCommand(TDeckDocument& doc, TGeneralField field,
                                           std::string value)
    : doc_(doc), field_(field), session_(doc.FieldSession()),
      old_(GeneralFieldOf(doc.Deck(), field)), new_(std::move(value)) {}

void TGeneralFieldCommand::redo() {
    GeneralFieldOf(doc_.MutableDeck(), field_) = new_;
    doc_.NotifyGeneral(field_);
}

void TGeneralFieldCommand::undo() {
    GeneralFieldOf(doc_.MutableDeck(), field_) = old_;
    doc_.NotifyGeneral(field_);
}

// QUndoStack offers a merge only with a command of the same id (1), so the static_cast lands on
// the same type. Two pushes merge only within one field session: EndFieldEdit bumps the counter,
// so typing in Email, leaving it and typing again gives two steps.
bool TGeneralFieldCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TGeneralFieldCommand*>(other);
    if (next->field_ != field_ || next->session_ != session_)
        return false;
    // The merged step keeps this command's old_ and takes the newest value, so one undo goes back
    // to before the first keystroke.
    new_ = next->new_;
    // Typing back to where the field started leaves no step behind.
    if (new_ == old_)
        setObsolete(true);
    return true;
}

// --- TEventDateCommand -----------------------------------------------------------------------

TEventDateCommand::TEventDateCommand(TDeckDocument& doc, std::chrono::year_month_day date)
    : doc_(doc), old_(doc.Deck().EventDate), new_(date) {}

void TEventDateCommand::redo() {
    doc_.MutableDeck().EventDate = new_;
    doc_.NotifyEventDate();
}

void TEventDateCommand::undo() {
    doc_.MutableDeck().EventDate = old_;
    doc_.NotifyEventDate();
}

// --- TAdventureCardCommand -------------------------------------------------------------------

TAdventureCardCommand::TAdventureCardCommand(TDeckDocument& doc, bool ring, TCardInfoItem* card)
    : doc_(doc), ring_(ring), old_(ring ? doc.Deck().OneRing() : doc.Deck().RingBearer),
      new_(card) {}

// Sets the One Ring through the deck's setter, or the ring-bearer field directly, and emits only
// that one signal.
void TAdventureCardCommand::Apply(TCardInfoItem* card) {
    if (ring_) {
        doc_.MutableDeck().SetOneRing(card);
        doc_.NotifyOneRing();
    } else {
        doc_.MutableDeck().RingBearer = card;
        doc_.NotifyRingBearer();
    }
}

void TAdventureCardCommand::redo() {
    Apply(new_);
}

// There is no session check here: any consecutive choices for the same card kind merge. The text
// takes the newest name, so the undo button names the last card chosen. For example, ring-bearer
// A, then B, then C gives one step from A to C, and walking back to A makes the step obsolete.
bool TAdventureCardCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TAdventureCardCommand*>(other);
    if (next->ring_ != ring_)
        return false;
    new_ = next->new_;
    setText(next->text());
    if (new_ == old_)
        setObsolete(true);
    return true;
}
void TAdventureCardCommand::undo() {
    Apply(old_);
}

// --- TSitesCommand ---------------------------------------------------------------------------

TSitesCommand::TSitesCommand(TDeckDocument& doc, const TSiteSlots& sites, int currentSlot)
    : doc_(doc), old_(doc.Sites()), new_(sites), oldCurrent_(currentSlot),
      newCurrent_(currentSlot) {}

// Writes every slot, the unchanged ones included, so undo and redo restore the whole arrangement;
// index n - 1 holds slot n.
void TSitesCommand::Apply(const TSiteSlots& sites, int currentSlot) {
    for (int n = 1; n <= kSiteSlotCount; ++n)
        doc_.MutableDeck().SetSite(n, sites[static_cast<std::size_t>(n - 1)]);
    doc_.NotifySites(currentSlot);
}

void TSitesCommand::redo() {
    Apply(new_, newCurrent_);
}
void TSitesCommand::undo() {
    Apply(old_, oldCurrent_);
}

// --- Scratch pad -----------------------------------------------------------------------------

TAddToScratchPadCommand::TAddToScratchPadCommand(TDeckDocument& doc, TCardInfoItem* card,
                                                 bool french)
    : doc_(doc), card_(card), french_(french) {}

// The deck's AddToScratchPad decides where the card goes, so its line is looked up afterwards for
// the view to select.
void TAddToScratchPadCommand::redo() {
    TDeckList& deck = doc_.MutableDeck();
    deck.AddToScratchPad(card_, french_);
    doc_.NotifyScratchPad(deck.ScratchPad.IndexOfCard(card_));
}

void TAddToScratchPadCommand::undo() {
    // The list is kept sorted, so taking the card out gives back the order it had.
    TDeckCardList& pad = doc_.MutableDeck().ScratchPad;
    // A card that is not found leaves the pad as it is, but the view is still notified, with no
    // selection.
    const int line = pad.IndexOfCard(card_);
    if (line >= 0)
        pad.Delete(line);
    doc_.NotifyScratchPad(-1);
}

TRemoveFromScratchPadCommand::TRemoveFromScratchPadCommand(TDeckDocument& doc, int line)
    : doc_(doc), line_(line) {}

// A line outside the pad makes redo do nothing and send no notification.
void TRemoveFromScratchPadCommand::redo() {
    TDeckCardList& pad = doc_.MutableDeck().ScratchPad;
    if (line_ < 0 || line_ >= pad.Count())
        return;
    removed_ = pad.Items(line_);
    pad.Delete(line_);
    doc_.NotifyScratchPad(-1);
}

void TRemoveFromScratchPadCommand::undo() {
    auto& lines = doc_.MutableDeck().ScratchPad.Lines();
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(line_), lines.size());
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 std::make_unique<TDeckCardItem>(removed_));
    doc_.NotifyScratchPad(static_cast<int>(at));
}

// --- TNotesCommand ---------------------------------------------------------------------------

TNotesCommand::TNotesCommand(TDeckDocument& doc, std::vector<std::string> lines)
    : doc_(doc), session_(doc.FieldSession()), old_(doc.Deck().Notes), new_(std::move(lines)) {}

void TNotesCommand::redo() {
    doc_.MutableDeck().Notes = new_;
    doc_.NotifyNotes();
}

void TNotesCommand::undo() {
    doc_.MutableDeck().Notes = old_;
    doc_.NotifyNotes();
}

// Only the field session separates note steps; id 2 keeps them from merging with field commands.
bool TNotesCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TNotesCommand*>(other);
    if (next->session_ != session_)
        return false;
    new_ = next->new_;
    if (new_ == old_)
        setObsolete(true);
    return true;
}

} // namespace tallowmere
