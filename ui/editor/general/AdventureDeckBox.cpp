/*
 * Builds the adventure band and turns its user actions into changes of the deck document. The
 * block and number buttons write the site filters in the editor context and rebuild the site list
 * through BuildSiteList. Moving through the list or clicking it emits SiteShown, and a
 * double-click or Enter assigns the site. Assigning, clearing and moving each copy the document's
 * sites, change the copy and hand it back through SetSites. FillSiteGrid redraws the slots and
 * calls SlotSelected, which shows or hides the move buttons. The flag filling_ is raised around
 * every selection the code makes itself, so only the user's own moves show a card.
 */
#include "AdventureDeckBox.h"

#include "AddedTexts.h"
#include "AppLanguages.h"
#include "CardInfoList.h"
#include "ChoiceButton.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "FilterComposition.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "OnShowCellsView.h"
#include "SiteAssignment.h"
#include "SiteListModel.h"
#include "SiteSlotsModel.h"
#include "SiteSlotsView.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// Text table entries for the list's label, the caption of the "all" number button and the slot
// grid's accessible name.
constexpr int kTextSiteAction = 26;
constexpr int kTextAllSites = 30;
constexpr int kTextSiteSlots = 246;
// Caption entries for blocks 1 to 4 in order: index i is block i + 1, and the same index picks the
// button's object name on the next line.
constexpr std::array<int, 4> kTextBlocks = {27, 28, 29, 344};
constexpr std::array<const char*, 4> kBlockButtonNames = {"SBSFFOTR", "SBSFTTT", "SBSFROTK",
                                                          "SBSFWOTR"};
// Button group id of this block. Its sites are listed as unnumbered, so the number row is hidden
// while it is chosen, and it is the fallback when the stored block is out of range.
constexpr int kWarOfTheRingBlock = 4;
// Width of each numbered button, also used for both sides of the square move buttons.
constexpr int kNumberButtonWidth = 22;

// One choice of an exclusive row: read as a radio button, Tab stops on the checked one only.
QToolButton* RadioButton(const QString& name, QWidget* parent) {
    auto* button = new TChoiceButton(QAccessible::RadioButton, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TAdventureDeckBox::TAdventureDeckBox(TEditorContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName("PAAdventure");
    actionLabel_ = new QLabel(this);
    actionLabel_->setObjectName("LASiteAction");
    QWidget* blockPanel = BuildBlockButtons();
    numberPanel_ = BuildNumberButtons();

    siteList_ = new TOnShowCellsView<QListView>(this);
    siteList_->setObjectName("LBSites");
    siteModel_ = new TSiteListModel(context_.Language, this);
    siteList_->setModel(siteModel_);
    siteList_->setItemDelegate(new TSiteListDelegate(*siteModel_, context_.Language, this));
    siteList_->setUniformItemSizes(true);
    siteList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siteList_->setSelectionMode(QAbstractItemView::SingleSelection);
    siteList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list itself receives the key presses (for Enter) and its viewport receives the mouse
    // presses, so both are filtered; see eventFilter.
    siteList_->installEventFilter(this);
    siteList_->viewport()->installEventFilter(this);
    actionLabel_->setBuddy(siteList_);

    slotGrid_ = new TSiteSlotsView(this);
    slotGrid_->setObjectName("SGSites");
    // The row labels "Site 1" to "Site 9" are the grid's row headers.
    slotGrid_->verticalHeader()->setObjectName("PASites");
    slotModel_ = new TSiteSlotsModel(context_.Document, context_.Language, this);
    slotGrid_->setModel(slotModel_);
    auto* slotDelegate = new TSiteSlotsDelegate(*slotModel_, context_.Language, this);
    slotGrid_->setItemDelegate(slotDelegate);
    slotGrid_->SetUpColumns();
    movePanel_ = BuildMoveButtons();

    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(3);
    listColumn->addWidget(blockPanel);
    listColumn->addWidget(numberPanel_);
    listColumn->addWidget(siteList_, 1);
    auto* slotColumn = new QHBoxLayout;
    slotColumn->setSpacing(4);
    slotColumn->addWidget(slotGrid_, 0, Qt::AlignTop);
    slotColumn->addWidget(movePanel_, 0, Qt::AlignVCenter);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 2, 8, 6);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(3);
    layout->addWidget(actionLabel_, 0, 0, 1, 2);
    layout->addLayout(listColumn, 1, 0);
    layout->addLayout(slotColumn, 1, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);

    connect(siteList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { SiteListCurrentChanged(current); });
    connect(siteList_, &QListView::clicked, this,
            [this](const QModelIndex& index) { SiteListClicked(index); });
    connect(siteList_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { AssignSite(siteModel_->Site(index.row())); });
    // When the code moves the current slot itself, filling_ is raised; FillSiteGrid then calls
    // SlotSelected on its own.
    connect(slotGrid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!filling_)
            SlotSelected();
    });
    connect(slotDelegate, &TSiteSlotsDelegate::ClearRequested, this,
            [this](int slot) { ClearSlot(slot); });
    connect(slotGrid_, &TSiteSlotsView::DeletePressed, this, [this](int slot) { ClearSlot(slot); });
    // The keys move what the buttons move, and only when they are offered.
    connect(slotGrid_, &TSiteSlotsView::MovePressed, this, [this](int step) {
        // A negative step is the up key. A hidden panel (the slot holds no unnumbered site) or a
        // disabled button at the first or last slot makes the key do nothing.
        QToolButton* button = step < 0 ? moveUp_ : moveDown_;
        if (!movePanel_->isHidden() && button->isEnabled())
            MoveSite(step);
    });

    // This runs after the connections, so SlotSelected already sets the move panel for slot 1; the
    // grid has no focus yet, so no card is shown.
    slotGrid_->setCurrentIndex(slotModel_->index(0, kSlotTitle));
    ApplyLanguage();
}

