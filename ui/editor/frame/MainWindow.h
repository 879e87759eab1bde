// Tallowmere's main window: the deck editor. It owns the deck document, the languages and the
// filter state; it lays out the toolbar, the page and view bars, the three pages and the status
// bar, and wires the pages, the menus and the tool windows together. Logic lives in the
// document, the pages and the file commands; this window is the hub that connects them.
#pragma once

#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "FilterComposition.h"
#include "ToolWindowViews.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QToolButton;

namespace tallowmere {

class TDeckFileCommands;
class TDrawDeckPage;
class TEditorActions;
class TEditorStatusBar;
class TFilterMenus;
class TGeneralPage;
class TToolWindowSet;
class TdmConfiguration;

enum class TEditorPage { General, FreePeoples, Shadow };

class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(TdmConfiguration& config, QWidget* parent = nullptr);
    ~TfmMain() override;

    TEditorContext& Context() { return context_; }
    TDeckDocument& Document() { return document_; }
    TEditorLanguage& Language() { return language_; }
    TEditorActions& Actions() { return *actions_; }
    TDeckFileCommands& FileCommands() { return *fileCommands_; }
    TToolWindowSet& ToolWindows() { return *toolWindows_; }
    TGeneralPage& GeneralPage() { return *general_; }
    TDrawDeckPage& DrawDeckPage(TDeckSide side) {
        return side == TDeckSide::FreePeoples ? *freePeoples_ : *shadow_;
    }
    TFilterMenus& Menus() { return *menus_; }
    TEditorStatusBar& StatusBar() { return *status_; }

    // The tool windows plug in here; each may be absent.
    void SetCardDisplay(ICardDisplayView* view) { cardDisplay_ = view; }
    // The card display, for the tool windows that show cards too (absent until installed).
    ICardDisplayView* CardDisplay() const { return cardDisplay_; }
    void SetStatistics(IStatisticsView* view);
    void SetAdvancedFilters(IAdvancedFiltersView* view) { advancedFilters_ = view; }

    TEditorPage CurrentPage() const;
    void ShowPage(TEditorPage page);
    // Every source list sorted and rebuilt (order or card language changed, options closed).
    void RefreshCardLists();
    // Both draw-deck source lists rebuilt (a menu or an advanced filter changed).
    void RefreshDrawDeckSources();
    void MoveFocusFromGrids();
    // The scratch pad's "put into the deck": the page comes to the front and the line is set.
    void SetDrawDeckQuantity(TDeckSide side, TCardInfoItem* card, int quantity);
    // A deck named on the command line or dropped on the window.
    void OpenDeckFile(const std::string& path);

signals:
    // The first show is over: settings applied, lists filled.
    void Started();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildToolbar();
    QWidget* BuildPageBar();
    QWidget* BuildViewBar();
    void WireDocument();
    void WireShortcuts();
    void FirstShow();
    void ApplyLanguage();
    void SwitchInterfaceLanguage(int language);
    void SwitchCardLanguage(bool french);
    void UpdateStatusBar();
    void UpdateStatistics(bool freePeoples, bool shadow);
    void ClearCardDisplay();
    void ClearAdvancedFilters(TFilterPage page);
    void FocusTitleFilter();
    void StoreSettings();

    TdmConfiguration& config_;
    TDeckDocument document_;
    TEditorLanguage language_;
    TFilterState filters_;
    TEditorContext context_;

    TEditorActions* actions_ = nullptr;
    TDeckFileCommands* fileCommands_ = nullptr;
    TFilterMenus* menus_ = nullptr;
    TToolWindowSet* toolWindows_ = nullptr;
    TEditorStatusBar* status_ = nullptr;
    TGeneralPage* general_ = nullptr;
    TDrawDeckPage* freePeoples_ = nullptr;
    TDrawDeckPage* shadow_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QButtonGroup* pageButtons_ = nullptr;
    QToolButton* blockFilter_ = nullptr;
    QToolButton* excludeFilter_ = nullptr;
    QToolButton* sortOrder_ = nullptr;
    QToolButton* openRecent_ = nullptr;
    QLabel* cardsLabel_ = nullptr;
    QLabel* interfaceLabel_ = nullptr;
    QToolButton* titleVF_ = nullptr;
    QToolButton* titleVO_ = nullptr;
    QToolButton* guiVF_ = nullptr;
    QToolButton* guiVO_ = nullptr;

    ICardDisplayView* cardDisplay_ = nullptr;
    IStatisticsView* statistics_ = nullptr;
    IAdvancedFiltersView* advancedFilters_ = nullptr;
    bool shown_ = false;
};

} // namespace tallowmere
