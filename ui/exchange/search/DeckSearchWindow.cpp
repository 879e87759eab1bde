/*
 * Builds and runs the deck search window. The Build* helpers lay out the widgets, then filter
 * edits feed a single-shot timer that rebuilds the catalogue grid in RefreshSourceGrid. Arrow
 * buttons, double clicks and keys caught in eventFilter move cards between the two TCardPickModel
 * grids. RunSearch hands the wanted cards and base folder to SearchDecks, with the progress window
 * as callback, and fills the result list and foundPaths_ in the same order. ShowListing loads the
 * deck under the current result row, and accept keeps that row's path.
 */
#include "search/DeckSearchWindow.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardTextFilters.h"
#include "Configuration.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "DeckSearch.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "ExchangeTexts.h"
#include "FolderChooser.h"
#include "LocaleDate.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "OnShowCellsView.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"
#include "search/CardPickModel.h"
#include "search/DeckSearchProgress.h"
#include "search/SearchGridDelegate.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// GUI text entries, turned into QStrings by Text().
constexpr int kTextCardTitle = 38;
constexpr int kTextCardNumber = 39;
constexpr int kTextStartOfWord = 44;
constexpr int kTextAnywhere = 45;
constexpr int kTextCancel = 310;
constexpr int kTextWindowCaption = 366;
constexpr int kTextBaseFolder = 367;
constexpr int kTextSearch = 368;
constexpr int kTextFoundDecks = 369;
constexpr int kTextDeckContent = 370;

// Pixel sizes: the culture and number columns keep fixed widths and the title column stretches
// over the rest; every grid row is kRowHeight high.
constexpr int kCultureWidth = 41;
constexpr int kNumberWidth = 42;
constexpr int kRowHeight = 18;
constexpr QSize kArrowButtonSize(28, 24);

QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// The user's short date with the full year, as the deck listings write the event date.
TExportOptions ListingOptions() {
    TExportOptions options;
    options.ShortDateFormat = ModelShortDateFormat();
    return options;
}

// Appends '/' unless the string is empty or already ends in one: "decks" gives "decks/", "decks/"
// stays, and "" stays "". Both saving and searching pass the folder through here, so the saved and
// searched bases agree.
std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// Acts only on table views; any other view passes through untouched. Fixed mode with equal minimum
// and default sizes keeps every row 18 pixels, and the user cannot drag it. The hidden header
// drops the row numbers.
void SetRowHeights(QAbstractItemView* view) {
    if (auto* table = qobject_cast<QTableView*>(view)) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setMinimumSectionSize(kRowHeight);
        table->verticalHeader()->setDefaultSectionSize(kRowHeight);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
}

} // namespace

TfmDeckSearch::TfmDeckSearch(TEditorContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("fmDeckSearch");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A fixed 8-point font, not the parent's, so the fixed client size below fits the text.
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    source_ = new TCardPickModel(context_.Language, this);
    wanted_ = new TCardPickModel(context_.Language, this);
    results_ = new QStringListModel(this);
    // Single shot at the class's kRefreshMilliseconds (250). Each edit restarts it, so the
    // catalogue grid is rebuilt once, 250 ms after typing pauses, rather than on every keystroke.
    TMCardRefresh = new QTimer(this);
    TMCardRefresh->setObjectName("TMCardRefresh");
    TMCardRefresh->setSingleShot(true);
    TMCardRefresh->setInterval(kRefreshMilliseconds);
    connect(TMCardRefresh, &QTimer::timeout, this, &TfmDeckSearch::RefreshSourceGrid);

    BBOk = new QPushButton(QStringLiteral("OK"), this);
    BBOk->setObjectName("BBOk");
    BBOk->setDefault(true);
    // OK starts disabled; only RunSearch enables it, and only when at least one deck was found.
    BBOk->setEnabled(false);
    BBCancel = new QPushButton(this);
    BBCancel->setObjectName("BBCancel");
    connect(BBOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BBCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBOk);
    buttons->addWidget(BBCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildFolderRow());
    layout->addLayout(BuildFilterRow());
    layout->addLayout(BuildCardGrids(), 1);
    layout->addLayout(BuildResults(), 1);
    layout->addLayout(buttons);
    // The window cannot be resized; the stretch factors of 1 split the spare height between the
    // card grids and the results.
    setFixedSize(kClientWidth, kClientHeight);

    // ApplyLanguage needs every widget from the Build* helpers. setChecked does not emit clicked,
    // so no refresh runs here; the grid is first filled in showEvent.
    ApplyLanguage();
    RBFilterMiddle->setChecked(true);
}

