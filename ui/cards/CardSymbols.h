// The pictures inside card texts (cost X, the numbers 1 to 12, the culture symbols) and the
// culture symbol of the card face. Rendered for a device pixel ratio and kept, so showing a card
// never draws a picture twice.
#pragma once

#include "Markup.h"

#include <QImage>
#include <QSize>

namespace tallowmere {

// The logical size of a symbol tag's picture in the text; empty for tags that are no symbol.
QSize SymbolSize(TMarkupTag tag);

// The picture of a symbol tag at `ratio` device pixels per logical pixel; null for tags that
// are no symbol.
QImage SymbolImage(TMarkupTag tag, qreal ratio);

// The culture icon of ui/common (index as CultureIconIndex gives it) at `logicalSize` square,
// drawn from the drawing at that size rather than stretched. Null for an index without icon.
QImage CultureSymbolImage(int cultureIndex, int logicalSize, qreal ratio);

} // namespace tallowmere
