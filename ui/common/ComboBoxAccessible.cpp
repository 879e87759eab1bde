/*
 * Gives a combo box an interface that names it from its buddy label, reports expanded and
 * editable, and exposes its list and line edit as children. A box that is not editable also gets a
 * read-only text interface over its current text. The constructor puts the list view's current row
 * on the chosen entry, and does so again at each change of the current index.
 */
#include "ComboBoxAccessible.h"

#include "Mnemonic.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tallowmere {

namespace {

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new TComboBoxAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

// The label whose keyboard letter leads to `combo`, in the same window.
QString BuddyText(const QComboBox* combo) {
    // The first label in the window whose buddy is this box gives the name; its text still holds
    // the mnemonic marker, which the caller strips.
    for (const QLabel* label : combo->window()->findChildren<QLabel*>())
        if (label->buddy() == combo)
            return label->text();
    return {};
}

// The closed list's current and selected row follow the box, so that a reader walking into
// the list finds the chosen entry. Quietly: a list view announces a new current row as the
// focus, and the closed list has no keyboard to give a reader.
void FollowChoice(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    if (!view || !view->selectionModel())
        return;
    const QModelIndex chosen =
        combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
    // The blocker keeps the selection model's signals from firing while the row is moved.
    const QSignalBlocker quiet(view->selectionModel());
    if (chosen.isValid())
        view->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    else
        view->selectionModel()->clear();
}

} // namespace

TComboBoxAccessible::TComboBoxAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {
    FollowChoice(combo);
    // The box itself is the context object, so the connection ends with the box.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [combo] { FollowChoice(combo); });
}

void* TComboBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    // An editable box exposes its line edit as a child for text, so only a box that cannot be
    // edited gets this text interface.
    if (type == QAccessible::TextInterface && !Combo()->isEditable())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// No text can be selected in a read-only box, so the one selection is the empty range from 0 to 0.
void TComboBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString TComboBoxAccessible::text(int startOffset, int endOffset) const {
    // For example, "Forest" with offsets 1 and 4 gives "ore".
    return Combo()->currentText().mid(startOffset, endOffset - startOffset);
}

int TComboBoxAccessible::characterCount() const {
    return static_cast<int>(Combo()->currentText().size());
}

// There are no text attributes, so the run is the empty range at offset.
QString TComboBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

void TComboBoxAccessible::Install() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(ComboBoxFactory);
}

QComboBox* TComboBoxAccessible::Combo() const {
    return static_cast<QComboBox*>(widget());
}

QString TComboBoxAccessible::text(QAccessible::Text t) const {
    QComboBox* combo = Combo();
    switch (t) {
    case QAccessible::Name: {
        // The name is the explicit accessible name first, then the buddy label without its
        // mnemonic, then the shown text.
        QString name = combo->accessibleName();
        if (name.isEmpty())
            name = WithoutMnemonic(BuddyText(combo));
        // With nothing better, what it shows still says something.
        return name.isEmpty() ? combo->currentText() : name;
    }
    case QAccessible::Value:
        return combo->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TComboBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // Expanded follows whether the list view is visible.
    s.expanded = Combo()->view()->isVisible();
    s.editable = Combo()->isEditable();
    return s;
}

int TComboBoxAccessible::childCount() const {
    // Child 0 is the list view; child 1, the line edit, exists only when the box has one.
    return Combo()->lineEdit() ? 2 : 1;
}

QAccessibleInterface* TComboBoxAccessible::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->lineEdit())
        return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
}

int TComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    if (child->object() == Combo()->view())
        return 0;
    if (Combo()->lineEdit() && child->object() == Combo()->lineEdit())
        return 1;
    return -1;
}

QStringList TComboBoxAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void TComboBoxAccessible::doAction(const QString& actionName) {
    // Both actions toggle the list, so a press while it is open closes it; any other name goes to
    // Qt's widget actions.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace tallowmere
