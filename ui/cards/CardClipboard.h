// What the card display's copy menu puts on the clipboard: the card as plain text or forum
// BBCode, every line followed by CR LF. Windows-1252 text, built from the card text routines.
#pragma once

#include <string>

namespace tallowmere {

class TCardInfoItem;

enum class TCardCopy {
    PlainIDTitle, // "1R364 • Gandalf, The Grey Wizard"
    PlainSpoiler, // the culture's name, then the plain spoiler
    BBCodeCard,   // "[card]1R364[/card] • Gandalf, ..."
    BBCodeICard,  // "[icard]1R364[/icard]"
    BBCodeSpoiler,
};

std::string CardCopyText(const TCardInfoItem& card, TCardCopy kind, bool french);

} // namespace tallowmere
