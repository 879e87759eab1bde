/*
 * Builds the editor's file and program actions from one row table, plus undo and redo actions
 * bound to the deck's QUndoStack. The constructor creates every action on the window and then
 * calls ApplyLanguage, which fills captions and hints from the interface text table.
 * UpdateUndoRedo keeps the undo and redo actions' enabled state, captions and tooltips in step
 * with the stack through its signals. The row order must follow TEditorAction, since Get indexes
 * actions_ by the enum's value.
 */
#include "EditorActions.h"

#include "AppLanguages.h"
#include "ModelText.h"
#include "Pictures.h"
#include "StepNames.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

namespace tallowmere {

namespace {

// One action's settings: its object name, the text-table entries of its caption and hint, its key
// sequence text and its toolbar glyph.
struct ActionRow {
    const char* name;
    int caption;
    int hint;
    const char* shortcut;
    TToolbarGlyph glyph;
};

// Captions and hints are entries of the interface text table.
constexpr ActionRow kRows[kEditorActionCount] = {
    {"ACTNew", 1, 9, "Ctrl+N", TToolbarGlyph::New},
    {"ACTOpen", 2, 10, "Ctrl+O", TToolbarGlyph::Open},
    {"ACTSave", 4, 12, "Ctrl+S", TToolbarGlyph::Save},
    {"ACTSaveAs", 210, 211, "", TToolbarGlyph::SaveAs},
    {"ACTCheck", 3, 11, "", TToolbarGlyph::Check},
    {"ACTPrint", 5, 13, "Ctrl+P", TToolbarGlyph::Print},
    {"ACTImport", 304, 305, "", TToolbarGlyph::Import},
    {"ACTExport", 205, 206, "", TToolbarGlyph::Export},
    {"ACTOptions", 6, 14, "", TToolbarGlyph::Options},
    {"ACTAbout", 7, 15, "", TToolbarGlyph::About},
    {"ACTExit", 8, 16, "", TToolbarGlyph::Exit},
};

} // namespace

TEditorActions::TEditorActions(QWidget* window, QUndoStack* undoStack)
    : QObject(window), stack_(undoStack) {
    // Row i becomes actions_[i], so the table's order is the order TEditorAction uses.
    for (int i = 0; i < kEditorActionCount; ++i) {
        auto* action = new QAction(window);
        action->setObjectName(kRows[i].name);
        action->setIcon(ToolbarIcon(kRows[i].glyph));
        // Only rows that give a key sequence get a shortcut; Save As, Check and the others stay
        // without one.
        if (*kRows[i].shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(kRows[i].shortcut)));
        // WindowShortcut lets the key fire while any widget of this window has the focus; adding
        // the action to the window is what makes its shortcut live.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        actions_[static_cast<std::size_t>(i)] = action;
    }
    // The keys reach the deck from any input through the undo shortcut router.
    undo_ = new QAction(window);
    undo_->setObjectName("ACTUndo");
    undo_->setIcon(ToolbarIcon(TToolbarGlyph::Undo));
    undo_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Z"))});
    redo_ = new QAction(window);
    redo_->setObjectName("ACTRedo");
    redo_->setIcon(ToolbarIcon(TToolbarGlyph::Redo));
    // Redo answers both common key sequences.
    redo_->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    for (QAction* action : {undo_, redo_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(undo_, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, undoStack, &QUndoStack::redo);
    // The signals are looped over in pairs of one signature, because a braced list needs elements
    // of one type: canUndoChanged and canRedoChanged carry a bool, the two text signals a QString.
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(undoStack, signal, this, &TEditorActions::UpdateUndoRedo);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(undoStack, signal, this, &TEditorActions::UpdateUndoRedo);
    // indexChanged also refreshes, so any push, undo or redo recomputes both actions.
    connect(undoStack, &QUndoStack::indexChanged, this, &TEditorActions::UpdateUndoRedo);
    ApplyLanguage();
}

void TEditorActions::ApplyLanguage() {
    for (int i = 0; i < kEditorActionCount; ++i) {
        QAction* action = actions_[static_cast<std::size_t>(i)];
        action->setText(FromModel(GUIText(kRows[i].caption)));
        action->setToolTip(FromModel(GUIText(kRows[i].hint)));
        // The status tip mirrors the tooltip, so the status bar shows the same hint.
        action->setStatusTip(action->toolTip());
    }
    // Undo and redo are not in the row table, so their captions are refreshed through
    // UpdateUndoRedo.
    UpdateUndoRedo();
}

void TEditorActions::UpdateUndoRedo() {
    auto update = [](QAction* action, bool can, int caption, int named, const QString& step) {
        action->setEnabled(can);
        action->setText(FromModel(GUIText(caption)));
        // With a step to take and a non-empty step text, the step-named entry has its
        // lowest-numbered %n marker replaced by that text; otherwise the tooltip is just the
        // caption, so a disabled action or an unnamed step reads the plain caption.
        action->setToolTip(can && !step.isEmpty() ? FromModel(GUIText(named)).arg(step)
                                                  : action->text());
        action->setStatusTip(action->toolTip());
    };
    update(undo_, stack_->canUndo(), kTextUndo, kTextUndoStep, stack_->undoText());
    update(redo_, stack_->canRedo(), kTextRedo, kTextRedoStep, stack_->redoText());
}

} // namespace tallowmere
