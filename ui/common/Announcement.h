// Says a short text to a screen reader without moving its focus: the outcome of a filter typed
// into ("12 of 105 cards"), a character a field refused. The keyboard stays where it is; the
// reader speaks the text once.
#pragma once

class QString;
class QWidget;

namespace tallowmere {

// Announces `text` on behalf of `source` (the control the user is working in).
void Announce(QWidget& source, const QString& text);

} // namespace tallowmere
