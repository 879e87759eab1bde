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

TDeckSide SideOf(TFilterPage page) {
    return page == TFilterPage::FreePeoples ? TDeckSide::FreePeoples : TDeckSide::Shadow;
}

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

// The card display is another installer's: the view is found when there is a card to show, so
// the order in which the tool windows are installed does not matter. It is the display window,
// an adapter the display window owns, or one the main window owns.
ICardDisplayView* CardDisplayOf(TfmMain& window) {
    QWidget* display = window.ToolWindows().Window(TToolWindow::CardDisplay);
    if (auto* view = dynamic_cast<ICardDisplayView*>(display))
        return view;
    for (QObject* owner : {static_cast<QObject*>(display), static_cast<QObject*>(&window)}) {
        if (!owner)
            continue;
        for (QObject* child : owner->children())
            if (auto* view = dynamic_cast<ICardDisplayView*>(child))
                return view;
    }
    return nullptr;
}

void InstallFilters(TfmMain& window) {
    auto* filters = new TfmFilters(window.Context(), &window);
    QObject::connect(filters, &TfmFilters::RefreshRequested, &window, [&window](TFilterPage page) {
        if (page == TFilterPage::Sites)
            window.GeneralPage().RefreshSiteList();
        else
            window.DrawDeckPage(SideOf(page)).RefreshSource();
    });
    QObject::connect(filters, &TfmFilters::TextTyped, &window, [&window](TFilterPage page) {
        if (page == TFilterPage::Sites)
            window.GeneralPage().RestartSiteTimer();
        else
            window.DrawDeckPage(SideOf(page)).RestartRefreshTimer();
    });
    window.ToolWindows().SetWindow(TToolWindow::Filters, filters);
    window.SetAdvancedFilters(filters);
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
                         if (ICardDisplayView* display = CardDisplayOf(window))
                             display->ShowCard(card);
                     });
    QObject::connect(scratchPad, &TfmScratchPad::CardCleared, &window, [&window] {
        if (ICardDisplayView* display = CardDisplayOf(window))
            display->ClearCard();
    });
    window.ToolWindows().SetWindow(TToolWindow::ScratchPad, scratchPad);
}

} // namespace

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
