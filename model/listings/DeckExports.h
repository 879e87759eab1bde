// The listings a deck leaves the program as: the HTML page, the delimited text, the spoiler
// of every card, the Apprentice deck, the XML deck and forum BBCode. Each one appends text
// lines (Windows-1252) to the caller's list and leaves the deck as it is. `french` picks the
// labels and card titles, following the card-title language rather than the interface one.
#pragma once

#include "ExportOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class TDeckList;

// The deck's details, cards and notes as HTML: the body of the HTML page.
void WriteHtml(const TDeckList& deck, std::vector<std::string>& lines, bool french,
               const TExportOptions& options);

// The whole HTML page: head, WriteHtml, then `statisticsLines` (the draw-deck statistics
// block, written by its own module in the same language; empty leaves it out), then the
// footer that links to the author's home page.
void WriteHtmlPage(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                   const TExportOptions& options,
                   const std::vector<std::string>& statisticsLines = {});

// The delimited text listing, fields joined by `separator` (see SeparatorText). Also the deck
// preview of the deck search and the body of every deck in the deck report.
void WriteText(const TDeckList& deck, std::vector<std::string>& lines, std::string_view separator,
               bool french, const TExportOptions& options);

// The spoiler block of every distinct card of the deck, in card text export order, with a
// heading at each change of culture.
void WriteCardTexts(const TDeckList& deck, std::vector<std::string>& lines, bool french);

// The deck file of the Apprentice program.
void WriteApprentice(const TDeckList& deck, std::vector<std::string>& lines, bool french);

// One <DeckCard> block per card; WriteXmlDocument wraps them into the .dck document.
void WriteXmlCards(const TDeckList& deck, std::vector<std::string>& lines);
void WriteXmlDocument(const TDeckList& deck, std::vector<std::string>& lines);

// The deck for web forums.
void WriteBBCode(const TDeckList& deck, std::vector<std::string>& lines, bool french,
                 const TExportOptions& options);

// Element text for the XML deck: "&", "<" and ">" become entities so the document stays
// well-formed; quotes and apostrophes stay, as readers of these files expect them.
std::string XmlEscapeText(std::string_view text);

// Writes the lines as Windows-1252 bytes, each followed by CR LF, replacing the file
// atomically. Throws TmError when the file cannot be written.
void SaveLinesToFile(const std::vector<std::string>& lines, const std::string& path);

// The lines as one text for the clipboard, each followed by CR LF (still Windows-1252).
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

} // namespace tallowmere
