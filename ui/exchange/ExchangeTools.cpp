/*
 * Connects the main window's Import action and sets the deck search that the recent files menu
 * runs. The action's own trigger and the first entry of its menu share one lambda, which reads and
 * updates a last-chosen path kept for the session. The second menu entry pastes a card list. The
 * deck search callback runs the search dialog modally and returns the chosen file, or nothing on
 * cancel.
 */
#include "ExchangeTools.h"

#include "AppLanguages.h"
#include "DeckFileCommands.h"
#include "EditorActions.h"
#include "ExchangeTexts.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "import/ImportCommand.h"
#include "search/DeckSearchWindow.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace tallowmere {

namespace {

constexpr int kTextImportDeck = 309;

} // namespace

void InstallImportAndSearch(TfmMain& window) {
    QAction* import = window.Actions().Get(TEditorAction::Import);
    // The file the import dialog chose last, for the next import of the session.
    auto lastFile = std::make_shared<std::string>();
    // The shared_ptr is captured by value, so the path outlives this function and both connections
    // update the same string.
    const auto fromFile = [&window, lastFile] { ImportFromFile(window, *lastFile); };
    QObject::connect(import, &QAction::triggered, &window, fromFile);

    // The same command offers both sources: a click opens the file dialog, the button's menu
    // also pastes a list.
    auto* menu = new QMenu(&window);
    menu->setObjectName("PMImport");
    QAction* file = menu->addAction(QString());
    file->setObjectName("ACTImportFile");
    QObject::connect(file, &QAction::triggered, &window, fromFile);
    QAction* clipboard = menu->addAction(QString());
    clipboard->setObjectName("ACTImportClipboard");
    clipboard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    clipboard->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well, so its shortcut works while the menu is closed.
    window.addAction(clipboard);
    QObject::connect(clipboard, &QAction::triggered, &window,
                     [&window] { ImportFromClipboard(window); });
    import->setMenu(menu);
    const auto applyLanguage = [file, clipboard] {
        file->setText(FromModel(GUIText(kTextImportDeck)));
        clipboard->setText(FromModel(GUIText(kTextImportFromClipboard)));
    };
    applyLanguage();
    // The menu is the context object: this connection ends when the menu is destroyed.
    QObject::connect(&window.Language(), &TEditorLanguage::InterfaceChanged, menu, applyLanguage);

    window.FileCommands().RunDeckSearch = [&window]() -> std::optional<std::string> {
        TfmDeckSearch search(window.Context(), &window);
        if (search.exec() != QDialog::Accepted)
            return std::nullopt;
        return search.ChosenFile();
    };
}

} // namespace tallowmere
