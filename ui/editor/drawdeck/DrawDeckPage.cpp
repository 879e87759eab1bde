/*
 * Shows one deck side as two bands in a vertical splitter. The upper band holds the quick filters,
 * the active-filter line and the source grid of catalogue cards. The lower band holds the deck's
 * selected lines and the sort menu. Typing in a filter restarts a single-shot timer, while button
 * changes refresh at once. Both end in RebuildSource, which filters the side's catalogue sublist
 * into the source model. Grid buttons edit the document, and its DrawDeckChanged signal refills
 * the selected grid. The CardShown, CardCleared and ScratchPadRequested signals carry the user's
 * choices out of the page. The settingRows_ flag keeps row changes made by code from counting as
 * user choices.
 */
#include "DrawDeckPage.h"

#include "ActiveFilterLine.h"
#include "Announcement.h"
#include "AppLanguages.h"
#include "CardFilters.h"
#include "CardGridCells.h"
#include "CardGridView.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "CollectionKeeper.h"
#include "DrawDeckSides.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "QuickFilterBox.h"
#include "SelectedCardModel.h"
#include "SourceCardModel.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace tallowmere {

namespace {

// Looks up a GUIText entry in the interface language and converts it to a QString.
QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// The selected-cards band keeps at least this much when the page shrinks.
constexpr int kMinimumLowerBand = 30;
// ApplyTopBandHeight subtracts the handle from the splitter's height.
constexpr int kSplitterHandle = 4;

} // namespace

// Being single-shot and restarted on each keystroke, the timer refreshes only after typing has
// paused for 250 ms. The order matters: widgets must exist before signals are connected, the texts
// and count come next, and FillSelected(-1) selects the last line when the deck has any.
TDrawDeckPage::TDrawDeckPage(TEditorContext& context, TDeckSide side, QWidget* parent)
    : QWidget(parent), context_(context), side_(side) {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side);
    setObjectName(QLatin1String(info.Page));
    refreshTimer_.setObjectName(QLatin1String(info.RefreshTimer));
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(250);
    BuildLayout();
    ConnectSignals();
    ApplyLanguage();
    FillSelected(-1);
}

void TDrawDeckPage::BuildLayout() {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side_);

    auto* top = new QWidget;
    top->setObjectName(QLatin1String(info.TopBand));
    filters_ = new TQuickFilterBox(side_, QuickFilterOf(context_.Filters, side_), top);
    filterLine_ = new TActiveFilterLine(top);
    filterLine_->setObjectName(QLatin1String(
        side_ == TDeckSide::FreePeoples ? "PAFPActiveFilters" : "PAShadowActiveFilters"));
    sourceAction_ = new QLabel(top);
    sourceAction_->setObjectName(QLatin1String(info.SourceAction));
    sourceCount_ = new QLabel(top);
    sourceCount_->setObjectName(QLatin1String(info.SourceCount));
    sourceCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The models are parented to the page and the views to their bands.
    sourceModel_ = new TSourceCardModel(side_, context_.Language, this);
    sourceView_ = new TCardGridView(TCardGridKind::Source, top);
    sourceView_->setObjectName(QLatin1String(info.SourceGrid));
    sourceView_->setModel(sourceModel_);
    sourceView_->setItemDelegate(
        new TCardGridDelegate(TCardGridKind::Source, context_.Language, sourceView_));
    // SetUpColumns reads the model's column count, so it must come after setModel.
    sourceView_->SetUpColumns();
    // The label's shortcut moves the focus to the grid.
    sourceAction_->setBuddy(sourceView_);

    auto* sourceLabels = new QHBoxLayout;
    sourceLabels->addWidget(sourceAction_, 1);
    sourceLabels->addWidget(sourceCount_);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(4, 2, 4, 0);
    topLayout->setSpacing(2);
    topLayout->addWidget(filters_);
    topLayout->addWidget(filterLine_);
    topLayout->addLayout(sourceLabels);
    topLayout->addWidget(sourceView_, 1);

    auto* bottom = new QWidget;
    bottom->setObjectName(QLatin1String(info.SelectedBand));
    bottom->setMinimumHeight(kMinimumLowerBand);
    destAction_ = new QLabel(bottom);
    destAction_->setObjectName(QLatin1String(info.DestAction));
    sortButton_ = new QPushButton(bottom);
    sortButton_->setObjectName(QLatin1String(info.SortButton));
    sortMenu_ = new QMenu(sortButton_);
    sortMenu_->setObjectName(QLatin1String(info.SortMenu));
    // ApplyLanguage sets the action texts by position, so the actions must stay in the order of
    // kSourceListOrderNames.
    for (int order = 0; order < kSourceListOrderCount; ++order) {
        QAction* item = sortMenu_->addAction(QString());
        item->setObjectName(
            QLatin1String(info.SortItemPrefix) +
            QLatin1String(kSourceListOrderNames[order].data(),
                          static_cast<qsizetype>(kSourceListOrderNames[order].size())));
        // The lambda captures order by value, so each action sorts by its own order.
        connect(item, &QAction::triggered, this, [this, order] { SortList(order); });
    }
    // The menu opens below the button, at its lower-left corner.
    sortButton_->setMenu(sortMenu_);
    selectedModel_ = new TSelectedCardModel(side_, context_.Document, context_.Language, this);
    selectedView_ = new TCardGridView(TCardGridKind::Selected, bottom);
    selectedView_->setObjectName(QLatin1String(info.SelectedGrid));
    selectedView_->setModel(selectedModel_);
    selectedView_->setItemDelegate(
        new TCardGridDelegate(TCardGridKind::Selected, context_.Language, selectedView_));
    selectedView_->SetUpColumns();
    destAction_->setBuddy(selectedView_);

    auto* bottomBar = new QHBoxLayout;
    bottomBar->addWidget(destAction_);
    bottomBar->addSpacing(12);
    bottomBar->addWidget(sortButton_);
    bottomBar->addStretch(1);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 0, 4, 2);
    bottomLayout->setSpacing(2);
    bottomLayout->addLayout(bottomBar);
    bottomLayout->addWidget(selectedView_, 1);

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QLatin1String(info.Splitter));
    splitter_->setHandleWidth(kSplitterHandle);
    // Neither band can be dragged down to nothing.
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(top);
    splitter_->addWidget(bottom);
    // The upper band keeps its height when the window grows; the selected cards take the rest.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
}

