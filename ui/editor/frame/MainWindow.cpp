/*
 * Main editor window that assembles the toolbar, page bar, view bar, three stacked pages and
 * status bar, and wires them to the deck document, the languages, the filter menus and the file
 * commands. User input reaches the document through the pages and the file commands; document
 * signals come back to refresh the status bar and the statistics. The stacked pages stay in the
 * order General, Free Peoples, Shadow, matching TEditorPage values, which CurrentPage and ShowPage
 * rely on. Language switches write the settings and then reapply texts or resort the lists;
 * closing asks the save question before storing settings.
 */
#include "MainWindow.h"

#include "ActiveFilterLine.h"
#include "AppLanguages.h"
#include "CardInfoList.h"
#include "Configuration.h"
#include "DeckDrops.h"
#include "DeckFileCommands.h"
#include "DrawDeckPage.h"
#include "EditorActions.h"
#include "EditorStatusBar.h"
#include "FilterMenus.h"
#include "GeneralPage.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ProgramVersion.h"
#include "SaveFailure.h"
#include "SortOrders.h"
#include "ToolWindowSet.h"
#include "UndoShortcutRouter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

// Title bar, system menu, minimise and close buttons are asked for; no maximise hint is given.
TfmMain::TfmMain(TdmConfiguration& config, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      config_(config), context_{config, *config.CardList, document_, language_, filters_} {
    setObjectName("fmMain");
    setMinimumSize(800, 600);
    // A deck dropped anywhere on the editor, an input included, opens after the save question.
    setAcceptDrops(true);
    new TDeckDropRouter(this, [this](const std::string& path) { OpenDeckFile(path); });
    // The card language is set from the configuration before any part reads CardFrench.
    language_.SetCardFrench(config_.CardLanguage == kLanguageFrench);

    // The actions are built before the undo router, which takes their undo and redo actions.
    actions_ = new TEditorActions(this, document_.UndoStack());
    new TUndoShortcutRouter(this, actions_->Undo(), actions_->Redo());
    // The undo stack's step titles follow the card language now and at each later change.
    document_.SetStepTitlesFrench(language_.CardFrench());
    connect(&language_, &TEditorLanguage::CardLanguageChanged, this,
            [this] { document_.SetStepTitlesFrench(language_.CardFrench()); });
    fileCommands_ = new TDeckFileCommands(this, config_, document_);
    // Before a file dialog opens, the focus is moved off the draw-deck grids.
    fileCommands_->BeforeFileDialog = [this] { MoveFocusFromGrids(); };
    menus_ = new TFilterMenus(this, config_, filters_.Menus);
    toolWindows_ = new TToolWindowSet(config_, this);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildToolbar());
    column->addWidget(BuildPageBar());
    column->addWidget(BuildViewBar());
    pages_ = new QStackedWidget(central);
    general_ = new TGeneralPage(context_, pages_);
    general_->setObjectName("PAMainGeneral");
    freePeoples_ = new TDrawDeckPage(context_, TDeckSide::FreePeoples, pages_);
    freePeoples_->setObjectName("PAMainFreePeople");
    shadow_ = new TDrawDeckPage(context_, TDeckSide::Shadow, pages_);
    shadow_->setObjectName("PAMainShadow");
    // The add order gives indices 0, 1 and 2, which must match TEditorPage.
    pages_->addWidget(general_);
    pages_->addWidget(freePeoples_);
    pages_->addWidget(shadow_);
    column->addWidget(pages_, 1);
    setCentralWidget(central);
    status_ = new TEditorStatusBar(this);
    setStatusBar(status_);

    connect(pageButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { ShowPage(static_cast<TEditorPage>(id)); });
    // The VF buttons choose French and the VO buttons English, for the interface and the card
    // titles alike.
    connect(guiVF_, &QToolButton::clicked, this,
            [this] { SwitchInterfaceLanguage(kLanguageFrench); });
    connect(guiVO_, &QToolButton::clicked, this,
            [this] { SwitchInterfaceLanguage(kLanguageEnglish); });
    connect(titleVF_, &QToolButton::clicked, this, [this] { SwitchCardLanguage(true); });
    connect(titleVO_, &QToolButton::clicked, this, [this] { SwitchCardLanguage(false); });
    connect(menus_, &TFilterMenus::FiltersChanged, this, &TfmMain::RefreshDrawDeckSources);
    // Both SortOrderChanged handlers run in connection order: the lists are resorted before the
    // settings are written.
    connect(menus_, &TFilterMenus::SortOrderChanged, this, &TfmMain::RefreshCardLists);
    // Written at once, like the language choices, so that a crash does not lose it.
    connect(menus_, &TFilterMenus::SortOrderChanged, this, [this] {
        try {
            config_.SaveGeneralSettings();
        } catch (const std::exception& e) {
            // A failed write only shows an error box; the new order stays in effect.
            ShowErrorBox(this, SettingsNotSavedText(e));
        }
    });

    connect(actions_->Get(TEditorAction::New), &QAction::triggered, fileCommands_,
            &TDeckFileCommands::New);
    connect(actions_->Get(TEditorAction::Open), &QAction::triggered, fileCommands_,
            &TDeckFileCommands::Open);
    connect(actions_->Get(TEditorAction::Save), &QAction::triggered, fileCommands_,
            &TDeckFileCommands::Save);
    connect(actions_->Get(TEditorAction::SaveAs), &QAction::triggered, fileCommands_,
            &TDeckFileCommands::SaveAs);
    // Exit goes through close, so closeEvent's save question applies.
    connect(actions_->Get(TEditorAction::Exit), &QAction::triggered, this, &QWidget::close);

    // The pages tell what to show; the card display, when there is one, shows it.
    for (TDrawDeckPage* page : {freePeoples_, shadow_}) {
        connect(page, &TDrawDeckPage::CardShown, this, [this](const TCardInfoItem* card) {
            if (cardDisplay_)
                cardDisplay_->ShowCard(card);
        });
        connect(page, &TDrawDeckPage::CardCleared, this, &TfmMain::ClearCardDisplay);
        // A scratch pad entry uses the card language current at the moment of the request.
        connect(page, &TDrawDeckPage::ScratchPadRequested, this, [this](TCardInfoItem* card) {
            document_.AddToScratchPad(card, language_.CardFrench());
        });
    }
    for (TDrawDeckPage* page : {freePeoples_, shadow_}) {
        // Each draw-deck page's filter line clears its own advanced criteria, while format, block
        // and exclusion marks are shared by both pages through the menus.
        const TFilterPage filterPage =
            page == freePeoples_ ? TFilterPage::FreePeoples : TFilterPage::Shadow;
        connect(page->FilterLine(), &TActiveFilterLine::ClearRequested, this,
                [this, filterPage](TFilterPartKind kind, int item) {
                    switch (kind) {
                    case TFilterPartKind::Format:
                        menus_->ClearFormat();
                        break;
                    case TFilterPartKind::Block:
                        // item carries the enum value of the filter part, cast back for the menu.
                        menus_->ClearBlock(static_cast<TBlockMenuItem>(item));
                        break;
                    case TFilterPartKind::Exclusion:
                        menus_->ClearExclusion(static_cast<TExcludeMenuItem>(item));
                        break;
                    case TFilterPartKind::Advanced:
                        ClearAdvancedFilters(filterPage);
                        break;
                    }
                });
        connect(page->FilterLine(), &TActiveFilterLine::ClearAllRequested, this,
                [this, filterPage] {
                    // Advanced criteria are cleared first, then the menu marks; each step can
                    // refresh the sources, so the lists may be rebuilt twice.
                    ClearAdvancedFilters(filterPage);
                    menus_->ClearAll();
                });
    }
    // The General page sends cards and sites to the card display only when one is set.
    connect(general_, &TGeneralPage::CardShown, this, [this](const TCardInfoItem* card) {
        if (cardDisplay_)
            cardDisplay_->ShowCard(card);
    });
    connect(general_, &TGeneralPage::SiteShown, this, [this](const TCardInfoItem* site) {
        if (cardDisplay_)
            cardDisplay_->ShowSite(site);
    });
    connect(general_, &TGeneralPage::CardCleared, this, &TfmMain::ClearCardDisplay);

    // Wired last, so texts and the status bar are filled once every part exists.
    WireDocument();
    WireShortcuts();
    ApplyLanguage();
    UpdateStatusBar();
}

