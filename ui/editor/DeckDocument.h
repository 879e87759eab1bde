// The one open deck of the editor and its undo stack. Every edit of the deck goes through a
// method here that pushes one command; views observe the signals and never change the deck
// behind the document's back. New, Open and a load replace the content and clear the stack.
#pragma once

#include "CardVocabulary.h"
#include "DeckList.h"
#include "FileIO.h"

#include <QObject>
#include <QUndoStack>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;
class TdmConfiguration;

// The two draw-deck lists of a deck.
enum class TDeckSide { FreePeoples, Shadow };

// The side of the cards a draw deck holds; a card of any other side (sites, The One Ring,
// cards of no side) belongs in no draw deck.
inline TCardSide DrawDeckCardSide(TDeckSide side) {
    return side == TDeckSide::FreePeoples ? TCardSide::FP : TCardSide::Shadow;
}

// The general information fields edited by text inputs (the date has its own edit).
enum class TGeneralField {
    EventName,
    PlayerName,
    DeckTitle,
    DeckFormat,
    Team,
    Author,
    Email,
    WebSite,
    PlayerID,
};
inline constexpr int kGeneralFieldCount = 9;

std::string& GeneralFieldOf(TDeckList& deck, TGeneralField field);
const std::string& GeneralFieldOf(const TDeckList& deck, TGeneralField field);

using TSiteSlots = std::array<TCardInfoItem*, kSiteSlotCount>; // slot n at index n - 1

class TDeckDocument : public QObject {
    Q_OBJECT
public:
    explicit TDeckDocument(QObject* parent = nullptr);

    const TDeckList& Deck() const { return deck_; }
    QUndoStack* UndoStack() { return &stack_; }
    // True exactly when the stack is away from the state last saved, opened or reset.
    bool IsModified() const { return !stack_.isClean(); }
    const std::string& FileName() const { return deck_.FileName; }
    // True when the deck's file on disk is no longer what was opened or last saved here: another
    // program (or another copy of this one) wrote it meanwhile.
    bool ChangedOnDisk() const;

    static TDeckCardList& ListOf(TDeckList& deck, TDeckSide side) {
        return side == TDeckSide::FreePeoples ? deck.FreePeople : deck.Shadow;
    }
    const TDeckCardList& List(TDeckSide side) const {
        return side == TDeckSide::FreePeoples ? deck_.FreePeople : deck_.Shadow;
    }

    // The card titles the undo and redo buttons name steps with follow the card language.
    void SetStepTitlesFrench(bool french) { stepTitlesFrench_ = french; }

    // --- Edits, one undo step each ------------------------------------------------------------
    // A source grid's quantity button: replaces the quantity of the card's line, or appends one.
    void SetQuantity(TDeckSide side, TCardInfoItem* card, int quantity);
    // Plus and minus of a line; a result below 1 is no edit.
    void StepQuantity(TDeckSide side, int line, int delta);
    void RemoveLine(TDeckSide side, int line);
    void SortDrawDeck(TDeckSide side, int order, bool french);
    void SetRingBearer(TCardInfoItem* card);
    void SetOneRing(TCardInfoItem* card);
    // The nine sites as a whole: assigning, clearing and moving a site are each one change.
    void SetSites(const TSiteSlots& sites, int currentSlot);
    TSiteSlots Sites() const;
    void SetGeneralField(TGeneralField field, const std::string& value);
    // Typing in one field merges into one step until the field is left.
    void EndFieldEdit() { ++fieldSession_; }
    void SetEventDate(std::chrono::year_month_day date);
    // Adds a card (once, by ID) to the scratch pad; returns its line afterwards.
    int AddToScratchPad(TCardInfoItem* card, bool french);
    void RemoveFromScratchPad(int line);
    void SetNotes(const std::vector<std::string>& lines);
    // A list of deck edits applied as one step (the import merge).
    void PushMacro(const QString& text, const std::function<void()>& edits);

    // --- Whole-deck operations: not undoable, they clear the stack -----------------------------
    // The deck cleared and filled with the configured default values.
    void ResetToDefaults(const TdmConfiguration& config);
    // Throws TmError with the loading message; the deck is then partly filled and the caller
    // resets it. The stack is cleared either way.
    void Load(const std::string& path, const TCardInfoList& catalogue);
    // Throws on failure, leaving the old file, FileName and the modified state as they were.
    void Save(const std::string& path);
    // A deck restored from elsewhere (a recovery copy): shown as modified.
    void MarkModified();
    // Loads a recovery copy as Load does, then gives the deck back its own file (`originalPath`,
    // empty for a deck never saved), so that Save writes there, and marks it modified.
    void Restore(const std::string& copyPath, const std::string& originalPath,
                 const TCardInfoList& catalogue);

    // For the commands: the deck they edit. Views use Deck().
    TDeckList& MutableDeck() { return deck_; }
    int FieldSession() const { return fieldSession_; }

    // Called by the commands after they changed the deck.
    void NotifyDrawDeck(TDeckSide side, int currentLine) {
        emit DrawDeckChanged(side, currentLine);
    }
    void NotifyGeneral(TGeneralField field) { emit GeneralFieldChanged(field); }
    void NotifyEventDate() { emit EventDateChanged(); }
    void NotifyRingBearer() { emit RingBearerChanged(); }
    void NotifyOneRing() { emit OneRingChanged(); }
    void NotifySites(int currentSlot) { emit SitesChanged(currentSlot); }
    void NotifyScratchPad(int currentLine) { emit ScratchPadChanged(currentLine); }
    void NotifyNotes() { emit NotesChanged(); }

signals:
    // `currentLine`: the line the user just touched (to select), or -1.
    void DrawDeckChanged(TDeckSide side, int currentLine);
    void GeneralFieldChanged(TGeneralField field);
    void EventDateChanged();
    void RingBearerChanged();
    void OneRingChanged();
    void SitesChanged(int currentSlot);
    void ScratchPadChanged(int currentLine);
    void NotesChanged();
    void ModifiedChanged(bool modified);
    void FileNameChanged();
    // The whole content was replaced (new, open, load): every view refills.
    void DeckReset();

private:
    void AfterReplace();
    // Every edit pushes through here, named for the undo and redo buttons.
    void Push(QUndoCommand* command, const QString& name);

    TDeckList deck_;
    QUndoStack stack_;
    int fieldSession_ = 0;
    bool stepTitlesFrench_ = false;
    // The deck's file as this window last saw it.
    TFileStamp diskStamp_;
};

} // namespace tallowmere
