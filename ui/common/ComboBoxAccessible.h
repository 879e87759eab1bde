// What a screen reader is told of a combo box: its name (the accessible name given, else the
// text of the label that points to it), and what it shows, as its value and as its text. Qt on
// Linux names a combo box by its current text, which leaves the list's purpose unsaid; and the
// chosen entry must be read without opening the list, so the closed list keeps it current and
// selected.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace tallowmere {

class TComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TComboBoxAccessible(QComboBox* combo);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The drop-down list first, then the text field of an editable box.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The shown text, read only; an editable box leaves it to its text field.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Installs the factory that gives every combo box this interface; once per program, called
    // by the windows that hold combo boxes.
    static void Install();

private:
    QComboBox* Combo() const;
};

} // namespace tallowmere