TfmMain::~TfmMain() {
    // The pages and the tool windows refer to the document, the languages and the filters, which
    // die before QWidget deletes its children: a line edit that loses the focus on its way out
    // would still end its field edit on a document already gone. The windows go first, and
    // nothing hears the document any more while they go.
    document_.disconnect();
    language_.disconnect();
    // Only direct child widgets are deleted here; deeper widgets go with their parents.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TfmMain::WireDocument() {
    connect(&document_, &TDeckDocument::ModifiedChanged, this, &TfmMain::UpdateStatusBar);
    connect(&document_, &TDeckDocument::FileNameChanged, this, &TfmMain::UpdateStatusBar);
    // Only the side that changed is recomputed; the int argument is not used here.
    connect(&document_, &TDeckDocument::DrawDeckChanged, this, [this](TDeckSide side, int) {
        UpdateStatistics(side == TDeckSide::FreePeoples, side == TDeckSide::Shadow);
    });
    connect(&document_, &TDeckDocument::RingBearerChanged, this,
            [this] { UpdateStatistics(true, false); });
    connect(&document_, &TDeckDocument::DeckReset, this, [this] { UpdateStatistics(true, true); });
}

void TfmMain::WireShortcuts() {
    const TEditorPage pages[] = {TEditorPage::General, TEditorPage::FreePeoples,
                                 TEditorPage::Shadow};
    // Ctrl+1 shows General, Ctrl+2 Free Peoples and Ctrl+3 Shadow.
    for (int i = 0; i < 3; ++i) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("ACTPage%1").arg(i + 1));
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
        connect(action, &QAction::triggered, this, [this, page = pages[i]] { ShowPage(page); });
        addAction(action);
    }
    auto* find = new QAction(this);
    find->setObjectName("ACTFind");
    // QKeySequence::Find is the platform's standard find key, Ctrl+F on most systems.
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &TfmMain::FocusTitleFilter);
    addAction(find);
}

