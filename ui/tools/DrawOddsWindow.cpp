/*
 * Builds and runs the Draw window: an odds page with the odds table, its options and the groups,
 * and a hands page with a sample hand dealt from a seed. Deck signals from the document only mark
 * the figures stale. Recompute runs at once if the window is visible, else at the next show. It
 * prunes the fellowship, rebuilds the draw pile from the deck and the kept fellowship, and feeds
 * the odds and group models from that pile. The fellowship is kept here: the odds model only
 * reports ticks through FellowshipToggled and is told back what was kept. The sample hand is a
 * shuffled copy of the pile plus a count of cards dealt, and ShowHand shows that many.
 */
#include "DrawOddsWindow.h"

#include "AppLanguages.h"
#include "CardGroup.h"
#include "CardInfo.h"
#include "DeckDocument.h"
#include "DrawOddsModels.h"
#include "DrawOddsTexts.h"
#include "EditorLanguage.h"
#include "Errors.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

namespace tallowmere {

namespace {

// The interface text of an entry as a QString; read at each call, so ApplyLanguage gets the
// current language.
QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// Every table gets the chance delegate on all its columns; the models give a chance only in chance
// cells. Tab leaves the table instead of moving between cells. Columns fit their contents until a
// caller stretches one.
QTableView* NewTable(QWidget* parent, const char* name, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setItemDelegate(new TChanceDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// With a buddy, the label's shortcut moves focus to that widget.
QLabel* NewLabel(QWidget* parent, const char* name, QWidget* buddy = nullptr) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// autoDefault is off, so Return in the group and seed fields is left to their own returnPressed
// handlers.
QPushButton* NewButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A row's card travels as a const void* under kRowCardRole. A line without a card, or an invalid
// index, gives null, and callers then show nothing.
const TCardInfoItem* CardOf(const QModelIndex& index) {
    return static_cast<const TCardInfoItem*>(index.data(kRowCardRole).value<const void*>());
}

} // namespace

// The models come first because NewTable sets them on the views, and tabs_ comes before the pages
// because the pages are its children. ApplyLanguage comes last because it writes to every widget
// built here.
TfmDrawOdds::TfmDrawOdds(const TDeckDocument& document, TEditorLanguage& language, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      document_(document), language_(language) {
    setObjectName("fmDrawOdds");
    odds_ = new TOddsTableModel(this);
    groups_ = new TGroupOddsModel(this);
    hand_ = new THandModel(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PCDraw");
    // Tab texts stay empty until ApplyLanguage fills them.
    tabs_->addTab(BuildOddsPage(), QString());
    tabs_->addTab(BuildHandsPage(), QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_);
    // Room for the title column beside five chances, at any scale and in either language.
    resize(sizeHint().expandedTo(
        QSize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 40)));

    // An edit only marks the figures stale; see DeckChanged.
    connect(&document_, &TDeckDocument::DrawDeckChanged, this, [this] { DeckChanged(); });
    // A new deck starts with nothing ticked, so companions of the previous deck are not checked
    // against it.
    connect(&document_, &TDeckDocument::DeckReset, this, [this] {
        fellowship_.clear();
        DeckChanged();
    });
    connect(&language_, &TEditorLanguage::InterfaceChanged, this, &TfmDrawOdds::ApplyLanguage);
    connect(&language_, &TEditorLanguage::CardLanguageChanged, this, [this] {
        odds_->SetCardFrench(language_.CardFrench());
        hand_->SetCardFrench(language_.CardFrench());
    });
    // Sets the card language once now; after that, CardLanguageChanged keeps it up to date.
    odds_->SetCardFrench(language_.CardFrench());
    hand_->SetCardFrench(language_.CardFrench());
    connect(odds_, &TOddsTableModel::FellowshipToggled, this, &TfmDrawOdds::ToggleFellowship);
    ApplyLanguage();
}

TfmDrawOdds::~TfmDrawOdds() = default;

QWidget* TfmDrawOdds::BuildOddsPage() {
    auto* page = new QWidget(tabs_);
    page->setObjectName("TSOdds");
    pileLabel_ = NewLabel(page, "LADrawPile");
    fellowshipLabel_ = NewLabel(page, "LAFellowship");
    fellowshipLabel_->setWordWrap(true);
    atLeastTwo_ = new QCheckBox(page);
    atLeastTwo_->setObjectName("CBAtLeastTwo");
    otherSeen_ = new QSpinBox(page);
    otherSeen_->setObjectName("SEOtherSeen");
    // 0 shows as "-" and adds no column, because Seen skips it.
    otherSeen_->setRange(0, 999);
    otherSeen_->setSpecialValueText(QStringLiteral("-"));
    otherSeenLabel_ = NewLabel(page, "LAOtherSeen", otherSeen_);
    oddsView_ = NewTable(page, "SGOdds", odds_);
    // Several lines may be chosen together for GroupSelectedCards.
    oddsView_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    groupEdit_ = new QLineEdit(page);
    groupEdit_->setObjectName("EDGroup");
    groupsLabel_ = NewLabel(page, "LAGroups", groupEdit_);
    groupAtLeast_ = new QSpinBox(page);
    groupAtLeast_->setObjectName("SEGroupAtLeast");
    groupAtLeast_->setRange(1, 60);
    groupAtLeastLabel_ = NewLabel(page, "LAGroupAtLeast", groupAtLeast_);
    addGroup_ = NewButton(page, "BBAddGroup");
    groupSelected_ = NewButton(page, "BBGroupSelected");
    removeGroup_ = NewButton(page, "BBRemoveGroup");
    groupError_ = NewLabel(page, "LAGroupError");
    groupError_->setWordWrap(true);
    groupError_->setStyleSheet(QStringLiteral("color: #b00020;"));
    // Shown only after a group fails to parse.
    groupError_->hide();
    groupsView_ = NewTable(page, "SGGroups", groups_);
    groupsView_->setSelectionMode(QAbstractItemView::SingleSelection);
    groupsView_->setMaximumHeight(150);

    auto* options = new QHBoxLayout;
    options->addWidget(atLeastTwo_);
    options->addStretch(1);
    options->addWidget(otherSeenLabel_);
    options->addWidget(otherSeen_);
    auto* groupLine = new QHBoxLayout;
    groupLine->addWidget(groupEdit_, 1);
    auto* groupButtons = new QHBoxLayout;
    groupButtons->addWidget(groupAtLeastLabel_);
    groupButtons->addWidget(groupAtLeast_);
    groupButtons->addWidget(addGroup_);
    groupButtons->addWidget(groupSelected_);
    groupButtons->addWidget(removeGroup_);
    groupButtons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pileLabel_);
    layout->addLayout(options);
    // The odds table takes three shares of spare height to the groups list's one.
    layout->addWidget(oddsView_, 3);
    layout->addWidget(fellowshipLabel_);
    layout->addWidget(groupsLabel_);
    layout->addLayout(groupLine);
    layout->addWidget(groupError_);
    layout->addLayout(groupButtons);
    layout->addWidget(groupsView_, 1);

    // Either option changes the columns of both tables, so everything is recomputed; the
    // calculator's memory keeps chances it already knows.
    connect(atLeastTwo_, &QCheckBox::toggled, this, [this] { Recompute(); });
    connect(otherSeen_, &QSpinBox::valueChanged, this, [this] { Recompute(); });
    connect(groupEdit_, &QLineEdit::returnPressed, this, &TfmDrawOdds::AddTypedGroup);
    connect(addGroup_, &QPushButton::clicked, this, &TfmDrawOdds::AddTypedGroup);
    connect(groupSelected_, &QPushButton::clicked, this, &TfmDrawOdds::GroupSelectedCards);
    connect(removeGroup_, &QPushButton::clicked, this,
            [this] { groups_->Remove(groupsView_->currentIndex().row()); });
    // Moving through the odds lines shows each line's card; lines without a card show nothing.
    connect(oddsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (const TCardInfoItem* card = CardOf(current))
                    emit CardShown(card);
            });
    return page;
}

QWidget* TfmDrawOdds::BuildHandsPage() {
    auto* page = new QWidget(tabs_);
    page->setObjectName("TSHands");
    seedEdit_ = new QLineEdit(page);
    seedEdit_->setObjectName("EDSeed");
    // Up to 20 digits get past the validator, but 99999999999999999999 is above the largest
    // std::uint64_t, so DealTypedSeed still refuses it.
    seedEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
    seedEdit_->setMinimumWidth(seedEdit_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 22);
    seedLabel_ = NewLabel(page, "LASeed", seedEdit_);
    newHand_ = NewButton(page, "BBNewHand");
    drawOne_ = NewButton(page, "BBDrawOne");
    // Stays off until a deal leaves cards in the pile; ShowHand sets it from then on.
    drawOne_->setEnabled(false);
    handView_ = NewTable(page, "SGHand", hand_);
    handView_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the title column stretches; the place, side and type columns stay fitted.
    handView_->horizontalHeader()->setSectionResizeMode(THandModel::Title, QHeaderView::Stretch);
    handSides_ = NewLabel(page, "LAHandSides");

    auto* controls = new QHBoxLayout;
    controls->addWidget(newHand_);
    controls->addWidget(drawOne_);
    controls->addStretch(1);
    controls->addWidget(seedLabel_);
    controls->addWidget(seedEdit_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(handView_, 1);
    layout->addWidget(handSides_);

    // The seed is written back into the field by Deal, so typing it again and pressing Return
    // deals the same hand.
    connect(newHand_, &QPushButton::clicked, this, [this] { Deal(FreshSeed()); });
    connect(drawOne_, &QPushButton::clicked, this, &TfmDrawOdds::DrawOne);
    connect(seedEdit_, &QLineEdit::returnPressed, this, &TfmDrawOdds::DealTypedSeed);
    connect(handView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (const TCardInfoItem* card = CardOf(current))
                    emit CardShown(card);
            });
    return page;
}

// Called from the constructor and on InterfaceChanged. The models are told to resend their texts,
// and the pile label and sides line are rebuilt with the current figures in the new language.
void TfmDrawOdds::ApplyLanguage() {
    setWindowTitle(Text(kTextDrawWindow));
    setAccessibleName(Text(kTextDrawWindow));
    setAccessibleDescription(Text(kTextDrawWindowDescription));
    tabs_->setTabText(0, Text(kTextOddsPage));
    tabs_->setTabText(1, Text(kTextHandsPage));
    atLeastTwo_->setText(Text(kTextAtLeastTwo));
    otherSeenLabel_->setText(Text(kTextOtherSeen));
    otherSeen_->setAccessibleName(Text(kTextOtherSeen));
    oddsView_->setAccessibleName(Text(kTextOddsPage));
    groupsLabel_->setText(Text(kTextOddsGroups));
    groupEdit_->setPlaceholderText(Text(kTextGroupPlaceholder));
    groupEdit_->setAccessibleName(Text(kTextOddsGroup));
    groupEdit_->setAccessibleDescription(Text(kTextGroupPlaceholder));
    groupAtLeastLabel_->setText(Text(kTextGroupAtLeast));
    groupAtLeast_->setAccessibleName(Text(kTextGroupAtLeast));
    addGroup_->setText(Text(kTextAddGroup));
    groupSelected_->setText(Text(kTextGroupSelected));
    removeGroup_->setText(Text(kTextRemoveGroup));
    groupsView_->setAccessibleName(Text(kTextOddsGroups));
    seedLabel_->setText(Text(kTextHandSeed));
    seedEdit_->setAccessibleName(Text(kTextHandSeed));
    newHand_->setText(Text(kTextNewHand));
    drawOne_->setText(Text(kTextDrawOne));
    handView_->setAccessibleName(Text(kTextHandsPage));
    odds_->TextsChanged();
    groups_->TextsChanged();
    hand_->TextsChanged();
    pileLabel_->setText(FromModel(FormatInts(GUIText(kTextDrawPileSize), {pile_.Size})));
    ShowHand();
}

// Catches up with deck changes made while the window was hidden.
void TfmDrawOdds::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_)
        Recompute();
}

