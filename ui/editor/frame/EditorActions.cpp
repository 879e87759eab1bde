#include "EditorActions.h"

#include "AppLanguages.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

namespace tallowmere {

namespace {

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

TEditorActions::TEditorActions(QWidget* window, QUndoStack* undoStack) : QObject(window) {
    for (int i = 0; i < kEditorActionCount; ++i) {
        auto* action = new QAction(window);
        action->setObjectName(kRows[i].name);
        action->setIcon(ToolbarIcon(kRows[i].glyph));
        if (*kRows[i].shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(kRows[i].shortcut)));
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        actions_[static_cast<std::size_t>(i)] = action;
    }
    // While a text input has the focus, its own undo comes first: Qt gives the shortcut to the
    // focused line edit, which handles Ctrl+Z itself, before the window's action sees it.
    undo_ = undoStack->createUndoAction(window);
    undo_->setObjectName("ACTUndo");
    undo_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Z"))});
    redo_ = undoStack->createRedoAction(window);
    redo_->setObjectName("ACTRedo");
    redo_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    window->addAction(undo_);
    window->addAction(redo_);
    ApplyLanguage();
}

void TEditorActions::ApplyLanguage() {
    for (int i = 0; i < kEditorActionCount; ++i) {
        QAction* action = actions_[static_cast<std::size_t>(i)];
        action->setText(FromModel(GUIText(kRows[i].caption)));
        action->setToolTip(FromModel(GUIText(kRows[i].hint)));
        action->setStatusTip(action->toolTip());
    }
}

} // namespace tallowmere