// --- Pages -----------------------------------------------------------------------------------

TEditorPage TfmMain::CurrentPage() const {
    // Valid only while pages_ keeps General, Free Peoples and Shadow at indices 0, 1 and 2.
    return static_cast<TEditorPage>(pages_->currentIndex());
}

void TfmMain::ShowPage(TEditorPage page) {
    // The card display is cleared so it never shows a card from the page being left.
    ClearCardDisplay();
    // setChecked does not emit idClicked, so this does not call ShowPage again.
    pageButtons_->button(static_cast<int>(page))->setChecked(true);
    // The new page's field takes the keyboard before the page comes to the front: the page
    // going behind would hand it to the next control on its way out, and a screen reader would
    // hear that control before the field.
    const auto focusField = [this, page] {
        if (page == TEditorPage::General)
            general_->FocusEventInput();
        else
            DrawDeckPage(page == TEditorPage::FreePeoples ? TDeckSide::FreePeoples
                                                          : TDeckSide::Shadow)
                .FocusTitleFilter();
    };
    focusField();
    QWidget* field = QApplication::focusWidget();
    // A field that has the focus but is hidden belongs to the page still behind.
    const bool focusedBehind = field && !field->isVisible();
    pages_->setCurrentIndex(static_cast<int>(page));
    // Focused while its page was behind, the field is told again now that it shows.
    if (focusedBehind && field->isVisible() && field->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focused(field, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
    const bool drawDeck = page != TEditorPage::General;
    // The block and exclusion menus act only on draw-deck lists, so they are hidden on General.
    blockFilter_->setVisible(drawDeck);
    excludeFilter_->setVisible(drawDeck);
    // The advanced filter window, when open, turns to the matching page; General maps to its Sites
    // page.
    if (advancedFilters_)
        advancedFilters_->ShowPage(page == TEditorPage::FreePeoples ? TFilterPage::FreePeoples
                                   : page == TEditorPage::Shadow    ? TFilterPage::Shadow
                                                                    : TFilterPage::Sites);
    // The focus is set again once the page shows, in case the switch moved it elsewhere.
    focusField();
}

void TfmMain::FocusTitleFilter() {
    // Find on General focuses the event input instead of a title filter.
    switch (CurrentPage()) {
    case TEditorPage::FreePeoples:
        freePeoples_->FocusTitleFilter();
        break;
    case TEditorPage::Shadow:
        shadow_->FocusTitleFilter();
        break;
    case TEditorPage::General:
        general_->FocusEventInput();
        break;
    }
}

void TfmMain::MoveFocusFromGrids() {
    // On General nothing is moved.
    if (CurrentPage() == TEditorPage::FreePeoples)
        freePeoples_->MoveFocusFromGrids();
    else if (CurrentPage() == TEditorPage::Shadow)
        shadow_->MoveFocusFromGrids();
}

void TfmMain::RefreshCardLists() {
    // The shared catalogue is sorted in place by the configured order in the card language, so
    // every list rebuilt after it shares one order.
    SortCatalogue(*config_.CardList, config_.SourceListOrder, language_.CardFrench());
    general_->RefreshChoosers();
    general_->RebuildSiteList();
    freePeoples_->RebuildSource();
    shadow_->RebuildSource();
}

void TfmMain::ClearAdvancedFilters(TFilterPage page) {
    if (advancedFilters_) {
        advancedFilters_->ResetPage(page);
        return;
    }
    // Without the window the criteria can only have been set by a program: cleared in the state.
    (page == TFilterPage::FreePeoples ? filters_.FreePeoples : filters_.Shadow).Advanced = {};
    RefreshDrawDeckSources();
}

void TfmMain::RefreshDrawDeckSources() {
    freePeoples_->RefreshSource();
    shadow_->RefreshSource();
}

void TfmMain::SetDrawDeckQuantity(TDeckSide side, TCardInfoItem* card, int quantity) {
    // The page is shown first, so the quantity changes on the visible page.
    ShowPage(side == TDeckSide::FreePeoples ? TEditorPage::FreePeoples : TEditorPage::Shadow);
    DrawDeckPage(side).SetQuantityFromOutside(card, quantity);
}

void TfmMain::OpenDeckFile(const std::string& path) {
    fileCommands_->OpenFile(path);
}

// --- Languages -------------------------------------------------------------------------------

void TfmMain::ApplyLanguage() {
    setWindowTitle(QStringLiteral("Tallowmere ") + QString::fromStdString(GetProgramVersion(3)) +
                   QStringLiteral(" - by Vellacort"));
    actions_->ApplyLanguage();
    toolWindows_->ApplyLanguage();
    menus_->ApplyLanguage();
    // Page buttons with ids 0, 1 and 2 take these entries in General, Free Peoples, Shadow order.
    const int pageEntries[] = {18, 19, 20};
    for (int i = 0; i < 3; ++i) {
        QAbstractButton* button = pageButtons_->button(i);
        button->setText(FromModel(GUIText(pageEntries[i])));
        button->setAccessibleName(button->text());
    }
    cardsLabel_->setText(FromModel(GUIText(17)));
    blockFilter_->setText(FromModel(GUIText(40)));
    excludeFilter_->setText(FromModel(GUIText(41)));
    sortOrder_->setText(FromModel(GUIText(272)));
    for (QToolButton* button : {blockFilter_, excludeFilter_, sortOrder_})
        button->setAccessibleName(button->text());
    const QString cards = cardsLabel_->text();
    // Each language button is named in its own language, whatever the interface language, and the
    // tooltips repeat those names.
    titleVF_->setAccessibleName(cards + QStringLiteral(" Français"));
    titleVO_->setAccessibleName(cards + QStringLiteral(" English"));
    guiVF_->setAccessibleName(QStringLiteral("Interface : Français"));
    guiVO_->setAccessibleName(QStringLiteral("Interface : English"));
    for (QToolButton* button : {titleVF_, titleVO_, guiVF_, guiVO_})
        button->setToolTip(button->accessibleName());
    openRecent_->setAccessibleName(FromModel(GUIText(366)));
    openRecent_->setToolTip(openRecent_->accessibleName());
    // The recent files menu is rebuilt so its texts follow the language.
    fileCommands_->RecentFiles().RebuildMenu();
    // The modified marker and the New file label depend on the interface language too.
    UpdateStatusBar();
}

void TfmMain::SwitchInterfaceLanguage(int language) {
    ClearCardDisplay();
    language_.SetInterface(language);
    // The card language is read back from language_ after SetInterface, so the stored choice
    // equals whatever the switch left.
    config_.CardLanguage = language_.CardFrench() ? kLanguageFrench : kLanguageEnglish;
    std::string failure;
    try {
        config_.SaveLanguages();
    } catch (const std::exception& e) {
        // Already in the new language; the languages are written again at close.
        failure = SettingsNotSavedText(e);
    }
    // The error box comes after ApplyLanguage, over a window already in the new language.
    ApplyLanguage();
    if (!failure.empty())
        ShowErrorBox(this, failure);
}

void TfmMain::SwitchCardLanguage(bool french) {
    ClearCardDisplay();
    config_.CardLanguage = french ? kLanguageFrench : kLanguageEnglish;
    try {
        // A failed write is ignored here, with no error box.
        config_.SaveLanguages();
    } catch (const std::exception&) {
        // Whether or not the write succeeded, the lists follow the new language.
    }
    // The language is set before RefreshCardLists, which sorts by the titles of the new language.
    language_.SetCardFrench(french);
    RefreshCardLists();
}

// --- Views of the deck -----------------------------------------------------------------------

void TfmMain::UpdateStatusBar() {
    status_->Update(document_.IsModified(), FromNativePath(document_.FileName()));
}

void TfmMain::SetStatistics(IStatisticsView* view) {
    // A null view turns updates off: UpdateStatistics then returns at once.
    statistics_ = view;
    // A new view gets both sides computed at once.
    UpdateStatistics(true, true);
}

void TfmMain::UpdateStatistics(bool freePeoples, bool shadow) {
    if (!statistics_)
        return;
    if (freePeoples)
        statistics_->UpdateFreePeoples(document_.Deck());
    if (shadow)
        statistics_->UpdateShadow(document_.Deck());
}

void TfmMain::ClearCardDisplay() {
    if (cardDisplay_)
        cardDisplay_->ClearCard();
}

// --- Window events ---------------------------------------------------------------------------

void TfmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ limits FirstShow and Started to the first show; later shows after a hide do nothing
    // extra.
    if (!shown_) {
        shown_ = true;
        FirstShow();
        emit Started();
    }
}

void TfmMain::closeEvent(QCloseEvent* event) {
    // A refused or cancelled save question ignores the event, keeping the window open and the
    // settings unwritten.
    if (!fileCommands_->QuerySaveChanges()) {
        event->ignore();
        return;
    }
    // Settings are stored only once closing is certain.
    StoreSettings();
    event->accept();
    // The tool windows go with the main window.
    for (int i = 0; i < kToolWindowCount; ++i)
        if (QWidget* window = toolWindows_->Window(static_cast<TToolWindow>(i)))
            window->hide();
}

} // namespace tallowmere