// A hidden window does no work here; showEvent computes later.
void TfmDrawOdds::DeckChanged() {
    stale_ = true;
    if (isVisible())
        Recompute();
}

// The default counts come first, then the typed number at the end, unsorted. Typing 30, if 30 is
// not already a default, adds a last column for 30. Typing 0 or a number already present adds
// nothing, so no column appears twice.
std::vector<int> TfmDrawOdds::Seen() const {
    std::vector<int> seen(kDefaultSeen.begin(), kDefaultSeen.end());
    const int other = otherSeen_->value();
    if (other > 0 && std::find(seen.begin(), seen.end(), other) == seen.end())
        seen.push_back(other);
    return seen;
}

// The steps run in order: prune the fellowship, build the pile, then the odds and group figures
// that read the pile, then the labels. stale_ is cleared last.
void TfmDrawOdds::Recompute() {
    const TDeckList& deck = document_.Deck();
    // Companions that left the deck (an edit, an undo) leave the fellowship too.
    const TFellowshipCheck check = CheckFellowship(deck, fellowship_);
    // check.Problems runs parallel to fellowship_, so index i judges fellowship_[i]; only
    // companions without a problem stay.
    std::vector<const TCardInfoItem*> kept;
    for (std::size_t i = 0; i < fellowship_.size(); ++i)
        if (check.Problems[i] == TFellowshipProblem::None)
            kept.push_back(fellowship_[i]);
    fellowship_ = std::move(kept);

    pile_ = BuildDrawPile(deck, fellowship_);
    const std::vector<int> seen = Seen();
    odds_->SetRows(ComputeOddsRows(pile_, seen, atLeastTwo_->isChecked(), calculator_), seen,
                   atLeastTwo_->isChecked());
    // The odds model takes its own set copy to tick its companion lines.
    odds_->SetFellowship({fellowship_.begin(), fellowship_.end()});
    groups_->Recompute(pile_, seen, calculator_);
    pileLabel_->setText(FromModel(FormatInts(GUIText(kTextDrawPileSize), {pile_.Size})));
    // The title and expression columns take the width left over by the fitted chance columns.
    oddsView_->horizontalHeader()->setSectionResizeMode(TOddsTableModel::Title,
                                                        QHeaderView::Stretch);
    groupsView_->horizontalHeader()->setSectionResizeMode(TGroupOddsModel::Expression,
                                                          QHeaderView::Stretch);
    stale_ = false;
}

