// Plain-text decklists, as people paste them from forums and mails: one card a line, a quantity
// in front or behind ("3 Title", "3x Title", "Title x3", "Title (3)"), maybe the printing's ID,
// headings between the parts; the suite's own exports read back too. The reader turns one into
// a deck and says which lines it could not take and why.
#pragma once

#include "DeckList.h"
#include "DecklistTitleIndex.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TCardInfoList;

// The parts a decklist's headings name. A heading only matters for a ring-bearer card: under
// Free Peoples or Draw deck it is a draw-deck card; everywhere else the card's type decides.
enum class TDecklistSection {
    None,
    RingBearer,
    OneRing,
    AdventureDeck,
    Sites,
    FreePeoples,
    Shadow,
    DrawDeck,
    Sideboard,          // cards kept out of the deck: its notes take them
    StartingFellowship, // the card's type decides, as without a heading
};

// The heading of a section as plain decklists write it: "Ring-bearer", "Ring", "Adventure
// deck", "Sites", "Free Peoples", "Shadow", "Draw deck"; in French "Porteur de l'Anneau",
// "Anneau", "Paquet d'aventure", "Sites", "Peuples Libres", "Ombre", "Pioche". None gives "".
std::string_view DecklistHeading(TDecklistSection section, bool french);

// The section a line names when it is a heading in either language: letter case, accents,
// blanks and hyphens ignored, an optional ":" and a count in parentheses after it
// ("Free Peoples (30):"). None otherwise. `beforeCard`: the text heads a card on the same line
// ("The One Ring : ...", a field of the tab-separated export), where the exports' labels of the
// ring count too.
TDecklistSection DecklistHeadingOf(std::string_view line, bool beforeCard = false);

// Why a line was left out.
enum class TDecklistProblem {
    NoCard,             // no card has this title or ID
    Ambiguous,          // a bare title that several different cards bear (Candidates)
    NotInDeck,          // the card belongs to no part of a deck (no side, no adventure deck type)
    RingBearerTaken,    // another ring-bearer came before
    OneRingTaken,       // another One Ring came before
    SiteSlotTaken,      // a numbered site whose slot (SiteSlot) holds another site
    SiteSlotsFull,      // an unnumbered site when the nine slots are taken
    SitesMixed,         // numbered and unnumbered sites together
    SiteAlreadyChosen,  // an unnumbered site of a title already taken
    UnknownID,          // no card has the ID named on the line (ID); Taken when its title
                        // alone named one card, which went in instead
    NotARingBearer,     // "Ring-bearer: Title" names a card that cannot bear the Ring
    OneCopyOnly,        // a quantity above 1 for the ring-bearer or The One Ring (Taken)
    QuantityOutOfRange, // below 1 or above kMaxDecklistQuantity; Taken when lines of one card
                        // added up past it (the copies stop there)
    QuantityUnclear,    // "4x4 Title"
    SiteWrongSlot,      // the site's number is not the slot the line gives (SiteSlot)
};

// Lines that are no card lines, and what became of them.
enum class TDecklistRemark {
    Sideboard,  // kept in the deck's notes, under "Sideboard:"
    DeckTitle,  // "Deck name: ..." became the deck's title
    DeckFormat, // "Format: ..." its format
    Author,     // "Author: ..." its author
    Notes,      // "Notes: ..." a line of its notes
    NotACard,   // prose: no quantity, no ID, nothing like a title
};

struct TDecklistRemarkLine {
    int LineNumber = 0;
    std::string Text; // the line without its surrounding blanks
    TDecklistRemark Remark = TDecklistRemark::NotACard;
};

