// The toolbar's actions of the editor, with their captions, hints, shortcuts and glyphs, and the
// undo and redo actions of the deck's undo stack.
#pragma once

#include <QObject>
#include <array>

class QAction;
class QUndoStack;
class QWidget;

namespace tallowmere {

enum class TEditorAction {
    New,
    Open,
    Save,
    SaveAs,
    Check,
    Print,
    Import,
    Export,
    Options,
    About,
    Exit,
};
inline constexpr int kEditorActionCount = 11;

class TEditorActions : public QObject {
    Q_OBJECT
public:
    TEditorActions(QWidget* window, QUndoStack* undoStack);

    QAction* Get(TEditorAction action) const { return actions_[static_cast<std::size_t>(action)]; }
    QAction* Undo() const { return undo_; }
    QAction* Redo() const { return redo_; }

    // Captions and hints from the interface text table.
    void ApplyLanguage();

private:
    // Enabled only with a step to take; the tooltip names the step ("Undo: Gimli x 2").
    void UpdateUndoRedo();

    QUndoStack* stack_;
    std::array<QAction*, kEditorActionCount> actions_{};
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

} // namespace tallowmere
