#include "DeckDocument.h"

#include "CardInfoList.h"
#include "Configuration.h"
#include "DeckFieldCommands.h"
#include "DrawDeckCommands.h"

namespace tallowmere {

std::string& GeneralFieldOf(TDeckList& deck, TGeneralField field) {
    switch (field) {
    case TGeneralField::EventName: return deck.EventName;
    case TGeneralField::PlayerName: return deck.PlayerName;
    case TGeneralField::DeckTitle: return deck.DeckTitle;
    case TGeneralField::DeckFormat: return deck.DeckFormat;
    case TGeneralField::Team: return deck.Team;
    case TGeneralField::Author: return deck.Author;
    case TGeneralField::Email: return deck.Email;
    case TGeneralField::WebSite: return deck.WebSite;
    case TGeneralField::PlayerID: break;
    }
    return deck.PlayerID;
}

const std::string& GeneralFieldOf(const TDeckList& deck, TGeneralField field) {
    return GeneralFieldOf(const_cast<TDeckList&>(deck), field);
}

TDeckDocument::TDeckDocument(QObject* parent) : QObject(parent) {
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit ModifiedChanged(!clean); });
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
    auto* command = new TSetQuantityCommand(*this, side, card, quantity);
    command->setText(tr("Set quantity"));
    stack_.push(command);
}

void TDeckDocument::StepQuantity(TDeckSide side, int line, int delta) {
    const TDeckCardList& list = List(side);
    if (line < 0 || line >= list.Count())
        return;
    const int old = list.Items(line).Quantity;
    TDeckCardList probe;
    probe.Add(list.Items(line));
    TDeckList::StepQuantity(probe, 0, delta);
    const int updated = probe.Items(0).Quantity;
    if (updated == old)
        return;
    stack_.push(new TStepQuantityCommand(*this, side, line, old, updated));
}

void TDeckDocument::RemoveLine(TDeckSide side, int line) {
    if (line < 0 || line >= List(side).Count())
        return;
    stack_.push(new TRemoveLineCommand(*this, side, line));
}

void TDeckDocument::SortDrawDeck(TDeckSide side, int order, bool french) {
    stack_.push(new TSortDrawDeckCommand(*this, side, order, french));
}

void TDeckDocument::SetRingBearer(TCardInfoItem* card) {
    if (card == deck_.RingBearer)
        return;
    stack_.push(new TAdventureCardCommand(*this, false, card));
}

void TDeckDocument::SetOneRing(TCardInfoItem* card) {
    if (card == deck_.OneRing())
        return;
    stack_.push(new TAdventureCardCommand(*this, true, card));
}

TSiteSlots TDeckDocument::Sites() const {
    TSiteSlots sites{};
    for (int n = 1; n <= kSiteSlotCount; ++n)
        sites[static_cast<std::size_t>(n - 1)] = deck_.GetSite(n);
    return sites;
}

void TDeckDocument::SetSites(const TSiteSlots& sites, int currentSlot) {
    if (sites == Sites()) {
        NotifySites(currentSlot);
        return;
    }
    stack_.push(new TSitesCommand(*this, sites, currentSlot));
}

void TDeckDocument::SetGeneralField(TGeneralField field, const std::string& value) {
    if (GeneralFieldOf(deck_, field) == value)
        return;
    stack_.push(new TGeneralFieldCommand(*this, field, value));
}

void TDeckDocument::SetEventDate(std::chrono::year_month_day date) {
    if (date == deck_.EventDate)
        return;
    stack_.push(new TEventDateCommand(*this, date));
}

int TDeckDocument::AddToScratchPad(TCardInfoItem* card, bool french) {
    if (!card)
        return -1;
    if (deck_.ScratchPad.IndexOfCardID(card->ID) < 0)
        stack_.push(new TAddToScratchPadCommand(*this, card, french));
    const int line = deck_.ScratchPad.IndexOfCardID(card->ID);
    NotifyScratchPad(line);
    return line;
}

void TDeckDocument::RemoveFromScratchPad(int line) {
    if (line < 0 || line >= deck_.ScratchPad.Count())
        return;
    stack_.push(new TRemoveFromScratchPadCommand(*this, line));
}

void TDeckDocument::SetNotes(const std::vector<std::string>& lines) {
    if (lines == deck_.Notes)
        return;
    stack_.push(new TNotesCommand(*this, lines));
}

void TDeckDocument::PushMacro(const QString& text, const std::function<void()>& edits) {
    stack_.beginMacro(text);
    edits();
    stack_.endMacro();
}

// --- Whole-deck operations -------------------------------------------------------------------

void TDeckDocument::AfterReplace() {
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
    AfterReplace();
}

void TDeckDocument::Load(const std::string& path, const TCardInfoList& catalogue) {
    deck_.Clear();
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
    stack_.setClean();
    emit FileNameChanged();
    emit ModifiedChanged(IsModified());
}

void TDeckDocument::MarkModified() {
    stack_.resetClean();
    emit ModifiedChanged(IsModified());
}

void TDeckDocument::Restore(const std::string& copyPath, const std::string& originalPath,
                            const TCardInfoList& catalogue) {
    Load(copyPath, catalogue);
    deck_.FileName = originalPath;
    emit FileNameChanged();
    MarkModified();
}

} // namespace tallowmere