// The card is taken out first and put back at the end only if ticked, so it never appears twice.
// With {A, B} ticked, unticking A gives {B}, and ticking C gives {A, B, C}.
void TfmDrawOdds::ToggleFellowship(const TCardInfoItem* card, bool in) {
    std::vector<const TCardInfoItem*> wanted = fellowship_;
    std::erase(wanted, card);
    if (in)
        wanted.push_back(card);
    const TFellowshipCheck check = CheckFellowship(document_.Deck(), wanted);
    // On a refused change the twilight cost is shown in red, and the model gets the old fellowship
    // back so its tick returns to what is kept.
    if (!check.Accepted()) {
        fellowshipLabel_->setText(
            FromModel(FormatInts(GUIText(kTextFellowshipTooCostly), {check.Twilight})));
        fellowshipLabel_->setStyleSheet(QStringLiteral("color: #b00020;"));
        odds_->SetFellowship({fellowship_.begin(), fellowship_.end()});
        return;
    }
    // The label's red style stays set, but its text is now empty.
    fellowshipLabel_->clear();
    fellowship_ = std::move(wanted);
    Recompute();
}

// Parse throws TmError on text it cannot read. The message then shows under the field and the text
// stays so it can be corrected. On success the error is hidden and the field is emptied.
void TfmDrawOdds::AddTypedGroup() {
    try {
        TCardGroup group = TCardGroup::Parse(ToModel(groupEdit_->text()));
        groups_->Add(std::move(group), groupAtLeast_->value());
        // Only the groups are recomputed; the odds table does not depend on them.
        groups_->Recompute(pile_, Seen(), calculator_);
        groupError_->hide();
        groupEdit_->clear();
    } catch (const TmError& e) {
        groupError_->setText(FromModel(e.what()));
        groupError_->show();
    }
}

