// A tool button that is one choice of an exclusive group: the language pairs and the page bar.
// A screen reader meets it as what it is (a radio button or a page tab, checked or not), and the
// keyboard moves between the choices as between radio buttons: Tab stops on the checked one,
// the arrow keys choose the previous or next.
#pragma once

#include <QAccessible>
#include <QToolButton>

namespace tallowmere {

class TChoiceButton : public QToolButton {
    Q_OBJECT
public:
    TChoiceButton(QAccessible::Role role, QWidget* parent);

    QAccessible::Role Role() const { return role_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowCheckedState();

    QAccessible::Role role_;
};

} // namespace tallowmere
