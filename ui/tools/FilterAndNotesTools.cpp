/*
 * Creates the advanced filters, notes and scratch pad windows, registers each in the main window's
 * tool window set, and wires their signals to the editor. A filter page is matched to the editor
 * page it serves: site lists on the general page, card sources on the draw deck page of a side.
 * The scratch pad writes quantities into the draw deck and shows cards in the card display. The
 * deck's undo and redo actions are then added to the notes and scratch pad windows.
 */
#include "FilterAndNotesTools.h"

#include "AdvancedFiltersWindow.h"
#include "DrawDeckPage.h"
#include "EditorActions.h"
#include "GeneralPage.h"
#include "MainWindow.h"
#include "NotesWindow.h"
#include "ScratchPadWindow.h"
#include "ToolWindowSet.h"

#include <QAction>

namespace tallowmere {

namespace {

// Every filter page other than FreePeoples maps to Shadow, so callers deal with Sites before
// calling.
TDeckSide SideOf(TFilterPage page) {
    return page == TFilterPage::FreePeoples ? TDeckSide::FreePeoples : TDeckSide::Shadow;
}

// The general page, and any page not listed, maps to the sites filters.
TFilterPage FilterPageOf(TEditorPage page) {
    switch (page) {
    case TEditorPage::FreePeoples:
        return TFilterPage::FreePeoples;
    case TEditorPage::Shadow:
        return TFilterPage::Shadow;
    case TEditorPage::General:
        break;
    }
    return TFilterPage::Sites;
}

void InstallFilters(TfmMain& window) {
    auto* filters = new TfmFilters(window.Context(), &window);
    QObject::connect(filters, &TfmFilters::RefreshRequested, &window, [&window](TFilterPage page) {
        if (page == TFilterPage::Sites)
            window.GeneralPage().RefreshSiteList();
        else
            window.DrawDeckPage(SideOf(page)).RefreshSource();
    });
    // Typing only restarts a timer, so the refresh waits for a pause instead of running at each
    // key.
    QObject::connect(filters, &TfmFilters::TextTyped, &window, [&window](TFilterPage page) {
        if (page == TFilterPage::Sites)
            window.GeneralPage().RestartSiteTimer();
        else
            window.DrawDeckPage(SideOf(page)).RestartRefreshTimer();
    });
    window.ToolWindows().SetWindow(TToolWindow::Filters, filters);
    window.SetAdvancedFilters(filters);
    // Opens on the filter page that matches the editor page shown now.
    filters->ShowPage(FilterPageOf(window.CurrentPage()));
}

void InstallScratchPad(TfmMain& window) {
    auto* scratchPad = new TfmScratchPad(window.Context(), &window);
    QObject::connect(scratchPad, &TfmScratchPad::PutIntoDeck, &window,
                     [&window](TDeckSide side, TCardInfoItem* card, int quantity) {
                         window.SetDrawDeckQuantity(side, card, quantity);
                     });
    QObject::connect(scratchPad, &TfmScratchPad::CardShown, &window,
                     [&window](const TCardInfoItem* card) {
                         // Asked at each card: the display may be installed after the scratch pad.
                         if (ICardDisplayView* display = window.CardDisplay())
                             display->ShowCard(card);
                     });
    QObject::connect(scratchPad, &TfmScratchPad::CardCleared, &window, [&window] {
        if (ICardDisplayView* display = window.CardDisplay())
            display->ClearCard();
    });
    window.ToolWindows().SetWindow(TToolWindow::ScratchPad, scratchPad);
}

} // namespace

// The loop below reads both windows back from the set, so it must run after both are registered.
void InstallFiltersNotesAndScratchPad(TfmMain& window) {
    InstallFilters(window);
    auto* notes = new TfmNotes(window.Context(), &window);
    window.ToolWindows().SetWindow(TToolWindow::Notes, notes);
    InstallScratchPad(window);
    // Undo and redo of the deck work from the two windows that edit it; in the notes the text
    // area's own undo comes first, as in every text input of the editor.
    for (QWidget* tool : {window.ToolWindows().Window(TToolWindow::Notes),
                          window.ToolWindows().Window(TToolWindow::ScratchPad)})
        tool->addActions({window.Actions().Undo(), window.Actions().Redo()});
}

} // namespace tallowmere
