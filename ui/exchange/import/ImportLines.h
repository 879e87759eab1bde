// The rows of the import window: every element of the deck being imported (a deck file or a
// text list) as a line that can be ticked, grouped under headers, and the merge of the ticked
// lines into the edited deck.
#pragma once

#include "DeckDocument.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TDeckList;

enum class TImportLineKind : std::uint8_t {
    Header,
    RingBearer,
    OneRing,
    Site,
    FreePeoples,
    Shadow,
    ScratchPad,
    Detail, // the deck's title, format, author or notes a text list gave
};

// What a Detail line sets in the edited deck.
enum class TImportDetail : std::uint8_t { DeckTitle, DeckFormat, Author, Notes };

// "Slot %d": where a site line goes, at the head of its row.
inline constexpr int kTextImportSiteSlot = 505;
// "Deck details": the header of a text list's title, format, author and notes.
inline constexpr int kTextImportDeckDetails = 1500;

struct TImportGridLine {
    TImportLineKind LineKind = TImportLineKind::Header;
    bool HasButtons = false; // a header with the "all" and "none" buttons
    TCardInfoItem* Card = nullptr;
    int Quantity = 0;          // copies in the imported deck; 1 on a scratch pad line
    bool Checked = false;      // ticked at first for a text list only
    int ImportSiteNumber = -1; // slot 1..9 of a site line
    int HeaderEntry = 0;       // interface text of a header; 0 for the scratch pad's
    TImportDetail Detail = TImportDetail::Notes;
    std::vector<std::string> DetailLines; // Windows-1252: one value, or the notes' lines
};

using TImportGridLines = std::vector<TImportGridLine>;

// The lines of every part the deck has, each part under its header; a single header saying
// there is nothing to import when the deck is empty. `checked`: every line ticked (a text list
// is imported whole unless the user unticks). `details`: the deck's title, format, author and
// notes too, as a text list gives them (a share page's lines, a sideboard kept in the notes).
TImportGridLines BuildImportLines(const TDeckList& source, bool checked = false,
                                  bool details = false);

// How the line would change `target`, in the card-title language: "Dwarf Guard 4 -> 2" for a
// draw-deck card the deck holds already (`add`: the list's copies come on top), "Site 2 :
// Anduin Banks -> Mount Doom" for a slot that holds another site, "Old -> New" for another
// ring-bearer or One Ring. Empty when nothing the deck holds changes.
QString ImportLineChange(const TImportGridLine& line, const TDeckList& target, bool add,
                         bool french);

// The ID and, for a site, the slot it takes: "1R364", "Site 6 : 11U232".
QString ImportLinePlace(const TImportGridLine& line);

// A Detail line as the window shows it: "Deck title : The Grey Company", the notes' lines
// joined by " / ".
QString ImportDetailText(const TImportGridLine& line);

// The caption of a header line, in the interface language.
QString HeaderCaption(const TImportGridLine& line);

// True when the ticked site lines, put into their slots of `target`, would leave numbered and
// unnumbered sites together in the adventure deck.
bool ImportMixesSites(const TSiteSlots& target, const TImportGridLines& lines);

// Applies every ticked line, in line order, to the document as one undo step named
// `undoText`: the ring-bearer and The One Ring replace the deck's, a site its slot, a draw-deck
// card sets its line's quantity, or adds to it when `add` (or is appended), a scratch pad card
// is added when absent, a title, format or author replaces the deck's, notes come after the
// deck's own.
void MergeImport(TDeckDocument& document, const TImportGridLines& lines, bool frenchTitles,
                 const QString& undoText, bool add = false);

} // namespace tallowmere