QLayout* TfmDeckSearch::BuildFolderRow() {
    LABaseDir = new QLabel(this);
    LABaseDir->setObjectName("LABaseDir");
    EDBaseDir = new QLineEdit(this);
    EDBaseDir->setObjectName("EDBaseDir");
    // Read-only: the folder changes only through ChooseBaseFolder or the saved value loaded in
    // showEvent.
    EDBaseDir->setReadOnly(true);
    LABaseDir->setBuddy(EDBaseDir);
    SBChooseDir = new QToolButton(this);
    SBChooseDir->setObjectName("SBChooseDir");
    SBChooseDir->setText(QStringLiteral("..."));
    connect(SBChooseDir, &QToolButton::clicked, this, &TfmDeckSearch::ChooseBaseFolder);
    auto* row = new QHBoxLayout;
    row->addWidget(LABaseDir);
    row->addWidget(EDBaseDir, 1);
    row->addWidget(SBChooseDir);
    return row;
}

QLayout* TfmDeckSearch::BuildFilterRow() {
    LANameSearch = new QLabel(this);
    LANameSearch->setObjectName("LANameSearch");
    EDFilterText = new QLineEdit(this);
    EDFilterText->setObjectName("EDFilterText");
    KeepToModelText(EDFilterText);
    LANameSearch->setBuddy(EDFilterText);
    LANumberSearch = new QLabel(this);
    LANumberSearch->setObjectName("LANumberSearch");
    EDFilterNumber = new QLineEdit(this);
    EDFilterNumber->setObjectName("EDFilterNumber");
    // Digits only, so the box holds either nothing or a digit string for RefreshSourceGrid to
    // parse.
    EDFilterNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), EDFilterNumber));
    EDFilterNumber->setMaximumWidth(70);
    LANumberSearch->setBuddy(EDFilterNumber);
    RBFilterStart = new QRadioButton(this);
    RBFilterStart->setObjectName("RBFilterStart");
    RBFilterMiddle = new QRadioButton(this);
    RBFilterMiddle->setObjectName("RBFilterMiddle");
    // Typing in one box empties the other: the two filters are never both set by typing.
    connect(EDFilterText, &QLineEdit::textEdited, this, &TfmDeckSearch::TitleEdited);
    connect(EDFilterNumber, &QLineEdit::textEdited, this, &TfmDeckSearch::NumberEdited);
    // The radio buttons refresh at once, without the timer delay.
    connect(RBFilterStart, &QRadioButton::clicked, this, &TfmDeckSearch::RefreshSourceGrid);
    connect(RBFilterMiddle, &QRadioButton::clicked, this, &TfmDeckSearch::RefreshSourceGrid);
    // Routes Enter to eventFilter, so it refreshes instead of pressing OK.
    EDFilterText->installEventFilter(this);
    EDFilterNumber->installEventFilter(this);

    auto* row = new QHBoxLayout;
    row->addWidget(LANameSearch);
    row->addWidget(EDFilterText, 1);
    row->addSpacing(8);
    row->addWidget(LANumberSearch);
    row->addWidget(EDFilterNumber);
    row->addSpacing(8);
    row->addWidget(RBFilterStart);
    row->addWidget(RBFilterMiddle);
    return row;
}

QTableView* TfmDeckSearch::MakeCardGrid(TCardPickModel* model, const char* name) {
    auto* grid = new TOnShowCellsView<QTableView>(this);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    // Long titles are cut at the right end.
    grid->setItemDelegate(new TSearchGridDelegate(Qt::ElideRight, grid));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setShowGrid(false);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(kCultureWidth);
    grid->horizontalHeader()->resizeSection(kPickCulture, kCultureWidth);
    grid->horizontalHeader()->resizeSection(kPickNumber, kNumberWidth);
    // The last column is the title, so it takes whatever width the culture and number columns
    // leave.
    grid->horizontalHeader()->setStretchLastSection(true);
    SetRowHeights(grid);
    // Enter and Insert in the catalogue grid, and Delete in the wanted grid, are handled in
    // eventFilter.
    grid->installEventFilter(this);
    return grid;
}