void TDrawDeckPage::ConnectSignals() {
    connect(&refreshTimer_, &QTimer::timeout, this, &TDrawDeckPage::RefreshSource);
    connect(filters_, &TQuickFilterBox::Typed, this, &TDrawDeckPage::RestartRefreshTimer);
    // Stopping the timer first keeps a pending typed refresh from running a second time.
    connect(filters_, &TQuickFilterBox::ButtonsChanged, this, [this] {
        refreshTimer_.stop();
        RefreshSource();
    });
    connect(filters_, &TQuickFilterBox::EnterPressed, this, &TDrawDeckPage::EnterInFilter);

    connect(sourceView_, &TCardGridView::ButtonActivated, this, &TDrawDeckPage::SourceButton);
    // The quantity and byMouse arguments do not matter for the selected grid.
    connect(selectedView_, &TCardGridView::ButtonActivated, this,
            [this](int row, TGridHit hit, int, bool) { SelectedButton(row, hit); });
    connect(sourceView_, &TCardGridView::CopyRequested, this,
            [this](int row) { CopyCard(sourceModel_->Card(row)); });
    // The owned counts belong to the collection, whose keeper saves them and keeps their undo.
    connect(sourceModel_, &TSourceCardModel::OwnedEdited, this,
            [this](TCardInfoItem* card, int copies) { Collection().SetOwned(card, copies); });
    connect(sourceView_, &TCardGridView::OwnedStepRequested, this,
            [this](int row, int delta) { Collection().StepOwned(sourceModel_->Card(row), delta); });
    connect(selectedView_, &TCardGridView::CopyRequested, this,
            [this](int row) { CopyCard(selectedModel_->Card(row)); });
    // Both grids report row changes, but RowChosen ignores those made by code or without focus.
    connect(sourceView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { RowChosen(sourceView_, current.row()); });
    connect(selectedView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { RowChosen(selectedView_, current.row()); });

    connect(&context_.Document, &TDeckDocument::DrawDeckChanged, this,
            [this](TDeckSide side, int currentLine) {
                // A change to the other side's draw deck leaves this grid alone.
                if (side == side_)
                    FillSelected(currentLine);
            });
    // After a reset no line is remembered, so the last row is selected.
    connect(&context_.Document, &TDeckDocument::DeckReset, this, [this] { FillSelected(-1); });
    connect(&context_.Language, &TEditorLanguage::InterfaceChanged, this,
            &TDrawDeckPage::ApplyLanguage);
    // The main window sorts the catalogue again and then rebuilds the source list; until then
    // the rows show their cards' texts in the new language.
    connect(&context_.Language, &TEditorLanguage::CardLanguageChanged, this, [this] {
        sourceModel_->TextsChanged();
        selectedModel_->CardTextsChanged();
    });
}