QWidget* TAdventureDeckBox::BuildBlockButtons() {
    auto* panel = new QWidget(this);
    panel->setObjectName("PASiteBlock");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    blockGroup_ = new QButtonGroup(this);
    // Group ids are the block numbers 1 to 4, while the array is indexed from 0.
    for (int block = 1; block <= 4; ++block) {
        QToolButton* button = RadioButton(kBlockButtonNames[block - 1], panel);
        blockGroup_->addButton(button, block);
        row->addWidget(button);
        blockButtons_[static_cast<std::size_t>(block - 1)] = button;
    }
    row->addStretch(1);
    // A reference, so an out-of-range stored block is corrected in the shared filters too, not
    // only in the checked button.
    int& block = context_.Filters.Sites.Block;
    if (block < 1 || block > 4)
        block = kWarOfTheRingBlock;
    blockGroup_->button(block)->setChecked(true);
    // The filter is written before the refresh, which reads it both to compose the site filter and
    // to show or hide the number row.
    connect(blockGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        context_.Filters.Sites.Block = id;
        BlockOrNumberClicked();
    });
    return panel;
}

QWidget* TAdventureDeckBox::BuildNumberButtons() {
    auto* panel = new QWidget(this);
    panel->setObjectName("PASiteNumber");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    numberGroup_ = new QButtonGroup(this);
    // Id 0 is the "all" choice, whose text caption is set in ApplyLanguage; ids 1 to 9 show their
    // digit at the fixed narrow width.
    for (int number = 0; number <= 9; ++number) {
        QToolButton* button = RadioButton(
            number == 0 ? QStringLiteral("SBSNALL") : QStringLiteral("SBSN%1").arg(number), panel);
        if (number > 0) {
            button->setText(QString::number(number));
            // The caption alone would be read as a bare "3".
            button->setAccessibleName(SiteNumberName(number));
            button->setFixedWidth(kNumberButtonWidth);
        }
        numberGroup_->addButton(button, number);
        row->addWidget(button);
        numberButtons_[static_cast<std::size_t>(number)] = button;
    }
    row->addStretch(1);
    // Corrected in place as for the block; 0 selects every number.
    int& number = context_.Filters.Sites.SiteNumber;
    if (number < 0 || number > 9)
        number = 0;
    numberGroup_->button(number)->setChecked(true);
    // The number filter is offered only for blocks whose sites are numbered; BlockOrNumberClicked
    // keeps this in step on each later click.
    panel->setVisible(context_.Filters.Sites.Block != kWarOfTheRingBlock);
    connect(numberGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        context_.Filters.Sites.SiteNumber = id;
        BlockOrNumberClicked();
    });
    return panel;
}

