/*
 * Builds the clipboard text for one card in one of five copy forms. Each form pushes its lines
 * into a list, then every line is joined with CR LF after it, the last line included.
 */
#include "CardClipboard.h"

#include "CardInfo.h"
#include "CardText.h"

#include <vector>

namespace tallowmere {

std::string CardCopyText(const TCardInfoItem& card, TCardCopy kind, bool french) {
    std::vector<std::string> lines;
    switch (kind) {
    case TCardCopy::PlainIDTitle:
        lines.push_back(card.ID + " " + DisplayTitle(card, french, true));
        break;
    case TCardCopy::PlainSpoiler:
        lines.push_back(CultureName(card.Culture, french));
        WriteSpoiler(card, lines, french);
        break;
    case TCardCopy::BBCodeCard:
        lines.push_back("[card]" + card.ID + "[/card] " + DisplayTitle(card, french, true));
        break;
    case TCardCopy::BBCodeICard:
        lines.push_back("[icard]" + card.ID + "[/icard]");
        break;
    case TCardCopy::BBCodeSpoiler:
        WriteBBCodeSpoiler(card, lines, french);
        break;
    }
    // An empty list gives an empty string, and a single line gives that line plus two bytes.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace tallowmere
