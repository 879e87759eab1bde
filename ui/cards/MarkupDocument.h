// Card markup in a rich text document: runs of styled text in paragraphs, symbols as inline
// pictures. The walk is the one of the BBCode rendering: a style tag styles the run written
// since the previous tag, a break tag makes the next run start a new paragraph, and a symbol
// that directly follows a break still ends the previous line.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

class QTextDocument;

namespace tallowmere {

// The scheme of the symbols' picture names in the document ("tm-symbol:<tag value>"); the
// view that shows the document provides the pictures for it.
inline constexpr char kSymbolScheme[] = "tm-symbol";

// Replaces the document's content with the markup. The text formats are made once; nothing is
// parsed but the markup.
void FillMarkupDocument(QTextDocument& document, std::string_view markup);

// The document's base font: the card display's 8-point text.
QFont MarkupBaseFont();

} // namespace tallowmere
