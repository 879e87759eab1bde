/*
 * Gives screen readers a text interface for each TCardTextView, built on demand by a factory that
 * Qt consults when it needs an accessible object for a widget. Every text call reads the view's
 * SpokenText, so offsets count characters of the spoken words, not of the document. The interface
 * is read-only: selection calls do nothing or report none, and the cursor is only a number kept
 * within the spoken text's length.
 */
#include "CardTextAccessible.h"

#include "CardTextView.h"

namespace tallowmere {

namespace {

// Answers only for an object whose class name matches TCardTextView exactly and that is a widget;
// nullptr leaves Qt to try other factories.
QAccessibleInterface* CardTextFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TCardTextView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TCardTextAccessible(static_cast<TCardTextView*>(object));
    return nullptr;
}

} // namespace

TCardTextAccessible::TCardTextAccessible(TCardTextView* view)
    : QAccessibleWidget(view, QAccessible::StaticText) {}

void TCardTextAccessible::Install() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(CardTextFactory);
}

QString TCardTextAccessible::Spoken() const {
    return static_cast<const TCardTextView*>(widget())->SpokenText();
}

// The text interface is this same object, so a reader asking for it gets the spoken text rather
// than the document's characters.
void* TCardTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TCardTextAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = false;
    return s;
}

void TCardTextAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

void TCardTextAccessible::setCursorPosition(int position) {
    // Clamped to 0..characterCount(): with 12 spoken characters, 20 becomes 12 and -3 becomes 0.
    cursor_ = qBound(0, position, characterCount());
}

QString TCardTextAccessible::text(int startOffset, int endOffset) const {
    const QString spoken = Spoken();
    // A negative end means the rest of the text, and an end before the start gives nothing: with
    // "abc def", (2, -1) gives "c def" and (5, 3) gives "".
    const int start = qBound(0, startOffset, int(spoken.size()));
    const int end =
        endOffset < 0 ? int(spoken.size()) : qBound(start, endOffset, int(spoken.size()));
    return spoken.mid(start, end - start);
}

int TCardTextAccessible::characterCount() const {
    return int(Spoken().size());
}

// The words do not sit where the pictures are drawn: a reader that asks where a character is
// gets the whole text area.
QRect TCardTextAccessible::characterRect(int) const {
    return rect();
}

// Characters have no position of their own on screen, so any point maps to the first one.
int TCardTextAccessible::offsetAtPoint(const QPoint&) const {
    return 0;
}

// No formatting is reported: the range is empty and sits at the asked offset.
QString TCardTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

} // namespace tallowmere