QLayout* TfmDeckSearch::BuildCardGrids() {
    LASource = new QLabel(this);
    LASource->setObjectName("LASource");
    SGSource = MakeCardGrid(source_, "SGSource");
    LASource->setBuddy(SGSource);
    LADest = new QLabel(this);
    LADest->setObjectName("LADest");
    SGDest = MakeCardGrid(wanted_, "SGDest");
    LADest->setBuddy(SGDest);
    // A double click does what the arrow buttons do: add from the catalogue, remove from the
    // wanted cards.
    connect(SGSource, &QTableView::doubleClicked, this, &TfmDeckSearch::AddSelectedCard);
    connect(SGDest, &QTableView::doubleClicked, this, &TfmDeckSearch::RemoveSelectedCard);

    SBCardAdd = new QToolButton(this);
    SBCardAdd->setObjectName("SBCardAdd");
    SBCardAdd->setArrowType(Qt::RightArrow);
    SBCardRemove = new QToolButton(this);
    SBCardRemove->setObjectName("SBCardRemove");
    SBCardRemove->setArrowType(Qt::LeftArrow);
    for (QToolButton* button : {SBCardAdd, SBCardRemove})
        button->setFixedSize(kArrowButtonSize);
    connect(SBCardAdd, &QToolButton::clicked, this, &TfmDeckSearch::AddSelectedCard);
    connect(SBCardRemove, &QToolButton::clicked, this, &TfmDeckSearch::RemoveSelectedCard);

    SBSearch = new QPushButton(this);
    SBSearch->setObjectName("SBSearch");
    SBSearch->setEnabled(false);
    // Search does not turn into the default button when it has focus; Enter keeps going to OK or
    // to eventFilter.
    SBSearch->setAutoDefault(false);
    connect(SBSearch, &QPushButton::clicked, this, &TfmDeckSearch::RunSearch);

    auto* grids = new QGridLayout;
    grids->addWidget(LASource, 0, 0);
    grids->addWidget(SGSource, 1, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(SBCardAdd);
    arrows->addWidget(SBCardRemove);
    arrows->addStretch(1);
    grids->addLayout(arrows, 1, 1);
    grids->addWidget(LADest, 0, 2);
    grids->addWidget(SGDest, 1, 2);
    auto* search = new QHBoxLayout;
    search->addStretch(1);
    search->addWidget(SBSearch);
    grids->addLayout(search, 2, 2);
    grids->setColumnStretch(0, 1);
    grids->setColumnStretch(2, 1);
    grids->setRowStretch(1, 1);
    return grids;
}

QLayout* TfmDeckSearch::BuildResults() {
    LAResults = new QLabel(this);
    LAResults->setObjectName("LAResults");
    SGResults = new TOnShowCellsView<QListView>(this);
    SGResults->setObjectName("SGResults");
    SGResults->setModel(results_);
    SGResults->setItemDelegate(new TSearchGridDelegate(Qt::ElideMiddle, SGResults));
    SGResults->setUniformItemSizes(true);
    SGResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGResults->setSelectionMode(QAbstractItemView::SingleSelection);
    SGResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The result list keeps a fixed width, and the listing box beside it takes the rest of the
    // row.
    SGResults->setFixedWidth(343 + 2 * SGResults->frameWidth() + 16);
    LAResults->setBuddy(SGResults);
    // Selecting a result shows its listing, except while RunSearch replaces the list and filling_
    // is set.
    connect(SGResults->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!filling_)
                    ShowListing(current.row());
            });
    // A double click opens the deck only after a search has found decks.
    connect(SGResults, &QListView::doubleClicked, this, [this] {
        if (BBOk->isEnabled())
            accept();
    });
    LAStatus = new QLabel(this);
    LAStatus->setObjectName("LAStatus");

    LADeckContent = new QLabel(this);
    LADeckContent->setObjectName("LADeckContent");
    MOResult = new QPlainTextEdit(this);
    MOResult->setObjectName("MOResult");
    MOResult->setReadOnly(true);
    MOResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont listingFont(QStringLiteral("Liberation Mono"));
    listingFont.setStyleHint(QFont::Monospace);
    listingFont.setPointSize(8);
    MOResult->setFont(listingFont);
    // Tab stops every eight columns, as a text editor shows the tab-separated listing.
    MOResult->setTabStopDistance(8 *
                                 QFontMetricsF(listingFont).horizontalAdvance(QLatin1Char(' ')));
    LADeckContent->setBuddy(MOResult);

    auto* found = new QVBoxLayout;
    found->addWidget(LAResults);
    found->addWidget(SGResults, 1);
    found->addWidget(LAStatus);
    auto* content = new QVBoxLayout;
    content->addWidget(LADeckContent);
    content->addWidget(MOResult, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(found);
    row->addLayout(content, 1);
    return row;
}

