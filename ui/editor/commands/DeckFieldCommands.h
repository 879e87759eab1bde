// Edits of everything but the draw deck: general information fields and the date, ring-bearer,
// One Ring, site sites, scratch pad and notes.
#pragma once

#include "DeckDocument.h"

#include <QUndoCommand>
#include <chrono>
#include <string>
#include <vector>

namespace tallowmere {

// Consecutive typing in one field merges into one step while the field keeps the focus.
class TGeneralFieldCommand : public QUndoCommand {
public:
    TGeneralFieldCommand(TDeckDocument& doc, TGeneralField field, std::string value);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    TDeckDocument& doc_;
    TGeneralField field_;
    int session_;
    std::string old_;
    std::string new_;
};

class TEventDateCommand : public QUndoCommand {
public:
    TEventDateCommand(TDeckDocument& doc, std::chrono::year_month_day date);
    void redo() override;
    void undo() override;

private:
    TDeckDocument& doc_;
    std::chrono::year_month_day old_;
    std::chrono::year_month_day new_;
};

// The ring-bearer (ring = false) or the One Ring (ring = true). Consecutive choices in one
// chooser (arrow keys walking its list) are one step.
class TAdventureCardCommand : public QUndoCommand {
public:
    TAdventureCardCommand(TDeckDocument& doc, bool ring, TCardInfoItem* card);
    void redo() override;
    void undo() override;
    int id() const override { return 3; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(TCardInfoItem* card);
    TDeckDocument& doc_;
    bool ring_;
    TCardInfoItem* old_;
    TCardInfoItem* new_;
};

class TSitesCommand : public QUndoCommand {
public:
    TSitesCommand(TDeckDocument& doc, const TSiteSlots& sites, int currentSlot);
    void redo() override;
    void undo() override;

private:
    void Apply(const TSiteSlots& sites, int currentSlot);
    TDeckDocument& doc_;
    TSiteSlots old_;
    TSiteSlots new_;
    int oldCurrent_;
    int newCurrent_;
};

class TAddToScratchPadCommand : public QUndoCommand {
public:
    TAddToScratchPadCommand(TDeckDocument& doc, TCardInfoItem* card, bool french);
    void redo() override;
    void undo() override;

private:
    TDeckDocument& doc_;
    TCardInfoItem* card_;
    bool french_;
};

class TRemoveFromScratchPadCommand : public QUndoCommand {
public:
    TRemoveFromScratchPadCommand(TDeckDocument& doc, int line);
    void redo() override;
    void undo() override;

private:
    TDeckDocument& doc_;
    int line_;
    TDeckCardItem removed_;
};

class TNotesCommand : public QUndoCommand {
public:
    TNotesCommand(TDeckDocument& doc, std::vector<std::string> lines);
    void redo() override;
    void undo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    TDeckDocument& doc_;
    int session_;
    std::vector<std::string> old_;
    std::vector<std::string> new_;
};

} // namespace tallowmere
