#include "UndoShortcutRouter.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tallowmere {

namespace {

bool HasOwnUndo(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->isUndoAvailable();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->document()->isUndoAvailable();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->document()->isUndoAvailable();
    return false;
}

bool Matches(const QAction* action, QKeyCombination key) {
    for (const QKeySequence& shortcut : action->shortcuts())
        if (shortcut.count() == 1 && shortcut[0] == key)
            return true;
    return false;
}

} // namespace

TUndoShortcutRouter::TUndoShortcutRouter(QWidget* window, QAction* undo, QAction* redo)
    : QObject(window), window_(window), undo_(undo), redo_(redo) {
    qApp->installEventFilter(this);
}

QAction* TUndoShortcutRouter::ActionFor(const QKeyEvent& key) const {
    const QKeyCombination combination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    if (Matches(undo_, combination))
        return undo_;
    if (Matches(redo_, combination))
        return redo_;
    return nullptr;
}

bool TUndoShortcutRouter::Routes(QWidget* focus) const {
    if (!focus || QApplication::activePopupWidget())
        return false;
    // A modal window hides the deck: its fields undo their own typing only, never an edit out
    // of sight.
    if (QApplication::activeModalWidget())
        return false;
    bool inEditor = false;
    for (QWidget* w = focus->window(); w && !inEditor;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        inEditor = w == window_;
    if (!inEditor)
        return false;
    return !(focus->property(kKeepsOwnUndoProperty).toBool() && HasOwnUndo(focus));
}

bool TUndoShortcutRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (watched != focus)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* action = ActionFor(*key);
    if (!action || !Routes(focus))
        return false;
    // Accepting the override keeps the input from acting on the key and turns it into a key
    // press, which lands here again and goes to the deck.
    key->accept();
    if (event->type() == QEvent::KeyPress && action->isEnabled())
        action->trigger();
    return true;
}

} // namespace tallowmere