// Sets each caption from the GUI texts. Each accessible name is copied from the visible label or
// tooltip right after that text is set, so the text must come first. OK keeps its literal caption.
void TfmDeckSearch::ApplyLanguage() {
    const auto name = [](QWidget* widget, const QString& text) { widget->setAccessibleName(text); };
    setWindowTitle(Text(kTextWindowCaption));
    LABaseDir->setText(Text(kTextBaseFolder));
    name(EDBaseDir, LABaseDir->text());
    SBChooseDir->setToolTip(Text(kTextChooseSearchFolder));
    name(SBChooseDir, SBChooseDir->toolTip());
    LANameSearch->setText(Text(kTextCardTitle));
    name(EDFilterText, LANameSearch->text());
    LANumberSearch->setText(Text(kTextCardNumber));
    name(EDFilterNumber, LANumberSearch->text());
    RBFilterStart->setText(Text(kTextStartOfWord));
    name(RBFilterStart, RBFilterStart->text());
    RBFilterMiddle->setText(Text(kTextAnywhere));
    name(RBFilterMiddle, RBFilterMiddle->text());
    LASource->setText(Text(kTextCatalogueCards));
    name(SGSource, LASource->text());
    LADest->setText(Text(kTextWantedCards));
    name(SGDest, LADest->text());
    SBCardAdd->setToolTip(Text(kTextAddWantedCard));
    name(SBCardAdd, SBCardAdd->toolTip());
    SBCardRemove->setToolTip(Text(kTextRemoveWantedCard));
    name(SBCardRemove, SBCardRemove->toolTip());
    SBSearch->setText(Text(kTextSearch));
    name(SBSearch, SBSearch->text());
    LAResults->setText(Text(kTextFoundDecks));
    name(SGResults, LAResults->text());
    LADeckContent->setText(Text(kTextDeckContent));
    name(MOResult, LADeckContent->text());
    name(BBOk, BBOk->text());
    BBCancel->setText(Text(kTextCancel));
    name(BBCancel, BBCancel->text());
}

// The shown_ flag makes only the first show fill the grid, load the saved base folder and focus
// the title box. Later shows keep whatever the user left.
void TfmDeckSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RefreshSourceGrid();
    EDBaseDir->setText(FromNativePath(context_.Config.ReadBaseSearchDir()));
    EDFilterText->setFocus();
}

const std::vector<TCardInfoItem*>& TfmDeckSearch::WantedCards() const {
    return wanted_->Cards();
}