void TDrawDeckPage::ApplyLanguage() {
    const TDrawDeckSideInfo& info = DrawDeckSideInfo(side_);
    filters_->ApplyLanguage();
    sourceAction_->setText(Text(info.SourceActionText));
    sourceAction_->setAccessibleName(Text(info.SourceActionText));
    sourceView_->setAccessibleName(Text(info.SourceActionText));
    destAction_->setText(Text(info.DestActionText));
    destAction_->setAccessibleName(Text(info.DestActionText));
    selectedView_->setAccessibleName(Text(info.DestActionText));
    sortButton_->setText(Text(info.SortButtonText));
    sortButton_->setAccessibleName(Text(info.SortButtonText));
    const QList<QAction*> items = sortMenu_->actions();
    // The loop stops at whichever of the order count and the action count is smaller.
    for (int order = 0; order < kSourceListOrderCount && order < items.size(); ++order)
        items[order]->setText(Text(info.SortItemTexts[static_cast<std::size_t>(order)]));
    // The models repaint their interface texts, and UpdateCount rebuilds the count and the filter
    // line in the new language.
    sourceModel_->TextsChanged();
    selectedModel_->InterfaceTextsChanged();
    UpdateCount();
}

void TDrawDeckPage::UpdateCount() {
    // The numbers are grouped as the interface language does it: English writes 1234 as "1,234",
    // and French uses its own group separator.
    const QLocale locale(context_.Language.Interface() == kLanguageFrench ? QLocale::French
                                                                          : QLocale::English);
    // The total is the whole unfiltered sublist, shown after the number of rows now listed.
    const auto total = static_cast<int>(context_.Catalogue.SubList(SourceSubList(side_)).size());
    const QString text =
        Text(kTextCountOfTotal)
            .arg(locale.toString(sourceModel_->rowCount()), locale.toString(total));
    sourceCount_->setText(text);
    sourceCount_->setAccessibleName(text);
    const TDrawDeckFilterState& page =
        side_ == TDeckSide::FreePeoples ? context_.Filters.FreePeoples : context_.Filters.Shadow;
    // The filter line is rebuilt on every count update.
    filterLine_->Show(ActiveFilterParts(context_.Filters.Menus, page.Advanced));
}

// --- Source grid -------------------------------------------------------------------------------

void TDrawDeckPage::RebuildSource() {
    // The current card is remembered by pointer, so it stays selected if the new list still holds
    // it; otherwise row 0 is selected.
    const QModelIndex current = sourceView_->currentIndex();
    const TCardInfoItem* remembered =
        current.isValid() ? sourceModel_->Card(current.row()) : nullptr;
    const bool french = context_.Language.CardFrench();
    const TCardFilterList filters = side_ == TDeckSide::FreePeoples
                                        ? ComposeFreePeoplesFilter(context_.Filters, french)
                                        : ComposeShadowFilter(context_.Filters, french);
    std::vector<TCardInfoItem*> cards =
        ApplyFilterList(filters, context_.Catalogue.SubList(SourceSubList(side_)));
    // The guard keeps the model reset from reaching RowChosen as a user choice.
    settingRows_ = true;
    sourceModel_->SetCards(std::move(cards));
    settingRows_ = false;
    const int row = sourceModel_->RowOf(remembered);
    // On an empty list, row 0 has no index and nothing is selected.
    SelectRow(sourceView_, row >= 0 ? row : 0);
    UpdateCount();
}

// The displayed card is cleared first. After the rebuild it is shown again only if the page is
// visible and a row is current.
void TDrawDeckPage::RefreshSource() {
    emit CardCleared();
    RebuildSource();
    // The user typing or clicking in the filters hears what the list now holds; the keyboard
    // stays in the filter.
    QWidget* focus = QApplication::focusWidget();
    // The count is announced only when the focus is inside the filter box.
    if (focus && filters_->isAncestorOf(focus))
        Announce(*focus, sourceCount_->text());
    if (!isVisible())
        return;
    if (const TCardInfoItem* card = sourceModel_->Card(sourceView_->currentIndex().row()))
        emit CardShown(card);
}