// Collects card IDs from the chosen lines in table order and drops repeats. If a title at row 3
// has printings at rows 4 and 5, choosing row 3 alone adds all three cards, and choosing rows 3
// and 4 still adds each once.
void TfmDrawOdds::GroupSelectedCards() {
    std::vector<std::string> ids;
    auto add = [&ids](const TCardInfoItem* card) {
        if (std::find(ids.begin(), ids.end(), card->ID) == ids.end())
            ids.push_back(card->ID);
    };
    QModelIndexList rows = oddsView_->selectionModel()->selectedRows();
    // selectedRows follows the order of selection; sorting puts the IDs in table order.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& index : rows) {
        const int row = index.row();
        add(odds_->Row(row).Card);
        // A title line stands for every printing under it.
        for (int next = row + 1;
             !odds_->Row(row).Printing && next < odds_->rowCount() && odds_->Row(next).Printing;
             ++next)
            add(odds_->Row(next).Card);
    }
    // With nothing chosen, no empty group is added.
    if (ids.empty())
        return;
    groups_->Add(TCardGroup::OfCards(ids), groupAtLeast_->value());
    groups_->Recompute(pile_, Seen(), calculator_);
}

// A stale pile is rebuilt first so the hand comes from the deck as it is now. A pile smaller than
// kOpeningHand is dealt whole.
void TfmDrawOdds::Deal(std::uint64_t seed) {
    if (stale_)
        Recompute();
    seed_ = seed;
    shuffled_ = ShuffledPile(pile_, seed);
    dealt_ = std::min<std::size_t>(kOpeningHand, shuffled_.size());
    seedEdit_->setText(QString::number(seed));
    ShowHand();
}

void TfmDrawOdds::DealTypedSeed() {
    const std::string text = seedEdit_->text().toStdString();
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Refuses an empty field, a number too big for std::uint64_t, and text not read to its end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        QApplication::beep();
        return;
    }
    Deal(seed);
}

// Stops at the end of the shuffled pile; ShowHand then disables the button.
void TfmDrawOdds::DrawOne() {
    if (dealt_ < shuffled_.size())
        ++dealt_;
    ShowHand();
}

// Shows the first dealt_ cards of the shuffled pile. The sides line stays blank until something
// has been shuffled.
void TfmDrawOdds::ShowHand() {
    if (!hand_)
        return;
    hand_->SetHand({shuffled_.begin(), shuffled_.begin() + static_cast<long>(dealt_)});
    drawOne_->setEnabled(dealt_ < shuffled_.size());
    const THandSides sides = CountSides(shuffled_, dealt_);
    handSides_->setText(
        shuffled_.empty()
            ? QString()
            : FromModel(FormatInts(GUIText(kTextHandSides), {sides.FreePeoples, sides.Shadow})));
}

} // namespace tallowmere
