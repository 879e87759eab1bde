/*
 * Undo commands for the two draw-deck lists. Each picks its list with TDeckDocument::ListOf and
 * announces the change with NotifyDrawDeck and the line to select, or -1. The quantity and removal
 * commands record on redo what they overwrite (the prior quantity, the removed line, whether the
 * card was appended), so undo restores exactly that, while sorting takes a copy of the whole list
 * first. SortDeckList maps a stored order number onto the list's sort methods.
 */
#include "DrawDeckCommands.h"

#include "SortOrders.h"

#include <memory>

namespace tallowmere {

// Any order value not listed, such as the title order or a number out of range, sorts by title.
// Only the number order ignores the language flag.
void SortDeckList(TDeckCardList& list, int order, bool french) {
    switch (static_cast<TSourceListOrder>(order)) {
    case TSourceListOrder::Number: list.SortByNumber(); break;
    case TSourceListOrder::TypeTitle: list.SortByTypeTitle(french); break;
    case TSourceListOrder::TypeNumber: list.SortByTypeNumber(french); break;
    case TSourceListOrder::TypeCultTitle: list.SortByTypeCultTitle(french); break;
    case TSourceListOrder::TypeCultNumber: list.SortByTypeCultNumber(french); break;
    case TSourceListOrder::CultTitle: list.SortByCultTitle(french); break;
    case TSourceListOrder::CultNumber: list.SortByCultNumber(french); break;
    case TSourceListOrder::CultTypeTitle: list.SortByCultTypeTitle(french); break;
    case TSourceListOrder::CultTypeNumber: list.SortByCultTypeNumber(french); break;
    default: list.SortByTitle(french); break;
    }
}

// --- TSetQuantityCommand ---------------------------------------------------------------------

TSetQuantityCommand::TSetQuantityCommand(TDeckDocument& doc, TDeckSide side, TCardInfoItem* card,
                                         int quantity)
    : doc_(doc), side_(side), card_(card), quantity_(quantity) {}

// Looks the card up before the edit. If it is absent, SetQuantity appends it, so the new line is
// the last one; if it is present, its quantity is kept for undo. Both are recomputed on each redo.
void TSetQuantityCommand::redo() {
    TDeckCardList& list = TDeckDocument::ListOf(doc_.MutableDeck(), side_);
    const int line = list.IndexOfCard(card_);
    appended_ = line < 0;
    if (!appended_)
        oldQuantity_ = list.Items(line).Quantity;
    TDeckList::SetQuantity(list, card_, quantity_);
    doc_.NotifyDrawDeck(side_, appended_ ? list.Count() - 1 : line);
}

// Finds the card again rather than keeping an index. A line this step appended is deleted
// outright, and an existing line gets its old quantity back.
void TSetQuantityCommand::undo() {
    TDeckCardList& list = TDeckDocument::ListOf(doc_.MutableDeck(), side_);
    const int line = list.IndexOfCard(card_);
    if (line < 0)
        return;
    if (appended_)
        list.Delete(line);
    else
        list.Items(line).Quantity = oldQuantity_;
    doc_.NotifyDrawDeck(side_, appended_ ? -1 : line);
}

// --- TStepQuantityCommand --------------------------------------------------------------------

TStepQuantityCommand::TStepQuantityCommand(TDeckDocument& doc, TDeckSide side, int line,
                                           int oldQuantity, int newQuantity)
    : doc_(doc), side_(side), line_(line), oldQuantity_(oldQuantity), newQuantity_(newQuantity) {}

// Both quantities come from the caller. A line outside the list makes the step do nothing and send
// no notification.
void TStepQuantityCommand::Apply(int quantity) {
    TDeckCardList& list = TDeckDocument::ListOf(doc_.MutableDeck(), side_);
    if (line_ < 0 || line_ >= list.Count())
        return;
    list.Items(line_).Quantity = quantity;
    doc_.NotifyDrawDeck(side_, line_);
}

void TStepQuantityCommand::redo() { Apply(newQuantity_); }
void TStepQuantityCommand::undo() { Apply(oldQuantity_); }

// --- TRemoveLineCommand ----------------------------------------------------------------------

TRemoveLineCommand::TRemoveLineCommand(TDeckDocument& doc, TDeckSide side, int line)
    : doc_(doc), side_(side), line_(line) {}

// Copies the line before deleting it so undo can rebuild it; the selection is cleared because the
// line is gone.
void TRemoveLineCommand::redo() {
    TDeckCardList& list = TDeckDocument::ListOf(doc_.MutableDeck(), side_);
    if (line_ < 0 || line_ >= list.Count())
        return;
    removed_ = list.Items(line_);
    list.Delete(line_);
    doc_.NotifyDrawDeck(side_, -1);
}

// Reinserts at the old index, clamped to the list's length, and selects the restored line.
void TRemoveLineCommand::undo() {
    auto& lines = TDeckDocument::ListOf(doc_.MutableDeck(), side_).Lines();
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(line_), lines.size());
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::make_unique<TDeckCardItem>(removed_));
    doc_.NotifyDrawDeck(side_, static_cast<int>(at));
}

// --- TSortDrawDeckCommand --------------------------------------------------------------------

TSortDrawDeckCommand::TSortDrawDeckCommand(TDeckDocument& doc, TDeckSide side, int order, bool french)
    : doc_(doc), side_(side), order_(order), french_(french) {}

// Copies every line by value before sorting so undo can refill the former order; the copy is
// retaken on each redo.
void TSortDrawDeckCommand::redo() {
    TDeckCardList& list = TDeckDocument::ListOf(doc_.MutableDeck(), side_);
    before_.clear();
    for (const auto& line : list.Lines())
        before_.push_back(*line);
    SortDeckList(list, order_, french_);
    doc_.NotifyDrawDeck(side_, -1);
}

void TSortDrawDeckCommand::undo() { Restore(before_); }

// Empties the list and adds the saved lines back one by one in their saved order.
void TSortDrawDeckCommand::Restore(const std::vector<TDeckCardItem>& lines) {
    TDeckCardList& list = TDeckDocument::ListOf(doc_.MutableDeck(), side_);
    list.Clear();
    for (const auto& line : lines)
        list.Add(line);
    doc_.NotifyDrawDeck(side_, -1);
}

} // namespace tallowmere