void TDrawDeckPage::RestartRefreshTimer() {
    refreshTimer_.start();
}

// Only ScratchPad and Quantity hits do anything here. A mouse click then sends the focus back to
// the title filter if it holds text, otherwise to the number filter if that does. With both empty,
// the focus stays in the grid.
void TDrawDeckPage::SourceButton(int row, TGridHit hit, int quantity, bool byMouse) {
    TCardInfoItem* card = sourceModel_->Card(row);
    if (!card)
        return;
    if (hit == TGridHit::ScratchPad) {
        emit ScratchPadRequested(card);
        return;
    }
    if (hit != TGridHit::Quantity)
        return;
    context_.Document.SetQuantity(side_, card, quantity);
    if (!byMouse)
        return;
    // After a click the user goes on searching: back to the filter that holds text.
    for (QLineEdit* edit : {TitleFilter(), NumberFilter()}) {
        if (!edit->text().isEmpty()) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            return;
        }
    }
}

void TDrawDeckPage::EnterInFilter() {
    // A refresh still pending is done first, so Enter acts on all the typed text.
    if (refreshTimer_.isActive()) {
        refreshTimer_.stop();
        RefreshSource();
    }
    sourceView_->setFocus(Qt::OtherFocusReason);
    // SelectRow hides this change from RowChosen, so the first card is shown explicitly below.
    SelectRow(sourceView_, 0);
    if (const TCardInfoItem* card = sourceModel_->Card(0))
        emit CardShown(card);
}

// --- Selected grid -----------------------------------------------------------------------------

void TDrawDeckPage::FillSelected(int currentLine) {
    // The old card is read before Refill, while its row still refers to it. The new row is the
    // document's current line if valid, else the old row if still in range, else the last row.
    // With 4 lines left after removing row 4 of 5 and no current line, row 3 is selected; an empty
    // grid selects nothing.
    const int oldRow = selectedView_->currentIndex().row();
    const TCardInfoItem* oldCard = selectedModel_->Card(oldRow);
    settingRows_ = true;
    selectedModel_->Refill();
    settingRows_ = false;
    const int count = selectedModel_->rowCount();
    int row = count - 1;
    if (currentLine >= 0 && currentLine < count)
        row = currentLine;
    else if (oldRow >= 0 && oldRow < count)
        row = oldRow;
    SelectRow(selectedView_, row);
    // The user is in the grid (plus, minus, delete by key): the display follows the row.
    if (selectedView_->hasFocus()) {
        const TCardInfoItem* card = selectedModel_->Card(row);
        // The same card at the new row is not shown again.
        if (card && card != oldCard)
            emit CardShown(card);
        else if (!card && oldCard)
            emit CardCleared();
    }
}

void TDrawDeckPage::SelectedButton(int row, TGridHit hit) {
    // A row outside the grid does nothing.
    if (row < 0 || row >= selectedModel_->rowCount())
        return;
    switch (hit) {
    // Only the document is changed here. The grid is refilled when DrawDeckChanged arrives for
    // this side.
    case TGridHit::Minus:
        context_.Document.StepQuantity(side_, row, -1);
        break;
    case TGridHit::Plus:
        context_.Document.StepQuantity(side_, row, +1);
        break;
    case TGridHit::Delete:
        context_.Document.RemoveLine(side_, row);
        break;
    case TGridHit::ScratchPad:
        emit ScratchPadRequested(selectedModel_->Card(row));
        break;
    default:
        break;
    }
}

// The same plain line as the card display's first copy form; its menu gives the others.
void TDrawDeckPage::CopyCard(const TCardInfoItem* card) {
    // The line is the ID, a space, the title in the card language and CRLF.
    if (!card)
        return;
    const std::string line =
        card->ID + " " + DisplayTitle(*card, context_.Language.CardFrench(), true) + "\r\n";
    QGuiApplication::clipboard()->setText(FromModel(line));
}

void TDrawDeckPage::SortList(int order) {
    context_.Document.SortDrawDeck(side_, order, context_.Language.CardFrench());
    // After sorting, the first line becomes current.
    SelectRow(selectedView_, 0);
}