QWidget* TAdventureDeckBox::BuildMoveButtons() {
    auto* panel = new QWidget(this);
    panel->setObjectName("PASiteMoving");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    moveUp_ = new QToolButton(panel);
    moveUp_->setObjectName("SBSiteMoveUp");
    moveUp_->setArrowType(Qt::UpArrow);
    moveDown_ = new QToolButton(panel);
    moveDown_->setObjectName("SBSiteMoveDown");
    moveDown_->setArrowType(Qt::DownArrow);
    // The text table has no words for these two; the arrows they show are read out instead.
    moveUp_->setAccessibleName(FromModel(GUIText(kTextMoveUp)));
    moveDown_->setAccessibleName(FromModel(GUIText(kTextMoveDown)));
    for (QToolButton* button : {moveUp_, moveDown_}) {
        button->setFixedSize(kNumberButtonWidth, kNumberButtonWidth);
        column->addWidget(button);
    }
    // Hiding the panel must not shift the grid.
    QSizePolicy policy = panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);
    // The panel starts hidden; SlotSelected shows it only for a slot that holds an unnumbered
    // site.
    panel->hide();
    connect(moveUp_, &QToolButton::clicked, this, [this] { MoveSite(-1); });
    connect(moveDown_, &QToolButton::clicked, this, [this] { MoveSite(1); });
    return panel;
}

void TAdventureDeckBox::ApplyLanguage() {
    actionLabel_->setText(FromModel(GUIText(kTextSiteAction)));
    siteList_->setAccessibleName(actionLabel_->text());
    for (std::size_t i = 0; i < blockButtons_.size(); ++i) {
        blockButtons_[i]->setText(FromModel(GUIText(kTextBlocks[i])));
        blockButtons_[i]->setAccessibleName(blockButtons_[i]->text());
    }
    numberButtons_[0]->setText(FromModel(GUIText(kTextAllSites)));
    numberButtons_[0]->setAccessibleName(numberButtons_[0]->text());
    slotGrid_->setAccessibleName(FromModel(GUIText(kTextSiteSlots)));
    slotModel_->RefreshHeaders();
    slotGrid_->SetUpColumns();
}

void TAdventureDeckBox::ApplyCardLanguage() {
    // Only the card texts change here: the slots are reread from their model, and the list's
    // viewport is repainted with its rows kept as they are.
    slotModel_->Refresh();
    siteList_->viewport()->update();
}

// --- The site list ---------------------------------------------------------------------------

void TAdventureDeckBox::BuildSiteList() {
    const TCardFilterList filters =
        ComposeSiteFilter(context_.Filters, context_.Language.CardFrench());
    const bool numbered = context_.Filters.Sites.Block != kWarOfTheRingBlock;
    // Resetting the model can move the list's current item; with filling_ raised, that move shows
    // no card.
    filling_ = true;
    siteModel_->SetSites(ApplyFilterList(filters, context_.Catalogue.SubList(TCardSubList::Site)),
                         numbered);
    filling_ = false;
}

void TAdventureDeckBox::RefreshSiteList() {
    // The display is cleared first, so a hidden band or an empty list leaves no card of the old
    // list on show.
    emit CardCleared();
    BuildSiteList();
    if (!isVisible() || siteModel_->rowCount() == 0)
        return;
    // The first row is made current quietly and shown by the explicit emit, which also covers a
    // current item that did not change.
    filling_ = true;
    siteList_->setCurrentIndex(siteModel_->index(0));
    filling_ = false;
    emit SiteShown(siteModel_->Site(0));
}

void TAdventureDeckBox::BlockOrNumberClicked() {
    numberPanel_->setVisible(context_.Filters.Sites.Block != kWarOfTheRingBlock);
    RefreshSiteList();
    // After a button click, focus goes to the list so that the arrow keys and Enter act on the new
    // sites.
    siteList_->setFocus();
}

