// What a screen reader is told of a combo box: its name (the accessible name given, else the
// text of the label that points to it), and what it shows as its value. Qt on Linux names a
// combo box by its current text, which leaves the list's purpose unsaid.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace tallowmere {

class TComboBoxAccessible : public QAccessibleWidget {
public:
    explicit TComboBoxAccessible(QComboBox* combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The drop-down list first, then the text field of an editable box.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Installs the factory that gives every combo box this interface; once per program, called
    // by the windows that hold combo boxes.
    static void Install();

private:
    QComboBox* Combo() const;
};

} // namespace tallowmere