// --- Both grids --------------------------------------------------------------------------------

void TDrawDeckPage::SelectRow(QAbstractItemView* view, int row) {
    // Row −1 or a row past the end gives an invalid index, and nothing happens.
    const QModelIndex index = view->model()->index(row, 0);
    if (!index.isValid())
        return;
    // The guard hides this change from RowChosen.
    settingRows_ = true;
    view->setCurrentIndex(index);
    view->scrollTo(index);
    settingRows_ = false;
}

void TDrawDeckPage::RowChosen(QAbstractItemView* view, int row) {
    // Only row changes the user makes in the focused grid update the display.
    if (settingRows_ || !view->hasFocus())
        return;
    const TCardInfoItem* card =
        view == sourceView_ ? sourceModel_->Card(row) : selectedModel_->Card(row);
    if (card)
        emit CardShown(card);
    else
        emit CardCleared();
}

// --- Focus, outside edits, settings --------------------------------------------------------

void TDrawDeckPage::FocusTitleFilter() {
    TitleFilter()->setFocus(Qt::OtherFocusReason);
    // Selecting the text lets the next keystroke replace it.
    TitleFilter()->selectAll();
}

void TDrawDeckPage::MoveFocusFromGrids() {
    // The focus moves only when one of the grids holds it.
    if (sourceView_->hasFocus() || selectedView_->hasFocus())
        TitleFilter()->setFocus(Qt::OtherFocusReason);
}

void TDrawDeckPage::SetQuantityFromOutside(TCardInfoItem* card, int quantity) {
    if (!card)
        return;
    context_.Document.SetQuantity(side_, card, quantity);
    // The card is shown even when it was already shown.
    emit CardShown(card);
}

bool TDrawDeckPage::StartOfWord() const {
    return filters_->StartOfWord();
}
void TDrawDeckPage::SetStartOfWord(bool start) {
    filters_->SetStartOfWord(start);
}

int TDrawDeckPage::TopBandHeight() const {
    // Until the height has been applied, the requested height is reported.
    return topBandApplied_ ? splitter_->sizes().value(0) : topBandHeight_;
}

void TDrawDeckPage::SetTopBandHeight(int height) {
    // A negative height becomes 0. A hidden page applies the height later, in showEvent.
    topBandHeight_ = std::max(0, height);
    topBandApplied_ = false;
    if (isVisible())
        ApplyTopBandHeight();
}

// The splitter only knows its height once the page is laid out; until then the height asked
// for is kept. Later resizes keep the upper band (stretch 0) while the lower band has room.
void TDrawDeckPage::ApplyTopBandHeight() {
    // For a splitter 400 high with a 4-pixel handle, 396 is available. A request of 500 clamps to
    // 366, leaving the lower band 30.
    const int available = splitter_->height() - splitter_->handleWidth();
    const int upper = std::clamp(topBandHeight_, 0, std::max(0, available - kMinimumLowerBand));
    splitter_->setSizes({upper, available - upper});
    topBandApplied_ = true;
}

TCollectionKeeper& TDrawDeckPage::Collection() {
    // The flag makes sure the OwnedChanged connection is made once, however often the keeper is
    // asked for.
    TCollectionKeeper& keeper = TCollectionKeeper::Of(this, context_.Config);
    if (!collectionWatched_) {
        collectionWatched_ = true;
        connect(&keeper, &TCollectionKeeper::OwnedChanged, this, [this] {
            sourceModel_->OwnedChanged();
            selectedModel_->CardTextsChanged(); // the quantity colours follow the counts
        });
    }
    return keeper;
}

void TDrawDeckPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Called for the connection it makes, so owned counts changed elsewhere repaint this page's
    // grids.
    Collection();
    if (!topBandApplied_)
        ApplyTopBandHeight();
}

QAbstractItemView* TDrawDeckPage::SourceGrid() const {
    return sourceView_;
}
QAbstractItemView* TDrawDeckPage::SelectedGrid() const {
    return selectedView_;
}
QLineEdit* TDrawDeckPage::TitleFilter() const {
    // The title filter belongs to the quick filter box.
    return filters_->TitleEdit();
}
QLineEdit* TDrawDeckPage::NumberFilter() const {
    return filters_->NumberEdit();
}

} // namespace tallowmere
