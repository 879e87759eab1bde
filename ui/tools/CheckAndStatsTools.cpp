/*
 * Creates the statistics window and wires the check command to open the deck check window against
 * the editor's context.
 */
#include "CheckAndStatsTools.h"

#include "DeckCheckWindow.h"
#include "EditorActions.h"
#include "MainWindow.h"
#include "StatisticsWindow.h"
#include "ToolWindowSet.h"

#include <QAction>

namespace tallowmere {

void InstallDeckCheckAndStatistics(TfmMain& window) {
    auto* statistics = new TfmStatistics(window.Language(), &window);
    window.ToolWindows().SetWindow(TToolWindow::Statistics, statistics);
    window.SetStatistics(statistics);
    // The window is the connection's context, so the handler ends with the main window.
    QObject::connect(window.Actions().Get(TEditorAction::Check), &QAction::triggered, &window,
                     [&window] { OpenDeckCheck(window.Context(), &window); });
}

} // namespace tallowmere