void TAdventureDeckBox::SiteListCurrentChanged(const QModelIndex& current) {
    // Selection changes made by the code, and a current item lost when the list empties, show
    // nothing.
    if (filling_ || !current.isValid())
        return;
    emit SiteShown(siteModel_->Site(current.row()));
}

void TAdventureDeckBox::SiteListClicked(const QModelIndex& index) {
    // A click that changed the current item has shown it already.
    if (index.isValid() && index == currentAtPress_)
        emit SiteShown(siteModel_->Site(index.row()));
}

bool TAdventureDeckBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == siteList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        currentAtPress_ = siteList_->currentIndex();
    } else if (watched == siteList_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and keypad Enter both assign the current site; returning true keeps the view from
        // acting on the key as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            siteList_->currentIndex().isValid()) {
            AssignSite(siteModel_->Site(siteList_->currentIndex().row()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- The slots -------------------------------------------------------------------------------

void TAdventureDeckBox::AssignSite(TCardInfoItem* site) {
    if (!site)
        return;
    // The plan names either a warning text entry or the 1-based slot the site goes into; a nonzero
    // warning leaves the deck untouched.
    const TSiteAssignment plan = PlanSiteAssignment(context_.Document.Deck(), *site);
    if (plan.WarningEntry != 0) {
        ShowWarningBox(this, GUIText(plan.WarningEntry));
        return;
    }
    TSiteSlots sites = context_.Document.Sites();
    sites[static_cast<std::size_t>(plan.Slot - 1)] = site;
    context_.Document.SetSites(sites, plan.Slot);
}

void TAdventureDeckBox::ClearSlot(int slot) {
    // A slot out of range, or one that is already empty, sends nothing to the document.
    if (slot < 1 || slot > kSiteSlotCount || !slotModel_->Site(slot - 1))
        return;
    TSiteSlots sites = context_.Document.Sites();
    sites[static_cast<std::size_t>(slot - 1)] = nullptr;
    context_.Document.SetSites(sites, slot);
}

void TAdventureDeckBox::MoveSite(int step) {
    // Example: current slot 3 with step -1 gives target 2, so array entries 2 and 1 are swapped
    // and slot 2 goes with the change. The first slot cannot move up, the last cannot move down,
    // and an empty or unset current slot moves nothing.
    const int slot = slotGrid_->CurrentSlot();
    const int target = slot + step;
    if (slot < 1 || target < 1 || target > kSiteSlotCount || !slotModel_->Site(slot - 1))
        return;
    TSiteSlots sites = context_.Document.Sites();
    std::swap(sites[static_cast<std::size_t>(slot - 1)],
              sites[static_cast<std::size_t>(target - 1)]);
    context_.Document.SetSites(sites, target);
}

void TAdventureDeckBox::FillSiteGrid(int currentSlot) {
    slotModel_->Refresh();
    if (currentSlot >= 1 && currentSlot <= kSiteSlotCount) {
        // The row changes but the column is kept; when there is no current index (column -1),
        // column 0 is used.
        const int column = std::max(slotGrid_->currentIndex().column(), 0);
        filling_ = true;
        slotGrid_->setCurrentIndex(slotModel_->index(currentSlot - 1, column));
        filling_ = false;
    }
    // SlotSelected is called directly because filling_ hid the current-change signal, and because
    // a refill can change the site under an unchanged row.
    SlotSelected();
}

void TAdventureDeckBox::SlotSelected() {
    const int slot = slotGrid_->CurrentSlot();
    const TCardInfoItem* site = slot > 0 ? slotModel_->Site(slot - 1) : nullptr;
    // Only while the grid has focus does the slot selection change the card display, so a refill
    // after an edit made from the list leaves the shown card alone.
    const bool focused = slotGrid_->hasFocus();
    if (site) {
        if (focused)
            emit SiteShown(site);
        movePanel_->setVisible(site->Unnumbered);
        // For example, slot 1 disables moving up and the last slot disables moving down.
        moveUp_->setEnabled(slot > 1);
        moveDown_->setEnabled(slot < kSiteSlotCount);
    } else {
        if (focused)
            emit CardCleared();
        movePanel_->hide();
    }
}

} // namespace tallowmere
