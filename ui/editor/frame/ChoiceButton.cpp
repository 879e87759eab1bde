/*
 * Gives TChoiceButton a custom accessibility interface and radio-button-style keys. The
 * constructor installs a factory, and Qt then builds a TChoiceButtonAccessible for each button of
 * exactly this class. That interface reports the role passed to the constructor and the checked
 * state, and adds a press action. Checking a button switches its focus policy, so Tab lands only
 * on the checked choice. The arrow keys move the focus to the neighbouring choice in the
 * QButtonGroup and click it, wrapping at either end.
 */
#include "ChoiceButton.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>

namespace tallowmere {

namespace {

class TChoiceButtonAccessible : public QAccessibleWidget {
public:
    explicit TChoiceButtonAccessible(TChoiceButton* button)
        : QAccessibleWidget(button, button->Role()) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* button = static_cast<const TChoiceButton*>(widget());
        s.checkable = true;
        s.checked = button->isChecked();
        // Only a page tab is reported as selectable and selected; a radio-style choice only
        // reports checked.
        s.selectable = Role() == QAccessible::PageTab;
        s.selected = s.selectable && button->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        // The press action is listed first, ahead of the base class's actions.
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<TChoiceButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QAccessible::Role Role() const { return static_cast<const TChoiceButton*>(widget())->Role(); }
};

QAccessibleInterface* ChoiceButtonFactory(const QString& className, QObject* object) {
    // The factory matches the exact class name, so it builds an interface only for TChoiceButton
    // widgets and returns null for every other object, leaving those to Qt.
    if (className == QLatin1String(TChoiceButton::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TChoiceButtonAccessible(static_cast<TChoiceButton*>(object));
    return nullptr;
}

} // namespace

TChoiceButton::TChoiceButton(QAccessible::Role role, QWidget* parent)
    : QToolButton(parent), role_(role) {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(ChoiceButtonFactory);
    setCheckable(true);
    FollowCheckedState();
    // Each toggle updates the focus policy, so the Tab stop follows the checked choice.
    connect(this, &QToolButton::toggled, this, [this] { FollowCheckedState(); });
}

// Only the checked choice is a Tab stop; the others are reached with the arrows or the mouse.
void TChoiceButton::FollowCheckedState() {
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TChoiceButton::keyPressEvent(QKeyEvent* event) {
    QButtonGroup* choices = group();
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        break;
    }
    // A button outside a group, or any key other than the four arrows, gets the normal tool button
    // handling.
    if (!choices || step == 0) {
        QToolButton::keyPressEvent(event);
        return;
    }
    const QList<QAbstractButton*> buttons = choices->buttons();
    const qsizetype count = buttons.size();
    const qsizetype at = buttons.indexOf(this);
    // Adding count keeps the index from going negative. For example, with 3 buttons, Left on the
    // first gives (0 - 1 + 3) % 3 = 2, the last button.
    QAbstractButton* next = buttons[(at + step + count) % count];
    // The focus moves before the click, so the clicked button becomes checked and is also the Tab
    // stop.
    next->setFocus(Qt::TabFocusReason);
    next->click();
    event->accept();
}

} // namespace tallowmere
