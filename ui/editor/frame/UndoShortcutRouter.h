// Sends the undo and redo keys to the deck wherever the keyboard focus is in the editor's
// windows. A search or filter field would otherwise take Ctrl+Z for its own typing and leave the
// deck's history out of reach; the deck's own fields need no exception, since their typing is
// already the deck's top step until the field is left. A modal dialog (the deck behind it is out
// of sight) or an open menu keeps its keys.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

namespace tallowmere {

// Set to true on an input whose own typing is not part of the deck: its own undo comes first,
// as long as it has something to undo.
inline constexpr const char* kKeepsOwnUndoProperty = "tmKeepsOwnUndo";

class TUndoShortcutRouter : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application; `window` is the editor's main window, whose tool
    // windows (its child windows) are covered too.
    TUndoShortcutRouter(QWidget* window, QAction* undo, QAction* redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* ActionFor(const QKeyEvent& key) const;
    bool Routes(QWidget* focus) const;

    QWidget* window_;
    QAction* undo_;
    QAction* redo_;
};

} // namespace tallowmere