// Only key presses are examined; returning true swallows the key, and every other key or widget
// falls through to QDialog.
bool TfmDeckSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == EDFilterText || watched == EDFilterNumber) {
        // Enter refreshes at once; it must not reach OK, which opens a deck.
        if (enter) {
            // Stopping the timer keeps a pending timeout from rebuilding the grid a second time.
            TMCardRefresh->stop();
            RefreshSourceGrid();
            return true;
        }
    } else if (watched == SGSource) {
        if (enter || key->key() == Qt::Key_Insert) {
            AddSelectedCard();
            return true;
        }
    } else if (watched == SGDest) {
        if (key->key() == Qt::Key_Delete) {
            RemoveSelectedCard();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// textEdited fires only on typing, not on clear(), so clearing the other box does not call
// NumberEdited back. Stopping and restarting the timer restarts the 250 ms wait.
void TfmDeckSearch::TitleEdited() {
    TMCardRefresh->stop();
    EDFilterNumber->clear();
    TMCardRefresh->start();
}

void TfmDeckSearch::NumberEdited() {
    TMCardRefresh->stop();
    EDFilterText->clear();
    TMCardRefresh->start();
}

// Rebuilds the catalogue grid from the current filters and keeps the selected card if it still
// passes.
void TfmDeckSearch::RefreshSourceGrid() {
    TMCardRefresh->stop();
    // With no current index the row is -1, and Card returns null.
    TCardInfoItem* selected = source_->Card(SGSource->currentIndex().row());
    TCardFilterList filters;
    if (const auto number = ParseInt(ToModel(EDFilterNumber->text())))
        filters.Add<TCardFilterNumber>(*number);
    if (const std::string title = ToModel(EDFilterText->text()); !title.empty()) {
        // The title filters compare using the language's card French setting.
        const bool french = context_.Language.CardFrench();
        if (RBFilterStart->isChecked())
            filters.Add<TCardFilterTitleStart>(title, french);
        else
            filters.Add<TCardFilterTitleMiddle>(title, french);
    }
    const TCardInfoList& catalogue = context_.Catalogue;
    std::vector<TCardInfoItem*> cards;
    // The whole catalogue is the upper bound of what passes, so push_back never reallocates.
    cards.reserve(static_cast<std::size_t>(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i) {
        TCardInfoItem* card = catalogue.Items(i);
        if (filters.Accepts(*card))
            cards.push_back(card);
    }
    source_->SetCards(std::move(cards));
    // The selection is restored on the title column, and only when the same card is still listed.
    if (const int row = source_->RowOf(selected); row >= 0)
        SGSource->setCurrentIndex(source_->index(row, kPickTitle));
}

// Search is enabled exactly while at least one card is wanted. A selectRow outside the list leaves
// the current index as the model reset left it.
void TfmDeckSearch::RefreshWantedGrid(int selectRow) {
    SBSearch->setEnabled(!wanted_->Cards().empty());
    if (selectRow >= 0 && selectRow < wanted_->rowCount())
        SGDest->setCurrentIndex(wanted_->index(selectRow, kPickTitle));
}

// Appends the catalogue grid's current card to the wanted cards and selects it; with no current
// card nothing happens.
void TfmDeckSearch::AddSelectedCard() {
    TCardInfoItem* card = source_->Card(SGSource->currentIndex().row());
    if (!card)
        return;
    // No duplicates: a card already wanted is only selected again.
    if (const int row = wanted_->RowOf(card); row >= 0) {
        RefreshWantedGrid(row);
        return;
    }
    // SetCards takes the vector by value, so a copy is changed and handed back. With two wanted
    // cards, the new one lands on row 2.
    std::vector<TCardInfoItem*> cards = wanted_->Cards();
    cards.push_back(card);
    wanted_->SetCards(std::move(cards));
    RefreshWantedGrid(wanted_->rowCount() - 1);
}

// Removes the current wanted card and selects its neighbour.
void TfmDeckSearch::RemoveSelectedCard() {
    const int row = SGDest->currentIndex().row();
    if (row < 0 || row >= wanted_->rowCount())
        return;
    std::vector<TCardInfoItem*> cards = wanted_->Cards();
    cards.erase(cards.begin() + row);
    wanted_->SetCards(std::move(cards));
    // The row that took the removed card's place is selected, or else the new last row. Removing
    // row 2 of 3 selects min(2, 1) = 1. Removing the only card gives min(0, -1) = -1, so nothing
    // is selected and Search is disabled.
    RefreshWantedGrid(std::min(row, wanted_->rowCount() - 1));
}

void TfmDeckSearch::ChooseBaseFolder() {
    const auto folder = ChooseFolder(this, Text(kTextChooseSearchFolder), EDBaseDir->text());
    // A cancelled chooser returns no folder and changes nothing.
    if (!folder)
        return;
    const std::string base = WithSeparator(ToNativePath(*folder));
    EDBaseDir->setText(FromNativePath(base));
    // The field already shows the new folder. If saving fails, the error is shown, but searches in
    // this window still use the new folder.
    try {
        context_.Config.SaveBaseSearchDir(base);
    } catch (const std::exception& e) {
        ShowErrorBox(this, e.what());
    }
}

// Copied into const pointers for SearchDecks; the wanted grid itself is not touched.
void TfmDeckSearch::RunSearch() {
    std::vector<const TCardInfoItem*> wanted(wanted_->Cards().begin(), wanted_->Cards().end());
    if (wanted.empty())
        return;
    // filling_ stays set while the list is emptied, so the selection change does not try to load a
    // listing.
    filling_ = true;
    results_->setStringList({});
    foundPaths_.clear();
    MOResult->clear();
    LAStatus->clear();
    BBOk->setEnabled(false);
    SBSearch->setEnabled(false);
    searchBase_ = WithSeparator(ToNativePath(EDBaseDir->text()));

    // The progress window lives on the stack for this one search. Its Step answer is passed back
    // to SearchDecks at each step.
    TfmSearchProgress progress(this);
    progress.Start();
    TDeckSearchResult result;
    try {
        result = SearchDecks(
            searchBase_, wanted, context_.Catalogue,
            [&progress](const TDeckSearchProgress& step) { return progress.Step(step); });
    } catch (const std::exception& e) {
        // On error the progress window is hidden and Search is enabled again; the results stay
        // empty and OK stays disabled.
        progress.Finish();
        filling_ = false;
        SBSearch->setEnabled(true);
        ShowErrorBox(this, e.what());
        return;
    }
    progress.Finish();

    // Row i of the shown list is foundPaths_[i]; ShowListing and accept both rely on this pairing.
    QStringList shown;
    for (const TDeckSearchMatch& match : result.Matches) {
        foundPaths_.push_back(match.Path);
        shown << FromNativePath(match.RelativePath);
    }
    results_->setStringList(shown);
    QStringList status;
    if (result.Cancelled)
        status << FromModel(
            FormatInts(GUIText(kTextSearchCancelled), {result.DecksRead, progress.DeckTotal()}));
    if (result.UnreadableDecks > 0)
        status << FromModel(
            FormatInts(GUIText(kTextDeckSearchUnreadable), {result.UnreadableDecks}));
    // The status parts are joined with two spaces; the label is empty when the search finished and
    // every deck was read.
    LAStatus->setText(status.join(QStringLiteral("  ")));
    // filling_ is cleared before the first result is selected, so that deck's listing appears at
    // once.
    filling_ = false;
    SBSearch->setEnabled(true);
    BBOk->setEnabled(!foundPaths_.empty());
    if (!foundPaths_.empty())
        SGResults->setCurrentIndex(results_->index(0));
}

// Fills the listing box with the deck at the given result row.
void TfmDeckSearch::ShowListing(int row) {
    // Cleared first, so a bad row or a failed load leaves the box empty.
    MOResult->clear();
    if (row < 0 || row >= static_cast<int>(foundPaths_.size()))
        return;
    const std::string& path = foundPaths_[static_cast<std::size_t>(row)];
    TDeckList deck;
    try {
        // The file may have changed since the search: a missing one is an error too.
        RequireDeckFile(path);
        deck.LoadFromFile(path, context_.Catalogue);
    } catch (const std::exception& e) {
        ShowErrorBox(this, e.what());
        return;
    }
    std::vector<std::string> lines;
    // Tab-separated lines, French when the interface language is French. Each line, the last
    // included, is ended with '\n'.
    WriteText(deck, lines, "\t", InterfaceLanguage() == kLanguageFrench, ListingOptions());
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    MOResult->setPlainText(FromModel(text));
}

// OK, the default Enter key and a double click all end here. Without a current row that is inside
// foundPaths_ the window stays open. chosenFile_ is set before QDialog::accept, so it is ready
// when exec returns.
void TfmDeckSearch::accept() {
    const int row = SGResults->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(foundPaths_.size()))
        return;
    chosenFile_ = foundPaths_[static_cast<std::size_t>(row)];
    QDialog::accept();
}

} // namespace tallowmere
