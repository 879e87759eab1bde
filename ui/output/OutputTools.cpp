#include "OutputTools.h"

#include "EditorActions.h"
#include "MainWindow.h"
#include "about/AboutWindow.h"
#include "export/DeckExport.h"
#include "options/CardDataImportRun.h"
#include "options/GeneralOptionsWindow.h"

#include <QAction>
#include <memory>

namespace tallowmere {

void InstallExportOptionsAndAbout(TfmMain& window) {
    TEditorActions& actions = window.Actions();
    // The plain decklist, once chosen, is offered first again until another format is: the
    // settings keep only the stored formats.
    auto unstored = std::make_shared<std::optional<TExportChoiceId>>();
    QObject::connect(
        actions.Get(TEditorAction::Export), &QAction::triggered, &window, [&window, unstored] {
            RunDeckExport({&window, window.Context().Config, window.Document().Deck(),
                           window.Language().CardFrench(),
                           [&window] { window.MoveFocusFromGrids(); }, unstored.get()});
        });
    QObject::connect(actions.Get(TEditorAction::Options), &QAction::triggered, &window, [&window] {
        bool restart = false;
        {
            TfmGeneralOptions options(window.Context().Config, &window);
            options.exec();
            restart = options.RestartRequested();
        }
        // Even after Cancel: a custom format file chosen in the window stays loaded, and the
        // allowance icons of the lists follow it.
        window.RefreshCardLists();
        // Imported card data is read at start-up only.
        if (restart)
            RestartProgram(window);
    });
    QObject::connect(actions.Get(TEditorAction::About), &QAction::triggered, &window, [&window] {
        TfmAbout about(&window);
        about.exec();
    });
}

} // namespace tallowmere
