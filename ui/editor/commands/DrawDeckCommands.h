// Edits of the two draw-deck lists: a quantity set from a source grid, plus and minus, a line
// removed, the list sorted. Each keeps only what it needs to undo itself.
#pragma once

#include "DeckDocument.h"

#include <QUndoCommand>
#include <vector>

namespace tallowmere {

class TSetQuantityCommand : public QUndoCommand {
public:
    TSetQuantityCommand(TDeckDocument& doc, TDeckSide side, TCardInfoItem* card, int quantity);
    void redo() override;
    void undo() override;

private:
    TDeckDocument& doc_;
    TDeckSide side_;
    TCardInfoItem* card_;
    int quantity_;
    int oldQuantity_ = 0;
    bool appended_ = false;
};

class TStepQuantityCommand : public QUndoCommand {
public:
    TStepQuantityCommand(TDeckDocument& doc, TDeckSide side, int line, int oldQuantity, int newQuantity);
    void redo() override;
    void undo() override;

private:
    void Apply(int quantity);
    TDeckDocument& doc_;
    TDeckSide side_;
    int line_;
    int oldQuantity_;
    int newQuantity_;
};

class TRemoveLineCommand : public QUndoCommand {
public:
    TRemoveLineCommand(TDeckDocument& doc, TDeckSide side, int line);
    void redo() override;
    void undo() override;

private:
    TDeckDocument& doc_;
    TDeckSide side_;
    int line_;
    TDeckCardItem removed_;
};

// Sorting reorders the lines; undo puts the former order back.
class TSortDrawDeckCommand : public QUndoCommand {
public:
    TSortDrawDeckCommand(TDeckDocument& doc, TDeckSide side, int order, bool french);
    void redo() override;
    void undo() override;

private:
    void Restore(const std::vector<TDeckCardItem>& lines);
    TDeckDocument& doc_;
    TDeckSide side_;
    int order_;
    bool french_;
    std::vector<TDeckCardItem> before_;
};

// Applies one of the ten list orders (0 title ... 9 culture, type and number) to a deck list.
void SortDeckList(TDeckCardList& list, int order, bool french);

} // namespace tallowmere