struct TDecklistUnmatchedLine {
    int LineNumber = 0; // from 1
    std::string Text;   // the line without its surrounding blanks, Windows-1252
    TDecklistProblem Problem = TDecklistProblem::NoCard;
    TCardInfoItem* Card = nullptr; // the card the line named, when it named one
    // Ambiguous: the first printing of each card (of a site, one printing a path); NoCard:
    // the titles closest to the line's, closest first.
    std::vector<TCardInfoItem*> Candidates;
    int SiteSlot = 0; // SiteSlotTaken, SiteWrongSlot: the slot
    int Quantity = 1; // as the line gives it
    std::string ID;   // UnknownID: the ID as written
    // The card went into the deck all the same: the line is reported for what was changed.
    bool Taken = false;
};

// A line that named a card and a quantity the reader accepts, whether or not a deck could take
// it (a fourth site of slot 2, a second ring-bearer): what a list of the cards someone owns says.
struct TDecklistCount {
    TCardInfoItem* Card = nullptr;
    int Quantity = 0;
    int LineNumber = 0;
};

struct TTextDecklist {
    // What matched, placed as the deck editor holds it: the window that imports it shows and
    // merges its parts as it does those of a deck file. Its general fields stay empty but for
    // the title, format, author and notes a share page gives; a sideboard goes to the notes.
    TDeckList Deck;
    std::vector<TDecklistUnmatchedLine> Unmatched; // in line order, at most one a line
    std::vector<TDecklistRemarkLine> Remarks;      // in line order
    std::vector<TDecklistCount> Counts;            // in line order
    int LineCount = 0;                             // lines read
    int CardLineCount = 0; // lines that put a card in the deck (Taken ones too)
    bool Utf8 = false;     // the bytes were read as UTF-8
};

// The reader of one catalogue. Building it indexes every title once; reading is then linear in
// the size of the list.
class TTextDecklistReader {
public:
    explicit TTextDecklistReader(const TCardInfoList& catalogue);

    // A list's bytes, UTF-8 or Windows-1252 (see DecodeDecklistText).
    TTextDecklist Read(std::string_view bytes) const;
    // The same from a file; throws TmError when it cannot be read.
    TTextDecklist ReadFile(const std::string& path) const;
    // Text already decoded (Windows-1252, see DecodeDecklistText): a list corrected line by
    // line is read again this way.
    TTextDecklist ReadDecoded(std::string_view text) const;

    const TDecklistTitleIndex& Index() const { return index_; }

private:
    TDecklistTitleIndex index_;
};

// Windows-1252 text of a list's bytes. UTF-16 with its byte order mark is read as such; a UTF-8
// byte order mark is dropped; bytes that are then valid UTF-8 and either not all ASCII or marked
// so are read as UTF-8, decomposed accents composed (characters the code page lacks become
// "?"); anything else is taken as Windows-1252 already. `utf8` tells which. Spaces of every
// kind, the no-break ones included, become plain blanks.
std::string DecodeDecklistText(std::string_view bytes, bool* utf8 = nullptr);

// What a file holds, told by its content whatever its name says.
enum class TDeckTextKind {
    DeckFile,   // the suite's own deck file (read with TDeckList)
    Apprentice, // an Apprentice deck (read with TTextDecklistReader like a text list)
    TextList,
    Binary, // no text: control bytes that no text file holds, in UTF-16 or not
};
TDeckTextKind DeckTextKindOf(std::string_view bytes);
// "Read as a deck file", "Read as a text decklist"... in the interface language.
std::string DeckTextKindMessage(TDeckTextKind kind);

// The lines of decoded text as the reader numbers them: CR LF, a lone CR or a lone LF end a
// line; a break at the very end starts no further line.
std::vector<std::string> SplitDecklistLines(std::string_view text);

// Why the line was left out, in the interface language; the cards an ambiguous title could
// mean are named "Title, Subtitle (ID)" in the card-title language `frenchTitles`.
std::string UnmatchedLineReason(const TDecklistUnmatchedLine& line, bool frenchTitles);
// "Line 12 : the line : the reason", in the interface language.
std::string UnmatchedLineMessage(const TDecklistUnmatchedLine& line, bool frenchTitles);
// "Line 12 : the line : what became of it", in the interface language.
std::string RemarkLineMessage(const TDecklistRemarkLine& line);

} // namespace tallowmere
