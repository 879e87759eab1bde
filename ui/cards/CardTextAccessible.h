// What a screen reader is given for a card text view: the text as words, each symbol picture
// said by name, instead of the document's object replacement characters.
#pragma once

#include <QAccessibleWidget>

namespace tallowmere {

class TCardTextView;

class TCardTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TCardTextAccessible(TCardTextView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // The text is read, never edited or selected.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Installs the factory that gives every card text view this interface; once per program.
    static void Install();

private:
    QString Spoken() const;

    int cursor_ = 0;
};

} // namespace tallowmere
